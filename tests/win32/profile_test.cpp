// The settings file through the system's real profile functions, on real files.
#include <gtest/gtest.h>

#include "app/settings_file.h"
#include "runtime/services.h"
#include "tests/support/scripted_random.h"
#include "tests/support/temp_folder.h"

namespace {

// These tests write settings files into temporary folders and read them back through the Windows
// profile functions, so parsing rules and raw bytes are those of the system. One path saves a
// filled state, compares the file byte for byte and loads it into a fresh state. The other writes
// a hand-edited text, or no file, and checks what the load makes of it. Loading also needs a
// random source, which is scripted with one draw per cat kind in index order.
std::vector<double> KindsInOrder()
{
    std::vector<double> draws;
    for (int k = 0; k < CatKindCount; ++k) {
        draws.push_back(KindDraw(k));
    }
    return draws;
}

MainState LoadFrom(const std::wstring& folder)
{
    MainState m;
    rt::Win32Profile profile;
    ScriptedRandom random(KindsInOrder());
    LoadSettings(m, profile, random, folder);
    return m;
}

TEST(SettingsFile, WritesSeventeenKeysInOrderAndReadsThemBack)
{
    for (const wchar_t* name : {L"tavorin", L"猫の部屋"}) {
        TempFolder folder(name);
        MainState m;
        // The counts 0 to 10 add up to 55, the stored CatNum, so the written file agrees with
        // itself.
        m.SaverSettings = {1, 7, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {255, 128, 0}, 55};
        rt::Win32Profile profile;
        ASSERT_TRUE(SaveSettings(m, profile, folder.Path()));

        EXPECT_EQ(ReadFileBytes(folder / L"Tavorin.ini"),
                  "[Lumorvex]\r\nCatNum=55\r\nSaverType=1\r\nSaverSpeed=7\r\nNum0=0\r\nNum1=1\r\n"
                  "Num2=2\r\nNum3=3\r\nNum4=4\r\nNum5=5\r\nNum6=6\r\nNum7=7\r\nNum8=8\r\n"
                  "Num9=9\r\nNum10=10\r\nColor0=255\r\nColor1=128\r\nColor2=0\r\n");

        const MainState back = LoadFrom(folder.Path());
        EXPECT_EQ(back.SaverSettings.SaverType, 1);
        EXPECT_EQ(back.SaverSettings.SaverSpeed, 7);
        EXPECT_EQ(back.SaverSettings.Num, m.SaverSettings.Num);
        EXPECT_EQ(back.SaverSettings.Color, m.SaverSettings.Color);
        EXPECT_EQ(back.SaverSettings.CatNum, 55);
    }
}

TEST(SettingsFile, AWriteTheSystemRefusesIsReported)
{
    TempFolder folder;
    // A directory that already holds the file's name keeps the system from opening a file there,
    // so the write has to fail.
    CreateDirectoryW((folder / L"Tavorin.ini").c_str(), nullptr);
    MainState m;
    rt::Win32Profile profile;
    EXPECT_FALSE(SaveSettings(m, profile, folder.Path()));
}

struct HandEdited {
    const char* name;
    const char* text;  // nullptr: no file at all
    std::int32_t type, speed, catNum, num0, color0;
};

class HandEditedFile : public testing::TestWithParam<HandEdited> {};

TEST_P(HandEditedFile, GivesTheSettingsOfTheRules)
{
    const HandEdited& c = GetParam();
    TempFolder folder;
    if (c.text) {
        WriteFileBytes(folder / L"Tavorin.ini", c.text);
    }
    const MainState m = LoadFrom(folder.Path());
    EXPECT_EQ(m.SaverSettings.SaverType, c.type);
    EXPECT_EQ(m.SaverSettings.SaverSpeed, c.speed);
    EXPECT_EQ(m.SaverSettings.CatNum, c.catNum);
    EXPECT_EQ(m.SaverSettings.Num[0], c.num0);
    EXPECT_EQ(m.SaverSettings.Color[0], c.color0);
    EXPECT_GE(m.SaverSettings.CatNum, 0);
    EXPECT_LE(m.SaverSettings.CatNum, MaxCats);
}

// A missing count reads as 5, so eleven of them give 55. With Num0=x the first reads as 0 and the
// total is 0 + 10 * 5 = 50; 3cats reads as 3 and gives 53. Speeds end up within 1 to 10, while a
// colour stays as written, even -7 or 4000.
INSTANTIATE_TEST_SUITE_P(
    Files, HandEditedFile,
    testing::Values(
        HandEdited{"missing", nullptr, 2, 5, 55, 5, 0},
        HandEdited{"other_section", "[Other]\r\nSaverType=1\r\nNum0=9\r\n", 2, 5, 55, 5, 0},
        HandEdited{"garbage", "[Lumorvex]\r\nSaverType=cat\r\nSaverSpeed=fast\r\nNum0=x\r\n", 1, 1, 50, 0, 0},
        HandEdited{"negative", "[Lumorvex]\r\nSaverSpeed=-4\r\nNum0=-30\r\nColor0=-7\r\n", 2, 1, 50, 0, -7},
        HandEdited{"huge", "[Lumorvex]\r\nSaverSpeed=99999\r\nNum0=2147483647\r\nColor0=4000\r\n", 2, 10, 0, 2147483647, 4000},
        // The system takes an empty value as an absent key.
        HandEdited{"empty_values", "[Lumorvex]\r\nSaverType=\r\nSaverSpeed=\r\nNum0=\r\n", 2, 5, 55, 5, 0},
        HandEdited{"digits_then_text", "[Lumorvex]\r\nSaverSpeed=7 fast\r\nNum0=3cats\r\n", 2, 7, 53, 3, 0},
        HandEdited{"blanks", "[Lumorvex]\r\nSaverSpeed =  8\r\nNum0 = 2\r\n", 2, 8, 52, 2, 0}),
    [](const testing::TestParamInfo<HandEdited>& info) { return std::string(info.param.name); });

}  // namespace
