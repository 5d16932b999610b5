// Main: the single-instance guard, the settings, and the choice of mode.
#include "app/m_main.h"

#include <windows.h>

#include "app/captions.h"
#include "app/command_line.h"
#include "app/geometry.h"
#include "app/settings_file.h"
#include "runtime/services.h"
#include "settings/frm_set.h"

M_Main::M_Main(rt::Random& random, rt::Profile& profile) : random_(random), profile_(profile) {}

M_Main::~M_Main() = default;

void M_Main::Main()
{
    // Both captions are always looked for, in this order.
    const bool saverOpen = FindWindowW(nullptr, SaverCaption) != nullptr;
    const bool settingsOpen = FindWindowW(nullptr, SettingsCaption) != nullptr;
    if (saverOpen || settingsOpen) {
        return;
    }

    LoadSettings();

    const std::wstring command = rt::App::Command();
    switch (ModeOf(command)) {
    case SaverMode::FullScreen: {
        SaverRunning = True;
        ScrLeft = 0;
        ScrTop = 0;
        const DrawingArea area = FullScreenArea(rt::Screen::Width(), rt::Screen::Height(),
                                                rt::Screen::TwipsPerPixelX(),
                                                rt::Screen::TwipsPerPixelY());
        ScrWidth = area.Width;
        ScrHeight = area.Height;
        StartSaver();
        break;
    }
    case SaverMode::Settings:
        rt::DoEvents();
        SaverRunning = False;
        ShowSettings();
        break;
    case SaverMode::Preview:
        StartPreview(command);
        break;
    case SaverMode::None:
        break;
    }
}

void M_Main::StartPreview(const std::wstring& command)
{
    // A number that does not fit, a handle of 0, or one that names no window: nothing to show
    // in, so the program ends as for a command line that names no mode.
    const auto handle = HostHandleOf(command);
    if (!handle || *handle == 0) {
        return;
    }
    HWND host = reinterpret_cast<HWND>(static_cast<std::intptr_t>(static_cast<std::uint32_t>(*handle)));
    if (!IsWindow(host)) {
        return;
    }

    SaverRunning = False;
    RECT r{};
    GetWindowRect(host, &r);
    ScrLeft = 0;
    ScrTop = 0;
    const auto area = PreviewArea({r.left, r.top, r.right, r.bottom}, rt::Screen::TwipsPerPixelX(),
                                  rt::Screen::TwipsPerPixelY());
    if (!area) {
        return;
    }
    ScrWidth = area->Width;
    ScrHeight = area->Height;

    frmPrev.Load();
    const HWND pane = frmPrev.hWnd();
    SetWindowLongW(pane, GWL_STYLE, GetWindowLongW(pane, GWL_STYLE) | WS_CHILD);
    SetParent(pane, host);
    ShowPreview();
}

void M_Main::LoadSettings() { ::LoadSettings(*this, profile_, random_, rt::App::Path()); }

bool M_Main::SaveSettings() { return ::SaveSettings(*this, profile_, rt::App::Path()); }
