// A control with its own window inside a form or a frame, placed in its container's units, with
// a caption and a font of its own where it shows text.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "runtime/form.h"

namespace rt {

enum class ContainerUnits { Pixels, Twips };

// Where a control lives: the window that holds it and the unit its bounds are given in.
struct Container {
    HWND hwnd = nullptr;
    ContainerUnits units = ContainerUnits::Pixels;
};

struct Bounds {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// A font by face, character set and size in points; an empty face is the system's dialog font.
struct FontDesign {
    std::wstring face;
    BYTE charset = DEFAULT_CHARSET;
    float points = 9.0f;
};

class ChildControl : public WindowedControl {
public:
    ChildControl() = default;
    ~ChildControl() override;
    ChildControl(const ChildControl&) = delete;
    ChildControl& operator=(const ChildControl&) = delete;

    void SetCaption(const std::wstring& text);
    std::wstring Caption() const;

    void SetFont(const FontDesign& font);
    void SetFontSize(float points);

protected:
    // Makes the window, last in its container's focus and drawing order, and places it.
    void Create(const Container& container, const wchar_t* className, const std::wstring& text,
                DWORD style, DWORD exStyle, const Bounds& bounds);
    HFONT FontHandle() const { return fontHandle_; }
    int ToPixelsX(std::int32_t v) const override;
    int ToPixelsY(std::int32_t v) const override;

private:
    void ApplyFont();
    void ReleaseFont();

    ContainerUnits units_ = ContainerUnits::Pixels;
    FontDesign font_;
    HFONT fontHandle_ = nullptr;
};

}  // namespace rt
