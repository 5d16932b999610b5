// Running Tavorin.scr as a process: a private copy in its own folder, exact command lines,
// time-outs, and the windows it shows.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

// The folder that holds the test program, where the build puts Tavorin.scr beside it.
std::wstring TestProgramFolder();

class SaverProcess {
public:
    // Copies Tavorin.scr into folder and starts it with the text after the program's name, kept
    // exactly as given (leading blanks and tabs included).
    SaverProcess(const std::wstring& folder, const std::wstring& arguments);
    ~SaverProcess();  // ends the process if it still runs
    SaverProcess(const SaverProcess&) = delete;
    SaverProcess& operator=(const SaverProcess&) = delete;

    bool Started() const { return process_ != nullptr; }
    DWORD Id() const { return id_; }
    bool WaitForExit(DWORD milliseconds);
    bool Running() const;
    // The visible top-level windows of the process.
    std::vector<HWND> Windows() const;
    // Waits until the process shows a top-level window with this caption.
    HWND WaitForWindow(const std::wstring& caption, DWORD milliseconds) const;

private:
    HANDLE process_ = nullptr;
    DWORD id_ = 0;
};

// A top-level window of the test's own, with a caption.
class CaptionedWindow {
public:
    explicit CaptionedWindow(const std::wstring& caption, bool visible = false);
    ~CaptionedWindow();
    HWND hWnd() const { return hwnd_; }

private:
    HWND hwnd_ = nullptr;
};

// Handles what is waiting for the test's own windows.
void PumpFor(DWORD milliseconds);
