// frmSet: the settings dialog, its controls and the handlers of their events.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "runtime/command_button.h"
#include "runtime/form.h"
#include "runtime/frame.h"
#include "runtime/label.h"
#include "runtime/option_button.h"
#include "runtime/owned_bitmap.h"
#include "runtime/scroll_bar.h"
#include "runtime/shape.h"
#include "runtime/swatch.h"
#include "settings/dialog_rules.h"

class M_Main;

class FrmSet : public rt::Form {
public:
    explicit FrmSet(M_Main& program);

    rt::Frame Frame;
    std::array<rt::OptionButton, 2> Opt;
    std::array<rt::ScrollBar, 3> HScroll2;
    rt::Swatch Pic1;
    std::array<rt::ScrollBar, SliderLabelCount> HScroll1;
    std::array<rt::CommandButton, 2> But;
    rt::Swatch Pic2;
    std::array<rt::Label, SliderLabelCount> Label1;
    rt::Label Label2;
    rt::Label Label3;
    rt::Label Label5;
    rt::Shape Sp;

    // The sum of the eleven count sliders, as the live total shows it.
    std::int16_t CountTotal() const;

protected:
    void CreateControls() override;

private:
    void HScroll1_Change(int index);
    void HScroll2_Change(int index);
    void Opt_Click(int index);
    void But_Click(std::int16_t index);

    M_Main& program_;
};
