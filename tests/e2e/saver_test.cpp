// The saver screen as a whole process: its window, its grounds, and its end on input.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/captions.h"
#include "tests/e2e/process.h"
#include "tests/support/screenshot.h"

namespace {

constexpr DWORD UpWithin = 15000;
constexpr DWORD GoneWithin = 10000;
// Start puts the pointer here before the saver runs, and a test that wants movement steps one
// pixel away from it.
constexpr POINT Parked{500, 400};

// Copies the whole primary screen into memory on construction. The order of the fields matters:
// pixels is sized from width and height, so both must be declared, and thus initialised, before
// it.
struct Screenshot {
    int width = GetSystemMetrics(SM_CXSCREEN);
    int height = GetSystemMetrics(SM_CYSCREEN);
    std::vector<DWORD> pixels;  // 0x00RRGGBB, top row first

    Screenshot() : pixels(static_cast<size_t>(width) * height)
    {
        BITMAPINFO info{};
        // The negative height stores the top row first, which At() relies on. At 32 bits a pixel
        // the rows need no padding, so pixel (x, y) is simply element y * width + x.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        HDC screen = GetDC(nullptr);
        HDC dc = CreateCompatibleDC(screen);
        void* bits = nullptr;
        HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        HGDIOBJ old = SelectObject(dc, bitmap);
        BitBlt(dc, 0, 0, width, height, screen, 0, 0, SRCCOPY);
        // GDI may batch its drawing; the flush makes sure the copy is finished before the bits are
        // read directly.
        GdiFlush();
        for (size_t i = 0; i < pixels.size(); ++i) {
            // The top byte of a 32-bit pixel carries no colour. Clearing it lets pixels be
            // compared with 0x00RRGGBB values and with another screenshot.
            pixels[i] = static_cast<const DWORD*>(bits)[i] & 0xFFFFFF;
        }
        // A bitmap cannot be deleted while it is selected into a device context, so the old one
        // goes back first.
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
        ReleaseDC(nullptr, screen);
    }

    DWORD At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    double ShareOf(DWORD colour) const
    {
        // Counts exact matches only; a pixel one shade off does not count. The result runs from 0
        // to 1.
        return static_cast<double>(std::count(pixels.begin(), pixels.end(), colour)) / pixels.size();
    }
};

// A settings file beside the copied program.
void WriteSettings(const TempFolder& folder, const std::string& lines)
{
    WriteFileBytes(folder / L"Tavorin.ini", "[Lumorvex]\r\n" + lines);
}

constexpr char NoCats[] =
    "Num0=0\r\nNum1=0\r\nNum2=0\r\nNum3=0\r\nNum4=0\r\nNum5=0\r\nNum6=0\r\nNum7=0\r\nNum8=0\r\nNum9=0\r\nNum10=0\r\n";

class SaverScreen : public testing::Test {
protected:
    void Start(const std::string& settings)
    {
        // The pointer is placed before the process starts, so that this move cannot reach the
        // saver as input.
        SetCursorPos(Parked.x, Parked.y);
        WriteSettings(folder, settings);
        saver = std::make_unique<SaverProcess>(folder.Path(), L"/s");
        ASSERT_TRUE(saver->Started());
        window = saver->WaitForWindow(SaverCaption, UpWithin);
        ASSERT_NE(window, nullptr);
    }

    void ExpectGone()
    {
        EXPECT_TRUE(saver->WaitForExit(GoneWithin));
        EXPECT_TRUE(saver->Windows().empty());
    }

