// The saver's tick in process: what ends it (a click, a key, a moved pointer or caret) and what
// does not, on the real position calls and the real form.
#include <gtest/gtest.h>

#include "app/m_main.h"
#include "tests/support/memory_profile.h"

namespace {

constexpr POINT Parked{300, 200};

class SaverTick : public testing::Test {
protected:
    SaverTick()
    {
        SetCursorPos(Parked.x, Parked.y);
        m.ScrWidth = 320;
        m.ScrHeight = 240;
        m.SaverSettings = {ColourBackground, 10, {}, {0, 0, 0}, 5};
        m.SaverRunning = True;
        m.StartSaver();
        m.Form1.Timer1.SetEnabled(false);  // the test calls each tick itself
    }
    ~SaverTick() override
    {
        DestroyCaret();
        m.Form1.Unload();
    }

    rt::ClockRandom random;
    MemoryProfile profile;
    M_Main m{random, profile};
};

TEST_F(SaverTick, AStillPointerAndCaretKeepItRunningTickAfterTick)
{
    for (int tick = 0; tick < 20; ++tick) {
        m.Form1.Timer1.Tick();
    }
    EXPECT_TRUE(m.Form1.IsLoaded());
}

TEST_F(SaverTick, APointerMovedByOnePixelEndsItAtTheNextTick)
{
    m.Form1.Timer1.Tick();
    SetCursorPos(Parked.x, Parked.y + 1);
    m.Form1.Timer1.Tick();
    EXPECT_FALSE(m.Form1.IsLoaded());
}

TEST_F(SaverTick, APointerThatComesBackBetweenTwoTicksIsNotNoticed)
{
    SetCursorPos(Parked.x + 40, Parked.y);
    SetCursorPos(Parked.x, Parked.y);
    m.Form1.Timer1.Tick();
    EXPECT_TRUE(m.Form1.IsLoaded());
}

TEST_F(SaverTick, ACaretThatMovesEndsIt)
{
    ASSERT_TRUE(CreateCaret(m.Form1.picfocus.hWnd(), nullptr, 1, 8));
    SetCaretPos(0, 0);
    m.Form1.Timer1.Tick();  // the caret's first place, as the start saw it
    ASSERT_TRUE(m.Form1.IsLoaded());
    SetCaretPos(1, 0);
    m.Form1.Timer1.Tick();
    EXPECT_FALSE(m.Form1.IsLoaded());
}

TEST_F(SaverTick, AClickOrAKeyEndsItWithoutAnyMovement)
{
    m.Form1.Click();
    EXPECT_FALSE(m.Form1.IsLoaded());

    MemoryProfile otherProfile;
    M_Main other(random, otherProfile);
    other.ScrWidth = 320;
    other.ScrHeight = 240;
    other.SaverSettings = {ColourBackground, 10, {}, {0, 0, 0}, 5};
    other.SaverRunning = True;
    other.StartSaver();
    SendMessageW(other.Form1.picfocus.hWnd(), WM_SYSKEYDOWN, 'X', 1 << 29);  // Alt+X
    EXPECT_FALSE(other.Form1.IsLoaded());
}

TEST_F(SaverTick, NothingActsWhileTheSaverIsNotRunning)
{
    m.SaverRunning = False;
    m.Form1.Click();
    SendMessageW(m.Form1.picfocus.hWnd(), WM_KEYDOWN, VK_SPACE, 0);
    SetCursorPos(Parked.x + 5, Parked.y);
    m.Form1.Timer1.Tick();
    EXPECT_TRUE(m.Form1.IsLoaded());
}

}  // namespace
