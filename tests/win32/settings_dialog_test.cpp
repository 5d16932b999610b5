// The settings dialog on the real controls: the fill, the live labels and swatch, OK and cancel.
#include <gtest/gtest.h>

#include <cmath>

#include "app/captions.h"
#include "app/m_main.h"
#include "runtime/services.h"
#include "runtime/surface.h"
#include "settings/frm_set.h"
#include "tests/support/memory_profile.h"
#include "tests/support/message_box_reader.h"
#include "tests/support/scripted_random.h"

namespace {

using Counts = std::array<std::int32_t, CatKindCount>;
using Colour = std::array<std::int32_t, 3>;

// The tests show the settings dialog from chosen values, drive its real controls and compare
// labels, swatch, stored settings and recorded profile writes. Input takes one of two routes:
// window messages, which are handled before the call returns, or real pointer input, which is
// queued and must be pumped until its effect appears. The fixture owns the program and its form,
// so a test calls Show before it touches a control. Slider values feed the labels and the total at
// once, but reach the settings and the profile when OK accepts them.
constexpr Counts FiveEach{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};

// CatNum is not set here: the totals that the tests expect are sums of the counts, not a loaded
// figure.
SettingsValues Loaded(std::int32_t type, std::int32_t speed, Counts num, Colour colour)
{
    SettingsValues s;
    s.SaverType = type;
    s.SaverSpeed = speed;
    s.Num = num;
    s.Color = colour;
    return s;
}

// Sends the notification that the scroll bar's container gets from the user's input.
void Scroll(rt::ScrollBar& bar, WORD code, int thumb = 0)
{
    // The low word carries the scroll code and the high word the thumb position, which counts for
    // the thumb codes alone. The bar's handle in LPARAM tells the container which of its sliders
    // sent the notification.
    SendMessageW(GetParent(bar.hWnd()), WM_HSCROLL, MAKEWPARAM(code, thumb),
                 reinterpret_cast<LPARAM>(bar.hWnd()));
}

// The swatch's pixel as it paints itself.
COLORREF PixelOf(const rt::Swatch& swatch, int x, int y)
{
    RECT client{};
    GetClientRect(swatch.hWnd(), &client);
    rt::Surface surface;
    surface.Resize(client.right, client.bottom);
    swatch.PaintInto(surface.hDC());
    // The surface stores a pixel as 0x00RRGGBB while COLORREF keeps red in the low byte, so the
    // channels are taken apart and put together again. RGB(12, 34, 56) is stored as 0x000C2238,
    // and the shift by 16 gives back 12. The point must lie inside the client area, as the index
    // is not checked.
    const DWORD p = surface.Bits()[y * surface.Width() + x];
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

std::shared_ptr<const rt::OwnedBitmap> SolidPicture(int width, int height, COLORREF colour)
{
    HDC screen = GetDC(nullptr);
    // The bitmap is made compatible with the screen, not with the memory DC: a new memory DC holds
    // a monochrome bitmap, and one made to match it would lose the colour.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT all{0, 0, width, height};
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    // The bitmap has to be out of the DC before it is handed on, because a bitmap can be selected
    // into one DC at a time and cannot be deleted while selected. From the return on, the
    // OwnedBitmap holds it.
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return std::make_shared<const rt::OwnedBitmap>(bitmap);
}

class SettingsDialog : public testing::Test {
protected:
    // A failed ASSERT here leaves Show but not the test that called it. ShowSettings returns while
    // the dialog is still open, which lets the test go on to drive it. Show may be called again
    // after an unload.
    void Show(const SettingsValues& loaded)
    {
        program.SaverSettings = loaded;
        program.ShowSettings();
        ASSERT_TRUE(program.frmSet && program.frmSet->IsLoaded());
    }
    FrmSet& Form() { return *program.frmSet; }
    // This also runs after a failed assertion, so no dialog stays open for the next test. The form
    // object outlives its window, and a form that the test has already closed gets a second Unload
    // here.
    void TearDown() override
    {
        if (program.frmSet) {
            program.frmSet->Unload();
        }
    }

    // The random source and the profile are declared before the program that is built on them, so
    // they exist first and are destroyed last.
    ScriptedRandom random;
    MemoryProfile profile;
    M_Main program{random, profile};
};

TEST_F(SettingsDialog, FillWritesCountOfOneWithoutBlankAndOthersWithIt)
{
    // The counts add up to 1 + 5 + 0 + 12 + 6 * 1 + 50 = 74. That is more than OK accepts, yet the
    // fill shows it, as the limit is checked when OK is pressed.
    Show(Loaded(ColourBackground, 5, {1, 5, 0, 12, 1, 1, 1, 1, 1, 1, 50}, {0, 0, 0}));
    EXPECT_EQ(Form().Label1[0].Caption(), L"クロの出現数：1");
    EXPECT_EQ(Form().Label1[1].Caption(), L"種不明の出現数： 5");
    EXPECT_EQ(Form().Label1[2].Caption(), L"アビシニアンの出現数： 0");
    EXPECT_EQ(Form().Label1[3].Caption(), L"アメショーの出現数： 12");
    EXPECT_EQ(Form().Label1[4].Caption(), L"キジトラの出現数：1");
    EXPECT_EQ(Form().Label1[10].Caption(), L"ヒマラヤンの出現数： 50");
    EXPECT_EQ(Form().Label1[SpeedIndex].Caption(), L"移動速度： 5");
    EXPECT_EQ(Form().Label2.Caption(), L"総数 ： 74");
    EXPECT_EQ(Form().HScroll1[3].Value(), 12);
    EXPECT_EQ(Form().HScroll1[SpeedIndex].Value(), 5);
}

TEST_F(SettingsDialog, FillOfSpeedOneAndAllCountsOneRunsNoHandler)
{
    // A fill with 1 throughout changes no slider, so no Change handler runs. The labels keep their
    // text without a blank, and the swatch keeps the button face instead of 1 + 256 + 65536 =
    // 65793.
    Show(Loaded(ColourBackground, 1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1}));
    EXPECT_EQ(Form().Label1[1].Caption(), L"種不明の出現数：1");
    EXPECT_EQ(Form().Label1[SpeedIndex].Caption(), L"移動速度：1");
    EXPECT_EQ(Form().Label2.Caption(), L"総数 ： 11");
    EXPECT_EQ(Form().Pic1.BackColor(), GetSysColor(COLOR_BTNFACE));  // not the mix 65793
    EXPECT_EQ(Form().Label1[SpeedIndex].ForeColor(), RGB(255, 0, 0));
}

TEST_F(SettingsDialog, FillOfTheColourBackground)
{
    Show(Loaded(ColourBackground, 5, FiveEach, {12, 34, 56}));
    EXPECT_FALSE(Form().Opt[0].Value());
    EXPECT_TRUE(Form().Opt[1].Value());
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Form().HScroll2[i].Enabled());
    }
    EXPECT_EQ(Form().HScroll2[1].Value(), 34);
    EXPECT_EQ(Form().Pic1.Picture(), nullptr);
    EXPECT_EQ(Form().Pic1.BackColor(), RGB(12, 34, 56));
    // The property and the painted pixel are checked apart, since a right BackColor does not prove
    // that the swatch paints it.
    EXPECT_EQ(PixelOf(Form().Pic1, 5, 5), RGB(12, 34, 56));
    EXPECT_EQ(Form().Sp.FillColor(), RGB(12, 34, 56));
}

