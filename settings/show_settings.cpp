// ShowSettings, the dialog's layout and fill, and CloseSettings, its check and commit.
#include <cstdint>

#include "app/m_main.h"
#include "app/set_bounds.h"
#include "runtime/services.h"
#include "settings/frm_set.h"

// Opens the dialog in a fixed order: load, size, centre, place the controls, fill them from
// SaverSettings, show. Filling comes before showing, so the change handlers have already settled
// the labels and total when the dialog appears.
void M_Main::ShowSettings()
{
    // CloseSettings unloads the form but keeps the object, so a later call finds it here and loads
    // it again.
    if (!frmSet) {
        frmSet = std::make_unique<FrmSet>(*this);
    }
    FrmSet& form = *frmSet;
    const SettingsValues& s = SaverSettings;

    // Loading comes first because the code below measures the window and fills its controls.
    form.Load();

    // A client of 400 x 290 pixels, whatever the border and the title bar measure.
    const double dx = WholeTwipsPerPixel(rt::Screen::TwipsPerPixelX());
    const double dy = WholeTwipsPerPixel(rt::Screen::TwipsPerPixelY());
    form.SetWidth(static_cast<float>(OuterSizeForClient(form.Width(), form.ScaleWidth(), dx, DialogClientWidth)));
    form.SetHeight(static_cast<float>(OuterSizeForClient(form.Height(), form.ScaleHeight(), dy, DialogClientHeight)));

    // Centred only now, as the position depends on the outer size just set.
    form.SetLeft((rt::Screen::Width() - form.Width()) / 2);
    form.SetTop((rt::Screen::Height() - form.Height()) / 2);

    const float fontSize = DialogFontSize(dx);
    form.Opt[0].SetFontSize(fontSize);
    form.Opt[1].SetFontSize(fontSize);

    for (std::int32_t i = 0; i < 3; ++i) {
        SetBounds(form.HScroll2[i], 2715, 200, 1540, 240 + 240 * i);
    }
    SetBounds(form.Pic1, 930, 730, 4450, 210);

    for (std::int32_t i = 0; i < SliderLabelCount; ++i) {
        // Two columns of six: index 7 goes to the right column (left 170), row 1, with its slider
        // at 100 + 30 = 130 and its label at 117. The speed, index 11, ends the right column.
        const std::int32_t left = i < 6 ? 20 : 170;
        const std::int32_t row = i % 6;
        SetBounds(form.HScroll1[i], 130, 13, left, 100 + 30 * row);
        SetBounds(form.Label1[i], 170, 20, left, 87 + 30 * row);
        form.Label1[i].SetFontSize(fontSize);
    }

    SetBounds(form.Label2, 80, 20, 330, 180);
    // Summed wide, so that counts from a hand-edited file cannot overflow.
    std::int64_t total = 0;
    for (const std::int32_t count : s.Num) {
        total += count;
    }
    form.Label2.SetCaption(TotalText(total));

    SetBounds(form.Label3, 70, 70, 320, 100);

    // These texts show the stored numbers, even ones outside a slider's range. A stored count of
    // 80 reads 80 here, until its slider is set to 50 below and the handler rewrites the label and
    // the total.
    for (int k = 0; k < SliderLabelCount; ++k) {
        const std::int32_t value = k == SpeedIndex ? s.SaverSpeed : s.Num[k];
        form.Label1[k].SetCaption(SliderLabelText(k, value, NumberSpacing::Joined));
    }

    // Each value that differs from the slider's 1 runs its Change handler here, nested.
    for (int k = 0; k < CatKindCount; ++k) {
        form.HScroll1[k].SetValue(HeldToRange(s.Num[k], CountRange));
    }
    for (int i = 0; i < 3; ++i) {
        form.HScroll2[i].SetValue(HeldToRange(s.Color[i], ColourRange));
    }

    // SaverType counts from 1 and the options from 0, so it must be 1 (desktop) or 2 (colour)
    // here.
    form.Opt[s.SaverType - 1].SetValue(true);  // runs Opt_Click
    if (form.Opt[0].Value()) {
        for (auto& slider : form.HScroll2) {
            slider.SetEnabled(false);
        }
        form.Pic1.SetPicture(form.Pic2.Picture());
    } else {
        for (auto& slider : form.HScroll2) {
            slider.SetEnabled(true);
        }
    }

    // The speed has its own range and is left out of CountTotal, so its handler rewrites the total
    // without changing it.
    form.HScroll1[SpeedIndex].SetValue(HeldToRange(s.SaverSpeed, SpeedRange));

    SetBounds(form.Label5, 250, 20, 120, 270);
    SetBounds(form.Frame, 370, 70, 20, 10);
    SetBounds(form.But[0], 70, 25, 320, 205);
    SetBounds(form.But[1], 70, 25, 320, 240);
    form.Label5.SetFontSize(fontSize);
    form.But[0].SetFontSize(fontSize);
    form.But[1].SetFontSize(fontSize);

    form.Show();
}

// Button 0 is OK and checks, commits and saves; the other button goes straight to the unload and
// leaves SaverSettings as it was. The dialog must have been created by ShowSettings, since frmSet
// is dereferenced at once.
void M_Main::CloseSettings(const std::int16_t& ButtonIndex)
{
    FrmSet& form = *frmSet;
    if (ButtonIndex == 0) {
        // Eleven sliders of at most 50 give at most 550, well within the 16 bits that CountTotal
        // sums in.
        const std::int32_t total = form.CountTotal();
        const OkVerdict verdict = JudgeTotal(total);
        if (verdict != OkVerdict::Accepted) {
            rt::MsgBox(std::wstring(RefusalMessage(verdict)), 0, std::wstring(MessageTitle));
            // Returns before the first assignment, so a refused total changes no setting and the
            // dialog stays open for correction.
            return;
        }

        SaverSettings.CatNum = total;
        SaverSettings.SaverSpeed = form.HScroll1[SpeedIndex].Value();
        // The reverse of the fill: option 0 is stored as type 1, option 1 as type 2.
        for (std::int32_t i = 0; i < 2; ++i) {
            if (form.Opt[i].Value()) {
                SaverSettings.SaverType = i + 1;
            }
        }
        // The sliders' values are stored, so a count that the fill had to hold to its range is
        // replaced by the held one.
        for (int k = 0; k < CatKindCount; ++k) {
            SaverSettings.Num[k] = form.HScroll1[k].Value();
        }
        for (int j = 0; j < 3; ++j) {
            SaverSettings.Color[j] = form.HScroll2[j].Value();
        }

        // A refused write is told, and the dialog stays with the user's values.
        if (!SaveSettings()) {
            rt::MsgBox(std::wstring(SaveFailedMessage), 0, std::wstring(MessageTitle));
            return;
        }
    }
    form.Unload();
}
