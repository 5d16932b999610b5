// The saver screen's start-up: the form parked, focused, sized and shown over the first frame.
#include <windows.h>

#include "app/m_main.h"
#include "app/set_bounds.h"
#include "saver/cat_motion.h"
#include "runtime/services.h"

namespace {

// SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_SHOWWINDOW
constexpr UINT TopmostFlags = 0x0053;

}  // namespace

void M_Main::StartSaver()
{
    // The three events of the saver screen act only while the saver runs.
    auto step = [this](std::int16_t forceExit) {
        if (SaverRunning == True) {
            SaverStep(forceExit);
        }
    };
    Form1.Click = [step] { step(1); };
    Form1.picfocus.KeyDown = [step](int, int) { step(1); };
    Form1.Timer1.Tick = [step] { step(0); };

    Form1.Load();
    Form1.SetWindowState(0);

    // Parked with its top-left corner on the screen's bottom-right one: nothing of it shows.
    const float twipsX = rt::Screen::TwipsPerPixelX();
    const float twipsY = rt::Screen::TwipsPerPixelY();
    Form1.SetWidth(twipsX * ScrWidth);
    Form1.SetHeight(twipsY * ScrHeight);
    Form1.SetLeft(twipsX * ScrWidth);
    Form1.SetTop(twipsY * ScrHeight);
    SetBounds(Form1.picfocus, 10, 10, -50, 0);

    // The focus goes only to a control of a shown form.
    Form1.Show();
    Form1.picfocus.SetFocus();
    Form1.Hide();

    Form1.SetLeft(static_cast<float>(ScrLeft));
    Form1.SetTop(static_cast<float>(ScrTop));
    SetBounds(Form1.scr_work, ScrWidth, ScrHeight, 0, 0);
    SetBounds(Form1.scr_bkg, ScrWidth, ScrHeight, 0, 0);

    Form1.SetMousePointer(rt::MousePointer::Custom);
    Form1.SetMouseIcon(Form1.imgcur.Picture());

    ReadCaretAndCursor();
    LastCaret = M_Grobal.CurCaret;
    LastCursor = M_Grobal.CurCursor;

    InitScene();

    Form1.Show();
    SetWindowPos(Form1.hWnd(), HWND_TOPMOST, 0, 0, 0, 0, TopmostFlags);
}

void M_Main::InitScene()
{
    random_.Seed();
    Form1.Timer1.SetEnabled(true);
    Form1.Timer1.SetInterval(static_cast<UINT>(TimerInterval(SaverSettings.SaverSpeed)));

    ResetSlots(*this, random_);

    if (SaverSettings.SaverType == DesktopBackground) {
        // Form1 is hidden: the snapshot holds the desktop and nothing of the saver.
        HWND desktop = GetDesktopWindow();
        HDC screen = GetDC(desktop);
        BitBlt(Form1.scr_bkg.hDC(), 0, 0, ScrWidth, ScrHeight, screen, 0, 0, SRCCOPY);
        ReleaseDC(desktop, screen);
    } else {
        const auto& c = SaverSettings.Color;
        const COLORREF colour = rt::MixColour(c[0], c[1], c[2]);
        Form1.SetBackColor(colour);
        Form1.scr_bkg.SetBackColor(colour);
        Form1.scr_work.SetBackColor(colour);
        Form1.picfocus.SetBackColor(colour);
        // scr_bkg's own picture still stands at its corner; the work picture is the colour alone.
        BitBlt(Form1.scr_bkg.hDC(), 0, 0, ScrWidth, ScrHeight, Form1.scr_work.hDC(), 0, 0, SRCCOPY);
    }

    SpawnCats();
    DrawFrame();
}
