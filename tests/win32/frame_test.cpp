// Whole frames from a scripted Random against frames composed by hand from the same cells.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/m_main.h"
#include "tests/support/memory_profile.h"
#include "tests/support/scripted_random.h"
#include "tests/win32/synthetic_sheet.h"

namespace {

using synthetic::Picture;

// Runs the saver's start and single frames with scripted random numbers, then compares the form's
// picture with one composed from the same synthetic cells. StartSaver uses up the constructor's
// script and composes the first frame; later frames come from SpawnCats followed by DrawFrame,
// with further numbers appended for them. The count of numbers drawn is checked as well, because
// one extra draw would shift the meaning of each number behind it. The remaining tests cover the
// pointer, the focus, a saver without cats and colours out of range.
constexpr int Width = 400;
constexpr int Height = 300;
constexpr DWORD Orange = 0xFF8000;

class FrameTest : public testing::Test {
protected:
    FrameTest()
    {
        m.ScrWidth = Width;
        m.ScrHeight = Height;
        m.SaverSettings.SaverType = ColourBackground;
        m.SaverSettings.SaverSpeed = 10;
        // Red 255, green 128 and blue 0 give the 0xFF8000 of Orange.
        m.SaverSettings.Color = {255, 128, 0};
        m.SaverSettings.CatNum = 3;
        // Kinds are set by hand, since no settings are loaded here; different kinds make a swapped
        // drawing order visible.
        for (int i = 0; i < 3; ++i) {
            m.Cats[i].Kind = i;
        }
        m.Form1.Load();
        for (int k = 0; k < CatKindCount; ++k) {
            m.Form1.Pat[k].SetPicture(synthetic::Sheet(k));
        }
    }

    Picture Screen() const { return Picture::Of(m.Form1.Image()); }
    static Picture OrangeGround() { return Picture(Width, Height, [](int, int) { return Orange; }); }

    // The numbers are used strictly in this order, 6 + 1 + 2 + 2 + 3 = 14 in all. A change in how
    // many a step draws moves the later ones to the wrong cat.
    ScriptedRandom random{{
        0.5, 0.5, 0.5, 0.5, 0.5, 0.5,  // Step 2 and RestLen 10 for each slot
        0.2,                           // slot 0 from the left
        0.7, 0.0,                      // slot 1 from the right, right next to the edge
        0.1, 0.5,                      // slot 2 from the left, 50 further out
        0.5, 0.5, 0.5,                 // no one rests
    }};
    MemoryProfile profile;
    M_Main m{random, profile};
};

TEST_F(FrameTest, TheFirstFrameIsComposedBeforeTheFormShows)
{
    m.StartSaver();
    EXPECT_EQ(random.seeds, 1);
    EXPECT_EQ(random.drawn, 14u);
    EXPECT_EQ(m.Form1.Timer1.Interval(), 1u);
    EXPECT_TRUE(m.Form1.Timer1.Enabled());

    // The positions already include the first step of 2: -70 + 2, 400 + 70 - 2 and -70 - 50 + 2.
    // At -68 two columns of the cat are on the screen, at 468 mirrored just one.
    const std::int32_t x[] = {-68, 468, -118};
    const std::int32_t y[] = {0, 77, 154};
    const std::int32_t dir[] = {WalkingRight, WalkingLeft, WalkingRight};
    Picture expected = OrangeGround();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m.Cats[i].X, x[i]) << i;
        EXPECT_EQ(m.Cats[i].Y, y[i]) << i;
        EXPECT_EQ(m.Cats[i].Dir, dir[i]) << i;
        EXPECT_EQ(m.Cats[i].State, 2) << i;
        // State 2 is drawn from column 1 of the sheet.
        expected.DrawCell(i, 1, x[i], y[i], dir[i] == WalkingLeft);
    }
    const Picture screen = Screen();
    EXPECT_TRUE(screen == expected) << synthetic::FirstDifference(screen, expected);
    // The background holds the colour everywhere, its design corner included.
    const Picture ground = Picture::Of(m.Form1.scr_bkg.Image());
    EXPECT_TRUE(ground == OrangeGround()) << synthetic::FirstDifference(ground, OrangeGround());
}

TEST_F(FrameTest, OverlappingCatsBlinkingAndRestingMatchTheHandMadeFrame)
{
    m.StartSaver();
    // Slots 0 and 1 are placed to overlap: after the step, slot 0 covers columns 102..171 and slot
    // 1, mirrored, 81..150, with rows 40..69 in common.
    m.Cats[0] = CatRec{100, 0, WalkingRight, 8, 2, 10, 0};
    m.Cats[1] = CatRec{150, 40, WalkingLeft, 1, 2, 10, 1};
    m.Cats[2] = CatRec{300, 154, WalkingLeft, 4, 3, 10, 2};
    // StartSaver has used the first 14 numbers, so these two are next in line.
    random.Append({0.1, 0.05});  // slot 0 blinks, slot 1 starts a rest

    m.SpawnCats();
    m.DrawFrame();
    // Only two numbers are used: slot 2 in state 4 draws none, and no cat has left the screen to
    // be placed again.
    EXPECT_EQ(random.drawn, 16u);

    Picture expected = OrangeGround();
    // Slot order is drawing order, so slot 1 lies over slot 0. The blinking cat still walks, 100
    // to 102, with column 5; the one starting its rest stays at 150 with column 6; slot 2 moves
    // left by its step, 300 to 297.
    expected.DrawCell(0, 5, 102, 0, false);
    expected.DrawCell(1, 6, 150, 40, true);
    expected.DrawCell(2, 4, 297, 154, true);
    const Picture screen = Screen();
    EXPECT_TRUE(screen == expected) << synthetic::FirstDifference(screen, expected);
}

