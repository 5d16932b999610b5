// The preview pictures' size in pixels.
#include "preview/picture_size.h"

#include "runtime/rounding.h"

namespace {

// Scales each side by its own axis's ratio: 3000 twips at 15 per pixel give 200, and a quotient
// with no rounded value gives 0.
std::int32_t ToPixels(std::int32_t twips, float twipsPerPixel)
{
    const float pixels = static_cast<float>(twips) / twipsPerPixel;
    return rt::RoundToInt32(pixels).value_or(0);
}

}  // namespace

DrawingArea PictureSizeInPixels(const DrawingArea& twips, float twipsPerPixelX,
                                float twipsPerPixelY)
{
    return {ToPixels(twips.Width, twipsPerPixelX), ToPixels(twips.Height, twipsPerPixelY)};
}
