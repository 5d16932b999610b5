// Encoders for the stored pictures: palettised and 24-bit BMP, icon, cursor, PNG.
#include "formats.h"

#include <cairo.h>

#include <cstdio>
#include <map>
#include <stdexcept>

namespace art {
namespace {

// Builds each picture as a byte vector in memory and leaves the disk to WriteFile. The Put helpers
// append fields in little-endian order, so an encoder must call them in the order the format lays
// them out: headers, palette, then rows from the bottom up. Palettised pictures pass through a map
// from colour to palette index, and a colour missing from it throws instead of being approximated.
// PNG goes another way: cairo composes the stream and a callback collects it.
void Put16(Bytes& b, unsigned v)
{
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

// Low half first, so 1078 (0x436) comes out as 36 04 00 00.
void Put32(Bytes& b, std::uint32_t v)
{
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// Rounds a row up to whole 32-bit words, as BMP requires. At 8 bits a width of 33 gives 264 bits,
// 9 words, 36 bytes.
int RowBytes(int width, int bits) { return ((width * bits + 31) / 32) * 4; }

void PutFileHeader(Bytes& b, std::uint32_t fileSize, std::uint32_t pixelOffset)
{
    b.push_back('B');
    b.push_back('M');
    Put32(b, fileSize);
    // The two reserved 16-bit fields, written as one zero.
    Put32(b, 0);
    Put32(b, pixelOffset);
}

// BITMAPINFOHEADER; icons and cursors store twice the height (colour then AND mask).
void PutInfoHeader(Bytes& b, int width, int height, int bits, std::uint32_t imageSize,
                   std::uint32_t coloursUsed, int ppm)
{
    Put32(b, 40);
    Put32(b, static_cast<std::uint32_t>(width));
    // A positive height declares the rows bottom-up, which is why the pixel loops run from height
    // - 1 down to 0.
    Put32(b, static_cast<std::uint32_t>(height));
    Put16(b, 1);
    Put16(b, static_cast<unsigned>(bits));
    Put32(b, 0);  // BI_RGB
    Put32(b, imageSize);
    Put32(b, static_cast<std::uint32_t>(ppm));
    Put32(b, static_cast<std::uint32_t>(ppm));
    Put32(b, coloursUsed);
    Put32(b, 0);
}

// Entries are stored blue, green, red, then a reserved zero, the reverse of Rgb's member order.
void PutPalette(Bytes& b, const std::vector<Rgb>& palette)
{
    for (const Rgb& c : palette) {
        b.push_back(c.b);
        b.push_back(c.g);
        b.push_back(c.r);
        b.push_back(0);
    }
}

std::uint32_t Key(Rgb c) { return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; }

// First palette index of each colour, so that the 40 trailing whites never win over 215.
std::map<std::uint32_t, std::uint8_t> IndexOf(const std::vector<Rgb>& palette)
{
    std::map<std::uint32_t, std::uint8_t> index;
    // emplace leaves an existing key alone, so a repeated colour keeps its lowest index. One byte
    // holds the indices of up to 256 entries.
    for (size_t i = 0; i < palette.size(); ++i) index.emplace(Key(palette[i]), static_cast<std::uint8_t>(i));
    return index;
}

std::uint8_t Lookup(const std::map<std::uint32_t, std::uint8_t>& index, Rgb c)
{
    const auto it = index.find(Key(c));
    if (it == index.end()) throw std::runtime_error("colour not in the palette");
    return it->second;
}

void PutIndexedRows(Bytes& b, const Image& image, const std::map<std::uint32_t, std::uint8_t>& index)
{
    // Zero to three filler bytes per row; a width of 33 needs 3.
    const int pad = RowBytes(image.width, 8) - image.width;
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) b.push_back(Lookup(index, image.at(x, y)));
        for (int i = 0; i < pad; ++i) b.push_back(0);
    }
}

}  // namespace

Bytes EncodeBmp8(const Image& image, const std::vector<Rgb>& palette)
{
    // The pixel offset and the colour count below are fixed for 256 entries, so another size would
    // put the pixels in the wrong place.
    if (palette.size() != 256) throw std::runtime_error("an 8-bit BMP needs 256 palette entries");
    const auto imageSize = static_cast<std::uint32_t>(RowBytes(image.width, 8) * image.height);
    const std::uint32_t offset = 14 + 40 + 256 * 4;
    Bytes b;
    PutFileHeader(b, offset + imageSize, offset);
    PutInfoHeader(b, image.width, image.height, 8, imageSize, 256, PixelsPerMetre96Dpi);
    PutPalette(b, palette);
    PutIndexedRows(b, image, IndexOf(palette));
    return b;
}

Bytes EncodeBmp24(const Image& image)
{
    const int row = RowBytes(image.width, 24);
    const auto imageSize = static_cast<std::uint32_t>(row * image.height);
    Bytes b;
    PutFileHeader(b, 54 + imageSize, 54);
    // No colours used, as 24-bit pixels carry their own colour and follow the 54 header bytes
    // directly.
    PutInfoHeader(b, image.width, image.height, 24, imageSize, 0, PixelsPerMetre96Dpi);
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const Rgb c = image.at(x, y);
            b.push_back(c.b);
            b.push_back(c.g);
            b.push_back(c.r);
        }
        for (int i = image.width * 3; i < row; ++i) b.push_back(0);
    }
    return b;
}

