// Frames: a window of our own that draws the group box and hands its controls' notifications back.
#include "runtime/frame.h"

#include "runtime/window_class.h"

namespace rt {

namespace {

// Creates the window, then answers its messages in a static WindowProc that works from the handle
// alone. Notifications from the controls inside come to this window as their parent, so
// ReflectToControl is tried first. The font handle set by WM_SETFONT is kept as a window property,
// which WM_GETFONT returns and Paint uses to draw the caption and place the border.
constexpr wchar_t FrameClass[] = L"TavorinFrame";

}  // namespace

void Frame::Create(const Container& container, const std::wstring& caption, const Bounds& bounds)
{
    RegisterWindowClass({FrameClass, WindowProc, 0, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)});
    // Tab and the arrows go on into the frame's own controls.
    ChildControl::Create(container, FrameClass, caption, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, bounds);
}

void Frame::Paint(HWND hwnd, HDC dc)
{
    RECT client{};
    GetClientRect(hwnd, &client);
    auto font = reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0));
    HGDIOBJ oldFont = SelectObject(dc, font ? font : GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);

    RECT edge = client;
    // The border's top runs through the middle of the caption line: a font 16 pixels high puts it
    // at 8.
    edge.top = metrics.tmHeight / 2;
    DrawEdge(dc, &edge, EDGE_ETCHED, BF_RECT);

    wchar_t caption[256];
    const int length = GetWindowTextW(hwnd, caption, 256);
    if (length > 0) {
        // The opaque background blanks the border behind the letters, so the edge must be drawn
        // first.
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        SetTextColor(dc, GetSysColor(IsWindowEnabled(hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
        SetBkMode(dc, OPAQUE);
        RECT text{8, 0, client.right - 8, metrics.tmHeight};
        DrawTextW(dc, caption, length, &text, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    }
    SelectObject(dc, oldFont);
}

LRESULT CALLBACK Frame::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (ReflectToControl(msg, wParam, lParam, result)) {
        return result;
    }
    switch (msg) {
    case WM_SETFONT:
        SetPropW(hwnd, L"TavorinFrameFont", reinterpret_cast<HANDLE>(wParam));
        if (LOWORD(lParam)) {
            InvalidateRect(hwnd, nullptr, TRUE);
        }
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(GetPropW(hwnd, L"TavorinFrameFont"));
    case WM_SETTEXT: {
        // DefWindowProcW stores the new text first, so that the repaint reads it.
        const LRESULT done = DefWindowProcW(hwnd, msg, wParam, lParam);
        InvalidateRect(hwnd, nullptr, TRUE);
        return done;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps{};
        HDC dc = BeginPaint(hwnd, &ps);
        Paint(hwnd, dc);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_PRINTCLIENT:
        Paint(hwnd, reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_NCDESTROY:
        // Properties must be taken off before the window is gone; the font itself is not deleted
        // here.
        RemovePropW(hwnd, L"TavorinFrameFont");
        break;
    default:
        break;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

}  // namespace rt
