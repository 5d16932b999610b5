// Conversion of a fractional value to a 32-bit integer: nearest, halves to even.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

namespace rt {

// Empty when the rounded value lies outside the 32-bit signed range.
inline std::optional<std::int32_t> RoundToInt32(double value)
{
    const double rounded = std::nearbyint(value);  // the default mode rounds halves to even
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(rounded);
}

}  // namespace rt