TEST_F(SettingsDialog, FillOfTheDesktopBackgroundShowsTheThumbnailAndDisablesTheColours)
{
    Show(Loaded(DesktopBackground, 5, FiveEach, {200, 100, 50}));
    EXPECT_TRUE(Form().Opt[0].Value());
    EXPECT_FALSE(Form().Opt[1].Value());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Form().HScroll2[i].Enabled());
    }
    // The colour sliders are filled even while disabled, so the stored colour is kept and is there
    // when the user switches to the colour option.
    EXPECT_EQ(Form().HScroll2[0].Value(), 200);
    ASSERT_NE(Form().Pic2.Picture(), nullptr);
    EXPECT_EQ(Form().Pic1.Picture(), Form().Pic2.Picture());  // shared, Pic2 keeps it
}

TEST_F(SettingsDialog, HandEditedValuesTakeTheNearestValueInRange)
{
    // The sliders do the limiting: 75 becomes 50, 300 becomes 255 and -3 becomes 0. The total is
    // then taken from the limited values, 50 + 8 * 5 + 0 + 0 = 90, not from the 75 that was
    // loaded.
    Show(Loaded(ColourBackground, 5, {75, 5, 5, 5, 5, 5, 5, 5, 5, 0, 0}, {300, -3, 7}));
    EXPECT_EQ(Form().HScroll1[0].Value(), 50);
    EXPECT_EQ(Form().Label1[0].Caption(), L"クロの出現数： 50");
    EXPECT_EQ(Form().Label2.Caption(), L"総数 ： 90");
    EXPECT_EQ(Form().Pic1.BackColor(), RGB(255, 0, 7));
}

