// What the settings dialog computes without touching a window: texts, colours, checks, sizes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/main_state.h"

// The speed's label is the one after the eleven count labels.
constexpr int SpeedIndex = CatKindCount;
constexpr int SliderLabelCount = CatKindCount + 1;

// Label1(k) shows prefix k followed by its number.
inline constexpr std::array<std::wstring_view, SliderLabelCount> LabelPrefixes = {
    L"クロの出現数：",   L"種不明の出現数：", L"アビシニアンの出現数：", L"アメショーの出現数：",
    L"キジトラの出現数：", L"シャムの出現数：", L"チンチラの出現数：",   L"トラの出現数：",
    L"三毛の出現数：",   L"Ｒ・ブルーの出現数：", L"ヒマラヤンの出現数：", L"移動速度：",
};

inline constexpr std::wstring_view TotalPrefix = L"総数 ： ";

// The fill writes the number straight after the prefix; a slider's change puts a blank between,
// the sign position of the number.
enum class NumberSpacing { Joined, SignBlank };

std::wstring SliderLabelText(int index, std::int32_t value, NumberSpacing spacing);
std::wstring TotalText(std::int64_t total);

// A colour value: red + 256 green + 65536 blue.
std::int32_t MixedColour(std::int32_t red, std::int32_t green, std::int32_t blue);

// What OK decides about a total of the eleven counts.
enum class OkVerdict { Accepted, TooMany, NoCats };
OkVerdict JudgeTotal(std::int32_t total);

inline constexpr std::wstring_view MessageTitle = L"Zunimo設定";
inline constexpr std::wstring_view TooManyMessage = L"総数を55匹以下にしてください";
inline constexpr std::wstring_view NoCatsMessage = L"Zunimoが0です";
inline constexpr std::wstring_view SaveFailedMessage = L"設定を保存できませんでした";

// The prompt that OK shows for a refused total; empty for an accepted one.
std::wstring_view RefusalMessage(OkVerdict verdict);

struct SliderRange {
    std::int32_t min;
    std::int32_t max;
    std::int32_t smallChange;  // an arrow
    std::int32_t largeChange;  // the trough
};

inline constexpr SliderRange CountRange{0, 50, 1, 5};
inline constexpr SliderRange SpeedRange{1, 10, 1, 1};
inline constexpr SliderRange ColourRange{0, 255, 1, 10};

// A value from a hand-edited file that lies outside a slider's range takes the nearest one in it.
std::int32_t HeldToRange(std::int32_t value, const SliderRange& range);

// The client area that the dialog is given, in pixels.
constexpr int DialogClientWidth = 400;
constexpr int DialogClientHeight = 290;

// Twips per pixel rounded to a whole number, halves to even.
double WholeTwipsPerPixel(float twipsPerPixel);

// The outer size, in twips, that gives a client of wantedPixels, from the outer size and client
// size the window has now and the whole twips per pixel.
double OuterSizeForClient(double outerTwips, int clientPixels, double twipsPerPixel,
                          int wantedPixels);

// The point size of most texts: floor(Dx / 15 * 10).
float DialogFontSize(double wholeTwipsPerPixelX);
