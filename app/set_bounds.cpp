// SetBounds: the control is resized where it stands, then moved.
#include "app/set_bounds.h"

void SetBounds(rt::Control& control, const std::int32_t& width, const std::int32_t& height,
               const std::int32_t& left, const std::int32_t& top)
{
    control.SetWidth(width);
    control.SetHeight(height);
    control.SetLeft(left);
    control.SetTop(top);
}
