// frmSet's controls as loaded, and the live labels, total, swatch and background option.
#include "settings/frm_set.h"

#include "app/captions.h"
#include "app/m_main.h"
#include "app/version.h"
#include "assets/resource_ids.h"
#include "runtime/rounding.h"
#include "runtime/services.h"

namespace {

constexpr wchar_t DialogFace[] = L"ＭＳ Ｐゴシック";
constexpr BYTE ShiftJisCharset = 128;
constexpr COLORREF SpeedLabelColour = 255;  // red
constexpr float SystemDialogFontSize = 9.0f;

rt::FontDesign DialogFont(float points) { return {DialogFace, ShiftJisCharset, points}; }

rt::FormDesign Design()
{
    rt::FormDesign design;
    design.caption = SettingsCaption;
    design.border = rt::BorderStyle::FixedSingle;
    design.iconResource = IDI_TAVORIN;
    design.keyboardNavigation = true;
    design.width = 6120;
    design.height = 4800;
    return design;
}

rt::ScrollRange ScrollRangeOf(const SliderRange& range)
{
    return {range.min, range.max, range.smallChange, range.largeChange};
}

// A place given in twips on a form whose inside is measured in pixels.
std::int32_t TwipsOnForm(std::int32_t twips, float twipsPerPixel)
{
    return rt::RoundToInt32(twips / static_cast<double>(twipsPerPixel)).value_or(0);
}

}  // namespace

FrmSet::FrmSet(M_Main& program) : rt::Form(Design()), program_(program) {}

// Made in the dialog's focus order; the labels come last, so the sliders are drawn over the
// lower part of their boxes.
void FrmSet::CreateControls()
{
    const rt::Container form{hWnd(), rt::ContainerUnits::Pixels};
    const float tppX = rt::Screen::TwipsPerPixelX();
    const float tppY = rt::Screen::TwipsPerPixelY();

    Frame.Create(form, L"背景の設定", {20, 10, 370, 70});
    const rt::Container inFrame = Frame.Inside();
    const wchar_t* optionTexts[] = {L"デスクトップ", L"背景色指定"};
    for (int i = 0; i < 2; ++i) {
        Opt[i].Create(inFrame, optionTexts[i], {120, 180 + 360 * i, 1275, 435});
        Opt[i].SetFont(DialogFont(9.75f));
        Opt[i].Click = [this, i] { Opt_Click(i); };
    }
    for (int i = 0; i < 3; ++i) {
        HScroll2[i].Create(inFrame, ScrollRangeOf(ColourRange), 1, {1540, 240 + 240 * i, 2715, 200});
        HScroll2[i].Change = [this, i] { HScroll2_Change(i); };
    }
    Pic1.Create(inFrame, {4450, 210, 930, 730});

    auto createCountOrSpeedSlider = [&](int k) {
        const SliderRange& range = k == SpeedIndex ? SpeedRange : CountRange;
        HScroll1[k].Create(form, ScrollRangeOf(range), 1, {20, 100, 130, 13});
        HScroll1[k].Change = [this, k] { HScroll1_Change(k); };
    };
    createCountOrSpeedSlider(0);
    createCountOrSpeedSlider(1);
    const wchar_t* buttonTexts[] = {L"OK", L"キャンセル"};
    for (std::int16_t i = 0; i < 2; ++i) {
        But[i].Create(form, buttonTexts[i], {320, 205 + 35 * i, 70, 25});
        But[i].Click = [this, i] { But_Click(i); };
    }
    for (int k = 2; k < SliderLabelCount; ++k) {
        createCountOrSpeedSlider(k);
    }

    Pic2.Create(form, {TwipsOnForm(7680, tppX), TwipsOnForm(2160, tppY), TwipsOnForm(1095, tppX),
                       TwipsOnForm(735, tppY)});
    Pic2.SetPicture(rt::OwnedBitmap::FromResource(IDB_THUMB));
    Sp.SetLeft(TwipsOnForm(7920, tppX));
    Sp.SetTop(TwipsOnForm(1320, tppY));
    Sp.SetWidth(TwipsOnForm(495, tppX));
    Sp.SetHeight(TwipsOnForm(495, tppY));

    // Labels that overlap: the note over the slider labels, the total over the one it crosses,
    // and each column over the boxes of the column to its left.
    Label3.Create(form, L"注)デスクトップの色はお使いのマシンにより異なります     総数は55以下にして下さい",
                  {320, 100, 70, 70});
    Label3.SetFont(DialogFont(8.25f));
    Label2.Create(form, L"総数：", {330, 180, 80, 20});
    Label5.Create(form, L"Tavorin スクリーンセーバー Ver." TAVORIN_VERSION_TEXT, {120, 270, 250, 20});
    for (int k = SliderLabelCount - 1; k >= 0; --k) {
        Label1[k].Create(form, L"トラ猫の出現数：", {20, 87, 170, 20});
        Label1[k].SetFont(DialogFont(9.75f));
    }
    Label1[SpeedIndex].SetForeColor(SpeedLabelColour);

    // The texts without a font of their own take the Japanese system's dialog font.
    const std::initializer_list<rt::ChildControl*> withoutFontOfTheirOwn = {&Frame, &But[0], &But[1],
                                                                           &Label2, &Label5};
    for (rt::ChildControl* plain : withoutFontOfTheirOwn) {
        plain->SetFont(DialogFont(SystemDialogFontSize));
    }
}

std::int16_t FrmSet::CountTotal() const
{
    std::int16_t total = 0;
    for (int k = 0; k < CatKindCount; ++k) {
        total = static_cast<std::int16_t>(total + HScroll1[k].Value());
    }
    return total;
}

void FrmSet::HScroll1_Change(int index)
{
    Label1[index].SetCaption(SliderLabelText(index, HScroll1[index].Value(), NumberSpacing::SignBlank));
    Label2.SetCaption(TotalText(CountTotal()));
}

// Every colour slider re-mixes from all three; the shape keeps the mix that the swatch shows.
void FrmSet::HScroll2_Change(int)
{
    const std::int32_t red = HScroll2[0].Value();
    const std::int32_t green = HScroll2[1].Value();
    const std::int32_t blue = HScroll2[2].Value();
    Sp.SetFillColor(static_cast<COLORREF>(MixedColour(red, green, blue)));
    Pic1.SetBackColor(Sp.FillColor());
}

void FrmSet::Opt_Click(int index)
{
    const bool colourChosen = index != 0;
    for (auto& slider : HScroll2) {
        slider.SetEnabled(colourChosen);
    }
    Pic1.SetPicture(colourChosen ? nullptr : Pic2.Picture());
}

void FrmSet::But_Click(std::int16_t index) { program_.CloseSettings(index); }
