// Thousands of ticks at speed 10: the run time's GDI objects and the process's memory stay flat.
#include <windows.h>
#include <psapi.h>

#include <gtest/gtest.h>

#include "app/m_main.h"
#include "tests/support/memory_profile.h"

namespace {

SIZE_T PrivateBytes()
{
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                         sizeof counters);
    return counters.PrivateUsage;
}

TEST(Soak, ThousandsOfTicksLeakNoGdiObjectAndNoMemory)
{
    const int gdiBefore = rt::LiveGdiObjects();
    {
        rt::ClockRandom random;
        MemoryProfile profile;
        M_Main m(random, profile);
        m.ScrWidth = GetSystemMetrics(SM_CXSCREEN);
        m.ScrHeight = GetSystemMetrics(SM_CYSCREEN);
        m.SaverSettings = {ColourBackground, 10, {}, {10, 20, 30}, MaxCats};
        for (int i = 0; i < MaxCats; ++i) {
            m.Cats[i].Kind = i % CatKindCount;
        }
        m.StartSaver();
        auto ticks = [&](int count) {
            for (int t = 0; t < count; ++t) {
                m.SpawnCats();
                m.DrawFrame();
            }
        };
        ticks(500);  // every slot has been through its first spawn
        const int gdiRunning = rt::LiveGdiObjects();
        const SIZE_T memoryRunning = PrivateBytes();
        ticks(5000);
        EXPECT_EQ(rt::LiveGdiObjects(), gdiRunning);
        EXPECT_LT(PrivateBytes(), memoryRunning + 256 * 1024);
        EXPECT_GT(gdiRunning, gdiBefore);
    }
    EXPECT_EQ(rt::LiveGdiObjects(), gdiBefore);  // the unload frees every surface and picture
}

}  // namespace
