// A frame: a captioned group box that holds controls placed in twips.
#pragma once

#include "runtime/child_control.h"

namespace rt {

class Frame : public ChildControl {
public:
    void Create(const Container& container, const std::wstring& caption, const Bounds& bounds);
    // What the frame's own controls are created in.
    Container Inside() const { return {hWnd(), ContainerUnits::Twips}; }

private:
    static LRESULT CALLBACK WindowProc(HWND, UINT, WPARAM, LPARAM);
    static void Paint(HWND hwnd, HDC dc);
};

}  // namespace rt
