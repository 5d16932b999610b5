// The palette that the ten web-safe sheets share, and the colour levels it is made of.
#pragma once

#include <vector>

#include "image.h"

namespace art {

// Level i of 0..5: 0, 51, 102, 153, 204, 255.
constexpr std::uint8_t Level(int i) { return static_cast<std::uint8_t>(51 * i); }
// A colour on the 216-colour cube, by level indices.
constexpr Rgb Cube(int r, int g, int b) { return {Level(r), Level(g), Level(b)}; }

// Index r*36 + g*6 + b over level indices, then 40 whites: 256 entries.
const std::vector<Rgb>& SharedPalette();
bool OnCube(Rgb c);

}  // namespace art
