// The image control: a child window that shows its picture stretched to its own size.
#pragma once

#include <windows.h>

#include <memory>

#include "runtime/form.h"
#include "runtime/owned_bitmap.h"

namespace rt {

class Image final : public WindowedControl {
public:
    Image() = default;
    ~Image() override;

    // Makes the control's window inside parent, visible, with bounds in the parent's pixels.
    void Create(HWND parent, std::int32_t left, std::int32_t top, std::int32_t width,
                std::int32_t height);

    // A bitmap resource of the program; a missing one leaves the control without a picture.
    void LoadPicture(int bitmapResource);
    // Takes over the bitmap, which the control deletes when it is replaced or destroyed.
    void SetPicture(HBITMAP picture);

private:
    static LRESULT CALLBACK WindowProc(HWND, UINT, WPARAM, LPARAM);
    void ShowPicture(std::shared_ptr<const OwnedBitmap> picture);
    void Paint(HDC dc) const;

    std::shared_ptr<const OwnedBitmap> picture_;
};

}  // namespace rt
