// Pictures made from the sheets: the contact sheet, the preview stills, the thumbnail, the icon.
#pragma once

#include <vector>

#include "formats.h"
#include "image.h"

namespace art {

// Every kind's eight cells at 1x and 3x, on a light and a dark ground, as stored and mirrored.
Image ContactSheet(const std::vector<Image>& sheets);
// The preview stills: cats over a small desktop, and over black; 200 x 150.
Image DesktopStill(const std::vector<Image>& sheets);
Image BlackStill(const std::vector<Image>& sheets);
// The dialog's 60 x 45 miniature desktop.
Image Thumbnail(const std::vector<Image>& sheets);
// The window icon: a cat face, 32 x 32, on the shared palette.
std::vector<IconImage> IconImages();

}  // namespace art
