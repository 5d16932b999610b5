// Form1: the saver screen, with the sprite sheets, the background and work pictures, the focus
// holder, the animation timer and the invisible pointer.
#pragma once

#include <array>

#include "app/main_state.h"
#include "runtime/form.h"
#include "runtime/cursor_image.h"
#include "runtime/picture_box.h"
#include "runtime/timer.h"

namespace saver {

class Form1 : public rt::Form {
public:
    Form1();
    ~Form1() override;

    std::array<rt::PictureBox, CatKindCount> Pat;
    rt::PictureBox scr_work;
    rt::PictureBox scr_bkg;
    rt::PictureBox picfocus;
    rt::Timer Timer1;
    rt::CursorImage imgcur;

protected:
    void CreateControls() override;
    bool OnMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

}  // namespace saver
