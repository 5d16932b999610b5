// Forms over top-level windows, windowed controls, and the message loop.
#include "runtime/form.h"

#include <algorithm>
#include <vector>

#include "runtime/rounding.h"
#include "runtime/services.h"
#include "runtime/window_class.h"

namespace rt {

namespace {

// Ties C++ objects to windows. A form passes itself to CreateWindowExW, WindowProc stores the
// pointer in the window, and later messages go to Handle, which tries OnMessage, then the child
// that sent a notification, then the form's own cases. Controls are found through a window
// property instead. Forms enter the LoadedForms list in Load and leave it in Unloaded, and
// RunMessageLoop ends once that list is empty.
constexpr wchar_t FormClass[] = L"TavorinForm";
constexpr wchar_t ControlProperty[] = L"TavorinControl";

std::vector<Form*>& LoadedForms()
{
    static std::vector<Form*> forms;
    return forms;
}

// At 15 twips per pixel the default width of 4800 gives 320. Where RoundToInt32 has no value to
// give, the result is 0.
int Pixels(float twips, float twipsPerPixel)
{
    return RoundToInt32(static_cast<double>(twips) / twipsPerPixel).value_or(0);
}

}  // namespace

// ---- windowed controls ----

WindowedControl::~WindowedControl() { Destroy(); }

void WindowedControl::Attach(HWND hwnd, std::int32_t left, std::int32_t top, std::int32_t width,
                             std::int32_t height)
{
    hwnd_ = hwnd;
    // The property goes on before Place, because SetWindowPos sends messages at once and a window
    // procedure may look up its object through From.
    SetPropW(hwnd_, ControlProperty, this);
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Place();
}

void WindowedControl::Destroy()
{
    // Windows destroys children with their parent, so this window may already be gone and the
    // handle is checked first. The property is removed before DestroyWindow, so From gives null
    // for messages sent during destruction.
    if (hwnd_ && IsWindow(hwnd_)) {
        RemovePropW(hwnd_, ControlProperty);
        DestroyWindow(hwnd_);
    }
    hwnd_ = nullptr;
}

bool WindowedControl::Reflect(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

WindowedControl* WindowedControl::From(HWND hwnd)
{
    return hwnd ? static_cast<WindowedControl*>(GetPropW(hwnd, ControlProperty)) : nullptr;
}

void WindowedControl::SetFocus() { ::SetFocus(hwnd_); }
void WindowedControl::SetVisible(bool visible) { ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE); }
void WindowedControl::SetEnabled(bool enabled) { EnableWindow(hwnd_, enabled); }
bool WindowedControl::Enabled() const { return IsWindowEnabled(hwnd_) != 0; }

void WindowedControl::SetWidth(std::int32_t width) { width_ = width; Place(); }
void WindowedControl::SetHeight(std::int32_t height) { height_ = height; Place(); }
void WindowedControl::SetLeft(std::int32_t left) { left_ = left; Place(); }
void WindowedControl::SetTop(std::int32_t top) { top_ = top; Place(); }

// The whole rectangle is worked out again from the stored bounds at each change, so pixel rounding
// does not build up. The ToPixels calls are virtual, so a derived control can apply its
// container's units.
void WindowedControl::Place()
{
    SetWindowPos(hwnd_, nullptr, ToPixelsX(left_), ToPixelsY(top_), ToPixelsX(width_),
                 ToPixelsY(height_), SWP_NOZORDER | SWP_NOACTIVATE);
}

bool ReflectToControl(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    HWND child = nullptr;
    switch (msg) {
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLOREDIT:
        // These messages carry the control's window in lParam. A menu or accelerator WM_COMMAND
        // has null there, so From finds nothing and the message stays unhandled.
        child = reinterpret_cast<HWND>(lParam);
        break;
    case WM_DRAWITEM:
        child = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem;
        break;
    default:
        return false;
    }
    WindowedControl* control = WindowedControl::From(child);
    return control && control->Reflect(msg, wParam, lParam, result);
}

// ---- forms ----

Form::Form(FormDesign design) : design_(std::move(design)), backColor_(design_.backColor) {}

Form::~Form()
{
    Unload();
}

int Form::LoadedCount() { return static_cast<int>(LoadedForms().size()); }

void Form::Load()
{
    if (hwnd_) {
        return;
    }
    RegisterWindowClass({FormClass, WindowProc, CS_DBLCLKS});
    DWORD style = WS_CLIPCHILDREN;
    DWORD exStyle = 0;
    if (design_.border == BorderStyle::None) {
        style |= WS_POPUP;
    } else {
        style |= WS_CAPTION | WS_SYSMENU;
    }
    if (!design_.showInTaskbar) {
        exStyle |= WS_EX_TOOLWINDOW;
    }
    if (design_.keyboardNavigation) {
        exStyle |= WS_EX_CONTROLPARENT;
    }
    const int width = Pixels(static_cast<float>(design_.width), Screen::TwipsPerPixelX());
    const int height = Pixels(static_cast<float>(design_.height), Screen::TwipsPerPixelY());
    CreateWindowExW(exStyle, FormClass, design_.caption.c_str(), style, 0, 0, width, height,
                    nullptr, nullptr, GetModuleHandleW(nullptr), this);
    // WindowProc sets hwnd_ during CreateWindowExW, and Unloaded clears it if the window is
    // destroyed before that call returns, so the member is tested instead of the return value.
    if (!hwnd_) {
        return;
    }
    if (design_.iconResource) {
        HINSTANCE self = GetModuleHandleW(nullptr);
        auto icon = [&](int size) {
            return reinterpret_cast<LPARAM>(LoadImageW(self, MAKEINTRESOURCEW(design_.iconResource),
                                                       IMAGE_ICON, size, size, LR_SHARED));
        };
        SendMessageW(hwnd_, WM_SETICON, ICON_BIG, icon(GetSystemMetrics(SM_CXICON)));
        SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, icon(GetSystemMetrics(SM_CXSMICON)));
    }
    // The form counts as loaded before its controls are made, and an autoRedraw image is sized
    // before CreateControls, which can therefore draw on it.
    LoadedForms().push_back(this);
    if (design_.autoRedraw) {
        surface_.SetBackColor(backColor_);
        surface_.Resize(ScaleWidth(), ScaleHeight());
    }
    CreateControls();
}

