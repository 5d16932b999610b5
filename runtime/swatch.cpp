// Swatches: a window of our own painted from the back colour and the picture.
#include "runtime/swatch.h"

#include <algorithm>

#include "runtime/window_class.h"

namespace rt {

namespace {

// Create registers the class and makes the window; the setters store the new look and invalidate,
// and the drawing follows when WM_PAINT arrives. PaintInto does that drawing for both WM_PAINT and
// WM_PRINTCLIENT, back colour first and then the picture, working from the stored values each
// time.
constexpr wchar_t SwatchClass[] = L"TavorinSwatch";

}  // namespace

void Swatch::Create(const Container& container, const Bounds& bounds)
{
    RegisterWindowClass({SwatchClass, WindowProc});
    ChildControl::Create(container, SwatchClass, L"", 0, WS_EX_CLIENTEDGE, bounds);
}

void Swatch::SetBackColor(COLORREF colour)
{
    backColor_ = colour;
    InvalidateRect(hWnd(), nullptr, TRUE);
}

void Swatch::SetPicture(std::shared_ptr<const OwnedBitmap> picture)
{
    // Letting go of the previous picture deletes its bitmap if this swatch was the last holder.
    picture_ = std::move(picture);
    InvalidateRect(hWnd(), nullptr, TRUE);
}

void Swatch::PaintInto(HDC dc) const
{
    RECT client{};
    GetClientRect(hWnd(), &client);
    HBRUSH brush = CreateSolidBrush(backColor_);
    FillRect(dc, &client, brush);
    DeleteObject(brush);
    // A missing resource gives an object with a null handle, so the pointer alone does not tell
    // whether there is a picture.
    if (picture_ && picture_->Handle()) {
        HDC source = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(source, picture_->Handle());
        const SIZE size = picture_->Size();
        // Clipped by the box: only what fits is copied.
        BitBlt(dc, 0, 0, std::min<LONG>(size.cx, client.right), std::min<LONG>(size.cy, client.bottom),
               source, 0, 0, SRCCOPY);
        SelectObject(source, old);
        DeleteDC(source);
    }
}

LRESULT CALLBACK Swatch::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const auto* swatch = static_cast<const Swatch*>(WindowedControl::From(hwnd));
    switch (msg) {
    case WM_ERASEBKGND:
        return 1;  // painting covers the whole client area
    case WM_PAINT: {
        PAINTSTRUCT ps{};
        HDC dc = BeginPaint(hwnd, &ps);
        // BeginPaint and EndPaint run even without a swatch, because an area left invalid would
        // bring WM_PAINT back again and again.
        if (swatch) {
            swatch->PaintInto(dc);
        }
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_PRINTCLIENT:
        if (swatch) {
            swatch->PaintInto(reinterpret_cast<HDC>(wParam));
        }
        return 0;
    default:
        break;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

}  // namespace rt
