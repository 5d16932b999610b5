// Pictures made from the sheets: the contact sheet, the preview stills, the thumbnail, the icon.
#include "scenes.h"

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <functional>

#include "cat.h"
#include "sheet.h"

namespace art {
namespace {

// Builds its pictures in two ways. The contact sheet composes cells with DrawCell and enlarges
// them by whole pixels, while the stills and the thumbnail lay down a ground, with cairo where
// there is a desktop, and then blend shrunken cats over it by coverage. The ground must come
// first, because the cats mix with whatever already lies beneath them. ScatterCats picks sheets by
// kind number, so the vector passed in needs KindCount sheets in kind order. The icon takes no
// sheet and is painted straight from a kind.
constexpr Rgb LightGround{224, 228, 236};
constexpr Rgb DarkGround{0, 0, 0};
constexpr Rgb Page{150, 150, 158};
constexpr Rgb DesktopTeal{0, 128, 128};
constexpr Rgb TaskbarGrey{192, 192, 192};

void FillRect(Image& im, int x, int y, int w, int h, Rgb c)
{
    // Both loops are clipped to the image, so a rectangle at x = -3 of width 5 paints columns 0
    // and 1 only.
    for (int j = std::max(0, y); j < std::min(im.height, y + h); ++j)
        for (int i = std::max(0, x); i < std::min(im.width, x + w); ++i) im.at(i, j) = c;
}

// One cell composed the saver's way on a tile of `ground`, scaled up by whole pixels.
void PutTile(Image& page, const Image& sheet, int column, bool mirrored, Rgb ground, int x, int y, int zoom)
{
    // DrawCell combines the cell with what it covers, so the tile has to hold its ground before
    // the cell is drawn.
    Image tile(CellSize, CellSize, ground);
    // When mirrored, DrawCell takes x as the right edge; passing CellSize makes the cell fill
    // columns CellSize-1 down to 0.
    DrawCell(tile, sheet, column, mirrored ? CellSize : 0, 0, mirrored);
    // Nothing is clipped here: the caller must leave room for CellSize * zoom pixels each way. At
    // zoom 3, page offsets 0, 1 and 2 all read tile pixel 0.
    for (int j = 0; j < CellSize * zoom; ++j)
        for (int i = 0; i < CellSize * zoom; ++i) page.at(x + i, y + j) = tile.at(i / zoom, j / zoom);
}

// A small cat: the cell shrunk by `scale` with an area average over its figure, blended in.
void PutSmallCat(Image& dest, const Image& sheet, int column, bool mirrored, double left, double top, double scale)
{
    // The extra pixel covers a fractional position: a cell 14.7 pixels wide placed at 10.5 ends at
    // 25.2 and touches pixels 10 to 25, which is 16 and not 15.
    const int size = static_cast<int>(std::ceil(CellSize * scale)) + 1;
    const int sub = 6;
    for (int j = 0; j < size; ++j)
        for (int i = 0; i < size; ++i) {
            // floor, not a plain cast, because the position may be negative: -3.5 must start at
            // pixel -4, where a cast would give -3.
            const int dx = static_cast<int>(std::floor(left)) + i;
            const int dy = static_cast<int>(std::floor(top)) + j;
            if (dx < 0 || dy < 0 || dx >= dest.width || dy >= dest.height) continue;
            double r = 0, g = 0, b = 0;
            int hits = 0;
            for (int v = 0; v < sub; ++v)
                for (int u = 0; u < sub; ++u) {
                    // Maps the centre of each of the 6 x 6 subpixels back into the cell. At scale
                    // 0.21 with left = 10, pixel 10 samples cell positions from about 0.4 to 4.4.
                    const double px = (dx + (u + 0.5) / sub - left) / scale;
                    const double py = (dy + (v + 0.5) / sub - top) / scale;
                    if (px < 0 || py < 0 || px >= CellSize || py >= CellSize) continue;
                    int sx = static_cast<int>(px);
                    const int sy = static_cast<int>(py);
                    if (mirrored) sx = CellSize - 1 - sx;
                    // The mask row below the colours is black on the figure. Other samples are
                    // left out, so the sheet's white ground does not bleed into the cat's edge.
                    if (sheet.at(column * CellSize + sx, CellSize + sy) != Black) continue;
                    const Rgb c = sheet.at(column * CellSize + sx, sy);
                    r += c.r;
                    g += c.g;
                    b += c.b;
                    ++hits;
                }
            // Leaves the pixel as it was, and keeps mix from dividing by zero.
            if (hits == 0) continue;
            const double a = static_cast<double>(hits) / (sub * sub);
            Rgb& d = dest.at(dx, dy);
            auto mix = [&](double sum, std::uint8_t under) {
                // sum / hits is the figure's mean colour and a is its share of the pixel. With 18
                // of 36 hits, a mean of 200 over 100 gives 200 * 0.5 + 100 * 0.5 = 150.
                return static_cast<std::uint8_t>(std::lround(sum / hits * a + under * (1 - a)));
            };
            d = {mix(r, d.r), mix(g, d.g), mix(b, d.b)};
        }
}

// A fixed-seed generator, so that the scattered cats land in the same places every build.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : state_(seed) {}
    // Returns 0 to n-1. n must be at least 1, which is why callers guard computed spans with
    // std::max.
    int Below(int n)
    {
        state_ = state_ * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short cycles, so the lowest eight are
        // dropped before the remainder is taken.
        return static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(n));
    }

private:
    std::uint32_t state_;
};

