// A swatch: a sunken box in its back colour that can show a picture, unscaled from its top-left.
#pragma once

#include <memory>

#include "runtime/child_control.h"
#include "runtime/owned_bitmap.h"

namespace rt {

class Swatch : public ChildControl {
public:
    void Create(const Container& container, const Bounds& bounds);
    void SetBackColor(COLORREF colour);
    COLORREF BackColor() const { return backColor_; }
    // The picture is shared: another swatch may show the same one.
    void SetPicture(std::shared_ptr<const OwnedBitmap> picture);
    const std::shared_ptr<const OwnedBitmap>& Picture() const { return picture_; }
    // Draws the client area as the screen shows it, for checks of its pixels.
    void PaintInto(HDC dc) const;

private:
    static LRESULT CALLBACK WindowProc(HWND, UINT, WPARAM, LPARAM);

    COLORREF backColor_ = GetSysColor(COLOR_BTNFACE);
    std::shared_ptr<const OwnedBitmap> picture_;
};

}  // namespace rt
