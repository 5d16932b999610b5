// What every control shares: its bounds, in the units of its container.
#pragma once

#include <cstdint>

namespace rt {

class Control {
public:
    virtual ~Control() = default;
    virtual void SetWidth(std::int32_t width) = 0;
    virtual void SetHeight(std::int32_t height) = 0;
    virtual void SetLeft(std::int32_t left) = 0;
    virtual void SetTop(std::int32_t top) = 0;
};

}  // namespace rt