struct SliderMove {
    const char* name;
    WORD code;
    int thumb;
    std::int32_t value;  // the count it settles on, from 5
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second testing::Test
// base beside the one that SettingsDialog already has.
class SliderMoves : public SettingsDialog, public testing::WithParamInterface<SliderMove> {};

TEST_P(SliderMoves, RewriteTheLabelAndTheTotal)
{
    Show(Loaded(ColourBackground, 5, FiveEach, {0, 0, 0}));
    Scroll(Form().HScroll1[2], GetParam().code, GetParam().thumb);
    const std::int32_t value = GetParam().value;
    EXPECT_EQ(Form().HScroll1[2].Value(), value);
    EXPECT_EQ(Form().Label1[2].Caption(), L"アビシニアンの出現数： " + std::to_wstring(value));
    // The other ten counts stay at 5, hence the 50.
    EXPECT_EQ(Form().Label2.Caption(), L"総数 ： " + std::to_wstring(50 + value));
}

// From 5, an arrow moves by 1 and the trough by 5, so the trough reaches 10 or 0, both inside the
// range of 0 to 50. The thumb value matters in the ReleasedThumb case alone.
INSTANTIATE_TEST_SUITE_P(Input, SliderMoves,
                         testing::Values(SliderMove{"ArrowRight", SB_LINERIGHT, 0, 6},
                                         SliderMove{"ArrowLeft", SB_LINELEFT, 0, 4},
                                         SliderMove{"TroughRight", SB_PAGERIGHT, 0, 10},
                                         SliderMove{"TroughLeft", SB_PAGELEFT, 0, 0},
                                         SliderMove{"ReleasedThumb", SB_THUMBPOSITION, 37, 37},
                                         SliderMove{"End", SB_RIGHT, 0, 50}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsDialog, KeysMoveTheFocusedSlider)
{
    Show(Loaded(ColourBackground, 5, FiveEach, {0, 0, 0}));
    rt::ScrollBar& slider = Form().HScroll1[6];
    slider.SetFocus();
    struct Key {
        WPARAM key;
        std::int32_t value;
    };
    // The steps build on each other: 5 goes to 6, a page takes it to 11, the left arrow back to
    // 10, and Home to 0. The keys go to the slider itself, so its own keyboard handling is part of
    // the test.
    for (const Key& k : {Key{VK_RIGHT, 6}, Key{VK_NEXT, 11}, Key{VK_LEFT, 10}, Key{VK_HOME, 0}}) {
        SendMessageW(slider.hWnd(), WM_KEYDOWN, k.key, 0);
        EXPECT_EQ(slider.Value(), k.value) << k.key;
        EXPECT_EQ(Form().Label1[6].Caption(), L"チンチラの出現数： " + std::to_wstring(k.value));
    }
}

TEST_F(SettingsDialog, ADraggedThumbChangesNothingUntilItIsReleased)
{
    Show(Loaded(ColourBackground, 5, FiveEach, {0, 0, 0}));
    Scroll(Form().HScroll1[0], SB_THUMBTRACK, 20);
    Scroll(Form().HScroll1[0], SB_THUMBTRACK, 30);
    EXPECT_EQ(Form().HScroll1[0].Value(), 5);
    EXPECT_EQ(Form().Label1[0].Caption(), L"クロの出現数： 5");
    EXPECT_EQ(Form().Label2.Caption(), L"総数 ： 55");

    // The release commits the value, and SB_ENDSCROLL after it must leave that value alone. The
    // total becomes 30 + 10 * 5 = 80.
    Scroll(Form().HScroll1[0], SB_THUMBPOSITION, 30);
    Scroll(Form().HScroll1[0], SB_ENDSCROLL);
    EXPECT_EQ(Form().Label1[0].Caption(), L"クロの出現数： 30");
    EXPECT_EQ(Form().Label2.Caption(), L"総数 ： 80");
}

// Real pointer input, through the system's input queue.
class PointerInput {
public:
    explicit PointerInput(HWND window) : window_(window)
    {
        // Injected clicks go to whatever window lies under the pointer, so the dialog is brought
        // to the front and its activation handled before any input is sent.
        SetForegroundWindow(window_);
        rt::DoEvents();
    }
    // A point of the window's client area, in pixels.
    void MoveTo(int x, int y)
    {
        POINT p{x, y};
        ClientToScreen(window_, &p);
        INPUT input{};
        input.type = INPUT_MOUSE;
        // Absolute pointer input runs from 0 to 65535 across the primary screen, whatever its
        // size. On a screen 1920 pixels wide, x = 1919 becomes 65535 and x = 960 becomes 32784.
        input.mi.dx = p.x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
        input.mi.dy = p.y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
        input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        SendInput(1, &input, sizeof input);
    }
    // The button acts wherever the pointer stands, so this needs no window and can be called from
    // the timer callback in DuringDrag. SendInput just queues the event; it takes effect when
    // messages are pumped.
    static void Button(bool down)
    {
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
        SendInput(1, &input, sizeof input);
    }
    void Click(int x, int y)
    {
        MoveTo(x, y);
        Button(true);
        Button(false);
    }

private:
    HWND window_;
};

// Handles input until the condition holds or the input has long been handled.
template <typename Condition>
bool PumpUntil(Condition done)
{
    // Up to 200 rounds wait at most 10 ms each, so a condition that is never met gives up after
    // about two seconds of waiting. A press on a scroll bar can hold DoEvents longer, because the
    // bar runs its own loop until the button is released.
    for (int round = 0; round < 200 && !done(); ++round) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        rt::DoEvents();
    }
    return done();
}

TEST_F(SettingsDialog, RealClicksOnTheArrowAndTheTroughMoveTheCount)
{
    Show(Loaded(ColourBackground, 5, FiveEach, {0, 0, 0}));
    PointerInput pointer(Form().hWnd());
    // HScroll1(0) lies at 20, 100, 130 x 13: its right arrow ends at 150.
    pointer.Click(146, 106);
    // The first click must have taken effect before the next is sent, or the two steps could not
    // be told apart. The arrow gives 5 + 1 = 6, and the trough then gives 6 + 5 = 11.
    ASSERT_TRUE(PumpUntil([&] { return Form().HScroll1[0].Value() != 5; }));
    EXPECT_EQ(Form().HScroll1[0].Value(), 6);
    EXPECT_EQ(Form().Label1[0].Caption(), L"クロの出現数： 6");
    EXPECT_EQ(Form().Label2.Caption(), L"総数 ： 56");

    pointer.Click(120, 106);  // the trough right of the thumb
    ASSERT_TRUE(PumpUntil([&] { return Form().HScroll1[0].Value() != 6; }));
    EXPECT_EQ(Form().HScroll1[0].Value(), 11);
    EXPECT_EQ(Form().Label2.Caption(), L"総数 ： 61");
}

// Looks at the dialog while the thumb is still held, from inside the scroll bar's own loop.
struct DuringDrag {
    // A timer callback gets no pointer to the test's data, so the form and the findings are passed
    // through static members. The -1 values stay in place if the callback has not run.
    static inline FrmSet* form = nullptr;
    static inline std::int32_t value = -1;
    static inline std::wstring label;
    static inline int thumbShownAt = -1;
    static void CALLBACK Look(HWND, UINT, UINT_PTR id, DWORD)
    {
        // The timer would repeat, so it is stopped first and the look happens once. It belongs to
        // no window, so its id is the one the system hands to the callback.
        KillTimer(nullptr, id);
        value = form->HScroll1[0].Value();
        label = form->Label1[0].Caption();
        // This asks the control for the position it displays, which follows the held thumb, while
        // Value() still gives the last settled count.
        thumbShownAt = GetScrollPos(form->HScroll1[0].hWnd(), SB_CTL);
        // The scroll bar's loop ends when the button goes up. Without this release DoEvents would
        // not return, and the test would hang.
        PointerInput::Button(false);
    }
};

TEST_F(SettingsDialog, ARealThumbDragSettlesOnlyOnRelease)
{
    Show(Loaded(ColourBackground, 5, FiveEach, {0, 0, 0}));
    PointerInput pointer(Form().hWnd());
    SCROLLBARINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetScrollBarInfo(Form().HScroll1[0].hWnd(), OBJID_CLIENT, &info));
    // The thumb's edges are measured from the start of the bar, which lies at 20 in the client
    // area, so the sum is the middle of the thumb in client coordinates.
    const int thumbX = 20 + (info.xyThumbTop + info.xyThumbBottom) / 2;
    pointer.MoveTo(thumbX, 106);
    PointerInput::Button(true);
    pointer.MoveTo(thumbX + 50, 106);
    DuringDrag::form = &Form();
    // The timer has to be set before pumping starts, as the test regains control only when the
    // drag is over. The 300 ms leave time for the queued press and move to be handled first.
    SetTimer(nullptr, 0, 300, DuringDrag::Look);
    ASSERT_TRUE(PumpUntil([&] { return Form().HScroll1[0].Value() != 5; }));
    EXPECT_GT(DuringDrag::thumbShownAt, 5);  // the thumb had moved
    EXPECT_EQ(DuringDrag::value, 5);
    EXPECT_EQ(DuringDrag::label, L"クロの出現数： 5");
    // Where the thumb lands depends on its size in pixels, so the test asks for a value above 5
    // and compares the label and the total with whatever was reached.
    const std::int32_t settled = Form().HScroll1[0].Value();
    EXPECT_GT(settled, 5);
    EXPECT_EQ(Form().Label1[0].Caption(), L"クロの出現数： " + std::to_wstring(settled));
    EXPECT_EQ(Form().Label2.Caption(), L"総数 ： " + std::to_wstring(50 + settled));
}