void Form::Show()
{
    Load();
    ShowWindow(hwnd_, SW_SHOW);
    if (design_.keyboardNavigation && !IsChild(hwnd_, GetFocus())) {
        // As in a dialog, the focus starts on the first control that takes it.
        if (HWND first = GetNextDlgTabItem(hwnd_, nullptr, FALSE)) {
            ::SetFocus(first);
        }
    }
    UpdateWindow(hwnd_);
}

void Form::Hide()
{
    if (hwnd_) {
        ShowWindow(hwnd_, SW_HIDE);
    }
}

void Form::Unload()
{
    if (hwnd_) {
        DestroyWindow(hwnd_);  // Unloaded() runs from WM_NCDESTROY
    }
}

// Reached through WM_NCDESTROY, whether Unload or something else destroyed the window. Clearing
// hwnd_ lets Load build the form again, with the brush made afresh from backColor_.
void Form::Unloaded()
{
    auto& forms = LoadedForms();
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
    hwnd_ = nullptr;
    if (backBrush_) {
        DeleteObject(backBrush_);
        CountGdiObject(-1);
        backBrush_ = nullptr;
    }
    if (forms.empty()) {
        // Wakes the message loop, which may be waiting while a window is destroyed from outside.
        PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
    }
}

// A child window's position is given relative to its parent, as SetWindowPos expects; a top-level
// one stays in screen coordinates. The setters change one value and pass the others back from
// here, so both sides must use the same coordinates.
RECT Form::OuterRect() const
{
    RECT r{};
    GetWindowRect(hwnd_, &r);
    if (GetWindowLongW(hwnd_, GWL_STYLE) & WS_CHILD) {
        // GetParent gives the owner of a window that keeps WS_POPUP beside WS_CHILD.
        MapWindowPoints(nullptr, GetAncestor(hwnd_, GA_PARENT), reinterpret_cast<POINT*>(&r), 2);
    }
    return r;
}

float Form::Left() const { return static_cast<float>(OuterRect().left) * Screen::TwipsPerPixelX(); }
float Form::Top() const { return static_cast<float>(OuterRect().top) * Screen::TwipsPerPixelY(); }
float Form::Width() const
{
    const RECT r = OuterRect();
    return static_cast<float>(r.right - r.left) * Screen::TwipsPerPixelX();
}
float Form::Height() const
{
    const RECT r = OuterRect();
    return static_cast<float>(r.bottom - r.top) * Screen::TwipsPerPixelY();
}