// Rows of cats like the saver's, seated or standing, facing either way.
void ScatterCats(Image& dest, const std::vector<Image>& sheets, std::uint32_t seed, int left, int right, int top,
                 int bottom, double scale, int rowStep, int perRow)
{
    Scatter s(seed);
    // Sheet columns to choose from; 0 and 1 are listed twice and so come up twice as often. The
    // draw of s.Below(7) must match the length of this list.
    static const int poses[] = {0, 1, 2, 3, 1, 0, 6};
    const double size = CellSize * scale;
    // A row is drawn if its cells end no lower than bottom + 1, before the jitter of 0 to 2 pixels
    // that PutSmallCat's y receives.
    for (int y = top; y + size <= bottom + 1; y += rowStep) {
        const double span = (right - left - size) / perRow;
        const int phase = s.Below(std::max(1, static_cast<int>(span)));
        for (int n = 0; n < perRow; ++n) {
            // fmod wraps a cat that runs past the right end back to the left. For the desktop
            // still the range is 200 - 24 - 21 = 155, so an offset of 167.25 becomes 12.25 and x
            // is 36.25. right - left must exceed size.
            const double x = left + std::fmod(span * n + phase + s.Below(std::max(1, static_cast<int>(span * 0.4))), right - left - size);
            // The picture depends on the order of these draws: adding, removing or swapping one
            // changes the cats that follow.
            const int kind = s.Below(KindCount);
            const int column = poses[s.Below(7)];
            const bool mirrored = s.Below(2) == 0;
            PutSmallCat(dest, sheets[static_cast<size_t>(kind)], column, mirrored, x, y + s.Below(3), scale);
        }
    }
}

// Draws with cairo (antialiased: these pictures are 24-bit) onto an image.
void Paint(Image& im, const std::function<void(cairo_t*)>& draw)
{
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, im.width, im.height);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < im.height; ++y)
        for (int x = 0; x < im.width; ++x) {
            const Rgb c = im.at(x, y);
            // An RGB24 pixel is a native 32-bit word with red in bits 16 to 23, so (0, 128, 128)
            // is stored as 0x008080. The stride counts bytes, hence the row offset is added before
            // the cast.
            reinterpret_cast<std::uint32_t*>(data + y * stride)[x] = (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
        }
    // Cairo must be told that its pixels were written directly before it draws on them.
    cairo_surface_mark_dirty(s);
    cairo_t* cr = cairo_create(s);
    draw(cr);
    cairo_destroy(cr);
    // Completes pending drawing before the pixels are read directly; data belongs to the surface,
    // which therefore has to outlive the copy below.
    cairo_surface_flush(s);
    for (int y = 0; y < im.height; ++y)
        for (int x = 0; x < im.width; ++x) {
            const std::uint32_t v = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
            im.at(x, y) = {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
        }
    cairo_surface_destroy(s);
}

void Rgb01(cairo_t* cr, Rgb c) { cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0); }

