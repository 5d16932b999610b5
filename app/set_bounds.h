// Placing and sizing any control in one call.
#pragma once

#include <cstdint>

#include "runtime/control.h"

// Width, height, left and top, in that order, in the units of the control's container.
void SetBounds(rt::Control& control, const std::int32_t& width, const std::int32_t& height,
               const std::int32_t& left, const std::int32_t& top);
