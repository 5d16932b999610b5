// The cats' spawning, state machine and reset, with every draw in its order.
#include "saver/cat_motion.h"

#include <array>
#include <cmath>

#include "runtime/rounding.h"

namespace {

// Walk columns by State 1 to 8; State 8 shows 0 or, as a blink, 5.
constexpr std::array<std::int32_t, 9> WalkColumn{0, 1, 2, 3, 4, 3, 2, 1, 0};
constexpr std::int32_t BlinkColumn = 5;
constexpr std::int32_t WashColumns[] = {6, 7};
constexpr std::int32_t FirstWash = 9;   // shows column 6
constexpr std::int32_t SecondWash = 10; // shows column 7
constexpr std::int32_t LastWalkState = 8;

std::int32_t Floor(double value) { return static_cast<std::int32_t>(std::floor(value)); }

}  // namespace

std::int32_t RowSpacing(std::int32_t scrHeight, std::int32_t catNum)
{
    const double quotient = static_cast<double>(scrHeight - CellSize) / catNum;
    return rt::RoundToInt32(quotient).value_or(0);
}

void SpawnCats(MainState& state, rt::Random& random)
{
    const std::int32_t count = state.SaverSettings.CatNum;
    if (count <= 0) {
        return;  // no cats: nothing to space out
    }
    const std::int32_t rowH = RowSpacing(state.ScrHeight, count);
    for (std::int32_t i = 0; i < count; ++i) {
        CatRec& cat = state.Cats[i];
        if (cat.State != 0) {
            continue;
        }
        cat.Y = rowH * i;
        const bool fromLeft = Floor(2 * random.Next()) == 0;
        // Slot 0 always starts right next to the edge; the others are staggered.
        const std::int32_t extra = i == 0 ? 0 : Floor(random.Next() * (state.ScrWidth / 4.0));
        cat.X = fromLeft ? -CellSize - extra : state.ScrWidth + CellSize + extra;
        cat.Dir = fromLeft ? WalkingRight : WalkingLeft;
        cat.State = 1;
    }
}

std::optional<CatCell> TakeTurn(MainState& state, int i, rt::Random& random)
{
    CatRec& cat = state.Cats[i];
    std::int32_t& wait = state.WaitCnt[i];
    const bool mirrored = cat.Dir != WalkingRight;
    std::optional<CatCell> cell;

    if (cat.State <= 0) {
        return cell;
    }

    if (cat.State == 1 || cat.State == FirstWash || cat.State == SecondWash) {
        const bool rests = cat.State != 1 || Floor(random.Next() * 10) == 0;
        if (rests) {
            // From State 1 or 10 the cat shows the first pose, from 9 the second.
            const bool second = cat.State == FirstWash;
            cell = CatCell{WashColumns[second ? 1 : 0], mirrored};
            cat.State = second ? SecondWash : FirstWash;
            ++wait;
            if (wait == cat.RestLen) {
                wait = -1;  // the rest is over, but the cat does not also walk in this tick
                cat.State = 1;
            }
        }
    }

    if (wait == 0 && cat.State < FirstWash) {
        std::int32_t column = WalkColumn[cat.State];
        if (cat.State == LastWalkState && Floor(random.Next() * 5) == 0) {
            column = BlinkColumn;
        }
        cat.State = cat.State == LastWalkState ? 1 : cat.State + 1;
        cell = CatCell{column, mirrored};
        if (!mirrored) {
            cat.X += cat.Step;
            if (cat.X >= state.ScrWidth) {
                cat.State = 0;
            }
        } else {
            cat.X -= cat.Step;
            if (cat.X <= -CellSize) {
                cat.State = 0;
            }
        }
    }

    if (wait == -1) {
        wait = 0;
    }
    return cell;
}

std::int32_t TimerInterval(std::int32_t saverSpeed) { return 251 - 25 * saverSpeed; }

void ResetSlots(MainState& state, rt::Random& random)
{
    const std::int32_t count = state.SaverSettings.CatNum;
    for (std::int32_t i = 0; i < count; ++i) {
        CatRec& cat = state.Cats[i];
        cat.X = 0;
        cat.Y = 0;
        cat.State = 0;
        cat.Step = Floor(3 * random.Next()) + 1;
        cat.RestLen = Floor(10 * random.Next() + 5);
    }
}
