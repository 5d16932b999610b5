// Picture boxes: a persistent drawing surface with a back colour and a picture at its top-left
// corner; a visible box also has a child window that shows the surface and takes key presses.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>

#include "runtime/control.h"
#include "runtime/owned_bitmap.h"
#include "runtime/surface.h"

namespace rt {

struct PictureBoxDesign {
    bool visible = false;  // only a visible box gets a window; an invisible one is its surface
    bool border = false;
    bool autoSize = false;  // the box takes its picture's size
    COLORREF backColor = GetSysColor(COLOR_BTNFACE);
};

class PictureBox : public Control {
public:
    explicit PictureBox(PictureBoxDesign design = {});
    ~PictureBox() override;
    PictureBox(const PictureBox&) = delete;
    PictureBox& operator=(const PictureBox&) = delete;

    // Made with its form, gone with it.
    void Load(HWND container);
    void Unload();

    // Takes the bitmap over and draws it at the corner; nullptr leaves the box without one.
    void SetPicture(HBITMAP picture);
    // Clears the surface to the colour; the picture stays at the corner.
    void SetBackColor(COLORREF colour);

    // The surface exists while the box is loaded.
    HDC hDC() const { return surface_ ? surface_->hDC() : nullptr; }
    const Surface& Image() const { return *surface_; }
    HWND hWnd() const { return hwnd_; }
    void Refresh();
    void SetFocus();

    void SetWidth(std::int32_t width) override;
    void SetHeight(std::int32_t height) override;
    void SetLeft(std::int32_t left) override;
    void SetTop(std::int32_t top) override;
    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }

    // Every key-down that reaches the box, system keys (Alt held) included.
    std::function<void(int keyCode, int shift)> KeyDown;

private:
    static LRESULT CALLBACK WindowProc(HWND, UINT, WPARAM, LPARAM);
    void Place();
    void DrawPicture();

    PictureBoxDesign design_;
    COLORREF backColor_;
    std::optional<Surface> surface_;
    std::optional<OwnedBitmap> picture_;
    HWND hwnd_ = nullptr;
    std::int32_t left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

}  // namespace rt
