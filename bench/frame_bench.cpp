// Frame benchmark under Wine, on real device contexts: DrawFrame against the same GDI calls
// issued bare, the surface and mask formats against the others, a frame against three
// whole-area memcpy's, and how often the fastest timer really ticks. Prints ratios measured side
// by side in one run; it passes or fails nothing.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/m_main.h"
#include "saver/cat_motion.h"

namespace {

constexpr int FramesPerBatch = 40;
constexpr int Rounds = 9;

double BatchSeconds(const std::function<void()>& frame)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < FramesPerBatch; ++i) {
        frame();
    }
    GdiFlush();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The median over rounds of a / b, the two batches run one after the other in every round, so
// that the machine's drift touches both alike.
double MedianRatio(const std::function<void()>& a, const std::function<void()>& b)
{
    std::vector<double> ratios;
    for (int round = 0; round < Rounds; ++round) {
        const double first = BatchSeconds(a);
        ratios.push_back(first / BatchSeconds(b));
    }
    std::nth_element(ratios.begin(), ratios.begin() + Rounds / 2, ratios.end());
    return ratios[Rounds / 2];
}

class NullProfile final : public rt::Profile {
public:
    std::int32_t GetInt(const std::wstring&, const std::wstring&, std::int32_t def, const std::wstring&) override
    {
        return def;
    }
    bool WriteString(const std::wstring&, const std::wstring&, const std::wstring&, const std::wstring&) override
    {
        return true;
    }
};

// Where the masks come from: the sheets' own mask row, or 1-bit copies of it at y = 0.
struct MaskSource {
    const HDC* dcs;
    int top;
};

// The GDI calls of one frame, for the cats where they stand, between the given device contexts.
void BareFrame(const M_Main& m, HDC form, HDC work, HDC background, const HDC* sheets, MaskSource masks)
{
    BitBlt(work, 0, 0, m.ScrWidth, m.ScrHeight, background, 0, 0, SRCCOPY);
    for (int i = 0; i < m.SaverSettings.CatNum; ++i) {
        const CatRec& c = m.Cats[i];
        if (c.State == 0) {
            continue;  // idle slots are not drawn
        }
        const int column = CellSize * (c.State % 8);
        HDC sheet = sheets[c.Kind];
        HDC mask = masks.dcs[c.Kind];
        if (c.Dir == WalkingRight) {
            BitBlt(work, c.X, c.Y, CellSize, CellSize, mask, column, masks.top, SRCERASE);
            BitBlt(work, c.X, c.Y, CellSize, CellSize, sheet, column, 0, SRCINVERT);
        } else {
            StretchBlt(work, c.X, c.Y, -CellSize, CellSize, mask, column, masks.top, CellSize, CellSize, SRCERASE);
            StretchBlt(work, c.X, c.Y, -CellSize, CellSize, sheet, column, 0, CellSize, CellSize, SRCINVERT);
        }
    }
    BitBlt(form, 0, 0, m.ScrWidth, m.ScrHeight, work, 0, 0, SRCCOPY);
}

