// Plain RGB pictures and the pixel-exact figure mask that the sprite cells are built from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace art {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb White{255, 255, 255};
inline constexpr Rgb Black{0, 0, 0};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgb> px;  // top row first

    Image() = default;
    Image(int w, int h, Rgb fill = White) : width(w), height(h), px(static_cast<std::size_t>(w) * h, fill) {}
    Rgb& at(int x, int y) { return px[static_cast<std::size_t>(y) * width + x]; }
    const Rgb& at(int x, int y) const { return px[static_cast<std::size_t>(y) * width + x]; }
};

// One bit per pixel, as cairo's no-antialias fills leave them.
struct Mask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> on;

    Mask() = default;
    Mask(int w, int h) : width(w), height(h), on(static_cast<std::size_t>(w) * h, 0) {}
    bool get(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < width && y < height && on[static_cast<std::size_t>(y) * width + x];
    }
    void set(int x, int y, bool v)
    {
        if (x >= 0 && y >= 0 && x < width && y < height) on[static_cast<std::size_t>(y) * width + x] = v;
    }
};

}  // namespace art