    TempFolder folder;
    // Declared after folder, so it is destroyed first: the process is ended before the folder with
    // its program file is removed.
    std::unique_ptr<SaverProcess> saver;
    HWND window = nullptr;
};

TEST_F(SaverScreen, OneBorderlessTopmostWindowCoversTheScreenWithTheFirstFrameOnIt)
{
    Start("SaverType=2\r\nSaverSpeed=1\r\nColor0=0\r\nColor1=0\r\nColor2=255\r\n");
    // The X server shows the mapped window a moment later; at speed 1 no cat is in sight yet.
    Screenshot first;
    // Color2=255 is pure blue, 0x0000FF. Up to 20 more screenshots, 50 ms apart, are taken until
    // some blue is seen.
    for (int tries = 0; tries < 20 && first.ShareOf(0x0000FF) == 0; ++tries) {
        Sleep(50);
        first = Screenshot();
    }
    EXPECT_EQ(saver->Windows().size(), 1u);
    RECT r{};
    GetWindowRect(window, &r);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(r.bottom, GetSystemMetrics(SM_CYSCREEN));
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    const LONG exStyle = GetWindowLongW(window, GWL_EXSTYLE);
    EXPECT_EQ(style & (WS_CAPTION | WS_THICKFRAME | WS_BORDER), 0);
    EXPECT_NE(exStyle & WS_EX_TOPMOST, 0);
    EXPECT_NE(exStyle & WS_EX_TOOLWINDOW, 0);  // no taskbar button
    // Every cat of the first frame starts beyond an edge: the frame is the ground alone.
    EXPECT_DOUBLE_EQ(first.ShareOf(0x0000FF), 1.0);
}

TEST_F(SaverScreen, TheColourGroundCarriesCatsAndAStillPointerKeepsItRunning)
{
    Start("SaverType=2\r\nSaverSpeed=10\r\nColor0=40\r\nColor1=90\r\nColor2=60\r\n");
    Sleep(6000);  // many ticks at speed 10, the pointer parked
    ASSERT_TRUE(saver->Running());
    const Screenshot shot;
    SaveScreenArea({0, 0, shot.width, shot.height}, L"saver.bmp");  // for the README
    // Colours 40, 90 and 60 are 0x28, 0x5A and 0x3C, so the ground is 0x285A3C.
    const double ground = shot.ShareOf(0x285A3C);
    EXPECT_GT(ground, 0.6);
    EXPECT_LT(ground, 0.99);  // the cats are on it

    // A single pixel of movement must be enough to end the saver.
    SetCursorPos(Parked.x + 1, Parked.y);
    ExpectGone();
}

// A window of the test's own, magenta, to be found again on the desktop ground.
class MagentaWindow {
public:
    MagentaWindow()
    {
        WNDCLASSW wc{};
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        // DefWindowProcW erases the background with the class brush, so the window turns magenta
        // without any paint code.
        wc.hbrBackground = CreateSolidBrush(RGB(255, 0, 255));
        wc.lpszClassName = L"TavorinTestMagenta";
        RegisterClassW(&wc);
        hwnd_ = CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP | WS_VISIBLE, 100, 120, 300, 200,
                                nullptr, nullptr, wc.hInstance, nullptr);
        // The window is painted only when its messages are handled, and the test takes its
        // screenshot right after this.
        PumpFor(500);
    }
    ~MagentaWindow() { DestroyWindow(hwnd_); }

private:
    HWND hwnd_ = nullptr;
};

TEST_F(SaverScreen, TheDesktopGroundShowsTheScreenAsItWasAndNoCatsStillEndOnAKey)
{
    MagentaWindow magenta;
    const Screenshot before;
    // The window covers x 100 to 399 and y 120 to 319, so (250, 220) is its middle. This proves it
    // is on the screen before the saver starts.
    ASSERT_EQ(before.At(250, 220), 0xFF00FFu);
    Start(std::string("SaverType=1\r\nSaverSpeed=10\r\n") + NoCats);
    Sleep(1000);
    ASSERT_TRUE(saver->Running());
    const Screenshot during;
    // With all eleven counts at 0 nothing is drawn over the ground, so the two screenshots can be
    // compared pixel by pixel.
    EXPECT_TRUE(during.pixels == before.pixels);

    INPUT key[2]{};
    key[0].type = key[1].type = INPUT_KEYBOARD;
    key[0].ki.wVk = key[1].ki.wVk = 'A';
    key[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, key, sizeof(INPUT));
    ExpectGone();
}

// One way to end the saver: name becomes the suffix of the test's name, and input is sent in order
// in one call.
struct Ending {
    const char* name;
    std::vector<INPUT> input;
};

INPUT Key(WORD vk, bool up)
{
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return in;
}

// Without MOUSEEVENTF_MOVE the pointer stays where it is, so the button alone has to end the
// saver.
INPUT Button(DWORD flags)
{
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flags;
    return in;
}

class EndsOn : public SaverScreen, public testing::WithParamInterface<Ending> {};

TEST_P(EndsOn, InputWhileRunning)
{
    Start("SaverType=2\r\nSaverSpeed=10\r\n");
    Sleep(1000);
    ASSERT_TRUE(saver->Running());
    // A copy, because GetParam() is const and SendInput takes a pointer to non-const input.
    std::vector<INPUT> input = GetParam().input;
    SendInput(static_cast<UINT>(input.size()), input.data(), sizeof(INPUT));
    ExpectGone();
}

// AltX holds Alt down around the X, so X arrives as a system key rather than a plain one.
INSTANTIATE_TEST_SUITE_P(
    Saver, EndsOn,
    testing::Values(Ending{"Space", {Key(VK_SPACE, false), Key(VK_SPACE, true)}},
                    Ending{"AltX", {Key(VK_MENU, false), Key('X', false), Key('X', true), Key(VK_MENU, true)}},
                    Ending{"Escape", {Key(VK_ESCAPE, false), Key(VK_ESCAPE, true)}},
                    Ending{"Click", {Button(MOUSEEVENTF_LEFTDOWN), Button(MOUSEEVENTF_LEFTUP)}},
                    Ending{"RightClick", {Button(MOUSEEVENTF_RIGHTDOWN), Button(MOUSEEVENTF_RIGHTUP)}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