TEST_F(SettingsDialog, TheSpeedRewritesItsLabelAndAnUnchangedTotal)
{
    Show(Loaded(ColourBackground, 5, FiveEach, {0, 0, 0}));
    // The speed does not count towards the total, so a rewrite would show the same 55. Emptying
    // the label first makes the rewrite visible.
    Form().Label2.SetCaption(L"");
    Scroll(Form().HScroll1[SpeedIndex], SB_LINERIGHT);
    EXPECT_EQ(Form().Label1[SpeedIndex].Caption(), L"移動速度： 6");
    EXPECT_EQ(Form().Label2.Caption(), L"総数 ： 55");
    Scroll(Form().HScroll1[SpeedIndex], SB_PAGERIGHT);  // the speed's trough moves by 1
    EXPECT_EQ(Form().HScroll1[SpeedIndex].Value(), 7);
}

TEST_F(SettingsDialog, OnlyARealChangeRaisesChange)
{
    Show(Loaded(ColourBackground, 5, {1, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0}, {0, 0, 0}));
    Form().HScroll1[0].SetValue(1);
    Scroll(Form().HScroll1[10], SB_LINELEFT);  // already at 0
    EXPECT_EQ(Form().Label1[0].Caption(), L"クロの出現数：1");
    EXPECT_EQ(Form().HScroll1[10].Value(), 0);

    // Going to 2 and back are two real changes, so the handler runs and writes the 1 with a blank.
    // The text without a blank, checked above, shows that setting 1 over 1 ran nothing.
    Form().HScroll1[0].SetValue(2);
    Form().HScroll1[0].SetValue(1);
    EXPECT_EQ(Form().Label1[0].Caption(), L"クロの出現数： 1");
}

