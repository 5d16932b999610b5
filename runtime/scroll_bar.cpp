// Scroll bars over the SCROLLBAR control: WM_HSCROLL codes become values; a drag settles on release.
#include "runtime/scroll_bar.h"

#include <algorithm>

namespace rt {

// Scroll codes are turned into a target value and go through SetValue, which clamps it, moves the
// thumb and raises Change when the value differs. Thumb tracking is the exception: it moves the
// thumb and remembers its place in dragged_, until SB_THUMBPOSITION or SB_ENDSCROLL settles it.
// Create sets the starting value without raising Change.
void ScrollBar::Create(const Container& container, const ScrollRange& range, std::int32_t value,
                       const Bounds& bounds)
{
    ChildControl::Create(container, L"SCROLLBAR", L"", SBS_HORZ | WS_TABSTOP, 0, bounds);
    range_ = range;
    value_ = std::clamp(value, range_.min, range_.max);
    dragged_.reset();
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_POS | SIF_PAGE;
    info.nMin = range_.min;
    info.nMax = range_.max;
    info.nPos = value_;
    SetScrollInfo(hWnd(), SB_CTL, &info, TRUE);
}

void ScrollBar::SetValue(std::int32_t value)
{
    // Forgetting the drag here leaves nothing to settle for an SB_ENDSCROLL that follows
    // SB_THUMBPOSITION.
    dragged_.reset();
    const std::int32_t settled = std::clamp(value, range_.min, range_.max);
    // The thumb is set even when the value is unchanged, since a drag may have left it elsewhere.
    SetScrollPos(hWnd(), SB_CTL, settled, TRUE);
    if (settled == value_) {
        return;
    }
    value_ = settled;
    if (Change) {
        Change();
    }
}

bool ScrollBar::Reflect(UINT msg, WPARAM wParam, LPARAM, LRESULT& result)
{
    if (msg != WM_HSCROLL) {
        return false;
    }
    result = 0;
    // The high word is read as signed, so 0xFFFF gives -1 and positions run from -32768 to 32767.
    const auto thumb = static_cast<std::int32_t>(static_cast<std::int16_t>(HIWORD(wParam)));
    switch (LOWORD(wParam)) {
    case SB_LINELEFT:
        SetValue(value_ - range_.smallChange);
        break;
    case SB_LINERIGHT:
        SetValue(value_ + range_.smallChange);
        break;
    case SB_PAGELEFT:
        SetValue(value_ - range_.largeChange);
        break;
    case SB_PAGERIGHT:
        SetValue(value_ + range_.largeChange);
        break;
    case SB_LEFT:
        SetValue(range_.min);
        break;
    case SB_RIGHT:
        SetValue(range_.max);
        break;
    case SB_THUMBTRACK:
        // The value holds still while the thumb moves; only the thumb follows the pointer.
        dragged_ = thumb;
        SetScrollPos(hWnd(), SB_CTL, thumb, TRUE);
        break;
    case SB_THUMBPOSITION:
        SetValue(thumb);
        break;
    case SB_ENDSCROLL:
        if (dragged_) {
            SetValue(*dragged_);  // a drag that ended without its final position
        }
        break;
    default:
        break;
    }
    return true;
}

}  // namespace rt
