// The cats' motion, free of any drawing: spawning beyond an edge, one turn of a slot's state
// machine, the timer's interval and the scene's reset.
#pragma once

#include <cstdint>
#include <optional>

#include "app/main_state.h"
#include "runtime/random.h"

// The side of a sprite cell, in pixels.
constexpr std::int32_t CellSize = 70;

// The spacing of the rows: (height - one cell) / count, nearest, halves to even.
std::int32_t RowSpacing(std::int32_t scrHeight, std::int32_t catNum);

// Gives every idle slot in use its row, a side and a start wholly beyond that side's edge.
void SpawnCats(MainState& state, rt::Random& random);

// The sheet column that a slot shows in this tick, and whether it is drawn facing left. The
// cell goes at the slot's X and Y as the turn leaves them.
struct CatCell {
    std::int32_t column = 0;
    bool mirrored = false;
};

// One turn of slot i: rest or walk, move, and free the slot once it is past the far edge.
// Empty for an idle slot, which is not drawn.
std::optional<CatCell> TakeTurn(MainState& state, int i, rt::Random& random);

// Milliseconds between two ticks at a speed of 1 to 10.
std::int32_t TimerInterval(std::int32_t saverSpeed);

// Every slot in use goes idle at 0, 0 and draws its Step, then its RestLen.
void ResetSlots(MainState& state, rt::Random& random);
