// Owned bitmaps: loaded from the program's resources, released with the last control showing them.
#include "runtime/owned_bitmap.h"

#include "runtime/surface.h"

namespace rt {

// Pairs a GDI bitmap handle with the live-object count: the constructor adds one for a non-null
// handle, and the destructor deletes the bitmap and takes that one back.
OwnedBitmap::OwnedBitmap(HBITMAP bitmap) : bitmap_(bitmap)
{
    if (bitmap_) {
        CountGdiObject(1);
    }
}

OwnedBitmap::~OwnedBitmap()
{
    if (bitmap_) {
        DeleteObject(bitmap_);
        CountGdiObject(-1);
    }
}

std::shared_ptr<const OwnedBitmap> OwnedBitmap::FromResource(int id)
{
    // LR_CREATEDIBSECTION keeps the resource's own colours instead of mapping them to the
    // display's.
    auto bitmap = static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id),
                                                  IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    return std::make_shared<const OwnedBitmap>(bitmap);
}

SIZE OwnedBitmap::Size() const
{
    BITMAP info{};
    if (!bitmap_ || !GetObjectW(bitmap_, sizeof info, &info)) {
        return {0, 0};
    }
    return {info.bmWidth, info.bmHeight};
}

}  // namespace rt