// Cross-process cursor handles are not readable under Wine, so the blank pointer is checked here.
TEST_F(FrameTest, ThePointerIsBlankAndTheFocusSitsOutsideTheClientArea)
{
    m.StartSaver();
    // SendMessage returns once the form has handled the message, so the pointer can be read
    // straight afterwards.
    SendMessageW(m.Form1.hWnd(), WM_SETCURSOR, reinterpret_cast<WPARAM>(m.Form1.hWnd()),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    ASSERT_NE(m.Form1.imgcur.Picture(), nullptr);
    EXPECT_EQ(GetCursor(), m.Form1.imgcur.Picture());
    ICONINFO icon{};
    ASSERT_TRUE(GetIconInfo(m.Form1.imgcur.Picture(), &icon));
    BITMAP mask{};
    GetObjectW(icon.hbmMask, sizeof mask, &mask);
    std::vector<BYTE> bits(static_cast<size_t>(mask.bmWidthBytes) * mask.bmHeight);
    GetBitmapBits(icon.hbmMask, static_cast<LONG>(bits.size()), bits.data());
    // Without a colour bitmap the mask holds the AND half above the XOR half.
    const size_t andHalf = icon.hbmColor ? bits.size() : bits.size() / 2;
    // An AND bit of 1 with an XOR bit of 0 leaves the screen pixel as it is; with this in all bits
    // the pointer is invisible.
    EXPECT_TRUE(std::all_of(bits.begin(), bits.begin() + andHalf, [](BYTE b) { return b == 0xFF; }));
    EXPECT_TRUE(std::all_of(bits.begin() + andHalf, bits.end(), [](BYTE b) { return b == 0; }));
    // GetIconInfo hands out new bitmaps, which the caller has to delete.
    DeleteObject(icon.hbmMask);
    if (icon.hbmColor) {
        BITMAP colour{};
        GetObjectW(icon.hbmColor, sizeof colour, &colour);
        std::vector<BYTE> colourBits(static_cast<size_t>(colour.bmWidthBytes) * colour.bmHeight);
        GetBitmapBits(icon.hbmColor, static_cast<LONG>(colourBits.size()), colourBits.data());
        EXPECT_TRUE(std::all_of(colourBits.begin(), colourBits.end(), [](BYTE b) { return b == 0; }));
        DeleteObject(icon.hbmColor);
    }

    EXPECT_EQ(GetFocus(), m.Form1.picfocus.hWnd());
    RECT r{};
    GetWindowRect(m.Form1.picfocus.hWnd(), &r);
    // The focus control is 10 wide and starts 50 left of the screen's edge, so it holds the focus
    // without being seen.
    EXPECT_EQ(r.left, -50);
    EXPECT_EQ(r.right, -40);
    EXPECT_EQ(r.bottom - r.top, 10);
}

TEST(SaverWithoutCats, ShowsItsGroundAndDrawsNothing)
{
    ScriptedRandom random;
    MemoryProfile profile;
    M_Main m(random, profile);
    m.ScrWidth = Width;
    m.ScrHeight = Height;
    m.SaverSettings = {ColourBackground, 5, {}, {0, 0, 255}, 0};
    m.StartSaver();
    m.SpawnCats();
    m.DrawFrame();
    // With CatNum at 0 neither the start nor the frame touches the empty script.
    EXPECT_EQ(random.drawn, 0u);
    // Speed 5 waits 126 milliseconds between frames, where speed 10 above waits 1.
    EXPECT_EQ(m.Form1.Timer1.Interval(), 126u);
    EXPECT_TRUE(Picture::Of(m.Form1.Image()) == Picture(Width, Height, [](int, int) { return DWORD{0x0000FF}; }));
}

// A hand-edited file can hold any component: each is held to 0..255 where the colour is mixed.
TEST(SaverGround, ComponentsOutsideTheirRangeAreHeldToIt)
{
    ScriptedRandom random;
    MemoryProfile profile;
    M_Main m(random, profile);
    m.ScrWidth = Width;
    m.ScrHeight = Height;
    m.SaverSettings = {ColourBackground, 5, {}, {-5, 300, 128}, 0};
    m.StartSaver();
    // -5 becomes 0, 300 becomes 255 and 128 stays, which gives 0x00FF80.
    EXPECT_TRUE(Picture::Of(m.Form1.Image()) == Picture(Width, Height, [](int, int) { return DWORD{0x00FF80}; }));
}

}  // namespace
