// The settings dialog's texts, colour mix, check of the total and size arithmetic.
#include "settings/dialog_rules.h"

#include <algorithm>
#include <cmath>

// The index runs from 0 to SpeedIndex; at() throws for one beyond the table. With SignBlank, 5
// becomes a blank and "5", while -5 gets no blank because its minus sign takes that place.
std::wstring SliderLabelText(int index, std::int32_t value, NumberSpacing spacing)
{
    std::wstring text(LabelPrefixes.at(static_cast<std::size_t>(index)));
    if (spacing == NumberSpacing::SignBlank && value >= 0) {
        text += L' ';
    }
    return text + std::to_wstring(value);
}

std::wstring TotalText(std::int64_t total) { return std::wstring(TotalPrefix) + std::to_wstring(total); }

std::int32_t MixedColour(std::int32_t red, std::int32_t green, std::int32_t blue)
{
    // Clamping keeps a component from spilling into the next byte: 300 counts as 255. Red 255,
    // green 128 and blue 0 give 255 + 32768 = 33023.
    auto component = [](std::int32_t c) { return std::clamp(c, 0, 255); };
    return component(red) + 256 * component(green) + 65536 * component(blue);
}

OkVerdict JudgeTotal(std::int32_t total)
{
    if (total > MaxCats) {
        return OkVerdict::TooMany;
    }
    if (total == 0) {
        return OkVerdict::NoCats;
    }
    return OkVerdict::Accepted;
}

std::wstring_view RefusalMessage(OkVerdict verdict)
{
    switch (verdict) {
    case OkVerdict::TooMany:
        return TooManyMessage;
    case OkVerdict::NoCats:
        return NoCatsMessage;
    case OkVerdict::Accepted:
        break;
    }
    return {};
}

std::int32_t HeldToRange(std::int32_t value, const SliderRange& range)
{
    // std::clamp needs min to be no greater than max. A speed of 0 becomes 1 under SpeedRange.
    return std::clamp(value, range.min, range.max);
}

double WholeTwipsPerPixel(float twipsPerPixel)
{
    return std::nearbyint(static_cast<double>(twipsPerPixel));  // halves to even
}

double OuterSizeForClient(double outerTwips, int clientPixels, double twipsPerPixel,
                          int wantedPixels)
{
    // What the border and title take stays constant. An outer 6000 twips around 390 pixels at 15
    // twips leaves 150 for them, so 400 pixels need 6150.
    return outerTwips - clientPixels * twipsPerPixel + wantedPixels * twipsPerPixel;
}

float DialogFontSize(double wholeTwipsPerPixelX)
{
    // Rounded down to whole points: 15 twips per pixel give 10, and 10 twips give 6.
    return static_cast<float>(std::floor(wholeTwipsPerPixelX / 15 * 10));
}
