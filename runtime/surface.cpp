// Persistent drawing surfaces over DIB sections.
#include "runtime/surface.h"

namespace rt {

namespace {
// Keeps an image in a memory device context with a 32-bit DIB section selected into it. When the
// size changes, Resize makes a new pair, fills it with the back colour, copies the old image over
// and only then releases the old pair, so a context or pixel pointer taken earlier no longer
// holds. The counter is one plain int for the whole run time, changed without locking.
int liveGdiObjects = 0;
}

int LiveGdiObjects() { return liveGdiObjects; }
void CountGdiObject(int delta) { liveGdiObjects += delta; }

Surface::~Surface() { Release(); }

void Surface::Release()
{
    if (dc_) {
        // The DIB section has to leave the context before DeleteObject can delete it.
        SelectObject(dc_, oldBitmap_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
        CountGdiObject(-2);
    }
    dc_ = nullptr;
    bitmap_ = nullptr;
    bits_ = nullptr;
    width_ = height_ = 0;
}

void Surface::Resize(int width, int height)
{
    width = width > 0 ? width : 1;  // a zero-sized DIB cannot be made; one pixel stands in
    height = height > 0 ? height : 1;
    if (dc_ && width == width_ && height == height_) {
        return;
    }

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;

    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, bitmap);
    CountGdiObject(2);

    const RECT all{0, 0, width, height};
    HBRUSH brush = CreateSolidBrush(backColor_);
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    if (dc_) {
        // The copy is clipped to the new bitmap: going from 100 to 60 pixels wide keeps the left
        // 60 columns.
        BitBlt(dc, 0, 0, width_, height_, dc_, 0, 0, SRCCOPY);
    }

    Release();
    dc_ = dc;
    bitmap_ = bitmap;
    oldBitmap_ = old;
    bits_ = static_cast<DWORD*>(bits);
    width_ = width;
    height_ = height;
}

void Surface::Clear(COLORREF colour)
{
    if (!dc_) {
        return;
    }
    const RECT all{0, 0, width_, height_};
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc_, &all, brush);
    DeleteObject(brush);
}

void Surface::SetBackColor(COLORREF colour)
{
    backColor_ = colour;
    Clear(colour);
}

}  // namespace rt
