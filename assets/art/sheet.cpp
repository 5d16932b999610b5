// Sprite sheets, their palettes, and the masked drawing of a cell as the saver does it.
#include "sheet.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "cat.h"
#include "palette.h"

namespace art {
namespace {

// Paints a kind's cells into a sheet of two rows, colours above and a black-on-white mask below,
// and draws cells from it. MakeSheet passes each figure through CheckPlacement before copying it,
// and throws rather than return a sheet that breaks the bounds or the shared palette. Pixels
// outside the figure stay white in both rows, which is what lets DrawCell leave the destination
// unchanged there.
void CheckPlacement(const Mask& figure, int kind, int column)
{
    int minX = CellSize;
    for (int y = 0; y < CellSize; ++y)
        for (int x = 0; x < CellSize; ++x) {
            if (!figure.get(x, y)) continue;
            minX = std::min(minX, x);
            if (x > FigureMaxX || y < FigureMinY || y > FigureMaxY)
                throw std::runtime_error("kind " + std::to_string(kind) + " column " + std::to_string(column) +
                                         ": figure outside its bounds at " + std::to_string(x) + "," + std::to_string(y));
        }
    // Tested after the scan, since it concerns the leftmost pixel of the whole figure.
    if (minX > TailEndMaxX)
        throw std::runtime_error("kind " + std::to_string(kind) + " column " + std::to_string(column) + ": tail end too far right");
}

}  // namespace

Image MakeSheet(int kind)
{
    const Kind& k = KindOf(kind);
    Image sheet(SheetWidth, SheetHeight, White);
    for (int c = 0; c < Columns; ++c) {
        const Cell cell = PaintCell(k, c);
        CheckPlacement(cell.figure, kind, c);
        for (int y = 0; y < CellSize; ++y)
            for (int x = 0; x < CellSize; ++x) {
                if (!cell.figure.get(x, y)) continue;
                const Rgb colour = cell.colour.at(x, y);
                // Kinds below 10 get the shared palette from PaletteFor, so a colour off the cube
                // would have no exact entry.
                if (kind < 10 && !OnCube(colour)) throw std::runtime_error("kind " + std::to_string(kind) + ": colour off the palette");
                sheet.at(c * CellSize + x, y) = colour;
                sheet.at(c * CellSize + x, CellSize + y) = Black;
            }
    }
    return sheet;
}

std::vector<Rgb> PaletteFor(int kind, const Image& sheet)
{
    if (kind < 10) return SharedPalette();
    // Black and white take entries 0 and 1; other colours follow in the order the sheet first
    // shows them.
    std::vector<Rgb> palette{Black, White};
    for (const Rgb& c : sheet.px)
        if (std::find(palette.begin(), palette.end(), c) == palette.end()) palette.push_back(c);
    // Must precede the resize, which would silently cut off the surplus colours.
    if (palette.size() > 256) throw std::runtime_error("more than 256 colours in a sheet");
    palette.resize(256, White);
    return palette;
}

void DrawCell(Image& dest, const Image& sheet, int column, int x, int y, bool mirrored)
{
    for (int cy = 0; cy < CellSize; ++cy)
        for (int cx = 0; cx < CellSize; ++cx) {
            // Mirrored with x = 70, cell column 0 lands on 69 and column 69 on 0.
            const int dx = mirrored ? x - 1 - cx : x + cx;
            const int dy = y + cy;
            if (dx < 0 || dy < 0 || dx >= dest.width || dy >= dest.height) continue;
            const Rgb m = sheet.at(column * CellSize + cx, CellSize + cy);
            const Rgb c = sheet.at(column * CellSize + cx, cy);
            Rgb& d = dest.at(dx, dy);
            // Both raster steps in one, per channel. On the ground m and c are 255: over 100, 255
            // & ~100 is 155 and 255 ^ 155 is 100 again. On the figure m is 0, which leaves c.
            d = {static_cast<std::uint8_t>(c.r ^ (m.r & ~d.r)), static_cast<std::uint8_t>(c.g ^ (m.g & ~d.g)),
                 static_cast<std::uint8_t>(c.b ^ (m.b & ~d.b))};
        }
}

}  // namespace art
