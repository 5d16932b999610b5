// Reads a message box's title, prompt and buttons: in process through a CBT hook that answers it,
// or in another process by finding its window.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct MessageBoxSeen {
    std::wstring title;
    std::wstring prompt;
    std::vector<std::wstring> buttons;
    bool hasIcon = false;
};

// Walks the box's direct children and sorts them by class and style. Hidden controls are skipped,
// and if several text statics are visible, the last one with text becomes the prompt.
inline MessageBoxSeen ReadMessageBox(HWND box)
{
    MessageBoxSeen seen;
    wchar_t text[512];
    GetWindowTextW(box, text, 512);
    seen.title = text;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t className[64];
        GetClassNameW(child, className, 64);
        GetWindowTextW(child, text, 512);
        const LONG style = GetWindowLongW(child, GWL_STYLE);
        if (lstrcmpiW(className, L"Button") == 0 && (style & WS_VISIBLE)) {
            seen.buttons.push_back(text);
        } else if (lstrcmpiW(className, L"Static") == 0 && (style & WS_VISIBLE)) {
            if ((style & SS_TYPEMASK) == SS_ICON) {
                // An icon control counts only if it really holds an icon.
                seen.hasIcon = seen.hasIcon || SendMessageW(child, STM_GETICON, 0, 0) != 0;
            } else if (text[0]) {
                seen.prompt = text;
            }
        }
    }
    return seen;
}

// While it lives, every message box that this thread opens is read and answered with OK.
class MessageBoxAnswerer {
public:
    MessageBoxAnswerer()
    {
        // The hook procedure is static and gets no context pointer, so it finds its object here.
        // Only one answerer may live at a time.
        current_ = this;
        hook_ = SetWindowsHookExW(WH_CBT, Hook, nullptr, GetCurrentThreadId());
    }
    ~MessageBoxAnswerer()
    {
        // Unhooked before current_ is cleared.
        UnhookWindowsHookEx(hook_);
        current_ = nullptr;
    }
    MessageBoxAnswerer(const MessageBoxAnswerer&) = delete;
    MessageBoxAnswerer& operator=(const MessageBoxAnswerer&) = delete;

    std::vector<MessageBoxSeen> seen;

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam)
    {
        // At activation the box's controls already exist, so its text can be read.
        if (code == HCBT_ACTIVATE && current_) {
            auto box = reinterpret_cast<HWND>(wParam);
            wchar_t className[16];
            GetClassNameW(box, className, 16);
            if (lstrcmpW(className, L"#32770") == 0) {
                current_->seen.push_back(ReadMessageBox(box));
                // Posted, so that the box finishes its activation and handles the answer in its
                // own message loop.
                PostMessageW(box, WM_COMMAND, IDOK, 0);
            }
        }
        // The result of the next hook is passed on, so the activation is not blocked here.
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline MessageBoxAnswerer* current_ = nullptr;
    HHOOK hook_ = nullptr;
};
