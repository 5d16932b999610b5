// The settings dialog's pure rules: label and total texts, the colour mix, OK's verdict, sizes.
#include <gtest/gtest.h>

#include "settings/dialog_rules.h"

namespace {

// These tests check the settings dialog's rules as plain functions, without opening a window.
// Tables of inputs and expected results cover the label texts, the mixed colour, the verdict on
// the total with its message, the holding of values to slider ranges, and the size arithmetic. The
// cases sit mostly at limits and at halves, where a changed comparison or rounding would show
// first.
struct LabelCase {
    int index;
    std::int32_t value;
    NumberSpacing spacing;
    const wchar_t* text;
};

TEST(SliderLabelText, PrefixThenNumberWithOrWithoutTheSignBlank)
{
    // Joined puts the number straight after the colon, while SignBlank leaves one blank where a
    // minus sign would stand, for 0 as well.
    const LabelCase cases[] = {
        {0, 1, NumberSpacing::Joined, L"クロの出現数：1"},
        {1, 1, NumberSpacing::Joined, L"種不明の出現数：1"},
        {0, 0, NumberSpacing::SignBlank, L"クロの出現数： 0"},
        {0, 1, NumberSpacing::SignBlank, L"クロの出現数： 1"},
        {3, 12, NumberSpacing::SignBlank, L"アメショーの出現数： 12"},
        {9, 50, NumberSpacing::SignBlank, L"Ｒ・ブルーの出現数： 50"},
        {10, 5, NumberSpacing::Joined, L"ヒマラヤンの出現数：5"},
        {SpeedIndex, 1, NumberSpacing::Joined, L"移動速度：1"},
        {SpeedIndex, 5, NumberSpacing::SignBlank, L"移動速度： 5"},
        {SpeedIndex, 10, NumberSpacing::SignBlank, L"移動速度： 10"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SliderLabelText(c.index, c.value, c.spacing), c.text) << c.index << " " << c.value;
    }
}

TEST(SliderLabelText, EveryPrefixEndsWithAFullWidthColon)
{
    for (const auto prefix : LabelPrefixes) {
        // An ASSERT, because calling back() on an empty text is undefined.
        ASSERT_FALSE(prefix.empty());
        EXPECT_EQ(prefix.back(), L'\uFF1A');
    }
}

TEST(TotalText, PrefixWithBlankColonBlankThenThePlainNumber)
{
    // The escape and the typed colon in the next lines are the same full-width character.
    EXPECT_EQ(TotalText(0), L"総数 \uFF1A 0");
    EXPECT_EQ(TotalText(55), L"総数 ： 55");
    EXPECT_EQ(TotalText(550), L"総数 ： 550");
}

TEST(MixedColour, RedPlus256GreenPlus65536Blue)
{
    struct Case {
        std::int32_t r, g, b, colour;
    };
    // Red is the lowest byte: 1 + 256 + 65536 = 65793. Components are held to range before mixing,
    // otherwise 300 for green would carry into blue; held to 255 it gives 65280.
    const Case cases[] = {
        {255, 0, 0, 255}, {0, 0, 255, 16711680}, {1, 1, 1, 65793},
        {0, 0, 0, 0},     {255, 255, 255, 16777215}, {12, 34, 56, 12 + 34 * 256 + 56 * 65536},
        {-5, 300, 0, 255 * 256},  // out-of-range components are held to 0..255
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MixedColour(c.r, c.g, c.b), c.colour) << c.r << "," << c.g << "," << c.b;
    }
}

TEST(JudgeTotal, RefusesAboveFiftyFiveAndZero)
{
    struct Case {
        std::int32_t total;
        OkVerdict verdict;
        std::wstring_view message;
    };
    // 55 and 56 sit on either side of the upper limit, and 1 and 0 on either side of the lower. An
    // accepted total has an empty message.
    const Case cases[] = {
        {55, OkVerdict::Accepted, L""},
        {1, OkVerdict::Accepted, L""},
        {56, OkVerdict::TooMany, L"総数を55匹以下にしてください"},
        {550, OkVerdict::TooMany, L"総数を55匹以下にしてください"},
        {0, OkVerdict::NoCats, L"Zunimoが0です"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JudgeTotal(c.total), c.verdict) << c.total;
        EXPECT_EQ(RefusalMessage(JudgeTotal(c.total)), c.message) << c.total;
    }
    EXPECT_EQ(MessageTitle, L"Zunimo設定");
}

TEST(HeldToRange, TakesTheNearestValueInTheSlidersRange)
{
    struct Case {
        std::int32_t value;
        // A reference, so the range named in a table row must outlive the table.
        const SliderRange& range;
        std::int32_t held;
    };
    // The ranges are 0 to 50 for counts, 1 to 10 for speed and 0 to 255 for colours. The extreme
    // 32-bit values show that holding does not overflow.
    const Case cases[] = {
        {-1, CountRange, 0},   {0, CountRange, 0},     {50, CountRange, 50},
        {51, CountRange, 50},  {2147483647, CountRange, 50}, {-2147483647 - 1, ColourRange, 0},
        {256, ColourRange, 255}, {17, ColourRange, 17}, {0, SpeedRange, 1}, {11, SpeedRange, 10},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HeldToRange(c.value, c.range), c.held) << c.value;
    }
}

struct DensityCase {
    float twipsPerPixel;
    double whole;
    float fontSize;
};

TEST(DialogSizes, WholeTwipsPerPixelAndFontSizeAtEachDensity)
{
    // The font size is two thirds of the whole twips, cut and not rounded: 10 gives 6.67 and so 6,
    // 20 gives 13.33 and so 13. The first rounding is to nearest: 9.6 becomes 10 and 12.5 becomes
    // 12.
    const DensityCase cases[] = {
        {15.0f, 15, 10}, {12.0f, 12, 8}, {9.6f, 10, 6}, {20.0f, 20, 13},
        {14.4f, 14, 9},  {12.5f, 12, 8},  // halves round to even
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WholeTwipsPerPixel(c.twipsPerPixel), c.whole) << c.twipsPerPixel;
        EXPECT_EQ(DialogFontSize(WholeTwipsPerPixel(c.twipsPerPixel)), c.fontSize) << c.twipsPerPixel;
    }
}

TEST(DialogSizes, OuterSizeKeepsTheBorderAndGivesTheWantedClient)
{
    // A window 6000 twips wide with a client of 390 pixels at 15 twips per pixel: the border
    // takes 150 twips, so a 400-pixel client needs 6150.
    EXPECT_DOUBLE_EQ(OuterSizeForClient(6000, 390, 15, DialogClientWidth), 6150);
    // The border takes 4800 - 300 * 12 = 1200 twips, which leaves 3480 for the client, or 290
    // pixels at 12 twips.
    EXPECT_DOUBLE_EQ(OuterSizeForClient(4800, 300, 12, DialogClientHeight), 4680);
    // At 9.6 twips per pixel the arithmetic works with 10, so the client misses 400 by an
    // amount that depends on the client it had.
    EXPECT_DOUBLE_EQ(OuterSizeForClient(4000, 380, 10, DialogClientWidth), 4200);
}

}  // namespace
