// The preview pane's picture, in process: the pane in a host window of the test, read back.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/geometry.h"
#include "app/m_main.h"
#include "assets/resource_ids.h"
#include "runtime/services.h"
#include "tests/support/memory_profile.h"
#include "tests/support/scripted_random.h"
#include "tests/support/screenshot.h"

namespace {

// Shows the preview pane inside a host window made by the test and reads the host's pixels back.
// PaneInHost builds the program and loads the pane; a test may then swap in its own stills, and
// Show attaches the pane, sizes it from the host and paints it at once, after which Picture copies
// the result. Block stills of known colours check the scaling pixel by pixel, and the program's
// real stills are compared by averages over a grid. The last test uses a single image control
// without a picture.
constexpr int HostWidth = 152;
constexpr int HostHeight = 112;
constexpr int StillWidth = 200;
constexpr int StillHeight = 150;

// Pixels as 0x00RRGGBB, top row first.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<DWORD> bits;
    DWORD At(int x, int y) const { return bits[static_cast<std::size_t>(y) * width + x]; }
};

// Copies part of a device context into memory of its own. The 32-bit format makes each pixel one
// DWORD with no padding between rows, and the negative height puts the top row first, as At
// expects.
Pixels ReadBitmap(HDC source, int x, int y, int width, int height)
{
    Pixels p{width, height, std::vector<DWORD>(static_cast<std::size_t>(width) * height)};
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(info.bmiHeader), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(source, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(source);
    HGDIOBJ old = SelectObject(dc, bitmap);
    BitBlt(dc, 0, 0, width, height, source, x, y, SRCCOPY);
    // GDI may still hold the copy in its batch; flushing it makes the bitmap's memory valid to
    // read directly.
    GdiFlush();
    // The pixels must be taken out before the bitmap is deleted, because its memory goes with it.
    std::copy_n(static_cast<const DWORD*>(bits), p.bits.size(), p.bits.begin());
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
    return p;
}

Pixels ReadStill(HBITMAP still)
{
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // A bitmap can be read only through a device context it is selected into; the old one goes
    // back before the context is deleted.
    HGDIOBJ old = SelectObject(dc, still);
    Pixels p = ReadBitmap(dc, 0, 0, StillWidth, StillHeight);
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return p;
}

// A synthetic still: a 4 x 3 grid of 50 x 50 blocks, each of its own colour, so that where a
// block lands in the pane shows how the still was scaled.
using Palette = std::array<DWORD, 12>;
constexpr Palette DesktopBlocks = {0x2080a0, 0x30a0b0, 0xc0c0c0, 0x004060, 0x60a020, 0xe0e040,
                                   0x802080, 0xf08000, 0x1060f0, 0xa0ffa0, 0x404040, 0xffffff};
constexpr Palette BlackBlocks = {0x000000, 0x101010, 0xf0d0a0, 0x000000, 0x805030, 0x000000,
                                 0xffe0c0, 0x000000, 0x303030, 0x000000, 0xc08040, 0x080808};
constexpr int Block = 50;

// Blocks are stored row by row, four to a row: (120, 60) lies in row 1, column 2, so entry 6 is
// used, 0x802080 for the desktop palette.
DWORD BlockColour(const Palette& palette, int x, int y) { return palette[(y / Block) * 4 + x / Block]; }

HBITMAP MakeBlockStill(const Palette& palette)
{
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(info.bmiHeader), StillWidth, -StillHeight, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP still = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    // Rows of a 24-bit bitmap are padded to a multiple of four bytes. 200 pixels take 600 bytes
    // and need no padding, but another width may.
    const int stride = (StillWidth * 3 + 3) & ~3;
    for (int y = 0; y < StillHeight; ++y) {
        auto* row = static_cast<BYTE*>(bits) + y * stride;
        for (int x = 0; x < StillWidth; ++x) {
            const DWORD c = BlockColour(palette, x, y);
            for (int channel = 0; channel < 3; ++channel) {  // blue first, as 0x00RRGGBB
                row[x * 3 + channel] = static_cast<BYTE>(c >> (8 * channel));
            }
        }
    }
    return still;
}

// A 32-bit top-down BMP file, for the README's picture.
bool Near(DWORD a, DWORD b, int tolerance)
{
    // Each channel must lie within the tolerance by itself: at 6, 0x2080a0 matches 0x2680a0 but
    // not 0x2780a0. The casts to int keep a negative difference from wrapping in unsigned
    // arithmetic.
    for (int shift : {0, 8, 16}) {
        if (std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)) >
            tolerance) {
            return false;
        }
    }
    return true;
}

// The preview as Main builds it, in a visible top-level host window of the test.
class PaneInHost {
public:
    PaneInHost(std::int32_t saverType, std::array<std::int32_t, 3> colour)
        : program_(random_, profile_)
    {
        host_ = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 100, 80, HostWidth,
                                HostHeight, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        // The mode and the colour are set before the pane loads or shows. Showing is left to Show,
        // so that stills can be replaced in between.
        program_.SaverSettings.SaverType = saverType;
        program_.SaverSettings.Color = colour;
        program_.frmPrev.Load();
    }
    ~PaneInHost()
    {
        // The pane is a child of the host once shown, and destroying the host first would take its
        // window away before Unload.
        program_.frmPrev.Unload();
        DestroyWindow(host_);
    }

