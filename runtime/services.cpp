// The run time's services over Win32.
#include "runtime/services.h"

#include <algorithm>

#include "runtime/command_text.h"

namespace rt {

namespace {

// Turns Win32 calls into the values the program works in: screen sizes in twips, its folder and
// arguments, colours and INI entries. Nothing here keeps state between calls. DoEvents stands
// apart, as it runs the thread's waiting message handlers before it returns.
float TwipsPerPixel(int axis)
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, axis);
    ReleaseDC(nullptr, screen);
    // At 96 dots per inch a pixel is 15 twips.
    return 1440.0f / static_cast<float>(dpi > 0 ? dpi : 96);
}

}  // namespace

float Screen::TwipsPerPixelX() { return TwipsPerPixel(LOGPIXELSX); }
float Screen::TwipsPerPixelY() { return TwipsPerPixel(LOGPIXELSY); }
float Screen::Width() { return static_cast<float>(GetSystemMetrics(SM_CXSCREEN)) * TwipsPerPixelX(); }
float Screen::Height() { return static_cast<float>(GetSystemMetrics(SM_CYSCREEN)) * TwipsPerPixelY(); }

std::wstring App::Path()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A length equal to the buffer size means the path was cut short, so 260 characters grow
        // to 520 and the call is repeated.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const auto slash = path.find_last_of(L'\\');
    path.resize(slash == std::wstring::npos ? 0 : slash);
    // For C:\a.exe the cut leaves "C:", which alone would mean the current folder on that drive.
    if (path.size() == 2 && path[1] == L':') {
        path += L'\\';  // a drive's root keeps its backslash
    }
    return path;
}

std::wstring App::Command() { return CommandTextOf(GetCommandLineW()); }

void DoEvents()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // PeekMessageW has already removed WM_QUIT, so without posting it again the outer loop
            // would not end.
            PostQuitMessage(static_cast<int>(msg.wParam));  // left for the message loop
            return;
        }
        TranslateMessage(&msg);
        // Handlers run inside this call, so the caller's state may have changed by the time
        // DoEvents returns.
        DispatchMessageW(&msg);
    }
}

int MsgBox(const std::wstring& prompt, UINT style, const std::wstring& title)
{
    return MessageBoxW(GetActiveWindow(), prompt.c_str(), title.c_str(), style);
}

COLORREF MixColour(std::int32_t red, std::int32_t green, std::int32_t blue)
{
    // Clamping comes before the cast, so 300 gives 255 and does not wrap to 44.
    auto component = [](std::int32_t c) { return static_cast<BYTE>(std::clamp(c, 0, 255)); };
    return RGB(component(red), component(green), component(blue));
}

std::int32_t Win32Profile::GetInt(const std::wstring& section, const std::wstring& key,
                                  std::int32_t def, const std::wstring& path)
{
    return static_cast<std::int32_t>(
        GetPrivateProfileIntW(section.c_str(), key.c_str(), def, path.c_str()));
}

bool Win32Profile::WriteString(const std::wstring& section, const std::wstring& key,
                               const std::wstring& value, const std::wstring& path)
{
    return WritePrivateProfileStringW(section.c_str(), key.c_str(), value.c_str(), path.c_str()) != 0;
}

}  // namespace rt
