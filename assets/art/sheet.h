// Sprite sheets, their palettes, and the masked drawing of a cell as the saver does it.
#pragma once

#include <vector>

#include "image.h"

namespace art {

inline constexpr int SheetWidth = 560;
inline constexpr int SheetHeight = 140;

// Colour frames in row 0 on white, their masks in row 1.
Image MakeSheet(int kind);
// The shared palette for kinds 0..9; for kind 10, its own colours then white to 256 entries.
std::vector<Rgb> PaletteFor(int kind, const Image& sheet);

// Draws cell `column` of `sheet` onto `dest` the saver's way: the mask with source AND NOT dest,
// then the colour frame with XOR. Mirrored, `x` is the cell's right edge.
void DrawCell(Image& dest, const Image& sheet, int column, int x, int y, bool mirrored);

}  // namespace art
