// The run time's services: screen metrics, the program's folder and command line, the event
// pump, message boxes and colours.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "runtime/profile.h"

namespace rt {

namespace Screen {
float TwipsPerPixelX();  // 1440 / the screen's logical dots per inch
float TwipsPerPixelY();
float Width();           // the screen's size in twips
float Height();
}  // namespace Screen

namespace App {
std::wstring Path();     // the folder that holds the executable, without a trailing backslash
std::wstring Command();  // the command-line text after the program's name
}  // namespace App

// Handles every message that is waiting, then returns.
void DoEvents();

// A modal message box over the active window; returns the button pressed.
int MsgBox(const std::wstring& prompt, UINT style, const std::wstring& title);

// A colour value from red, green and blue, each held to 0..255.
COLORREF MixColour(std::int32_t red, std::int32_t green, std::int32_t blue);

// The system's profile functions.
class Win32Profile final : public Profile {
public:
    std::int32_t GetInt(const std::wstring& section, const std::wstring& key, std::int32_t def,
                        const std::wstring& path) override;
    bool WriteString(const std::wstring& section, const std::wstring& key,
                     const std::wstring& value, const std::wstring& path) override;
};

}  // namespace rt
