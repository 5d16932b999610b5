// The saver screen's design: its window and its controls.
#include "saver/form1.h"

#include "app/captions.h"
#include "assets/resource_ids.h"

namespace saver {

namespace {

rt::FormDesign Design()
{
    rt::FormDesign design;
    design.caption = SaverCaption;
    design.border = rt::BorderStyle::None;
    design.showInTaskbar = false;
    design.iconResource = IDI_TAVORIN;
    design.autoRedraw = true;
    design.backColor = GetSysColor(COLOR_CAPTIONTEXT);
    return design;
}

constexpr rt::PictureBoxDesign Sheet{.visible = false, .border = false, .autoSize = true, .backColor = 0};
// Neither picture sizes itself: StartSaver stretches both to the screen's size before InitScene
// draws into them.
constexpr rt::PictureBoxDesign OffScreen{.visible = false, .border = false, .autoSize = false, .backColor = 0};
// Holds only until InitScene sets the interval that TimerInterval derives from the saved speed.
constexpr int DesignTimerInterval = 200;
constexpr int DesignPictureSide = 30;  // scr_bkg's black picture at its corner

// The cat bitmaps need consecutive resource ids in the order of the kinds, since the kind is
// simply added: kind 3 loads IDB_CAT0 + 3. Zero width and height with no default-size flag keep
// the resource's own size, which DrawCat's cell offsets rely on. The result is null when the load
// fails.
HBITMAP LoadSheet(int kind)
{
    return static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDB_CAT0 + kind),
                                           IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

HBITMAP BlackSquare(int side)
{
    // The bitmap is made for the screen's DC because one made for a fresh memory DC would be
    // monochrome.
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, side, side);
    ReleaseDC(nullptr, screen);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    PatBlt(dc, 0, 0, side, side, BLACKNESS);
    // The bitmap has to leave the DC before it is handed on, as a bitmap can be selected into only
    // one DC at a time.
    SelectObject(dc, old);
    DeleteDC(dc);
    return bitmap;
}

}  // namespace

Form1::Form1()
    : rt::Form(Design()),
      Pat{rt::PictureBox(Sheet), rt::PictureBox(Sheet), rt::PictureBox(Sheet), rt::PictureBox(Sheet),
          rt::PictureBox(Sheet), rt::PictureBox(Sheet), rt::PictureBox(Sheet), rt::PictureBox(Sheet),
          rt::PictureBox(Sheet), rt::PictureBox(Sheet), rt::PictureBox(Sheet)},
      scr_work(OffScreen),
      scr_bkg(OffScreen),
      picfocus(rt::PictureBoxDesign{.visible = true, .border = true, .autoSize = false,
                                    .backColor = GetSysColor(COLOR_BTNFACE)})
{
    Timer1.SetInterval(DesignTimerInterval);
}

// The controls go before the window, while the form's own part still handles its messages.
Form1::~Form1() { Unload(); }

// Each box is loaded as a child of the form's window, so that window must exist by now. A box is
// loaded before it gets its picture.
void Form1::CreateControls()
{
    for (int kind = 0; kind < CatKindCount; ++kind) {
        Pat[kind].Load(hWnd());
        Pat[kind].SetPicture(LoadSheet(kind));
    }
    scr_work.Load(hWnd());
    scr_bkg.Load(hWnd());
    scr_bkg.SetPicture(BlackSquare(DesignPictureSide));
    picfocus.Load(hWnd());
    imgcur.LoadCursorResource(IDC_BLANK);
}

bool Form1::OnMessage(UINT msg, WPARAM, LPARAM, LRESULT&)
{
    switch (msg) {
    case WM_SETFOCUS:
        picfocus.SetFocus();  // the form's active control keeps the keys
        return false;
    // WM_DESTROY reaches the form while its child windows still exist. The timer stops first, so
    // that no further tick draws into boxes that are being unloaded.
    case WM_DESTROY:
        Timer1.SetEnabled(false);
        for (auto& box : Pat) {
            box.Unload();
        }
        scr_work.Unload();
        scr_bkg.Unload();
        picfocus.Unload();
        return false;
    default:
        return false;
    }
}

}  // namespace saver