void Form::MoveTo(int x, int y, int width, int height)
{
    SetWindowPos(hwnd_, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::SetLeft(float twips)
{
    const RECT r = OuterRect();
    MoveTo(Pixels(twips, Screen::TwipsPerPixelX()), r.top, r.right - r.left, r.bottom - r.top);
}

void Form::SetTop(float twips)
{
    const RECT r = OuterRect();
    MoveTo(r.left, Pixels(twips, Screen::TwipsPerPixelY()), r.right - r.left, r.bottom - r.top);
}

void Form::SetWidth(float twips)
{
    const RECT r = OuterRect();
    MoveTo(r.left, r.top, Pixels(twips, Screen::TwipsPerPixelX()), r.bottom - r.top);
}

void Form::SetHeight(float twips)
{
    const RECT r = OuterRect();
    MoveTo(r.left, r.top, r.right - r.left, Pixels(twips, Screen::TwipsPerPixelY()));
}

void Form::SetWindowState(int state)
{
    if (state == 1) {
        ShowWindow(hwnd_, SW_MINIMIZE);
    } else if (state == 2) {
        ShowWindow(hwnd_, SW_MAXIMIZE);
    } else if (IsIconic(hwnd_) || IsZoomed(hwnd_)) {
        ShowWindow(hwnd_, SW_RESTORE);  // a normal hidden window stays hidden
    }
}

int Form::ScaleWidth() const
{
    RECT r{};
    GetClientRect(hwnd_, &r);
    return r.right;
}

int Form::ScaleHeight() const
{
    RECT r{};
    GetClientRect(hwnd_, &r);
    return r.bottom;
}

void Form::Refresh()
{
    if (hwnd_) {
        InvalidateRect(hwnd_, nullptr, FALSE);
        UpdateWindow(hwnd_);
    }
}

void Form::SetBackColor(COLORREF colour)
{
    backColor_ = colour;
    // The brush is dropped, not replaced: WM_ERASEBKGND makes one in the new colour when it is
    // next needed. The count is lowered here to match the increase there.
    if (backBrush_) {
        DeleteObject(backBrush_);
        CountGdiObject(-1);
        backBrush_ = nullptr;
    }
    if (design_.autoRedraw) {
        surface_.SetBackColor(colour);
    }
    if (hwnd_) {
        InvalidateRect(hwnd_, nullptr, TRUE);
    }
}

void Form::UpdateCursor()
{
    if (!hwnd_) {
        return;
    }
    POINT p{};
    GetCursorPos(&p);
    // Windows sends WM_SETCURSOR on mouse movement, so without this message a new pointer would
    // not show under a still mouse. The test leaves out a mouse that is over a child or another
    // window.
    if (WindowFromPoint(p) == hwnd_) {
        SendMessageW(hwnd_, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd_), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    }
}

bool Form::OnMessage(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

LRESULT CALLBACK Form::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (msg == WM_NCCREATE) {
        form = static_cast<Form*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    if (!form) {
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
    const LRESULT result = form->Handle(msg, wParam, lParam);
    // WM_NCDESTROY is the window's last message. Handle runs first because it still passes hwnd_
    // to DefWindowProcW, and Unloaded clears it.
    if (msg == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        form->Unloaded();
    }
    return result;
}

LRESULT Form::Handle(UINT msg, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (OnMessage(msg, wParam, lParam, result) || ReflectToControl(msg, wParam, lParam, result)) {
        return result;
    }
    switch (msg) {
    case WM_ERASEBKGND:
        if (design_.autoRedraw) {
            return 1;  // the persistent image covers the whole client area
        } else {
            RECT r{};
            GetClientRect(hwnd_, &r);
            if (!backBrush_) {
                backBrush_ = CreateSolidBrush(backColor_);
                CountGdiObject(1);
            }
            FillRect(reinterpret_cast<HDC>(wParam), &r, backBrush_);
            return 1;
        }
    case WM_PAINT:
    case WM_PRINTCLIENT: {
        PAINTSTRUCT ps{};
        // WM_PRINTCLIENT brings its own device context in wParam, so BeginPaint and EndPaint are
        // kept to WM_PAINT.
        HDC dc = msg == WM_PAINT ? BeginPaint(hwnd_, &ps) : reinterpret_cast<HDC>(wParam);
        if (design_.autoRedraw) {
            BitBlt(dc, 0, 0, surface_.Width(), surface_.Height(), surface_.hDC(), 0, 0, SRCCOPY);
        }
        if (msg == WM_PAINT) {
            EndPaint(hwnd_, &ps);
        }
        return 0;
    }
    case WM_SIZE:
        // Minimising reports a client area of 0 by 0; skipping it keeps the image at its previous
        // size.
        if (design_.autoRedraw && wParam != SIZE_MINIMIZED) {
            surface_.Resize(LOWORD(lParam), HIWORD(lParam));
        }
        break;
    case WM_SETCURSOR:
        // TRUE ends the handling, so DefWindowProcW does not put the class cursor back. Outside
        // the client area, or with no icon set, the default handling applies.
        if (LOWORD(lParam) == HTCLIENT && pointer_ == MousePointer::Custom && mouseIcon_) {
            SetCursor(mouseIcon_);
            return TRUE;
        }
        break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        buttonDown_ = true;
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        // One flag serves all three buttons. A release with no press before it on this form, such
        // as one begun in another window, raises no Click.
        if (buttonDown_) {
            buttonDown_ = false;
            if (Click) {
                Click();
            }
        }
        return 0;
    default:
        break;
    }
    return DefWindowProcW(hwnd_, msg, wParam, lParam);
}

// ---- the message loop ----

void RunMessageLoop()
{
    MSG msg;
    // The count is tested before waiting, so the loop can end without WM_QUIT; the WM_NULL that
    // Unloaded posts makes a blocked GetMessageW return. The comparison with 0 also stops on
    // WM_QUIT, which gives 0, and on an error, which gives -1.
    while (Form::LoadedCount() > 0 && GetMessageW(&msg, nullptr, 0, 0) > 0) {
        HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
        // IsDialogMessageW dispatches what it handles, so passing such a message on again would
        // deliver it twice. The root window's WS_EX_CONTROLPARENT, which Load sets from
        // keyboardNavigation, decides whether it is tried.
        const bool navigates = root && (GetWindowLongW(root, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) &&
                               IsDialogMessageW(root, &msg);
        if (!navigates) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
}

}  // namespace rt
