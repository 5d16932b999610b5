// A persistent drawing surface: a device context with a 32-bit bitmap that keeps its image.
#pragma once

#include <windows.h>

namespace rt {

class Surface {
public:
    Surface() = default;
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // Grows or shrinks to width x height pixels; the image keeps what still fits, new parts
    // take the back colour.
    void Resize(int width, int height);
    void SetBackColor(COLORREF colour);  // clears the image to the colour

    HDC hDC() const { return dc_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Direct access to the pixels (0x00RRGGBB, top row first), for tests and checks.
    const DWORD* Bits() const { return bits_; }

private:
    void Clear(COLORREF colour);
    void Release();

    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ oldBitmap_ = nullptr;
    DWORD* bits_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    COLORREF backColor_ = RGB(0, 0, 0);
};

// GDI objects that the run time holds right now: a leak shows as a count that keeps growing.
int LiveGdiObjects();
void CountGdiObject(int delta);

}  // namespace rt
