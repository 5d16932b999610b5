// The preview pane frmPrev: a borderless form with one still per background mode.
#pragma once

#include <array>

#include "runtime/form.h"
#include "runtime/image.h"

inline constexpr wchar_t PreviewCaption[] = L"Form2";

class FrmPrev final : public rt::Form {
public:
    FrmPrev();

    // prev(0) the desktop still, prev(1) the still on black; ShowPreview picks one.
    std::array<rt::Image, 2> prev;

protected:
    void CreateControls() override;
};
