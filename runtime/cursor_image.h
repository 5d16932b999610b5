// An invisible image that holds a cursor picture, to become a form's mouse icon.
#pragma once

#include <windows.h>

namespace rt {

class CursorImage {
public:
    // A CURSOR resource of the program; a missing one leaves the image empty.
    void LoadCursorResource(int id)
    {
        picture_ = static_cast<HCURSOR>(
            LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_CURSOR, 0, 0, LR_SHARED));
    }
    HCURSOR Picture() const { return picture_; }

private:
    HCURSOR picture_ = nullptr;
};

}  // namespace rt
