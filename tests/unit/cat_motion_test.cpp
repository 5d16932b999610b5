// Spawning, the state machine's turns, the interval and the reset, against a scripted Random.
#include <gtest/gtest.h>

#include "saver/cat_motion.h"
#include "tests/support/scripted_random.h"

namespace {

// These tests drive the cats' motion with a scripted list of random numbers, so that every
// position and state can be stated exactly. Screen builds the state that SpawnCats, TakeTurn and
// ResetSlots change in place. The scripted source counts its draws, and the tests check that count
// as strictly as the results, because one draw too many or too few would shift every later value.
// Spawning, single turns, whole cycles, the timer interval and the reset are covered in that
// order.
MainState Screen(std::int32_t width, std::int32_t height, std::int32_t cats)
{
    MainState m;
    m.ScrWidth = width;
    m.ScrHeight = height;
    m.SaverSettings.CatNum = cats;
    return m;
}

struct Spacing {
    std::int32_t height, cats, rowH;
};

class RowSpacingCase : public testing::TestWithParam<Spacing> {};

TEST_P(RowSpacingCase, IsTheNearestWithHalvesToEven)
{
    EXPECT_EQ(RowSpacing(GetParam().height, GetParam().cats), GetParam().rowH);
}

// The expected values are (height - 70) / cats. 698 / 4 = 174.5 goes down to 174 and 954 / 12 =
// 79.5 goes up to 80, both to the even neighbour; 698 / 5 = 139.6 gives 140.
INSTANTIATE_TEST_SUITE_P(Spawn, RowSpacingCase,
                         testing::Values(Spacing{768, 55, 13}, Spacing{768, 5, 140},
                                         Spacing{768, 4, 174}, Spacing{1024, 12, 80},
                                         Spacing{768, 1, 698}));

// 1024 x 768 with 55 cats, all idle: sides alternate left, right; every distance is the largest.
TEST(SpawnCats, FiftyFiveCatsOnTheWorkedScreen)
{
    MainState m = Screen(1024, 768, 55);
    std::vector<double> draws{0.25};  // slot 0: side only
    for (int i = 1; i < 55; ++i) {
        // 0.5 is the smallest draw that gives the left-walking side and 0.49999 lies just below
        // it, so the pair pins the boundary.
        draws.push_back(i % 2 ? 0.5 : 0.49999);
        draws.push_back(0.99999);
    }
    ScriptedRandom random(draws);
    SpawnCats(m, random);
    // One draw for slot 0 and two for each of the other 54: 1 + 2 * 54 = 109.
    EXPECT_EQ(random.drawn, 109u);
    EXPECT_EQ(m.Cats[0].X, -70);
    EXPECT_EQ(m.Cats[0].Dir, WalkingRight);
    for (int i = 1; i < 55; ++i) {
        const bool left = i % 2 == 1;
        EXPECT_EQ(m.Cats[i].Y, 13 * i) << i;
        EXPECT_EQ(m.Cats[i].Dir, left ? WalkingLeft : WalkingRight) << i;
        // The largest distance is 255, from 0.99999 * 256 cut to a whole number. Right-walkers
        // start at -70 - 255 = -325, left-walkers at 1024 + 70 + 255 = 1349.
        EXPECT_EQ(m.Cats[i].X, left ? 1349 : -325) << i;
        EXPECT_EQ(m.Cats[i].State, 1) << i;
    }
    EXPECT_EQ(m.Cats[54].Y, 702);
}

TEST(SpawnCats, FiveCatsWithTheSmallestDistances)
{
    MainState m = Screen(1024, 768, 5);
    // Slot 0 uses 0.9 for its side; each later slot then takes a pair of zeros, the first choosing
    // walking right and the second a distance of 0, which gives X = -70.
    ScriptedRandom random({0.9, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
    SpawnCats(m, random);
    EXPECT_EQ(random.drawn, 9u);
    EXPECT_EQ(m.Cats[0].X, 1094);
    EXPECT_EQ(m.Cats[0].Dir, WalkingLeft);
    for (int i = 1; i < 5; ++i) {
        EXPECT_EQ(m.Cats[i].Y, 140 * i);
        EXPECT_EQ(m.Cats[i].X, -70);
    }
}

// The Part's two spawns: slot 3 alone idle, then slot 0 alone idle.
TEST(SpawnCats, OnlyIdleSlotsDrawAndSlotZeroTakesNoDistance)
{
    MainState m = Screen(1024, 768, 5);
    for (auto& cat : m.Cats) {
        // The fields in order are X, Y, Dir, State, Step, RestLen, Kind. The distinct values show
        // which of them a spawn overwrites.
        cat = CatRec{7, 8, WalkingLeft, 4, 2, 9, 3};
    }
    m.Cats[3].State = 0;
    ScriptedRandom random({0.3, 0.75, 0.5});
    SpawnCats(m, random);
    EXPECT_EQ(random.drawn, 2u);
    EXPECT_EQ(m.Cats[3].Y, 420);
    EXPECT_EQ(m.Cats[3].Dir, WalkingRight);
    // 0.75 * 256 = 192, so X = -70 - 192. The row is 3 * 140 = 420.
    EXPECT_EQ(m.Cats[3].X, -262);
    EXPECT_EQ(m.Cats[3].State, 1);
    // A spawn sets position, direction and state only; step, rest length and kind stay as they
    // were.
    EXPECT_EQ(m.Cats[3].Step, 2);
    EXPECT_EQ(m.Cats[3].RestLen, 9);
    EXPECT_EQ(m.Cats[3].Kind, 3);

    m.Cats[0].State = 0;
    SpawnCats(m, random);
    EXPECT_EQ(random.drawn, 3u);
    EXPECT_EQ(m.Cats[0].Y, 0);
    EXPECT_EQ(m.Cats[0].Dir, WalkingLeft);
    EXPECT_EQ(m.Cats[0].X, 1094);
    EXPECT_EQ(m.Cats[1].X, 7);  // busy slots are untouched

    SpawnCats(m, random);  // every slot busy: nothing drawn
    EXPECT_EQ(random.drawn, 3u);
}

TEST(SpawnCats, SlotsBeyondTheCountAndNoCatsAtAllAreLeftAlone)
{
    MainState m = Screen(1024, 768, 2);
    // Two cats need exactly these three draws: one for slot 0, two for slot 1.
    ScriptedRandom random({0.1, 0.1, 0.1});
    SpawnCats(m, random);
    EXPECT_EQ(m.Cats[2].State, 0);
    EXPECT_EQ(m.Cats[2].Dir, 0);

    MainState none = Screen(1024, 768, 0);
    ScriptedRandom unused;
    SpawnCats(none, unused);
    EXPECT_EQ(unused.drawn, 0u);
    EXPECT_EQ(none.Cats[0].State, 0);
}

// One turn from a given slot, on a screen 1000 wide.
struct Turn {
    const char* name;
    // x, state and wait are the values before the turn; the fields ending in After are what the
    // turn must leave behind.
    std::int32_t state, dir, x, wait, restLen;
    std::vector<double> draws;
    std::optional<std::int32_t> column;  // empty: not drawn
    std::int32_t xAfter, stateAfter, waitAfter;
};

class TurnCase : public testing::TestWithParam<Turn> {};

TEST_P(TurnCase, FollowsTheTable)
{
    const Turn& t = GetParam();
    MainState m = Screen(1000, 768, 1);
    // The step is 3, so a moving turn shows as plus or minus 3 in xAfter, and the row of 40 must
    // come through unchanged.
    m.Cats[0] = CatRec{t.x, 40, t.dir, t.state, 3, t.restLen, 0};
    m.WaitCnt[0] = t.wait;
    ScriptedRandom random(t.draws);
    const auto cell = TakeTurn(m, 0, random);
    // The script must be used up exactly, so rows with an empty list also prove that their state
    // draws nothing.
    EXPECT_EQ(random.drawn, t.draws.size());
    ASSERT_EQ(cell.has_value(), t.column.has_value());
    if (cell) {
        EXPECT_EQ(cell->column, *t.column);
        // Only left-walking cats are mirrored, so the pictures themselves face right.
        EXPECT_EQ(cell->mirrored, t.dir != WalkingRight);
    }
    EXPECT_EQ(m.Cats[0].X, t.xAfter);
    EXPECT_EQ(m.Cats[0].Y, 40);
    EXPECT_EQ(m.Cats[0].State, t.stateAfter);
    EXPECT_EQ(m.WaitCnt[0], t.waitAfter);
}

// States 1 to 8 walk and lead back to 1; 9 and 10 alternate while resting. In state 1 a draw below
// 0.1 starts a rest without moving; in state 8 a draw below 0.2 picks column 5 instead of 0. Each
// resting turn adds one to the wait count: with a rest length of 5, a count of 4 becomes 5, so the
// state returns to 1 and the count to 0. A cat is freed, state 0, once X reaches 1000 or -70, and
// that turn still yields a cell.
const Turn Turns[] = {
    {"Idle", 0, WalkingRight, 100, 4, 5, {}, std::nullopt, 100, 0, 4},
    {"RestBegins", 1, WalkingRight, 100, 0, 5, {0.09999}, 6, 100, 9, 1},
    {"WalksOnAtOneTenth", 1, WalkingRight, 100, 0, 5, {0.1}, 1, 103, 2, 0},
    {"State2", 2, WalkingRight, 100, 0, 5, {}, 2, 103, 3, 0},
    {"State3", 3, WalkingRight, 100, 0, 5, {}, 3, 103, 4, 0},
    {"State4", 4, WalkingRight, 100, 0, 5, {}, 4, 103, 5, 0},
    {"State5", 5, WalkingRight, 100, 0, 5, {}, 3, 103, 6, 0},
    {"State6", 6, WalkingRight, 100, 0, 5, {}, 2, 103, 7, 0},
    {"State7", 7, WalkingLeft, 100, 0, 5, {}, 1, 97, 8, 0},
    {"State8Blinks", 8, WalkingLeft, 100, 0, 5, {0.19999}, 5, 97, 1, 0},
    {"State8EyesOpen", 8, WalkingRight, 100, 0, 5, {0.2}, 0, 103, 1, 0},
    {"State9", 9, WalkingLeft, 100, 1, 5, {}, 7, 100, 10, 2},
    {"State10", 10, WalkingRight, 100, 2, 5, {}, 6, 100, 9, 3},
    {"RestEndsAt9", 9, WalkingRight, 100, 4, 5, {}, 7, 100, 1, 0},
    {"RestEndsAt10", 10, WalkingLeft, 100, 4, 5, {}, 6, 100, 1, 0},
    // The far edges, at the exact pixel.
    {"RightOneShortOfTheEdge", 2, WalkingRight, 996, 0, 5, {}, 2, 999, 3, 0},
    {"RightAtTheEdgeFrees", 2, WalkingRight, 997, 0, 5, {}, 2, 1000, 0, 0},
    {"LeftAtMinus69WalksOn", 2, WalkingLeft, -66, 0, 5, {}, 2, -69, 3, 0},
    {"LeftAtMinus70Frees", 2, WalkingLeft, -67, 0, 5, {}, 2, -70, 0, 0},
    {"FreedOnTheLastWalkState", 8, WalkingRight, 997, 0, 5, {0.5}, 0, 1000, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(StateMachine, TurnCase, testing::ValuesIn(Turns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TakeTurn, AWholeRestOfFiveTicksThenTheWalkResumes)
{
    MainState m = Screen(1000, 768, 1);
    m.Cats[0] = CatRec{300, 0, WalkingLeft, 1, 2, 5, 0};
    // 0.0 starts the rest on the first turn; 0.5 is left for the next visit to state 1, after the
    // rest.
    ScriptedRandom random({0.0, 0.5});
    std::vector<std::int32_t> columns;
    for (int tick = 0; tick < 5; ++tick) {
        const auto cell = TakeTurn(m, 0, random);
        ASSERT_TRUE(cell);
        EXPECT_TRUE(cell->mirrored);
        EXPECT_EQ(m.Cats[0].X, 300);
        columns.push_back(cell->column);
    }
    // The turn that starts the rest counts as its first tick, so five ticks give 6, 7, 6, 7, 6 and
    // no sixth resting picture.
    EXPECT_EQ(columns, (std::vector<std::int32_t>{6, 7, 6, 7, 6}));
    EXPECT_EQ(m.Cats[0].State, 1);
    EXPECT_EQ(m.WaitCnt[0], 0);

    const auto walk = TakeTurn(m, 0, random);
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->column, 1);
    EXPECT_EQ(m.Cats[0].X, 298);
    EXPECT_EQ(random.drawn, 2u);
}

TEST(TakeTurn, AWholeWalkCycleDrawsOnlyAtStatesOneAndEight)
{
    MainState m = Screen(1000, 768, 1);
    m.Cats[0] = CatRec{0, 0, WalkingRight, 1, 1, 5, 0};
    // 0.5 keeps the cat walking at state 1, and 0.1 makes it blink at state 8, which gives the
    // closing column 5.
    ScriptedRandom random({0.5, 0.1});
    std::vector<std::int32_t> columns;
    for (int tick = 0; tick < 8; ++tick) {
        // The result is used without a check because a cat in states 1 to 8 always yields a cell.
        columns.push_back(TakeTurn(m, 0, random)->column);
    }
    EXPECT_EQ(columns, (std::vector<std::int32_t>{1, 2, 3, 4, 3, 2, 1, 5}));
    EXPECT_EQ(random.drawn, 2u);
    EXPECT_EQ(m.Cats[0].X, 8);
    EXPECT_EQ(m.Cats[0].State, 1);
}

TEST(TimerInterval, RunsFrom226To1)
{
    // The values follow 251 - 25 * speed, so the fastest setting still leaves an interval of 1 and
    // not 0.
    const std::int32_t expected[] = {226, 201, 176, 151, 126, 101, 76, 51, 26, 1};
    for (std::int32_t speed = 1; speed <= 10; ++speed) {
        EXPECT_EQ(TimerInterval(speed), expected[speed - 1]) << speed;
    }
}

TEST(ResetSlots, DrawsStepThenRestLenPerSlotInUse)
{
    MainState m = Screen(1024, 768, 3);
    for (auto& cat : m.Cats) {
        cat = CatRec{11, 12, WalkingLeft, 5, 9, 99, 4};
    }
    m.WaitCnt[1] = 3;
    // Taken in pairs. The step is 1 plus the draw times 3, cut to a whole number: 0.33333 gives 1,
    // one third gives 2. The rest length is 5 plus the draw times 10, cut likewise: 0.99999 gives
    // 14, 0.5 gives 10.
    ScriptedRandom random({0.0, 0.0, 0.33333, 0.99999, 1.0 / 3.0, 0.5});
    ResetSlots(m, random);
    EXPECT_EQ(random.drawn, 6u);
    const std::int32_t steps[] = {1, 1, 2};
    const std::int32_t rests[] = {5, 14, 10};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m.Cats[i].X, 0);
        EXPECT_EQ(m.Cats[i].Y, 0);
        EXPECT_EQ(m.Cats[i].State, 0);
        EXPECT_EQ(m.Cats[i].Step, steps[i]) << i;
        EXPECT_EQ(m.Cats[i].RestLen, rests[i]) << i;
        EXPECT_EQ(m.Cats[i].Dir, WalkingLeft);
        EXPECT_EQ(m.Cats[i].Kind, 4);
    }
    // The reset leaves the wait counts alone, and slots from the cat count upwards keep all their
    // values.
    EXPECT_EQ(m.WaitCnt[1], 3);
    EXPECT_EQ(m.Cats[3].X, 11);
    EXPECT_EQ(m.Cats[3].Step, 9);
}

TEST(ResetSlots, NoCatsDrawNothing)
{
    MainState m = Screen(1024, 768, 0);
    ScriptedRandom random;
    ResetSlots(m, random);
    EXPECT_EQ(random.drawn, 0u);
}

}  // namespace
