// A horizontal scroll bar whose Change comes once its value settles, and only when it changes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "runtime/child_control.h"

namespace rt {

struct ScrollRange {
    std::int32_t min = 0;
    std::int32_t max = 32767;
    std::int32_t smallChange = 1;  // an arrow or an arrow key
    std::int32_t largeChange = 1;  // a click in the trough, Page Up or Page Down
};

class ScrollBar : public ChildControl {
public:
    void Create(const Container& container, const ScrollRange& range, std::int32_t value,
                const Bounds& bounds);
    std::int32_t Value() const { return value_; }
    // Held to the range; raises Change at once when the value differs from the one held.
    void SetValue(std::int32_t value);
    bool Reflect(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    std::function<void()> Change;

private:
    ScrollRange range_;
    std::int32_t value_ = 0;
    std::optional<std::int32_t> dragged_;  // where the thumb is while the user drags it
};

}  // namespace rt
