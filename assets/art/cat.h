// Cats as data: the looks of the eleven kinds, the eight poses, and the cell painter.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "image.h"

namespace art {

inline constexpr int CellSize = 70;
inline constexpr int Columns = 8;
inline constexpr int KindCount = 11;
// Where a figure may stand inside its cell.
inline constexpr int FigureMaxX = 57;
inline constexpr int FigureMinY = 1;
inline constexpr int FigureMaxY = 68;
inline constexpr int TailEndMaxX = 3;

enum class Stripes { None, Tabby, Tiger };

// A blot of colour in the unit frame of a body part (the part's ellipse maps to the unit circle).
enum class Part { Torso, Haunch, Head, Tail };
struct Patch {
    Part part;
    double u, v;    // centre; along the tail, u is 0 at the base and 1 at the tip
    double ru, rv;  // radii
    Rgb colour;
};

struct Kind {
    Rgb outline;
    Rgb coat;
    Rgb shade;                   // the far legs
    std::optional<Rgb> belly;    // chest and underside
    std::optional<Rgb> bib;      // chest only
    std::optional<Rgb> muzzle;   // around the nose and chin
    std::optional<Rgb> paws;     // white socks, or the points' dark feet
    std::optional<Rgb> points;   // colour-point ears, face mask and tail
    std::optional<Rgb> tailTip;
    std::optional<Rgb> sheen;    // a lighter gloss along the back and crown
    Stripes stripes = Stripes::None;
    Rgb stripe{};
    std::vector<Patch> patches;
    Rgb innerEar;
    Rgb nearIris;
    Rgb farIris;
    Rgb nose;
    Rgb eyeRim;                  // also the mouth and the closed lids
    double fluff = 0;            // tuft depth in pixels of long-haired coats
};

const Kind& KindOf(int kind);

// One colour frame: the figure's pixels and the figure itself.
struct Cell {
    Image colour{CellSize, CellSize};
    Mask figure{CellSize, CellSize};
};

Cell PaintCell(const Kind& kind, int column);

// A cat's face filling a square of `size` pixels, for the window icon.
Cell PaintFace(const Kind& kind, int size);

}  // namespace art