// Encodes the bodies first, because the directory in front of them needs their sizes. Each body is
// a BMP without its file header: info header, palette, colour rows, AND mask rows.
Bytes EncodeIcon(const std::vector<IconImage>& images, const std::vector<Rgb>& palette)
{
    const auto index = IndexOf(palette);
    std::vector<Bytes> bodies;
    for (const IconImage& im : images) {
        const int w = im.colour.width;
        const int h = im.colour.height;
        const int andRow = RowBytes(w, 1);
        // Counts both pixel blocks but not the header or palette; 32 x 32 gives 32 * 32 + 4 * 32 =
        // 1152.
        const auto size = static_cast<std::uint32_t>(RowBytes(w, 8) * h + andRow * h);
        Bytes body;
        PutInfoHeader(body, w, 2 * h, 8, size, 256, 0);
        PutPalette(body, palette);
        // Works on a copy, as transparent pixels are blackened. The palette must therefore contain
        // black, or Lookup throws.
        Image colour = im.colour;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (!im.opaque.get(x, y)) colour.at(x, y) = Black;  // XOR 0 where transparent
        PutIndexedRows(body, colour, index);
        for (int y = h - 1; y >= 0; --y) {
            Bytes row(static_cast<size_t>(andRow), 0);
            // A set bit keeps the screen pixel, with the leftmost pixel in the top bit: x = 10
            // sets 0x20 in byte 1.
            for (int x = 0; x < w; ++x)
                if (!im.opaque.get(x, y)) row[static_cast<size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
            body.insert(body.end(), row.begin(), row.end());
        }
        bodies.push_back(std::move(body));
    }
    Bytes b;
    Put16(b, 0);
    Put16(b, 1);  // icon
    Put16(b, static_cast<unsigned>(images.size()));
    // Offsets count from the start of the file, past the 6-byte header and 16 bytes per entry;
    // with two images the first body starts at 38.
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        // The field is one byte, so 256 wraps to 0, which the format reads as 256.
        b.push_back(static_cast<std::uint8_t>(images[i].colour.width));
        b.push_back(static_cast<std::uint8_t>(images[i].colour.height));
        b.push_back(0);  // 256 colours
        b.push_back(0);
        Put16(b, 1);  // planes
        Put16(b, 8);  // bits per pixel
        Put32(b, static_cast<std::uint32_t>(bodies[i].size()));
        Put32(b, offset);
        offset += static_cast<std::uint32_t>(bodies[i].size());
    }
    // Must keep the order of the directory entries, whose offsets were summed in that order.
    for (const Bytes& body : bodies) b.insert(b.end(), body.begin(), body.end());
    return b;
}

Bytes EncodeBlankCursor(int size)
{
    // The 16 standard colours; the picture uses none of them, since every colour bit is 0.
    static const std::vector<Rgb> vga = {
        {0, 0, 0},     {128, 0, 0},   {0, 128, 0},   {128, 128, 0}, {0, 0, 128},   {128, 0, 128},
        {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0}, {255, 255, 0},
        {0, 0, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
    const int xorRow = RowBytes(size, 4);
    const int andRow = RowBytes(size, 1);
    // For size 32 the rows take 16 and 4 bytes, giving 640.
    const auto imageSize = static_cast<std::uint32_t>((xorRow + andRow) * size);
    Bytes body;
    PutInfoHeader(body, size, 2 * size, 4, imageSize, 16, 0);
    PutPalette(body, vga);
    body.insert(body.end(), static_cast<size_t>(xorRow * size), 0x00);
    // All AND bits set over colour index 0, black, leaves every screen pixel unchanged.
    body.insert(body.end(), static_cast<size_t>(andRow * size), 0xFF);

    Bytes b;
    Put16(b, 0);
    Put16(b, 2);  // cursor
    Put16(b, 1);
    b.push_back(static_cast<std::uint8_t>(size));
    b.push_back(static_cast<std::uint8_t>(size));
    b.push_back(16);
    b.push_back(0);
    // A cursor entry holds the hotspot where an icon entry holds planes and bit depth.
    Put16(b, 0);  // hotspot x
    Put16(b, 0);  // hotspot y
    Put32(b, static_cast<std::uint32_t>(body.size()));
    Put32(b, 6 + 16);
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

Bytes EncodePng(const Image& image)
{
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, image.width, image.height);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    // Rows are stepped by cairo's stride, which may exceed width * 4.
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < image.width; ++x) {
            const Rgb c = image.at(x, y);
            row[x] = 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
        }
    }
    // Tells cairo that the pixels were changed outside its own drawing calls.
    cairo_surface_mark_dirty(s);
    Bytes out;
    const cairo_status_t status = cairo_surface_write_to_png_stream(
        s,
        [](void* closure, const unsigned char* d, unsigned int n) {
            auto* o = static_cast<Bytes*>(closure);
            o->insert(o->end(), d, d + n);
            return CAIRO_STATUS_SUCCESS;
        },
        &out);
    // Released before the status check, so a failed encoding frees the surface too.
    cairo_surface_destroy(s);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("PNG encoding failed");
    return out;
}

void WriteFile(const std::string& path, const Bytes& bytes)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + path);
    const size_t n = std::fwrite(bytes.data(), 1, bytes.size(), f);
    // fclose flushes buffered data, so a full disk may show up here first. It runs even after a
    // short fwrite, so the handle is closed before the throw.
    const bool closed = std::fclose(f) == 0;
    if (n != bytes.size() || !closed) throw std::runtime_error("cannot write " + path);
}

}  // namespace art
