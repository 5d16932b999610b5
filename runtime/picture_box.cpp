// Picture boxes over surfaces, with a child window for the visible ones.
#include "runtime/picture_box.h"

#include "runtime/window_class.h"

namespace rt {

namespace {

// Drawing goes to an off-screen surface, and the window, where there is one, copies that surface
// to the screen on WM_PAINT. Load makes the surface, then the window, and Place sizes both.
// Setters called before Load just record their values, which Load then applies. Unload takes the
// window down first, then drops the picture and the surface, so a later Load starts without a
// picture.
constexpr wchar_t PictureClass[] = L"TavorinPicture";

int ShiftState()
{
    auto down = [](int key) { return (GetKeyState(key) & 0x8000) != 0; };
    // Shift adds 1, Ctrl 2 and Alt 4, so Ctrl with Alt gives 6.
    return (down(VK_SHIFT) ? 1 : 0) | (down(VK_CONTROL) ? 2 : 0) | (down(VK_MENU) ? 4 : 0);
}

}  // namespace

PictureBox::PictureBox(PictureBoxDesign design) : design_(design), backColor_(design.backColor) {}

PictureBox::~PictureBox() { Unload(); }

void PictureBox::Load(HWND container)
{
    if (surface_) {
        return;
    }
    surface_.emplace();
    // The surface has no device context yet, so the colour is only stored here; the first Resize
    // fills the new bitmap with it.
    surface_->SetBackColor(backColor_);
    if (design_.visible) {
        RegisterWindowClass({PictureClass, WindowProc});
        const DWORD exStyle = design_.border ? WS_EX_CLIENTEDGE : 0;
        // The last argument reaches WindowProc through WM_NCCREATE, which ties the window to this
        // box while it is still being created.
        hwnd_ = CreateWindowExW(exStyle, PictureClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
                                left_, top_, width_, height_, container, nullptr,
                                GetModuleHandleW(nullptr), this);
    }
    Place();
}

void PictureBox::Unload()
{
    // IsWindow skips a handle whose window is already gone, for example destroyed along with its
    // container.
    if (hwnd_ && IsWindow(hwnd_)) {
        // With the pointer cleared, messages sent during DestroyWindow go to DefWindowProcW and no
        // longer reach this box.
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
    }
    hwnd_ = nullptr;
    SetPicture(nullptr);
    surface_.reset();
}

void PictureBox::SetPicture(HBITMAP picture)
{
    picture_.reset();
    if (!picture) {
        return;
    }
    picture_.emplace(picture);
    if (design_.autoSize) {
        const SIZE size = picture_->Size();
        width_ = size.cx;
        height_ = size.cy;
        Place();
    }
    DrawPicture();
}

void PictureBox::DrawPicture()
{
    if (!picture_ || !surface_) {
        return;
    }
    const SIZE size = picture_->Size();
    HDC source = CreateCompatibleDC(surface_->hDC());
    HGDIOBJ old = SelectObject(source, picture_->Handle());
    BitBlt(surface_->hDC(), 0, 0, size.cx, size.cy, source, 0, 0, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
}

void PictureBox::SetBackColor(COLORREF colour)
{
    backColor_ = colour;
    if (surface_) {
        surface_->SetBackColor(colour);
    }
    DrawPicture();
    Refresh();
}

void PictureBox::Refresh()
{
    if (hwnd_) {
        InvalidateRect(hwnd_, nullptr, FALSE);
        UpdateWindow(hwnd_);
    }
}

void PictureBox::SetFocus() { ::SetFocus(hwnd_); }

void PictureBox::SetWidth(std::int32_t width) { width_ = width; Place(); }
void PictureBox::SetHeight(std::int32_t height) { height_ = height; Place(); }
void PictureBox::SetLeft(std::int32_t left) { left_ = left; Place(); }
void PictureBox::SetTop(std::int32_t top) { top_ = top; Place(); }

void PictureBox::Place()
{
    if (!surface_) {
        return;
    }
    int surfaceWidth = width_;
    int surfaceHeight = height_;
    if (hwnd_) {
        SetWindowPos(hwnd_, nullptr, left_, top_, width_, height_, SWP_NOZORDER | SWP_NOACTIVATE);
        // The surface takes the size of the client area, which a border makes smaller than width_
        // by height_.
        RECT client{};
        GetClientRect(hwnd_, &client);
        surfaceWidth = client.right;
        surfaceHeight = client.bottom;
    }
    // A null context means the surface was never sized, so a picture set before Load is still
    // undrawn. Later resizes carry the image over, and drawing the picture again would cover
    // whatever was drawn on top of it.
    const bool fresh = surface_->hDC() == nullptr;
    surface_->Resize(surfaceWidth, surfaceHeight);
    if (fresh) {
        DrawPicture();
    }
}

LRESULT CALLBACK PictureBox::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE) {
        auto* created = static_cast<PictureBox*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    }
    auto* box = reinterpret_cast<PictureBox*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // Null until WM_NCCREATE has stored the box, and again once Unload has cleared it.
    if (box) {
        switch (msg) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            if (box->KeyDown) {
                box->KeyDown(static_cast<int>(wParam), ShiftState());
            }
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the surface covers the whole client area
        case WM_PAINT: {
            PAINTSTRUCT ps{};
            HDC dc = BeginPaint(hwnd, &ps);
            const Surface& image = *box->surface_;
            BitBlt(dc, 0, 0, image.Width(), image.Height(), image.hDC(), 0, 0, SRCCOPY);
            EndPaint(hwnd, &ps);
            return 0;
        }
        default:
            break;
        }
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

}  // namespace rt
