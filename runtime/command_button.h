// A command button that raises Click when pressed.
#pragma once

#include <functional>

#include "runtime/child_control.h"

namespace rt {

class CommandButton : public ChildControl {
public:
    void Create(const Container& container, const std::wstring& text, const Bounds& bounds);
    bool Reflect(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    std::function<void()> Click;
};

}  // namespace rt
