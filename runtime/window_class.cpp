// Registering the run time's window classes.
#include "runtime/window_class.h"

namespace rt {

// Asks the system whether this module already has a class of that name and registers one only if
// not, so the first design registered under a name stays in force.
void RegisterWindowClass(const WindowClassDesign& design)
{
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExW(GetModuleHandleW(nullptr), design.name, &existing)) {
        return;
    }
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = design.style;
    wc.lpfnWndProc = design.windowProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = design.background;
    wc.lpszClassName = design.name;
    RegisterClassExW(&wc);
}

}  // namespace rt