void Box(cairo_t* cr, double x, double y, double w, double h, Rgb c)
{
    Rgb01(cr, c);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

// A desktop icon of `u` pixels with the bar of its caption under it; style picks the picture.
void DesktopIcon(cairo_t* cr, double x, double y, double u, int style)
{
    // Measures are fractions of u, so the same pictures serve at 11 pixels in the still and at 5
    // in the thumbnail.
    switch (style) {
    case 0:  // a computer
        Box(cr, x + u * 0.1, y, u * 0.8, u * 0.62, {200, 200, 200});
        Box(cr, x + u * 0.2, y + u * 0.1, u * 0.6, u * 0.42, {0, 0, 160});
        Box(cr, x + u * 0.05, y + u * 0.72, u * 0.9, u * 0.22, {200, 200, 200});
        break;
    case 1:  // a folder
        Box(cr, x, y + u * 0.12, u * 0.45, u * 0.2, {230, 190, 60});
        Box(cr, x, y + u * 0.25, u, u * 0.68, {250, 214, 90});
        break;
    case 2:  // a document
        Box(cr, x + u * 0.18, y, u * 0.64, u * 0.95, {255, 255, 255});
        for (int i = 0; i < 4; ++i) Box(cr, x + u * 0.28, y + u * (0.18 + 0.18 * i), u * 0.44, u * 0.06, {90, 90, 140});
        break;
    case 3:  // a bin
        Box(cr, x + u * 0.15, y + u * 0.05, u * 0.7, u * 0.12, {170, 170, 170});
        Box(cr, x + u * 0.22, y + u * 0.2, u * 0.56, u * 0.75, {210, 210, 210});
        for (int i = 0; i < 3; ++i) Box(cr, x + u * (0.32 + 0.14 * i), y + u * 0.3, u * 0.05, u * 0.55, {140, 140, 140});
        break;
    default:  // a globe
        Rgb01(cr, {40, 110, 220});
        cairo_arc(cr, x + u / 2, y + u / 2, u * 0.46, 0, 6.2832);
        cairo_fill(cr);
        Box(cr, x + u * 0.28, y + u * 0.25, u * 0.3, u * 0.3, {60, 170, 70});
        break;
    }
    // The bar keeps at least one pixel: at u = 5, 0.14 * u would be only 0.7.
    Box(cr, x - u * 0.1, y + u * 1.15, u * 1.2, std::max(1.0, u * 0.14), {235, 235, 235});
}

void Taskbar(cairo_t* cr, int width, int height, int bar)
{
    const int top = height - bar;
    Box(cr, 0, top, width, bar, TaskbarGrey);
    Box(cr, 0, top, width, 1, {255, 255, 255});
    // The start button: raised, with a small mark and the bar of its caption.
    const double bw = bar * 2.8;
    const double bh = bar - 3;
    // Each box covers part of the one before, leaving a one-pixel white edge at the left and top
    // and a dark one at the right and bottom. The tray shifts its boxes to reverse this.
    Box(cr, 2, top + 2, bw, bh, {128, 128, 128});
    Box(cr, 2, top + 2, bw - 1, bh - 1, {255, 255, 255});
    Box(cr, 3, top + 3, bw - 2, bh - 2, TaskbarGrey);
    Box(cr, 4.5, top + 4, bh - 3, bh - 3, {200, 60, 40});
    Box(cr, 4.5 + bh - 1.5, top + 2 + bh / 2 - 0.5, bw - bh - 2, 1, {40, 40, 40});
    // The tray, sunken, at the right.
    const double tw = bar * 2.6;
    Box(cr, width - tw - 2, top + 2, tw, bh, {128, 128, 128});
    Box(cr, width - tw - 1, top + 3, tw - 1, bh - 1, {255, 255, 255});
    Box(cr, width - tw - 1, top + 3, tw - 2, bh - 2, TaskbarGrey);
    Box(cr, width - tw + 2, top + 2 + bh / 2 - 0.5, tw - 6, 1, {40, 40, 40});
}

}  // namespace

