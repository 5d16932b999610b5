// The run time's own window classes, each registered once, on first use.
#pragma once

#include <windows.h>

namespace rt {

struct WindowClassDesign {
    const wchar_t* name;
    WNDPROC windowProc;
    UINT style = 0;
    HBRUSH background = nullptr;
};

// Registers the class the first time it is asked for; later calls do nothing.
void RegisterWindowClass(const WindowClassDesign& design);

}  // namespace rt