    FrmPrev& Pane() { return program_.frmPrev; }

    void Show()
    {
        const HWND pane = program_.frmPrev.hWnd();
        // The child style has to be set before SetParent, which does not change it by itself.
        SetWindowLongW(pane, GWL_STYLE, GetWindowLongW(pane, GWL_STYLE) | WS_CHILD);
        SetParent(pane, host_);
        RECT r{};
        GetWindowRect(host_, &r);
        // The host's screen rectangle becomes twips, as for the real preview: 152 pixels at 15
        // twips each make 2280. ShowPreview needs ScrWidth and ScrHeight, so they are set before
        // it.
        const auto area = PreviewArea({r.left, r.top, r.right, r.bottom},
                                      rt::Screen::TwipsPerPixelX(), rt::Screen::TwipsPerPixelY());
        program_.ScrWidth = area->Width;
        program_.ScrHeight = area->Height;
        program_.ShowPreview();
        // Paints the host and its children before returning, so the pixels can be read without a
        // message loop.
        RedrawWindow(host_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }

    RECT ScreenRect() const
    {
        RECT r{};
        GetWindowRect(host_, &r);
        return r;
    }

    // What the host's window shows.
    Pixels Picture() const
    {
        HDC dc = GetDC(host_);
        Pixels p = ReadBitmap(dc, 0, 0, HostWidth, HostHeight);
        ReleaseDC(host_, dc);
        return p;
    }

private:
    ScriptedRandom random_;
    MemoryProfile profile_;
    // Declared after the two fakes it is built from, so it is also destroyed before them.
    M_Main program_;
    HWND host_ = nullptr;
};

struct Mode {
    const char* name;
    std::int32_t saverType;
    std::array<std::int32_t, 3> colour;
    std::size_t shown;  // the index in prev of the picture that must show
};

// The two colour entries differ only in the colour and expect the same picture: the preview shows
// the second still whatever colour is set.
const Mode Modes[] = {
    {"desktop", DesktopBackground, {0, 0, 0}, 0},
    {"colour", ColourBackground, {0, 0, 0}, 1},
    {"red_colour", ColourBackground, {255, 0, 0}, 1},
};

class PreviewPicture : public testing::TestWithParam<Mode> {};

void ExpectOnlyTheShownPictureOverThePane(FrmPrev& pane, std::size_t shown)
{
    for (std::size_t i = 0; i < pane.prev.size(); ++i) {
        RECT r{};
        GetWindowRect(pane.prev[i].hWnd(), &r);
        // Converts the rectangle from screen to pane coordinates by treating it as two points, so
        // a picture filling the pane starts at 0, 0.
        MapWindowPoints(nullptr, pane.hWnd(), reinterpret_cast<POINT*>(&r), 2);
        EXPECT_EQ(r.left, 0);
        EXPECT_EQ(r.top, 0);
        EXPECT_EQ(r.right, HostWidth);
        EXPECT_EQ(r.bottom, HostHeight);
        // Both pictures have the full size, hence only visibility decides which one is seen.
        EXPECT_EQ(IsWindowVisible(pane.prev[i].hWnd()) != 0, i == shown) << "prev(" << i << ")";
    }
}

// Each pixel of the pane away from a block's edge has the colour of the block that scaling the
// still to 152 x 112 puts there.
TEST_P(PreviewPicture, ShowsTheStillOfTheModeScaledToThePane)
{
    const Mode& mode = GetParam();
    PaneInHost preview(mode.saverType, mode.colour);
    const std::array<const Palette*, 2> palettes = {&DesktopBlocks, &BlackBlocks};
    for (std::size_t i = 0; i < 2; ++i) {
        // Has to follow the loading in the constructor, which brings in the program's own stills.
        preview.Pane().prev[i].SetPicture(MakeBlockStill(*palettes[i]));
    }
    preview.Show();
    ExpectOnlyTheShownPictureOverThePane(preview.Pane(), mode.shown);

    const Pixels shown = preview.Picture();
    int checked = 0;
    int wrong = 0;
    for (int y = 0; y < HostHeight; ++y) {
        for (int x = 0; x < HostWidth; ++x) {
            // Maps the centre of a pane pixel back into the still: x = 76 gives 76.5 * 200 / 152 =
            // 100.66, just inside the third block.
            const double sx = (x + 0.5) * StillWidth / HostWidth;
            const double sy = (y + 0.5) * StillHeight / HostHeight;
            const auto nearEdge = [](double s) {
                const double inBlock = s - Block * static_cast<int>(s / Block);
                // Scaling may blend colours across an edge, so 2.5 still pixels on both sides are
                // left out; 100.66 is 0.66 into its block and is skipped.
                return inBlock < 2.5 || inBlock > Block - 2.5;
            };
            if (nearEdge(sx) || nearEdge(sy)) {
                continue;
            }
            ++checked;
            const DWORD expected = BlockColour(*palettes[mode.shown], static_cast<int>(sx),
                                               static_cast<int>(sy));
            if (!Near(shown.At(x, y), expected, 6)) {
                // Only the first five wrong pixels are described, while all are counted for the
                // final check.
                if (++wrong <= 5) {
                    ADD_FAILURE() << "at " << x << "," << y << ": " << std::hex << shown.At(x, y)
                                  << " instead of " << expected;
                }
            }
        }
    }
    // Keeps the test from passing because the edge rule skipped nearly everything: more than 8512
    // of the 17024 pixels must have been compared.
    EXPECT_GT(checked, HostWidth * HostHeight / 2);
    EXPECT_EQ(wrong, 0);
}

// The real stills, once they are part of the program: the pane's picture, averaged over an 8 x 8
// grid of cells, matches the still averaged over the same cells.
TEST_P(PreviewPicture, ShowsTheProgramsOwnStill)
{
    const Mode& mode = GetParam();
    const int resource = mode.shown == 0 ? IDB_PREV_DESKTOP : IDB_PREV_BLACK;
    HBITMAP still = static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resource),
                                                    IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!still) {
        GTEST_SKIP() << "the program carries no still " << resource << " yet";
    }
    // The pixels are copied out first, so the bitmap can be deleted before the pane is built.
    const Pixels original = ReadStill(still);
    DeleteObject(still);

    PaneInHost preview(mode.saverType, mode.colour);
    preview.Show();
    ExpectOnlyTheShownPictureOverThePane(preview.Pane(), mode.shown);
    const Pixels shown = preview.Picture();

    constexpr int Cells = 8;
    // Gives the mean colour of one grid cell. Multiplying before dividing leaves no gaps when the
    // size is not a multiple of 8: 150 rows split at 0, 18, 37 and so on, and each cell starts
    // where the last one ended.
    const auto mean = [](const Pixels& p, int cx, int cy) {
        std::array<long, 3> sum{};
        long count = 0;
        for (int y = cy * p.height / Cells; y < (cy + 1) * p.height / Cells; ++y) {
            for (int x = cx * p.width / Cells; x < (cx + 1) * p.width / Cells; ++x) {
                for (int c = 0; c < 3; ++c) {
                    sum[c] += (p.At(x, y) >> (8 * c)) & 0xff;
                }
                ++count;
            }
        }
        // Channel 0 is the lowest byte, blue, so the means go back to the places they were read
        // from.
        return static_cast<DWORD>(sum[0] / count | (sum[1] / count) << 8 | (sum[2] / count) << 16);
    };
    for (int cy = 0; cy < Cells; ++cy) {
        for (int cx = 0; cx < Cells; ++cx) {
            // Averages from two different sizes do not agree exactly, which is why the tolerance
            // is wider than for the block stills.
            EXPECT_TRUE(Near(mean(shown, cx, cy), mean(original, cx, cy), 12)) << "cell " << cx << "," << cy;
        }
    }

    if (!HasFailure()) {  // the screen around the host, for the README
        // The picture is taken from the screen with a border of 8 pixels, so it must happen while
        // the host window still exists.
        const RECT host = preview.ScreenRect();
        SaveScreenArea({host.left - 8, host.top - 8, host.left + HostWidth + 8, host.top + HostHeight + 8},
                       L"preview-" + std::wstring(mode.name, mode.name + std::strlen(mode.name)) + L".bmp");
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, PreviewPicture, testing::ValuesIn(Modes),
                         [](const testing::TestParamInfo<Mode>& info) {
                             // Test names may hold only letters, digits and underscores, which the
                             // name fields must respect.
                             return std::string(info.param.name);
                         });

