// A bitmap that the run time owns and that several controls can show at once.
#pragma once

#include <windows.h>

#include <memory>

namespace rt {

class OwnedBitmap {
public:
    explicit OwnedBitmap(HBITMAP bitmap);  // takes ownership; null for none
    ~OwnedBitmap();
    OwnedBitmap(const OwnedBitmap&) = delete;
    OwnedBitmap& operator=(const OwnedBitmap&) = delete;

    // A BITMAP resource of the program; holds no bitmap when the resource is missing.
    static std::shared_ptr<const OwnedBitmap> FromResource(int id);

    HBITMAP Handle() const { return bitmap_; }
    SIZE Size() const;

private:
    HBITMAP bitmap_;
};

}  // namespace rt