TEST_F(SettingsDialog, AColourSliderReMixesFromAllThree)
{
    Show(Loaded(ColourBackground, 5, FiveEach, {254, 0, 0}));
    // Red is the low byte and blue is weighted by 65536. The arrow takes red from 254 to 255, and
    // the trough then moves blue by 10, which gives 255 + 65536 * 10 with red still in the mix.
    Scroll(Form().HScroll2[0], SB_LINERIGHT);
    EXPECT_EQ(Form().Pic1.BackColor(), static_cast<COLORREF>(255));
    Scroll(Form().HScroll2[2], SB_PAGERIGHT);
    EXPECT_EQ(Form().Pic1.BackColor(), static_cast<COLORREF>(255 + 65536 * 10));
    EXPECT_EQ(PixelOf(Form().Pic1, 3, 3), RGB(255, 0, 10));
}

TEST_F(SettingsDialog, TheOptionsSwapTheSwatchBetweenThumbnailAndColour)
{
    Show(Loaded(ColourBackground, 5, FiveEach, {0, 128, 0}));
    // A picture of one known colour stands in for the desktop's thumbnail, so the painted pixel
    // does not depend on the machine's wallpaper.
    const auto thumbnail = SolidPicture(60, 45, RGB(250, 10, 20));
    Form().Pic2.SetPicture(thumbnail);

    SendMessageW(Form().Opt[0].hWnd(), BM_CLICK, 0, 0);
    EXPECT_TRUE(Form().Opt[0].Value());
    EXPECT_FALSE(Form().Opt[1].Value());
    EXPECT_EQ(Form().Pic1.Picture(), thumbnail);
    EXPECT_EQ(PixelOf(Form().Pic1, 0, 0), RGB(250, 10, 20));
    EXPECT_FALSE(Form().HScroll2[1].Enabled());

    SendMessageW(Form().Opt[1].hWnd(), BM_CLICK, 0, 0);
    EXPECT_FALSE(Form().Opt[0].Value());
    EXPECT_EQ(Form().Pic1.Picture(), nullptr);
    EXPECT_EQ(PixelOf(Form().Pic1, 0, 0), RGB(0, 128, 0));
    EXPECT_TRUE(Form().HScroll2[1].Enabled());
    // Switching to the colour clears the picture in Pic1 but not in Pic2, which is where the
    // thumbnail comes from when the desktop option is chosen again.
    EXPECT_EQ(Form().Pic2.Picture(), thumbnail);
}

