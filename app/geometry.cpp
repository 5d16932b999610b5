// The drawing-area arithmetic: floating point throughout, one rounding at the end.
#include "app/geometry.h"

#include "runtime/rounding.h"

DrawingArea FullScreenArea(float widthTwips, float heightTwips, float twipsPerPixelX,
                           float twipsPerPixelY)
{
    const double width = static_cast<double>(widthTwips) / twipsPerPixelX;
    const double height = static_cast<double>(heightTwips) / twipsPerPixelY;
    return {rt::RoundToInt32(width).value_or(0), rt::RoundToInt32(height).value_or(0)};
}

std::optional<DrawingArea> PreviewArea(const HostRect& host, float twipsPerPixelX,
                                       float twipsPerPixelY)
{
    // The differences are formed in 64 bits: a rectangle from a foreign window can be anything.
    const double width = static_cast<double>(std::int64_t{host.right} - host.left);
    const double height = static_cast<double>(std::int64_t{host.bottom} - host.top);
    const auto w = rt::RoundToInt32(twipsPerPixelX * width);
    const auto h = rt::RoundToInt32(twipsPerPixelY * height);
    if (!w || !h) {
        return std::nullopt;
    }
    return DrawingArea{*w, *h};
}
