// Encoders for the stored pictures: palettised and 24-bit BMP, icon, cursor, PNG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "image.h"

namespace art {

using Bytes = std::vector<std::uint8_t>;

inline constexpr int PixelsPerMetre96Dpi = 3780;

// Uncompressed 8-bit bottom-up BMP with a 256-entry palette; every pixel must be a palette entry.
Bytes EncodeBmp8(const Image& image, const std::vector<Rgb>& palette);
// Uncompressed 24-bit bottom-up BMP.
Bytes EncodeBmp24(const Image& image);
// One or more 8-bit icon images sharing a palette; pixels outside `opaque` are transparent.
struct IconImage {
    Image colour;
    Mask opaque;
};
Bytes EncodeIcon(const std::vector<IconImage>& images, const std::vector<Rgb>& palette);
// A size x size, 16-colour cursor in which no pixel shows, hotspot at 0,0.
Bytes EncodeBlankCursor(int size);
// PNG through cairo: no text chunks or time stamps, so the bytes depend on the pixels only.
Bytes EncodePng(const Image& image);

void WriteFile(const std::string& path, const Bytes& bytes);

}  // namespace art
