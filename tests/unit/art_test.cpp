// The committed pictures: every rule of their formats, read back from the files, and regeneration.
#include <cairo.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "generate.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// These tests load the committed pictures as raw bytes, decode the header fields themselves and
// check sizes, palettes, masks and poses pixel by pixel. Load feeds the byte readers, which
// ReadBmp and ReadIconFile use to fill plain structs, and the cat sheet tests then cut single
// cells out of those pixels with FigureOf. The cat sheet tests run once per kind, each on a
// freshly read sheet. The last tests tie the pictures to the generator: its file list must agree
// with the resource script, and a fresh run must reproduce the committed files.
const fs::path Assets = TAVORIN_ASSETS_DIR;
const fs::path Docs = TAVORIN_DOCS_DIR;

constexpr int Cell = 70;

Bytes Load(const fs::path& p)
{
    // Binary mode keeps line-end translation from changing the bytes. A file that cannot be opened
    // yields an empty vector, not an error, so callers check the size.
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Little-endian. The checked at() throws on a truncated file, which fails the test instead of
// reading past the buffer.
std::uint32_t U16(const Bytes& b, size_t at) { return b.at(at) | (b.at(at + 1) << 8); }
// U16 returns an unsigned value, so shifting the high half by 16 cannot overflow a signed int.
std::uint32_t U32(const Bytes& b, size_t at) { return U16(b, at) | (U16(b, at + 2) << 16); }
std::int32_t S32(const Bytes& b, size_t at) { return static_cast<std::int32_t>(U32(b, at)); }

struct Rgb {
    int r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
    friend auto operator<=>(const Rgb&, const Rgb&) = default;
};
constexpr Rgb White{255, 255, 255};
constexpr Rgb Black{0, 0, 0};

// A BITMAPINFOHEADER picture of 8 or 24 bits, read into RGB, top row first.
struct Bmp {
    size_t fileSize = 0;
    // Compression starts at -1 because 0 is the valid value for uncompressed; a rejected file
    // therefore cannot pass that check.
    int width = 0, height = 0, bits = 0, compression = -1, ppmX = 0, ppmY = 0;
    std::vector<Rgb> palette;
    std::vector<Rgb> px;
    // Only the combined index is checked: an x at or beyond the width lands in the next row
    // without an error, so callers must keep x in range.
    Rgb at(int x, int y) const { return px.at(static_cast<size_t>(y * width + x)); }
};

Bmp ReadBmp(const fs::path& p)
{
    const Bytes b = Load(p);
    Bmp bmp;
    bmp.fileSize = b.size();
    // 54 is the 14-byte file header plus the 40-byte info header. A file that fails here returns
    // with only fileSize set, so its width of 0 fails the size checks.
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M' || U32(b, 14) != 40) return bmp;
    const size_t offset = U32(b, 10);
    bmp.width = S32(b, 18);
    const int h = S32(b, 22);
    bmp.height = std::abs(h);
    bmp.bits = static_cast<int>(U16(b, 28));
    bmp.compression = static_cast<int>(U32(b, 30));
    bmp.ppmX = S32(b, 38);
    bmp.ppmY = S32(b, 42);
    if (bmp.bits == 8) {
        // A colour count of 0 in the header stands for the full 256 entries. The entries start at
        // byte 54, four bytes each in the order blue, green, red, reserved, hence the reversed
        // offsets.
        const size_t used = U32(b, 46) ? U32(b, 46) : 256;
        for (size_t i = 0; i < used; ++i) bmp.palette.push_back({b.at(54 + 4 * i + 2), b.at(54 + 4 * i + 1), b.at(54 + 4 * i)});
    }
    // Rows are padded to a multiple of four bytes. For 560 pixels of 8 bits: (4480 + 31) / 32 * 4
    // = 560; for 60 pixels of 24 bits: (1440 + 31) / 32 * 4 = 180.
    const size_t stride = static_cast<size_t>((bmp.width * bmp.bits + 31) / 32 * 4);
    for (int y = 0; y < bmp.height; ++y) {
        // A positive height means the bottom row is stored first, so row y is fetched from the
        // other end; a negative height means the rows are already top first.
        const size_t row = offset + stride * static_cast<size_t>(h > 0 ? bmp.height - 1 - y : y);
        for (int x = 0; x < bmp.width; ++x) {
            if (bmp.bits == 8) bmp.px.push_back(bmp.palette.at(b.at(row + static_cast<size_t>(x))));
            else bmp.px.push_back({b.at(row + 3 * x + 2), b.at(row + 3 * x + 1), b.at(row + 3 * x)});
        }
    }
    return bmp;
}

// Two digits throughout: 3 gives cat03.bmp and 10 gives cat10.bmp.
std::string SheetName(int kind) { return (kind < 10 ? "cat0" : "cat") + std::to_string(kind) + ".bmp"; }

std::vector<Rgb> WebPalette()
{
    std::vector<Rgb> p;
    // Blue runs fastest, so a colour sits at index 36r + 6g + b. The order matters because the
    // palettes are compared entry by entry.
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b) p.push_back({51 * r, 51 * g, 51 * b});
    // The cube fills 216 entries; the remaining 40 are white.
    p.resize(256, White);
    return p;
}

