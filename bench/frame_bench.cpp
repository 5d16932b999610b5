// Frame benchmark: DrawFrame against the same GDI calls issued bare, DIB sections against
// compatible bitmaps, and a frame against three whole-area memcpy's. Prints ratios.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "app/m_main.h"
#include "saver/cat_motion.h"

namespace {

constexpr int Frames = 200;

double Seconds(const std::function<void()>& frame)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < Frames; ++i) {
        frame();
    }
    GdiFlush();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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

// The GDI calls of one frame, at the cats' current places, between the given device contexts.
void BareFrame(const M_Main& m, HDC form, HDC work, HDC background, const HDC* sheets)
{
    BitBlt(work, 0, 0, m.ScrWidth, m.ScrHeight, background, 0, 0, SRCCOPY);
    for (int i = 0; i < m.SaverSettings.CatNum; ++i) {
        const CatRec& c = m.Cats[i];
        HDC sheet = sheets[c.Kind];
        if (c.Dir == WalkingRight) {
            BitBlt(work, c.X, c.Y, CellSize, CellSize, sheet, 70, CellSize, SRCERASE);
            BitBlt(work, c.X, c.Y, CellSize, CellSize, sheet, 70, 0, SRCINVERT);
        } else {
            StretchBlt(work, c.X, c.Y, -CellSize, CellSize, sheet, 70, CellSize, CellSize, CellSize, SRCERASE);
            StretchBlt(work, c.X, c.Y, -CellSize, CellSize, sheet, 70, 0, CellSize, CellSize, SRCINVERT);
        }
    }
    BitBlt(form, 0, 0, m.ScrWidth, m.ScrHeight, work, 0, 0, SRCCOPY);
}

// A compatible-bitmap copy of a surface, for the format comparison.
struct CompatibleCopy {
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ old;
    CompatibleCopy(HDC from, int width, int height)
    {
        HDC screen = GetDC(nullptr);
        dc = CreateCompatibleDC(screen);
        bitmap = CreateCompatibleBitmap(screen, width, height);
        ReleaseDC(nullptr, screen);
        old = SelectObject(dc, bitmap);
        BitBlt(dc, 0, 0, width, height, from, 0, 0, SRCCOPY);
    }
    ~CompatibleCopy()
    {
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
};

void Measure(int width, int height)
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
    for (int i = 0; i < 300; ++i) {
        m.SpawnCats();
        m.DrawFrame();
    }

    HDC sheets[CatKindCount];
    for (int k = 0; k < CatKindCount; ++k) {
        sheets[k] = m.Form1.Pat[k].hDC();
    }
    const double frame = Seconds([&] { m.SpawnCats(); m.DrawFrame(); });
    const double bare = Seconds([&] {
        BareFrame(m, m.Form1.hDC(), m.Form1.scr_work.hDC(), m.Form1.scr_bkg.hDC(), sheets);
        m.Form1.Refresh();
    });

    CompatibleCopy form(m.Form1.hDC(), width, height), work(m.Form1.scr_work.hDC(), width, height),
        background(m.Form1.scr_bkg.hDC(), width, height);
    std::vector<std::unique_ptr<CompatibleCopy>> compatibleSheets;
    HDC compatible[CatKindCount];
    for (int k = 0; k < CatKindCount; ++k) {
        compatibleSheets.push_back(std::make_unique<CompatibleCopy>(sheets[k], 560, 140));
        compatible[k] = compatibleSheets.back()->dc;
    }
    const double dibOffScreen = Seconds([&] { BareFrame(m, m.Form1.hDC(), m.Form1.scr_work.hDC(), m.Form1.scr_bkg.hDC(), sheets); });
    const double compatibleOffScreen = Seconds([&] { BareFrame(m, form.dc, work.dc, background.dc, compatible); });

    const size_t bytes = static_cast<size_t>(width) * height * 4;
    std::vector<char> a(bytes), b(bytes);
    const double copies = Seconds([&] {
        for (int i = 0; i < 3; ++i) {
            std::memcpy(i % 2 ? a.data() : b.data(), i % 2 ? b.data() : a.data(), bytes);
        }
    });

    std::printf("%4d x %4d, 55 cats: DrawFrame / bare GDI %.3f; DIB sections / compatible bitmaps "
                "(off screen) %.3f; frame / three memcpy's %.2f; %.2f ms a frame\n",
                width, height, frame / bare, dibOffScreen / compatibleOffScreen, frame / copies,
                1000 * frame / Frames);
    m.Form1.Unload();
}

}  // namespace

int main()
{
    for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{1920, 1080}, std::pair{3840, 2160}}) {
        Measure(w, h);
    }
    return 0;
}
