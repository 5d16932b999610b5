// Command buttons over BS_PUSHBUTTON: never the default, so Enter presses only the focused one.
#include "runtime/command_button.h"

namespace rt {

void CommandButton::Create(const Container& container, const std::wstring& text, const Bounds& bounds)
{
    ChildControl::Create(container, L"BUTTON", text, BS_PUSHBUTTON | WS_TABSTOP, 0, bounds);
}

bool CommandButton::Reflect(UINT msg, WPARAM wParam, LPARAM, LRESULT& result)
{
    if (msg != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) {
        return false;
    }
    result = 0;
    if (Click) {
        Click();
    }
    return true;
}

}  // namespace rt