TEST_F(SettingsDialog, TheWindowIsAFixedDialogCentredWithA400By290Client)
{
    Show(Loaded(ColourBackground, 5, FiveEach, {0, 0, 0}));
    HWND window = Form().hWnd();
    wchar_t caption[64];
    GetWindowTextW(window, caption, 64);
    EXPECT_STREQ(caption, SettingsCaption);
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
    EXPECT_TRUE(IsWindowVisible(window));
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 400);
    EXPECT_EQ(client.bottom, 290);
    RECT outer{};
    GetWindowRect(window, &outer);
    // Left plus right is twice the window's centre, so it equals the screen width when centred:
    // 757 + 1163 = 1920. The tolerance of 1 covers an odd remainder.
    EXPECT_NEAR(outer.left + outer.right, GetSystemMetrics(SM_CXSCREEN), 1);
    EXPECT_NEAR(outer.top + outer.bottom, GetSystemMetrics(SM_CYSCREEN), 1);
}

// A run that asks for a density (TAVORIN_EXPECT_DPI) checks that the screen really has it, so
// that its cases are not passed at another one.
TEST(TestDensity, IsTheOneTheRunAskedFor)
{
    wchar_t asked[16] = {};
    if (!GetEnvironmentVariableW(L"TAVORIN_EXPECT_DPI", asked, 16)) {
        GTEST_SKIP() << "no density asked for";
    }
    // An inch has 1440 twips, so 15 twips per pixel mean 96 dots per inch and 12 mean 120.
    EXPECT_FLOAT_EQ(1440 / rt::Screen::TwipsPerPixelX(), std::stof(asked));
    EXPECT_FLOAT_EQ(1440 / rt::Screen::TwipsPerPixelY(), std::stof(asked));
}

TEST_F(SettingsDialog, TheTextsTakeTheJapaneseFontAtTheDerivedSize)
{
    Show(Loaded(ColourBackground, 5, FiveEach, {0, 0, 0}));
    // The derived size at the two densities that the test runs see: 96 and 120 dots per inch.
    const float tpp = rt::Screen::TwipsPerPixelX();
    if (tpp != 15.0f && tpp != 12.0f) {
        GTEST_SKIP() << "no case for " << tpp << " twips per pixel";
    }
    const float derived = tpp == 15.0f ? 10.0f : 8.0f;
    const double dpi = 1440 / tpp;
    struct Case {
        const rt::ChildControl& control;
        float points;
    };
    const Case cases[] = {{Form().Label1[0], derived}, {Form().Label1[SpeedIndex], derived},
                          {Form().Opt[1], derived},    {Form().But[0], derived},
                          {Form().Label5, derived},    {Form().Label3, 8.25f}};
    for (const auto& c : cases) {
        LOGFONTW lf{};
        auto font = reinterpret_cast<HGDIOBJ>(SendMessageW(c.control.hWnd(), WM_GETFONT, 0, 0));
        ASSERT_TRUE(GetObjectW(font, sizeof lf, &lf));
        // A negative lfHeight gives the character height in pixels, points * dpi / 72. The derived
        // sizes come to the same height at both densities: 10 points at 96 and 8 points at 120 are
        // both 13.33, rounded to 13. Label3 keeps 8.25 points, which is 11 pixels at 96 and 14 at
        // 120.
        EXPECT_EQ(lf.lfHeight, -static_cast<LONG>(std::lround(c.points * dpi / 72)));
        EXPECT_STREQ(lf.lfFaceName, L"ＭＳ Ｐゴシック");
        EXPECT_EQ(lf.lfCharSet, 128);
    }
}