// The figure of one cell, read from the mask row.
struct Figure {
    std::vector<bool> on = std::vector<bool>(Cell * Cell);
    // Anything outside the cell counts as ground, so a figure pixel on the cell's border is
    // treated as rim without a special case.
    bool get(int x, int y) const { return x >= 0 && y >= 0 && x < Cell && y < Cell && on[static_cast<size_t>(y * Cell + x)]; }
};

Figure FigureOf(const Bmp& sheet, int column)
{
    Figure f;
    // The masks are the lower row of cells, hence Cell + y; black marks the figure.
    for (int y = 0; y < Cell; ++y)
        for (int x = 0; x < Cell; ++x) f.on[static_cast<size_t>(y * Cell + x)] = sheet.at(column * Cell + x, Cell + y) == Black;
    return f;
}

class Sheet : public testing::TestWithParam<int> {
protected:
    // GoogleTest builds a new fixture for every test, so the file is read again each time and no
    // test sees another's state.
    Bmp sheet = ReadBmp(Assets / SheetName(GetParam()));
};

TEST_P(Sheet, IsAnUncompressed8BitPictureOfEightByTwoCells)
{
    EXPECT_EQ(sheet.width, 560);
    EXPECT_EQ(sheet.height, 140);
    EXPECT_EQ(sheet.bits, 8);
    EXPECT_EQ(sheet.compression, 0);
    EXPECT_EQ(sheet.palette.size(), 256u);
}

TEST_P(Sheet, UsesTheSharedWebPaletteOrOneWithPureBlackAndWhite)
{
    // Kinds 0 to 9 share one palette. Kind 10 has its own, of which only pure black and pure white
    // are required, since the masks need both.
    if (GetParam() < 10) {
        EXPECT_EQ(sheet.palette, WebPalette());
        // The set covers the whole sheet, so the black and white of the masks count towards the 8
        // to 13 colours.
        const std::set<Rgb> used(sheet.px.begin(), sheet.px.end());
        EXPECT_GE(used.size(), 8u);
        EXPECT_LE(used.size(), 13u);
    } else {
        EXPECT_NE(std::find(sheet.palette.begin(), sheet.palette.end(), Black), sheet.palette.end());
        EXPECT_NE(std::find(sheet.palette.begin(), sheet.palette.end(), White), sheet.palette.end());
    }
}

TEST_P(Sheet, MasksAreTwoValuedAndOutlineTheColourFramesExactly)
{
    for (int c = 0; c < 8; ++c) {
        const Figure f = FigureOf(sheet, c);
        int figurePixels = 0;
        for (int y = 0; y < Cell; ++y)
            for (int x = 0; x < Cell; ++x) {
                const Rgb m = sheet.at(c * Cell + x, Cell + y);
                const Rgb colour = sheet.at(c * Cell + x, y);
                ASSERT_TRUE(m == Black || m == White) << "column " << c << " at " << x << "," << y;
                if (!f.get(x, y)) {
                    // An ASSERT leaves the test at the first bad pixel, which keeps one broken
                    // sheet from printing thousands of failures.
                    ASSERT_EQ(colour, White) << "ground not white in column " << c << " at " << x << "," << y;
                    continue;
                }
                ++figurePixels;
                // The figure's rim is drawn in a colour, so the colour frame ends where the mask does.
                const bool rim = !f.get(x - 1, y) || !f.get(x + 1, y) || !f.get(x, y - 1) || !f.get(x, y + 1);
                // White is allowed inside the figure, but on the rim it would blend into the white
                // ground and the mask could no longer be told from the colour frame.
                if (rim) {
                    ASSERT_NE(colour, White) << "rim without colour in column " << c << " at " << x << "," << y;
                }
            }
        // An empty mask over a white frame would satisfy every check in the loops; this count
        // rules it out.
        EXPECT_GT(figurePixels, 600) << "column " << c;
    }
}

