// The settings file's rules and defaults, the roster and its draws, and the save.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/settings_file.h"
#include "tests/support/memory_profile.h"
#include "tests/support/scripted_random.h"

namespace {

// Runs LoadSettings and SaveSettings against an in-memory profile and a scripted random source, so
// that each key read, key written and number drawn can be counted. Loading draws a kind, reads
// that kind's count and fills as many slots with it, until all kinds are placed or the next count
// would pass 55 slots; the colours are read afterwards in either case. Tests therefore fix the
// order of the kinds first, then store the counts, then load. The random object is replaced before
// Load, because the draws decide which Num key is read next.
const std::wstring Folder = L"C:\\Savers";
const std::wstring Path = L"C:\\Savers\\Tavorin.ini";

// Kinds drawn in the order 0, 1, ..., 10.
std::vector<double> InOrder()
{
    std::vector<double> draws;
    for (int k = 0; k < CatKindCount; ++k) {
        draws.push_back(KindDraw(k));
    }
    return draws;
}

// Bundles the state and its two fakes for one load. Stored keys and scripted draws have to be in
// place before Load, and the counters are read after it.
struct Loaded {
    MainState m;
    MemoryProfile profile;
    ScriptedRandom random;

    void Load() { LoadSettings(m, profile, random, Folder); }
    int CountReads() const
    {
        // The prefix test counts only the per-kind keys: CatNum merely contains "Num" and does not
        // start with it.
        return static_cast<int>(std::count_if(profile.reads.begin(), profile.reads.end(),
                                              [](const std::wstring& k) { return k.starts_with(L"Num"); }));
    }
};

TEST(LoadSettings, WithoutAFileGivesTheDefaultsAndFiveCatsOfEveryKind)
{
    Loaded l;
    // Kind 3 first, then a 3 again (drawn anew), then the rest.
    l.random = ScriptedRandom({KindDraw(3), KindDraw(3), KindDraw(10), KindDraw(0), KindDraw(1),
                               KindDraw(2), KindDraw(4), KindDraw(5), KindDraw(6), KindDraw(7),
                               KindDraw(8), KindDraw(9)});
    l.Load();

    const SettingsValues& s = l.m.SaverSettings;
    // These are the values used when no key is stored; 11 kinds of 5 cats give the CatNum of 55.
    EXPECT_EQ(s.SaverType, 2);
    EXPECT_EQ(s.SaverSpeed, 5);
    EXPECT_EQ(s.CatNum, 55);
    EXPECT_EQ(s.Color, (std::array<std::int32_t, 3>{0, 0, 0}));
    for (int k = 0; k < CatKindCount; ++k) {
        EXPECT_EQ(s.Num[k], 5);
    }
    const int order[] = {3, 10, 0, 1, 2, 4, 5, 6, 7, 8, 9};
    for (int slot = 0; slot < 55; ++slot) {
        // Slots are filled in blocks in the order of the draws: slot 7 has 7 / 5 = 1, the second
        // distinct kind drawn, which is 10.
        EXPECT_EQ(l.m.Cats[slot].Kind, order[slot / 5]) << "slot " << slot;
    }
    // Eleven kinds take twelve draws because the repeated 3 is thrown away and costs one more. The
    // seed is set once for the whole load.
    EXPECT_EQ(l.random.drawn, 12u);
    EXPECT_EQ(l.random.seeds, 1);
    EXPECT_EQ(l.m.IniPath, Path);
}

TEST(LoadSettings, ReadsTheKeysInOrderAndNeverCatNum)
{
    Loaded l;
    l.random = ScriptedRandom(InOrder());
    l.profile.Set(Path, L"CatNum", 3);
    l.Load();
    EXPECT_EQ(l.profile.reads,
              (std::vector<std::wstring>{L"SaverType", L"SaverSpeed", L"Num0", L"Num1", L"Num2",
                                         L"Num3", L"Num4", L"Num5", L"Num6", L"Num7", L"Num8",
                                         L"Num9", L"Num10", L"Color0", L"Color1", L"Color2"}));
    // The stored 3 has no effect: the total is summed from the placed counts, here 11 * 5.
    EXPECT_EQ(l.m.SaverSettings.CatNum, 55);
}

struct RuleCase {
    const wchar_t* key;
    std::int32_t stored;
    std::int32_t read;
};

class KeyRules : public testing::TestWithParam<RuleCase> {};

TEST_P(KeyRules, ForceTypeAndSpeedIntoRange)
{
    Loaded l;
    l.random = ScriptedRandom(InOrder());
    l.profile.Set(Path, GetParam().key, GetParam().stored);
    l.Load();
    const SettingsValues& s = l.m.SaverSettings;
    // Each case stores one key only, so the key's name also picks the field to compare.
    EXPECT_EQ(std::wstring(GetParam().key) == L"SaverType" ? s.SaverType : s.SaverSpeed,
              GetParam().read);
}

// The two keys follow different rules. A type outside 1..2 falls back to 1, even from above (3
// gives 1), while a speed is held to the nearer end of 1..10, so 11 gives 10 and -4 gives 1.
INSTANTIATE_TEST_SUITE_P(
    Rules, KeyRules,
    testing::Values(RuleCase{L"SaverType", 0, 1}, RuleCase{L"SaverType", 3, 1},
                    RuleCase{L"SaverType", -1, 1}, RuleCase{L"SaverType", 1, 1},
                    RuleCase{L"SaverType", 2, 2}, RuleCase{L"SaverSpeed", 0, 1},
                    RuleCase{L"SaverSpeed", -4, 1}, RuleCase{L"SaverSpeed", 11, 10},
                    RuleCase{L"SaverSpeed", 100, 10}, RuleCase{L"SaverSpeed", 7, 7},
                    RuleCase{L"SaverSpeed", 1, 1}, RuleCase{L"SaverSpeed", 10, 10}));

TEST(LoadSettings, ColoursAreTakenUnchecked)
{
    Loaded l;
    l.random = ScriptedRandom(InOrder());
    l.profile.Set(Path, L"Color0", -5);
    l.profile.Set(Path, L"Color1", 300);
    l.profile.Set(Path, L"Color2", 128);
    l.Load();
    // Loading keeps -5 and 300 as they are; they are held to 0..255 only when the ground colour is
    // mixed.
    EXPECT_EQ(l.m.SaverSettings.Color, (std::array<std::int32_t, 3>{-5, 300, 128}));
}

TEST(Roster, EveryCountSixPlacesNineKindsAndStopsAtTheTenth)
{
    Loaded l;
    l.random = ScriptedRandom(InOrder());
    for (int k = 0; k < CatKindCount; ++k) {
        l.profile.Set(Path, L"Num" + std::to_wstring(k), 6);
    }
    l.Load();
    const SettingsValues& s = l.m.SaverSettings;
    // Nine kinds of 6 make 54, and a tenth would make 60, above 55. The kind that does not fit is
    // dropped whole; the one free slot is not filled from it.
    EXPECT_EQ(s.CatNum, 54);
    EXPECT_EQ(s.Num[9], 6);   // read, stopped the roster, has no slot
    EXPECT_EQ(s.Num[10], 0);  // never reached
    EXPECT_EQ(l.CountReads(), 10);
    EXPECT_EQ(l.m.Cats[53].Kind, 8);
    EXPECT_EQ(l.m.Cats[54].Kind, 0);  // untouched
    EXPECT_EQ(l.random.drawn, 10u);
    EXPECT_EQ(l.m.SaverSettings.Color, (std::array<std::int32_t, 3>{0, 0, 0}));
}

TEST(Roster, TenFivesAndOneSixStopAtTheEleventhKind)
{
    for (int sixAt : {0, 4, 10}) {
        Loaded l;
        l.random = ScriptedRandom(InOrder());
        l.profile.Set(Path, L"Num" + std::to_wstring(sixAt), 6);
        l.Load();
        // With the six early, the sum is 6 + 9 * 5 = 51 and the last five would make 56. With the
        // six last, ten fives make 50 and 50 + 6 is again 56.
        EXPECT_EQ(l.m.SaverSettings.CatNum, sixAt == 10 ? 50 : 51) << "six at " << sixAt;
        EXPECT_EQ(l.CountReads(), 11);
    }
}

TEST(Roster, OneKindOfFiftyFiveFillsEverySlot)
{
    Loaded l;
    l.random = ScriptedRandom(InOrder());
    for (int k = 0; k < CatKindCount; ++k) {
        l.profile.Set(Path, L"Num" + std::to_wstring(k), k == 7 ? 55 : 0);
    }
    l.Load();
    EXPECT_EQ(l.m.SaverSettings.CatNum, 55);
    for (int slot = 0; slot < 55; ++slot) {
        EXPECT_EQ(l.m.Cats[slot].Kind, 7);
    }
    // Full slots do not end the reading: a count of 0 still fits after 55, so the kinds behind
    // kind 7 are read too.
    EXPECT_EQ(l.CountReads(), 11);
}

TEST(Roster, AllZerosReadEveryCountAndFillNoSlot)
{
    Loaded l;
    l.random = ScriptedRandom(InOrder());
    for (int k = 0; k < CatKindCount; ++k) {
        l.profile.Set(Path, L"Num" + std::to_wstring(k), 0);
    }
    l.Load();
    EXPECT_EQ(l.m.SaverSettings.CatNum, 0);
    EXPECT_EQ(l.CountReads(), 11);
}

TEST(Roster, AFirstCountAboveTheCapStopsAtOnceButColoursAreRead)
{
    // 56 is the smallest count that cannot fit into empty slots, and 2147483647 is the largest a
    // key can hold.
    for (std::int32_t first : {56, 2147483647}) {
        Loaded l;
        l.random = ScriptedRandom({KindDraw(4)});
        l.profile.Set(Path, L"Num4", first);
        l.profile.Set(Path, L"Color2", 9);
        l.Load();
        EXPECT_EQ(l.m.SaverSettings.CatNum, 0);
        // The refused count stays in Num as it was read, although no slot was filled from it.
        EXPECT_EQ(l.m.SaverSettings.Num[4], first);
        EXPECT_EQ(l.CountReads(), 1);
        EXPECT_EQ(l.m.SaverSettings.Color[2], 9);
    }
}

TEST(Roster, NegativeAndHugeCountsNeverReachOutsideTheSlots)
{
    Loaded l;
    l.random = ScriptedRandom(InOrder());
    l.profile.Set(Path, L"Num0", -20);
    l.profile.Set(Path, L"Num1", -2147483647 - 1);
    l.profile.Set(Path, L"Num2", 2147483647);
    l.Load();
    // Negative counts become 0 and use no slot, so kind 2 meets an empty roster and is refused for
    // its own size.
    EXPECT_EQ(l.m.SaverSettings.Num[0], 0);
    EXPECT_EQ(l.m.SaverSettings.Num[1], 0);
    EXPECT_EQ(l.m.SaverSettings.CatNum, 0);  // kind 2 stopped the roster
    EXPECT_EQ(l.CountReads(), 3);
}

TEST(IniPathFor, AddsOneBackslashOnlyWhereNeeded)
{
    EXPECT_EQ(IniPathFor(L"C:\\"), L"C:\\Tavorin.ini");
    EXPECT_EQ(IniPathFor(L"C:\\Savers"), L"C:\\Savers\\Tavorin.ini");
    EXPECT_EQ(IniPathFor(L"C:\\猫の部屋\\"), L"C:\\猫の部屋\\Tavorin.ini");
}

TEST(SaveSettings, WritesSeventeenKeysInOrderAsPlainDecimal)
{
    MainState m;
    // The counts sum to 0 + 1 + ... + 9 + 50 = 95, more than the slots hold, to show that saving
    // writes what is in memory without the limits applied on loading.
    m.SaverSettings = {1, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 50}, {255, 0, -3}, 95};
    MemoryProfile profile;
    EXPECT_TRUE(SaveSettings(m, profile, Folder));
    EXPECT_EQ(profile.writes,
              (std::vector<std::wstring>{L"CatNum=95", L"SaverType=1", L"SaverSpeed=10",
                                         L"Num0=0", L"Num1=1", L"Num2=2", L"Num3=3", L"Num4=4",
                                         L"Num5=5", L"Num6=6", L"Num7=7", L"Num8=8", L"Num9=9",
                                         L"Num10=50", L"Color0=255", L"Color1=0",
                                         L"Color2=-3"}));
    EXPECT_EQ(m.IniPath, Path);
    EXPECT_EQ(profile.files.count(Path), 1u);
}

TEST(SaveSettings, ReportsARefusedWrite)
{
    MainState m;
    MemoryProfile profile;
    profile.refuseWrites = true;
    EXPECT_FALSE(SaveSettings(m, profile, Folder));
    // A refused write does not end the save: all 3 + 11 + 3 keys are still tried, and the failure
    // shows in the result alone.
    EXPECT_EQ(profile.writes.size(), 17u);
}

}  // namespace