TEST_F(SettingsDialog, TabWalksTheControlsInFocusOrder)
{
    Show(Loaded(ColourBackground, 5, FiveEach, {0, 0, 0}));
    // The frame's controls are visited together, where the frame stands; of the two options
    // Tab stops on the selected one, as in every dialog, and the arrows move between them.
    std::vector<HWND> expected = {Form().Opt[1].hWnd()};
    for (const auto& slider : Form().HScroll2) {
        expected.push_back(slider.hWnd());
    }
    expected.push_back(Form().HScroll1[0].hWnd());
    expected.push_back(Form().HScroll1[1].hWnd());
    expected.push_back(Form().But[0].hWnd());
    expected.push_back(Form().But[1].hWnd());
    for (int k = 2; k < SliderLabelCount; ++k) {
        expected.push_back(Form().HScroll1[k].hWnd());
    }
    expected.push_back(Form().Opt[1].hWnd());  // and round again
    std::vector<HWND> visited = {GetFocus()};
    for (std::size_t i = 1; i < expected.size(); ++i) {
        // The Tab message is built by hand and given straight to IsDialogMessageW, which moves the
        // focus before it returns, so nothing has to be pumped. The list starts with the control
        // that has the focus after Show, so one Tab fewer than the expected entries is sent.
        MSG tab{GetFocus(), WM_KEYDOWN, VK_TAB, 0, 0, {}};
        IsDialogMessageW(Form().hWnd(), &tab);
        visited.push_back(GetFocus());
    }
    EXPECT_EQ(visited, expected);
}

// Pressing OK or cancel as the user does: the button tells its container.
void Press(rt::CommandButton& button) { SendMessageW(button.hWnd(), BM_CLICK, 0, 0); }

struct Refusal {
    const char* name;
    Counts counts;
    const wchar_t* prompt;
};

class RefusedOk : public SettingsDialog, public testing::WithParamInterface<Refusal> {};

TEST_P(RefusedOk, ShowsItsMessageAndKeepsTheDialog)
{
    Show(Loaded(ColourBackground, 5, GetParam().counts, {0, 0, 0}));
    // The answerer must be in place before the press, because a message box blocks until it is
    // answered.
    MessageBoxAnswerer boxes;
    Press(Form().But[0]);
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].prompt, GetParam().prompt);
    EXPECT_EQ(boxes.seen[0].title, L"Zunimo設定");
    EXPECT_EQ(boxes.seen[0].buttons, std::vector<std::wstring>{L"OK"});
    EXPECT_FALSE(boxes.seen[0].hasIcon);
    EXPECT_TRUE(Form().IsLoaded());
    EXPECT_TRUE(profile.writes.empty());
    EXPECT_EQ(Form().HScroll1[0].Value(), GetParam().counts[0]);
}

