// The drawing area: the screen in pixels for the saver, the host window in twips for the preview.
#pragma once

#include <cstdint>
#include <optional>

struct DrawingArea {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
};

struct HostRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

// The screen's size in twips over the twips per pixel, rounded halves to even.
DrawingArea FullScreenArea(float widthTwips, float heightTwips, float twipsPerPixelX,
                           float twipsPerPixelY);

// The host window's outer size in twips; empty if it cannot be held in 32 bits.
std::optional<DrawingArea> PreviewArea(const HostRect& host, float twipsPerPixelX,
                                       float twipsPerPixelY);
