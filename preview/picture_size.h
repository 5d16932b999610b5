// The size of the preview's pictures: the drawing area in twips brought to whole pixels.
#pragma once

#include "app/geometry.h"

// Each quotient is formed in single precision, then rounded to the nearest pixel (halves to
// even), so that a twips-per-pixel figure with a fraction still gives the host's own size.
DrawingArea PictureSizeInPixels(const DrawingArea& twips, float twipsPerPixelX,
                                float twipsPerPixelY);
