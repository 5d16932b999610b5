// Labels over the STATIC control; the container hands back WM_CTLCOLORSTATIC for the colour.
#include "runtime/label.h"

namespace rt {

void Label::Create(const Container& container, const std::wstring& text, const Bounds& bounds)
{
    ChildControl::Create(container, L"STATIC", text, SS_LEFT | SS_NOPREFIX, 0, bounds);
}

void Label::SetForeColor(COLORREF colour)
{
    foreColor_ = colour;
    InvalidateRect(hWnd(), nullptr, TRUE);
}

bool Label::Reflect(UINT msg, WPARAM wParam, LPARAM, LRESULT& result)
{
    if (msg != WM_CTLCOLORSTATIC) {
        return false;
    }
    HDC dc = reinterpret_cast<HDC>(wParam);
    SetTextColor(dc, foreColor_);
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    result = reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    return true;
}

}  // namespace rt
