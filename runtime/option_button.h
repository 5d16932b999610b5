// An option button: one of a group in the same container, selected by the user or by code.
#pragma once

#include <functional>

#include "runtime/child_control.h"

namespace rt {

class OptionButton : public ChildControl {
public:
    void Create(const Container& container, const std::wstring& text, const Bounds& bounds);
    bool Value() const;
    // Selecting clears the other options of the container and raises Click when this one was
    // not selected; clearing raises nothing.
    void SetValue(bool selected);
    bool Reflect(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    std::function<void()> Click;

private:
    void Select();
};

}  // namespace rt
