// A shape: no window, only its bounds and its fill colour.
#pragma once

#include <windows.h>

#include "runtime/control.h"

namespace rt {

class Shape : public Control {
public:
    void SetWidth(std::int32_t width) override { width_ = width; }
    void SetHeight(std::int32_t height) override { height_ = height; }
    void SetLeft(std::int32_t left) override { left_ = left; }
    void SetTop(std::int32_t top) override { top_ = top; }
    void SetFillColor(COLORREF colour) { fillColor_ = colour; }
    COLORREF FillColor() const { return fillColor_; }

private:
    std::int32_t left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    COLORREF fillColor_ = RGB(0, 0, 0);
};

}  // namespace rt
