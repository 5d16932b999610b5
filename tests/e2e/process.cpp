// Processes and windows for the end-to-end tests.
#include "tests/e2e/process.h"

// Cuts the path after the last backslash, so "C:\t\e2e.exe" gives "C:\t"; callers add their own
// separator.
std::wstring TestProgramFolder()
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    return folder.substr(0, folder.find_last_of(L'\\'));
}

SaverProcess::SaverProcess(const std::wstring& folder, const std::wstring& arguments)
{
    const std::wstring program = folder + L"\\Tavorin.scr";
    CopyFileW((TestProgramFolder() + L"\\" TEXT(TAVORIN_SCR)).c_str(), program.c_str(), FALSE);
    // The quotes keep a folder with blanks in one piece. The string is not const because
    // CreateProcessW may write into the command line buffer it is given.
    std::wstring commandLine = L"\"" + program + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       folder.c_str(), &startup, &info)) {
        // Only the process handle is kept: waiting, polling and ending all go through it. If the
        // start fails, process_ stays null and id_ stays 0, which is what Started() tests.
        CloseHandle(info.hThread);
        process_ = info.hProcess;
        id_ = info.dwProcessId;
    }
}

SaverProcess::~SaverProcess()
{
    if (process_) {
        if (Running()) {
            // TerminateProcess returns before the process is gone, so the wait gives it up to five
            // seconds to let go of the copied program, which the caller's folder may want to
            // delete next.
            TerminateProcess(process_, 1);
            WaitForSingleObject(process_, 5000);
        }
        CloseHandle(process_);
    }
}

bool SaverProcess::WaitForExit(DWORD milliseconds)
{
    return process_ && WaitForSingleObject(process_, milliseconds) == WAIT_OBJECT_0;
}

bool SaverProcess::Running() const
{
    // A wait of 0 ms is a poll: WAIT_TIMEOUT means the process has not ended yet.
    return process_ && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
}

namespace {

struct WindowSearch {
    DWORD id;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectWindow(HWND hwnd, LPARAM data)
{
    auto* search = reinterpret_cast<WindowSearch*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(hwnd, &owner);
    if (owner == search->id && IsWindowVisible(hwnd)) {
        search->found.push_back(hwnd);
    }
    // TRUE keeps the enumeration going; FALSE would stop it at this window.
    return TRUE;
}

}  // namespace

std::vector<HWND> SaverProcess::Windows() const
{
    WindowSearch search{id_, {}};
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND SaverProcess::WaitForWindow(const std::wstring& caption, DWORD milliseconds) const
{
    // The unsigned difference of two tick counts stays right when the counter wraps. The test at
    // the foot of the loop gives at least one look, even with a limit of 0.
    const DWORD start = GetTickCount();
    do {
        for (HWND hwnd : Windows()) {
            wchar_t text[256] = {};
            GetWindowTextW(hwnd, text, 256);
            if (caption == text) {
                return hwnd;
            }
        }
        PumpFor(50);  // the test's own windows must answer what the process sends them
    } while (GetTickCount() - start < milliseconds);
    return nullptr;
}

CaptionedWindow::CaptionedWindow(const std::wstring& caption, bool visible)
{
    hwnd_ = CreateWindowExW(0, L"STATIC", caption.c_str(), WS_OVERLAPPED | (visible ? WS_VISIBLE : 0),
                            0, 0, 152, 112, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

CaptionedWindow::~CaptionedWindow() { DestroyWindow(hwnd_); }

void PumpFor(DWORD milliseconds)
{
    const DWORD start = GetTickCount();
    // Drains the queue about every 10 ms until the time is up, and at least once.
    do {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(10);
    } while (GetTickCount() - start < milliseconds);
}