// A missing still must not break the pane: the picture then shows its parent's background.
TEST(Image, WithoutAPictureShowsWhatLiesBehindIt)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hbrBackground = CreateSolidBrush(RGB(200, 0, 0));
    wc.lpszClassName = L"TavorinRedParent";
    RegisterClassExW(&wc);
    // WS_CLIPCHILDREN keeps the parent from painting beneath the control, so red inside its area
    // has to come from the control's own painting.
    HWND parent = CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN,
                                  300, 80, 120, 90, nullptr, nullptr, wc.hInstance, nullptr);
    {
        // The inner block ends the image's life before its parent window is destroyed.
        rt::Image image;
        image.Create(parent, 20, 10, 60, 40);
        // The id names no picture, which leaves the control empty.
        image.LoadPicture(0xBAD);
        RedrawWindow(parent, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        HDC dc = GetDC(parent);
        const Pixels p = ReadBitmap(dc, 20, 10, 60, 40);
        ReleaseDC(parent, dc);
        // The brush's red of 200 is 0xc8 and sits in the third byte when read back. The first and
        // last pixel together show that the fill reaches both corners.
        EXPECT_EQ(p.At(0, 0), 0xc80000u);
        EXPECT_EQ(p.At(59, 39), 0xc80000u);
    }
    // The window goes first, because a class cannot be unregistered while a window of it exists.
    DestroyWindow(parent);
    UnregisterClassW(wc.lpszClassName, wc.hInstance);
    DeleteObject(wc.hbrBackground);
}

}  // namespace