// The totals lie just outside the accepted range of 1 to 55: 50 + 6 = 56 on one side and 0 on the
// other.
INSTANTIATE_TEST_SUITE_P(Totals, RefusedOk,
                         testing::Values(Refusal{"FiftySix", {50, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                                 L"総数を55匹以下にしてください"},
                                         Refusal{"Zero", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                                 L"Zunimoが0です"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Accepted {
    const char* name;
    Counts counts;
    std::int32_t total;
};

class AcceptedOk : public SettingsDialog, public testing::WithParamInterface<Accepted> {};

TEST_P(AcceptedOk, StoresInOrderSavesAndUnloads)
{
    Show(Loaded(DesktopBackground, 3, GetParam().counts, {9, 8, 7}));
    MessageBoxAnswerer boxes;
    Press(Form().But[0]);
    EXPECT_TRUE(boxes.seen.empty());
    EXPECT_FALSE(Form().IsLoaded());
    // CatNum is written first and must be the sum of the sliders, since the loaded values did not
    // set it. The desktop option is stored as type 1, and the colours are saved even though their
    // sliders are disabled.
    std::vector<std::wstring> expected = {L"CatNum=" + std::to_wstring(GetParam().total),
                                          L"SaverType=1", L"SaverSpeed=3"};
    for (int k = 0; k < CatKindCount; ++k) {
        expected.push_back(L"Num" + std::to_wstring(k) + L"=" + std::to_wstring(GetParam().counts[k]));
    }
    for (const auto* colour : {L"Color0=9", L"Color1=8", L"Color2=7"}) {
        expected.push_back(colour);
    }
    EXPECT_EQ(profile.writes, expected);
}

// These are the two ends of the accepted range, 55 and 1.
INSTANTIATE_TEST_SUITE_P(Totals, AcceptedOk,
                         testing::Values(Accepted{"FiftyFive", FiveEach, 55},
                                         Accepted{"One", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsDialog, OkStoresTheColourOptionAsTypeTwo)
{
    Show(Loaded(DesktopBackground, 5, FiveEach, {0, 0, 0}));
    SendMessageW(Form().Opt[1].hWnd(), BM_CLICK, 0, 0);
    Press(Form().But[0]);
    EXPECT_EQ(program.SaverSettings.SaverType, ColourBackground);
    // Index 1 is the second write, after CatNum. at() throws when there are too few writes, so a
    // save that did not happen fails the test instead of reading past the end.
    EXPECT_EQ(profile.writes.at(1), L"SaverType=2");
}

TEST_F(SettingsDialog, CancelAndTheCloseBoxUnloadWithoutSaving)
{
    for (const bool closeBox : {false, true}) {
        Show(Loaded(ColourBackground, 5, FiveEach, {0, 0, 0}));
        // The slider goes from 5 to 10, so there is a pending change to throw away; Num[4] must
        // still be 5 afterwards. The second round shows the dialog again in the same program, this
        // time leaving by the close box.
        Scroll(Form().HScroll1[4], SB_PAGERIGHT);
        if (closeBox) {
            SendMessageW(Form().hWnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
        } else {
            Press(Form().But[1]);
        }
        EXPECT_FALSE(Form().IsLoaded()) << closeBox;
        EXPECT_TRUE(profile.writes.empty()) << closeBox;
        EXPECT_EQ(program.SaverSettings.Num[4], 5) << closeBox;
    }
}

TEST_F(SettingsDialog, AFailedWriteIsToldAndTheDialogStaysWithTheUsersValues)
{
    Show(Loaded(ColourBackground, 5, FiveEach, {0, 0, 0}));
    // The count falls to 4 and the total to 54, which OK accepts, so the refused write is the one
    // thing that can stop it. The slider must still show the user's 4 afterwards.
    Scroll(Form().HScroll1[0], SB_LINELEFT);
    profile.refuseWrites = true;
    MessageBoxAnswerer boxes;
    Press(Form().But[0]);
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].prompt, L"設定を保存できませんでした");
    EXPECT_EQ(boxes.seen[0].title, L"Zunimo設定");
    EXPECT_TRUE(Form().IsLoaded());
    EXPECT_EQ(Form().HScroll1[0].Value(), 4);
}

// This does not use the fixture, whose program would still be alive at the comparison. The inner
// block destroys the form, the program and their pictures before the GDI objects are counted
// again, and the desktop background brings the thumbnail into the count.
TEST(SettingsDialogResources, ShowingAndClosingLeavesNoGdiObject)
{
    const int before = rt::LiveGdiObjects();
    {
        ScriptedRandom random;
        MemoryProfile profile;
        M_Main program{random, profile};
        program.SaverSettings = Loaded(DesktopBackground, 5, FiveEach, {1, 2, 3});
        program.ShowSettings();
        program.frmSet->Unload();
    }
    EXPECT_EQ(rt::LiveGdiObjects(), before);
}

}  // namespace
