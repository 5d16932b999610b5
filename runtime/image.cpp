// Image controls: the picture scaled into the control with halftone stretching.
#include "runtime/image.h"

#include "runtime/window_class.h"

namespace rt {

namespace {

constexpr wchar_t ImageClass[] = L"TavorinImage";

}  // namespace

Image::~Image()
{
    Destroy();  // the window goes first: it must not paint a deleted picture
}

void Image::Create(HWND parent, std::int32_t left, std::int32_t top, std::int32_t width,
                   std::int32_t height)
{
    RegisterWindowClass({ImageClass, WindowProc});
    HWND hwnd = CreateWindowExW(0, ImageClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0,
                                0, 0, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (hwnd) {
        Attach(hwnd, left, top, width, height);
    }
}

void Image::LoadPicture(int bitmapResource) { ShowPicture(OwnedBitmap::FromResource(bitmapResource)); }

void Image::SetPicture(HBITMAP picture) { ShowPicture(std::make_shared<const OwnedBitmap>(picture)); }

void Image::ShowPicture(std::shared_ptr<const OwnedBitmap> picture)
{
    picture_ = std::move(picture);
    if (hWnd()) {
        InvalidateRect(hWnd(), nullptr, TRUE);
    }
}

void Image::Paint(HDC dc) const
{
    RECT r{};
    GetClientRect(hWnd(), &r);
    if (!picture_ || !picture_->Handle()) {
        // Without a picture the control shows what lies behind it: the parent's background.
        POINT origin{0, 0};
        MapWindowPoints(hWnd(), GetParent(hWnd()), &origin, 1);
        POINT old{};
        OffsetViewportOrgEx(dc, -origin.x, -origin.y, &old);
        SendMessageW(GetParent(hWnd()), WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        SetViewportOrgEx(dc, old.x, old.y, nullptr);
        return;
    }
    const SIZE size = picture_->Size();
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, picture_->Handle());
    // HALFTONE averages the pixels that a shrunk picture drops; it needs the brush origin reset.
    SetStretchBltMode(dc, HALFTONE);
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchBlt(dc, 0, 0, r.right, r.bottom, source, 0, 0, size.cx, size.cy, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
}

LRESULT CALLBACK Image::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const auto* image = static_cast<const Image*>(WindowedControl::From(hwnd));
    switch (msg) {
    case WM_ERASEBKGND:
        return 1;  // Paint covers the whole client area
    case WM_PAINT: {
        PAINTSTRUCT ps{};
        HDC dc = BeginPaint(hwnd, &ps);
        if (image) {
            image->Paint(dc);
        }
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_PRINTCLIENT:
        if (image) {
            image->Paint(reinterpret_cast<HDC>(wParam));
        }
        return 0;
    default:
        break;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

}  // namespace rt
