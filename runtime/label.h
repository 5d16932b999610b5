// A label: a static text control with its own font and text colour.
#pragma once

#include "runtime/child_control.h"

namespace rt {

class Label : public ChildControl {
public:
    void Create(const Container& container, const std::wstring& text, const Bounds& bounds);
    void SetForeColor(COLORREF colour);
    COLORREF ForeColor() const { return foreColor_; }
    bool Reflect(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    COLORREF foreColor_ = GetSysColor(COLOR_BTNTEXT);
};

}  // namespace rt