// A copy of part of a surface in another bitmap format: compatible with the screen, or 1 bit.
struct BitmapCopy {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ old = nullptr;
    BitmapCopy(HDC from, int x, int y, int width, int height, bool monochrome)
    {
        HDC screen = GetDC(nullptr);
        dc = CreateCompatibleDC(screen);
        bitmap = monochrome ? CreateBitmap(width, height, 1, 1, nullptr)
                            : CreateCompatibleBitmap(screen, width, height);
        ReleaseDC(nullptr, screen);
        old = SelectObject(dc, bitmap);
        SetBkColor(from, RGB(255, 255, 255));  // white becomes 1 in a 1-bit copy
        BitBlt(dc, 0, 0, width, height, from, x, y, SRCCOPY);
    }
    ~BitmapCopy()
    {
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    BitmapCopy(const BitmapCopy&) = delete;
    BitmapCopy& operator=(const BitmapCopy&) = delete;
};

void MeasureFrames(int width, int height)
{
    rt::ClockRandom random;
    NullProfile profile;
    M_Main m(random, profile);
    m.ScrWidth = width;
    m.ScrHeight = height;
    m.SaverSettings = {ColourBackground, 10, {}, {20, 60, 40}, MaxCats};
    for (int i = 0; i < MaxCats; ++i) {
        m.Cats[i].Kind = i % CatKindCount;
    }
    m.StartSaver();
    for (int i = 0; i < 300; ++i) {  // well into the run: cats on screen, some resting
        m.SpawnCats();
        m.DrawFrame();
    }

    HDC sheets[CatKindCount];
    for (int k = 0; k < CatKindCount; ++k) {
        sheets[k] = m.Form1.Pat[k].hDC();
    }
    const MaskSource colourMasks{sheets, CellSize};
    HDC form = m.Form1.hDC();
    HDC work = m.Form1.scr_work.hDC();
    HDC background = m.Form1.scr_bkg.hDC();

    const double overhead = MedianRatio([&] { m.SpawnCats(); m.DrawFrame(); },
                                        [&] {
                                            BareFrame(m, form, work, background, sheets, colourMasks);
                                            m.Form1.Refresh();
                                        });

    BitmapCopy formCopy(form, 0, 0, width, height, false), workCopy(work, 0, 0, width, height, false),
        backgroundCopy(background, 0, 0, width, height, false);
    std::vector<std::unique_ptr<BitmapCopy>> kept;
    HDC compatibleSheets[CatKindCount];
    HDC monoMasks[CatKindCount];
    for (int k = 0; k < CatKindCount; ++k) {
        kept.push_back(std::make_unique<BitmapCopy>(sheets[k], 0, 0, 560, 140, false));
        compatibleSheets[k] = kept.back()->dc;
        kept.push_back(std::make_unique<BitmapCopy>(sheets[k], 0, CellSize, 560, CellSize, true));
        monoMasks[k] = kept.back()->dc;
    }
    const double dibVsCompatible = MedianRatio(
        [&] { BareFrame(m, form, work, background, sheets, colourMasks); },
        [&] { BareFrame(m, formCopy.dc, workCopy.dc, backgroundCopy.dc, compatibleSheets, {compatibleSheets, CellSize}); });
    const double colourVsMonoMask = MedianRatio(
        [&] { BareFrame(m, form, work, background, sheets, colourMasks); },
        [&] { BareFrame(m, form, work, background, sheets, {monoMasks, 0}); });

    const size_t bytes = static_cast<size_t>(width) * height * 4;
    std::vector<char> a(bytes), b(bytes), c(bytes);
    const double frameVsCopies = MedianRatio([&] { m.SpawnCats(); m.DrawFrame(); },
                                             [&] {
                                                 std::memcpy(b.data(), a.data(), bytes);
                                                 std::memcpy(c.data(), b.data(), bytes);
                                                 std::memcpy(a.data(), c.data(), bytes);
                                             });

    const double frameMs = 1000 * BatchSeconds([&] { m.SpawnCats(); m.DrawFrame(); }) / FramesPerBatch;
    std::printf("%4d x %4d, 55 cats: DrawFrame / bare GDI %.3f | bare on DIB sections / compatible "
                "bitmaps %.3f | colour masks / 1-bit masks %.3f | frame / three memcpy's %.2f | "
                "%.2f ms a frame\n",
                width, height, overhead, dibVsCompatible, colourVsMonoMask, frameVsCopies, frameMs);
    std::fflush(stdout);
    m.Form1.Unload();
}

// How often a timer asked for every millisecond really ticks here.
double TicksPerSecondOfAOneMillisecondTimer()
{
    int ticks = 0;
    const UINT_PTR id = SetTimer(nullptr, 0, 1, nullptr);
    const DWORD start = GetTickCount();
    MSG msg;
    while (GetTickCount() - start < 1000 && GetMessageW(&msg, nullptr, 0, 0) > 0) {
        ticks += msg.message == WM_TIMER;
    }
    KillTimer(nullptr, id);
    return ticks / ((GetTickCount() - start) / 1000.0);
}

}  // namespace

int main()
{
    for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{1920, 1080}, std::pair{3840, 2160}}) {
        MeasureFrames(w, h);
    }
    // The saver's own process is measured from outside by scripts/bench, which needs this rate.
    std::printf("timer: a 1 ms timer ticks %.0f times a second here\n", TicksPerSecondOfAOneMillisecondTimer());
    // A new Wine process can read a stale pointer until someone moves it: the saver that runs
    // next must find it where it stays.
    SetCursorPos(200, 200);
    return 0;
}
