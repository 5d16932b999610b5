// The preview pictures' size: the host's drawing area in twips back to whole pixels.
#include <gtest/gtest.h>

#include "app/geometry.h"
#include "preview/picture_size.h"

namespace {

struct Case {
    const char* name;
    HostRect host;
    float twipsPerPixel;
    std::int32_t width, height;
};

class PictureSize : public testing::TestWithParam<Case> {};

// The round trip through twips, as Main and the pane make it, gives back the host's pixels.
TEST_P(PictureSize, IsTheHostWindowInPixels)
{
    const Case& c = GetParam();
    const auto twips = PreviewArea(c.host, c.twipsPerPixel, c.twipsPerPixel);
    ASSERT_TRUE(twips);
    const DrawingArea pixels = PictureSizeInPixels(*twips, c.twipsPerPixel, c.twipsPerPixel);
    EXPECT_EQ(pixels.Width, c.width);
    EXPECT_EQ(pixels.Height, c.height);
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, PictureSize,
    testing::Values(
        Case{"dpi96", {40, 30, 192, 142}, 15.0f, 152, 112},
        Case{"dpi120", {0, 0, 152, 112}, 12.0f, 152, 112},
        // 9.6 twips per pixel: 1459 / 9.6 = 151.98 and 1075 / 9.6 = 111.98; cutting off the
        // fraction would lose a pixel each way.
        Case{"dpi150", {0, 0, 152, 112}, 9.6f, 152, 112},
        // 1440 / 110: 13 twips / 13.0909 = 0.993 is one pixel, not none.
        Case{"dpi110_one_pixel", {0, 0, 1, 1}, 1440.0f / 110, 1, 1},
        Case{"no_window", {0, 0, 0, 0}, 15.0f, 0, 0}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
