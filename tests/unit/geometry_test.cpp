// The drawing area in both modes, and SetBounds' order of the four properties.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/geometry.h"
#include "app/set_bounds.h"

namespace {

// Checks the geometry functions against numbers worked out by hand, and SetBounds through a
// control that records its calls. FullScreenArea divides twips by twips per pixel, 15360 / 15 =
// 1024, while PreviewArea goes the other way and multiplies a host rectangle's extent in pixels.
// RecordingControl turns each setter call into a line of text, so one vector comparison proves
// both the values and their order.
TEST(FullScreenArea, IsTheScreenInPixels)
{
    const DrawingArea a = FullScreenArea(15360.0f, 11520.0f, 15.0f, 15.0f);
    EXPECT_EQ(a.Width, 1024);
    EXPECT_EQ(a.Height, 768);
    const DrawingArea b = FullScreenArea(1920 * 12.0f, 1080 * 12.0f, 12.0f, 12.0f);
    EXPECT_EQ(b.Width, 1920);
    EXPECT_EQ(b.Height, 1080);
}

TEST(PreviewArea, IsTheHostWindowInTwips)
{
    // The extent is right minus left, (252 - 100) * 15 = 2280, so the host's place on the screen
    // drops out.
    EXPECT_EQ(PreviewArea({100, 50, 252, 162}, 15.0f, 15.0f)->Width, 2280);
    EXPECT_EQ(PreviewArea({100, 50, 252, 162}, 15.0f, 15.0f)->Height, 1680);
    EXPECT_EQ(PreviewArea({0, 0, 0, 0}, 15.0f, 15.0f)->Width, 0);
    // 9.6 twips per pixel: 152 * 9.6 = 1459.2, 3 * 9.6 = 28.8 round to the nearest.
    EXPECT_EQ(PreviewArea({0, 0, 152, 3}, 9.6f, 9.6f)->Width, 1459);
    EXPECT_EQ(PreviewArea({0, 0, 152, 3}, 9.6f, 9.6f)->Height, 29);
    // The span 2147483647 + 2147483648 does not fit 32 bits; the result is then empty, not a
    // wrapped number.
    EXPECT_FALSE(PreviewArea({-2147483647 - 1, 0, 2147483647, 1}, 15.0f, 15.0f));
}

class RecordingControl final : public rt::Control {
public:
    void SetWidth(std::int32_t v) override { calls.push_back("Width=" + std::to_string(v)); }
    void SetHeight(std::int32_t v) override { calls.push_back("Height=" + std::to_string(v)); }
    void SetLeft(std::int32_t v) override { calls.push_back("Left=" + std::to_string(v)); }
    void SetTop(std::int32_t v) override { calls.push_back("Top=" + std::to_string(v)); }
    std::vector<std::string> calls;
};

TEST(SetBounds, ResizesThenMovesAndPassesNegativeValuesOn)
{
    RecordingControl control;
    const std::int32_t width = 10, height = 10, left = -50, top = 0;
    SetBounds(control, width, height, left, top);
    EXPECT_EQ(control.calls,
              (std::vector<std::string>{"Width=10", "Height=10", "Left=-50", "Top=0"}));
}

}  // namespace
