// Synthetic sprite sheets and grounds for drawing tests, and a model of a masked cell's drawing
// to compare real surfaces with.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/surface.h"

namespace synthetic {

constexpr int Cell = 70;
constexpr DWORD White = 0xFFFFFF;

// Every column holds a lopsided figure with holes; its first 20 columns are white fur. Column
// 7 is a solid square that fills its whole cell.
inline bool InFigure(int column, int x, int y)
{
    if (column == 7) {
        return true;
    }
    return x >= 4 + column && x < 50 && y >= 10 && y < 60 && (x + y) % 9 != 0;
}

inline DWORD FurColour(int kind, int column, int x, int y)
{
    if (x < 20) {
        return White;
    }
    return static_cast<DWORD>((kind * 23 + column * 31) % 200) << 16 | static_cast<DWORD>(x * 3) << 8 |
           static_cast<DWORD>(y * 3);
}

// A 32-bit bitmap, top row first, filled pixel by pixel (0x00RRGGBB).
inline HBITMAP Bitmap(int width, int height, const std::function<DWORD(int, int)>& pixel)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    auto* p = static_cast<DWORD*>(bits);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            p[y * width + x] = pixel(x, y);
        }
    }
    return bitmap;
}

inline HBITMAP Sheet(int kind)
{
    return Bitmap(8 * Cell, 2 * Cell, [kind](int x, int y) -> DWORD {
        const int column = x / Cell;
        const int cx = x % Cell;
        const int cy = y % Cell;
        const bool figure = InFigure(column, cx, cy);
        if (y >= Cell) {
            return figure ? 0 : White;
        }
        return figure ? FurColour(kind, column, cx, cy) : White;
    });
}

// A ground in which neighbouring pixels differ, with neither pure black nor pure white.
inline DWORD GroundColour(int x, int y)
{
    return static_cast<DWORD>(((x * 7 + y * 3) % 250) + 1) << 16 |
           static_cast<DWORD>(((x * 5 + y * 11) % 250) + 2) << 8 | static_cast<DWORD>((x + y) % 250 + 3);
}

// Pixels as a surface should hold them.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<DWORD> pixels;

    Picture(int w, int h, const std::function<DWORD(int, int)>& pixel) : width(w), height(h), pixels(w * h)
    {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                pixels[y * w + x] = pixel(x, y);
            }
        }
    }

    static Picture Of(const rt::Surface& surface)
    {
        GdiFlush();
        return Picture(surface.Width(), surface.Height(), [&](int x, int y) {
            return surface.Bits()[y * surface.Width() + x] & 0xFFFFFF;
        });
    }

    DWORD At(int x, int y) const { return pixels[y * width + x]; }

    // The cell drawn as the saver draws it: stored, its left edge at x; mirrored, its tail
    // column at x and the rest of it to the left.
    void DrawCell(int kind, int column, int x, int y, bool mirrored)
    {
        for (int j = 0; j < Cell; ++j) {
            for (int row = 0; row < Cell; ++row) {
                const int px = mirrored ? x - j : x + j;
                const int py = y + row;
                if (px < 0 || py < 0 || px >= width || py >= height || !InFigure(column, j, row)) {
                    continue;
                }
                pixels[py * width + px] = FurColour(kind, column, j, row);
            }
        }
    }

    bool operator==(const Picture& other) const = default;
};

// The first pixel where two pictures differ, for a readable failure.
inline std::string FirstDifference(const Picture& a, const Picture& b)
{
    if (a.width != b.width || a.height != b.height) {
        return "sizes " + std::to_string(a.width) + "x" + std::to_string(a.height) + " and " +
               std::to_string(b.width) + "x" + std::to_string(b.height);
    }
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            if (a.At(x, y) != b.At(x, y)) {
                char text[96];
                wsprintfA(text, "at %d,%d: %06lx, expected %06lx", x, y, a.At(x, y), b.At(x, y));
                return text;
            }
        }
    }
    return "none";
}

}  // namespace synthetic