TEST_P(Sheet, FiguresKeepToTheirBoundsWithTheTailEndAtTheLeft)
{
    for (int c = 0; c < 8; ++c) {
        const Figure f = FigureOf(sheet, c);
        // The extremes start inverted, so a cell without a figure keeps minX at 70 and fails the
        // first bound below.
        int minX = Cell, maxX = -1, minY = Cell, maxY = -1;
        for (int y = 0; y < Cell; ++y)
            for (int x = 0; x < Cell; ++x)
                if (f.get(x, y)) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
        EXPECT_LE(minX, 3) << "column " << c;
        EXPECT_LE(maxX, 57) << "column " << c;
        EXPECT_GE(minY, 1) << "column " << c;
        EXPECT_LE(maxY, 68) << "column " << c;
    }
}

TEST_P(Sheet, TheBlinkDiffersFromTheSeatedPoseOnlyAtTheEyes)
{
    int minX = Cell, maxX = -1, minY = Cell, maxY = -1;
    // Both rows of cells are compared, colour and mask, so y runs to 140; a difference at y of 70
    // or more lies in the mask.
    for (int y = 0; y < 2 * Cell; ++y)
        for (int x = 0; x < Cell; ++x)
            if (sheet.at(x, y) != sheet.at(5 * Cell + x, y)) {
                ASSERT_LT(y, Cell) << "the masks of columns 0 and 5 differ at " << x << "," << y - Cell;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    // maxX is still -1 if no pixel differed, that is, if the two frames were identical.
    ASSERT_GE(maxX, 0) << "the eyes do not close";
    EXPECT_LE(maxX - minX + 1, 16);
    EXPECT_LE(maxY - minY + 1, 6);
}

TEST_P(Sheet, TheWalkMovesTheLegsAndRaisesTheTail)
{
    // The tail's top: the highest figure pixel in the cell's left-most columns.
    auto tailTop = [&](int c) {
        const Figure f = FigureOf(sheet, c);
        // Rows are scanned from the top, so the first hit is the highest pixel. A smaller result
        // means a higher tail, and an empty strip gives 70.
        for (int y = 0; y < Cell; ++y)
            for (int x = 0; x < 8; ++x)
                if (f.get(x, y)) return y;
        return Cell;
    };
    auto feet = [&](int c) {
        const Figure f = FigureOf(sheet, c);
        std::vector<bool> rows;
        // The feet are the bottom 12 rows, 58 to 69, flattened into one list so that two columns
        // compare with a single operator.
        for (int y = 58; y < Cell; ++y)
            for (int x = 0; x < Cell; ++x) rows.push_back(f.get(x, y));
        return rows;
    };
    // Compares columns 1 with 2, 2 with 3 and 3 with 4: the tail must rise strictly at each step
    // and the feet must change.
    for (int c = 1; c < 4; ++c) {
        EXPECT_LT(tailTop(c + 1), tailTop(c)) << "columns " << c << " and " << c + 1;
        EXPECT_NE(feet(c + 1), feet(c)) << "columns " << c << " and " << c + 1;
    }
}

// The end of Range is exclusive, so the kinds run from 0 to 10.
INSTANTIATE_TEST_SUITE_P(EveryKind, Sheet, testing::Range(0, 11));

TEST(Stills, AreUncompressed24BitPicturesAt96Dpi)
{
    struct Case {
        const char* file;
        int width, height;
        size_t bytes;
    };
    // 90054 is 54 header bytes plus 150 rows of 600 bytes. A byte count of 0 skips the size and
    // resolution checks for that file.
    for (const Case& c : {Case{"prev_desktop.bmp", 200, 150, 90054}, Case{"prev_black.bmp", 200, 150, 90054},
                          Case{"thumb.bmp", 60, 45, 0}}) {
        const Bmp b = ReadBmp(Assets / c.file);
        EXPECT_EQ(b.width, c.width) << c.file;
        EXPECT_EQ(b.height, c.height) << c.file;
        EXPECT_EQ(b.bits, 24) << c.file;
        EXPECT_EQ(b.compression, 0) << c.file;
        if (c.bytes) {
            EXPECT_EQ(b.fileSize, c.bytes) << c.file;
            // 3780 pixels per metre times 0.0254 is 96.01 per inch.
            EXPECT_EQ(b.ppmX, 3780) << c.file;
            EXPECT_EQ(b.ppmY, 3780) << c.file;
        }
    }
}

TEST(Stills, TheBlackOneIsBlackAroundItsCatsAndTheDesktopHasATaskbar)
{
    const Bmp black = ReadBmp(Assets / "prev_black.bmp");
    const auto blackPixels = std::count(black.px.begin(), black.px.end(), Black);
    // Between a third of the 30000 pixels and all of them: mostly ground, yet with something drawn
    // on it.
    EXPECT_GT(blackPixels, 200 * 150 / 3);
    EXPECT_LT(blackPixels, 200 * 150);
    const Bmp desk = ReadBmp(Assets / "prev_desktop.bmp");
    EXPECT_EQ(desk.at(100, 146), (Rgb{192, 192, 192}));  // the taskbar, between button and tray
    EXPECT_EQ(desk.at(199, 60).g, 128);                   // the teal ground at the right edge
}

// ICONDIR and the first image's header of an icon (type 1) or cursor (type 2).
struct IconFile {
    // The hot spot starts at -1 because 0 is a valid position. It means something only for
    // cursors; in an icon the same two words hold planes and bit depth.
    int type = 0, count = 0, width = 0, height = 0, hotX = -1, hotY = -1, bits = 0, headerHeight = 0;
    Bytes image;
    size_t imageAt = 0;
};

IconFile ReadIconFile(const fs::path& p)
{
    IconFile f;
    f.image = Load(p);
    const Bytes& b = f.image;
    // The 6-byte directory, one 16-byte entry and a 40-byte picture header are the least a usable
    // file can hold; anything shorter returns with type 0.
    if (b.size() < 22 + 40) return f;
    f.type = static_cast<int>(U16(b, 2));
    f.count = static_cast<int>(U16(b, 4));
    // The size fields are single bytes, in which 0 stands for 256.
    f.width = b[6] ? b[6] : 256;
    f.height = b[7] ? b[7] : 256;
    f.hotX = static_cast<int>(U16(b, 10));
    f.hotY = static_cast<int>(U16(b, 12));
    f.imageAt = U32(b, 18);
    // This height counts the colour rows and the mask rows together, so a 32-pixel picture reports
    // 64.
    f.headerHeight = S32(b, f.imageAt + 8);
    f.bits = static_cast<int>(U16(b, f.imageAt + 14));
    return f;
}

TEST(Cursor, IsThirtyTwoSquareWithEveryPixelTransparent)
{
    const IconFile f = ReadIconFile(Assets / "blank.cur");
    ASSERT_EQ(f.type, 2);
    ASSERT_EQ(f.count, 1);
    EXPECT_EQ(f.width, 32);
    EXPECT_EQ(f.height, 32);
    EXPECT_EQ(f.hotX, 0);
    EXPECT_EQ(f.hotY, 0);
    EXPECT_EQ(f.headerHeight, 64);
    ASSERT_EQ(f.bits, 4);
    const Bytes& b = f.image;
    // After the 40-byte header come 16 palette entries of 4 bytes, then 32 rows of 16 bytes at 4
    // bits per pixel, then a one-bit mask of 4 bytes per row.
    const size_t pixels = f.imageAt + 40 + 16 * 4;
    const size_t andMask = pixels + 32 * 16;
    // This must hold before the ranges below are formed, since iterator arithmetic is not
    // bounds-checked.
    ASSERT_EQ(b.size(), andMask + 32 * 4);
    EXPECT_TRUE(std::all_of(b.begin() + static_cast<long>(pixels), b.begin() + static_cast<long>(andMask), [](auto v) { return v == 0; }));
    // A set mask bit keeps the screen pixel underneath, so all bytes must be 0xFF.
    EXPECT_TRUE(std::all_of(b.begin() + static_cast<long>(andMask), b.end(), [](auto v) { return v == 0xFF; }));
}

TEST(Icon, IsAThirtyTwoSquarePictureWithATransparentSurround)
{
    const IconFile f = ReadIconFile(Assets / "tavorin.ico");
    ASSERT_EQ(f.type, 1);
    ASSERT_GE(f.count, 1);
    EXPECT_EQ(f.width, 32);
    EXPECT_EQ(f.height, 32);
    EXPECT_EQ(f.headerHeight, 64);
    ASSERT_EQ(f.bits, 8);
    // At 8 bits the palette has 256 entries and each pixel takes one byte, with 32 bytes to a row
    // and so no padding.
    const size_t andMask = f.imageAt + 40 + 256 * 4 + 32 * 32;
    ASSERT_GE(f.image.size(), andMask + 32 * 4);
    int transparent = 0;
    // Each set mask bit is one transparent pixel, so the bit counts add up to a pixel count,
    // wanted between 128 and 512 of 1024.
    for (size_t i = andMask; i < andMask + 32 * 4; ++i) transparent += std::popcount(f.image[i]);
    EXPECT_GT(transparent, 32 * 4);            // the corners at least
    EXPECT_LT(transparent, 32 * 32 - 32 * 16);  // a face that fills half of it
}

TEST(ResourceScript, EmbedsEveryGeneratedPicture)
{
    std::ifstream in(Assets / "pictures.rc");
    const std::string rc((std::istreambuf_iterator<char>(in)), {});
    std::set<std::string> named;
    const std::regex quoted("\"([^\"]+)\"");
    // Group 1 is the text without its quotes. The two loops below check both directions: generated
    // files missing from the script, and names in the script without a file.
    for (auto it = std::sregex_iterator(rc.begin(), rc.end(), quoted); it != std::sregex_iterator(); ++it) named.insert((*it)[1]);
    for (const std::string& f : art::GeneratedFiles()) EXPECT_TRUE(named.count(f)) << f;
    for (const std::string& f : named) EXPECT_TRUE(fs::exists(Assets / f)) << f;
}

// The pixels of a PNG, so that the check does not hang on the compressor's exact bytes.
std::vector<std::uint32_t> PngPixels(const fs::path& p, int& w, int& h)
{
    cairo_surface_t* s = cairo_image_surface_create_from_png(p.c_str());
    std::vector<std::uint32_t> px;
    w = h = 0;
    // A failed read gives a surface with an error status, not a null pointer; the result is then 0
    // by 0 with no pixels, and the surface is still destroyed below.
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        w = cairo_image_surface_get_width(s);
        h = cairo_image_surface_get_height(s);
        const int stride = cairo_image_surface_get_stride(s);
        const unsigned char* d = cairo_image_surface_get_data(s);
        // Rows are stepped by the stride, which may exceed the width in bytes. The mask drops the
        // top byte, so only the colour is compared.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) px.push_back(reinterpret_cast<const std::uint32_t*>(d + y * stride)[x] & 0xFFFFFF);
    }
    cairo_surface_destroy(s);
    return px;
}

TEST(Regeneration, GivesTheCommittedFilesByteForByte)
{
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path out = fs::temp_directory_path() / ("tavorin_art_test_" + std::to_string(::getpid()));
    fs::create_directories(out);
    art::GenerateAll(out.string());
    for (const std::string& f : art::GeneratedFiles()) EXPECT_TRUE(Load(out / f) == Load(Assets / f)) << f << " differs from its source";
    int w1, h1, w2, h2;
    const auto fresh = PngPixels(out / art::ContactSheetFile, w1, h1);
    const auto committed = PngPixels(Docs / "contact-sheet.png", w2, h2);
    // Without this, two failed reads would compare equal as empty pictures.
    EXPECT_GT(w1, 0);
    EXPECT_EQ(w1, w2);
    EXPECT_EQ(h1, h2);
    EXPECT_TRUE(fresh == committed) << "docs/contact-sheet.png differs from its source";
    // Reached even after mismatches, because the checks above are EXPECTs, which do not leave the
    // test.
    fs::remove_all(out);
}

}  // namespace
