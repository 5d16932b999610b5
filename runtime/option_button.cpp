// Option buttons over BS_RADIOBUTTON: the program, not the control, decides the selection.
#include "runtime/option_button.h"

namespace rt {

// Creates radio buttons that do not check themselves when clicked. Code through SetValue and the
// user through Reflect both reach Select, which clears the container's other radio buttons and
// then checks this one. Click runs after Select, so its handler already sees the new selection.
void OptionButton::Create(const Container& container, const std::wstring& text, const Bounds& bounds)
{
    ChildControl::Create(container, L"BUTTON", text, BS_RADIOBUTTON | WS_TABSTOP, 0, bounds);
}

bool OptionButton::Value() const
{
    return SendMessageW(hWnd(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void OptionButton::Select()
{
    HWND container = GetParent(hWnd());
    for (HWND sibling = GetWindow(container, GW_CHILD); sibling;
         sibling = GetWindow(sibling, GW_HWNDNEXT)) {
        // The mask keeps the bits that hold the button's kind; other flags, such as WS_TABSTOP,
        // would make the comparison fail.
        if (sibling != hWnd() && (GetWindowLongW(sibling, GWL_STYLE) & BS_TYPEMASK) == BS_RADIOBUTTON) {
            SendMessageW(sibling, BM_SETCHECK, BST_UNCHECKED, 0);
        }
    }
    SendMessageW(hWnd(), BM_SETCHECK, BST_CHECKED, 0);
}

void OptionButton::SetValue(bool selected)
{
    if (!selected) {
        SendMessageW(hWnd(), BM_SETCHECK, BST_UNCHECKED, 0);
        return;
    }
    if (Value()) {
        return;
    }
    Select();
    if (Click) {
        Click();
    }
}

bool OptionButton::Reflect(UINT msg, WPARAM wParam, LPARAM, LRESULT& result)
{
    if (msg != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) {
        return false;
    }
    result = 0;
    Select();
    if (Click) {
        Click();  // a user's click raises Click even on the selected option
    }
    return true;
}

}  // namespace rt