Image ContactSheet(const std::vector<Image>& sheets)
{
    // Above, every kind in one row at 1x: light, light mirrored, dark, dark mirrored.
    // Below, one band per kind at 3x: light as stored over dark mirrored.
    const int gap = 4;
    const int small = CellSize + gap;
    const int big = CellSize * 3 + gap;
    const int kinds = static_cast<int>(sheets.size());
    const int overview = gap + kinds * small + gap * 2;
    const int band = 2 * big + gap * 3;
    // PutTile does not clip, so these sizes must agree with the positions used below. The width is
    // that of the wider part, four variants at 1x or one row at 3x.
    Image page(gap + std::max(4 * Columns * small + 3 * gap, Columns * big), overview + kinds * band, Page);
    for (int k = 0; k < kinds; ++k) {
        const Image& sheet = sheets[static_cast<size_t>(k)];
        for (int variant = 0; variant < 4; ++variant)
            for (int c = 0; c < Columns; ++c)
                PutTile(page, sheet, c, variant % 2 == 1, variant < 2 ? LightGround : DarkGround,
                        gap + variant * (Columns * small + gap) + c * small, gap + k * small, 1);
        const int top = overview + k * band;
        FillRect(page, 0, top - gap * 2, page.width, 1, {110, 110, 118});
        for (int c = 0; c < Columns; ++c) {
            PutTile(page, sheet, c, false, LightGround, gap + c * big, top, 3);
            PutTile(page, sheet, c, true, DarkGround, gap + c * big, top + big, 3);
        }
    }
    return page;
}

Image DesktopStill(const std::vector<Image>& sheets)
{
    Image im(200, 150, DesktopTeal);
    Paint(im, [](cairo_t* cr) {
        for (int i = 0; i < 5; ++i) DesktopIcon(cr, 5, 5 + 24 * i, 11, i);
        Taskbar(cr, 200, 150, 11);
    });
    // The cats start at x = 24, right of the icons, and bottom = 138 matches a taskbar whose top
    // is at 150 - 11 = 139.
    ScatterCats(im, sheets, 20240611u, 24, 200, -4, 138, 0.3, 11, 4);
    return im;
}

Image BlackStill(const std::vector<Image>& sheets)
{
    Image im(200, 150, Black);
    // The area overhangs the image on each side, so PutSmallCat cuts off cats at the edges.
    ScatterCats(im, sheets, 19970707u, -4, 204, -4, 152, 0.3, 11, 4);
    return im;
}

Image Thumbnail(const std::vector<Image>& sheets)
{
    Image im(60, 45, DesktopTeal);
    Paint(im, [](cairo_t* cr) {
        for (int i = 0; i < 3; ++i) DesktopIcon(cr, 2, 2 + 11 * i, 5, i);
        Taskbar(cr, 60, 45, 5);
    });
    // Cells are 14.7 pixels here, so rows start at -1, 9 and 19, giving six cats in all.
    ScatterCats(im, sheets, 42u, 10, 60, -1, 40, 0.21, 10, 2);
    return im;
}

std::vector<IconImage> IconImages()
{
    const Cell face = PaintFace(KindOf(1), 32);
    return {IconImage{face.colour, face.figure}};
}

}  // namespace art
