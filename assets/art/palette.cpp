// The palette that the ten web-safe sheets share.
#include "palette.h"

namespace art {

const std::vector<Rgb>& SharedPalette()
{
    static const std::vector<Rgb> palette = [] {
        std::vector<Rgb> p;
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 6; ++g)
                for (int b = 0; b < 6; ++b) p.push_back(Cube(r, g, b));
        p.resize(256, White);
        return p;
    }();
    return palette;
}

bool OnCube(Rgb c) { return c.r % 51 == 0 && c.g % 51 == 0 && c.b % 51 == 0; }

}  // namespace art
