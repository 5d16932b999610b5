// Masked cells on real device contexts: ground kept, white fur white, overlaps, mirroring, clipping.
#include <gtest/gtest.h>

#include "app/m_main.h"
#include "app/set_bounds.h"
#include "tests/support/memory_profile.h"
#include "tests/support/scripted_random.h"
#include "tests/win32/synthetic_sheet.h"

namespace {

using synthetic::Picture;

// Draws synthetic cat cells through M_Main's DrawCat onto a work surface and compares the surface
// with a picture composed in memory. SetUp loads the form, swaps in the synthetic sheets and lays
// a coloured ground on the work surface; Draw then places one cat and draws one cell. A stored
// cell covers the 70 columns starting at X, a mirrored one the 70 columns ending at X. The
// comparison takes in the whole surface, so a stray pixel outside the figure fails as well.
constexpr int WorkWidth = 300;
constexpr int WorkHeight = 200;

class DrawCatTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Load comes first because it fills Pat with the program's own sheets, which would replace
        // synthetic ones set earlier.
        m.Form1.Load();
        for (int k = 0; k < CatKindCount; ++k) {
            m.Form1.Pat[k].SetPicture(synthetic::Sheet(k));
        }
        SetBounds(m.Form1.scr_work, WorkWidth, WorkHeight, 0, 0);
        SetBounds(m.Form1.scr_bkg, WorkWidth, WorkHeight, 0, 0);
        m.Form1.scr_bkg.SetPicture(synthetic::Bitmap(WorkWidth, WorkHeight, synthetic::GroundColour));
        // DrawCat draws over what the surface already holds, so the ground has to be copied there
        // before any cell.
        BitBlt(m.Form1.scr_work.hDC(), 0, 0, WorkWidth, WorkHeight, m.Form1.scr_bkg.hDC(), 0, 0, SRCCOPY);
    }

    void Draw(int slot, int kind, int column, int x, int y, bool mirrored)
    {
        m.Cats[slot].X = x;
        m.Cats[slot].Y = y;
        m.DrawCat(slot, kind, column, synthetic::Cell, synthetic::Cell, mirrored ? 1 : 0);
    }

    Picture Ground() const { return Picture(WorkWidth, WorkHeight, synthetic::GroundColour); }
    Picture Work() const { return Picture::Of(m.Form1.scr_work.Image()); }

    ScriptedRandom random;
    MemoryProfile profile;
    // Built after random and profile, which it goes on using; members are constructed in the order
    // of declaration.
    M_Main m{random, profile};
};

struct CellCase {
    const char* name;
    int kind, column, x, y;
    bool mirrored;
    bool visible;
};

class DrawOneCell : public DrawCatTest, public testing::WithParamInterface<CellCase> {};

TEST_P(DrawOneCell, ChangesOnlyTheFigureAndShowsItClippedToTheSurface)
{
    const CellCase& c = GetParam();
    Draw(0, c.kind, c.column, c.x, c.y, c.mirrored);
    Picture expected = Ground();
    expected.DrawCell(c.kind, c.column, c.x, c.y, c.mirrored);
    const Picture work = Work();
    EXPECT_TRUE(work == expected) << synthetic::FirstDifference(work, expected);
    // Guards the expectation itself: a cell meant to be visible must change the ground, and one
    // meant to be gone must leave it whole.
    EXPECT_EQ(work == Ground(), !c.visible);
}

// The edge cases follow from the covered columns. Mirrored at 0 covers -69..0, so one column is
// left; mirrored at -1 covers -70..-1 and nothing is left. Stored at 300 begins just behind the
// last column, 299.
const CellCase Cells[] = {
    {"Stored", 3, 1, 50, 30, false, true},
    {"Mirrored", 3, 1, 150, 30, true, true},
    {"EveryColumnStored", 6, 4, 100, 60, false, true},
    {"BlinkMirrored", 10, 5, 200, 60, true, true},
    {"ClippedAtTheLeftAndTop", 0, 2, -30, -20, false, true},
    {"ClippedAtTheRight", 1, 3, 260, 100, false, true},
    {"MirroredClippedAtTheBottom", 2, 6, 120, 150, true, true},
    {"MirroredAtZeroShowsItsTailColumn", 4, 7, 0, 50, true, true},
    {"MirroredAtMinusOneIsGone", 4, 7, -1, 50, true, false},
    {"StoredAtTheRightEdgeIsGone", 5, 7, WorkWidth, 50, false, false},
    {"FarBeyondTheLeft", 5, 7, -325, 50, false, false},
    {"FarBeyondTheRightMirrored", 5, 7, WorkWidth + 70 + 255, 50, true, false},
};

INSTANTIATE_TEST_SUITE_P(Cells, DrawOneCell, testing::ValuesIn(Cells),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawCatTest, WhiteFurIsDrawnWhiteOverAColouredGround)
{
    for (const bool mirrored : {false, true}) {
        // The fixture has already run this once; running it again gives the second pass a plain
        // ground without the first cat.
        SetUp();
        Draw(0, 6, 1, 150, 40, mirrored);
        // Cell pixel (10, 30) is white fur inside the figure.
        const int x = mirrored ? 150 - 10 : 150 + 10;
        ASSERT_TRUE(synthetic::InFigure(1, 10, 30));
        // The ground must not be white here, or the next check would pass with nothing drawn. Row
        // 70 is the cat's Y of 40 plus cell row 30.
        EXPECT_NE(Ground().At(x, 70), synthetic::White);
        EXPECT_EQ(Work().At(x, 70), synthetic::White) << mirrored;
    }
}

// A solid cell shows which columns each way of drawing covers.
TEST_F(DrawCatTest, MirroredCoversTheSeventyColumnsEndingAtX)
{
    // Compares one row, 40, which is cell row 30 for a cat at Y 10. At least one column must be on
    // the surface, since front and back need a non-empty list.
    auto coveredColumns = [&](int x, bool mirrored) {
        SetUp();
        Draw(0, 0, 7, x, 10, mirrored);
        const Picture work = Work();
        const Picture ground = Ground();
        std::vector<int> columns;
        for (int px = 0; px < WorkWidth; ++px) {
            if (work.At(px, 40) != ground.At(px, 40)) {
                columns.push_back(px);
            }
        }
        return std::make_pair(columns.front(), columns.back());
    };
    EXPECT_EQ(coveredColumns(0, false), std::make_pair(0, 69));
    EXPECT_EQ(coveredColumns(69, true), std::make_pair(0, 69));
    // 150 - 69 = 81 is the leftmost column of the mirrored cell.
    EXPECT_EQ(coveredColumns(150, true), std::make_pair(81, 150));
}

TEST_F(DrawCatTest, AnEarlierCatShowsThroughTheGroundOfALaterOne)
{
    Draw(0, 8, 7, 60, 30, false);
    Draw(1, 9, 1, 140, 50, true);
    Picture expected = Ground();
    expected.DrawCell(8, 7, 60, 30, false);
    expected.DrawCell(9, 1, 140, 50, true);
    const Picture work = Work();
    EXPECT_TRUE(work == expected) << synthetic::FirstDifference(work, expected);
    // Cell pixel (60, 5) of the later cat is ground, over the earlier cat's figure.
    ASSERT_FALSE(synthetic::InFigure(1, 60, 5));
    // Screen column 140 - 60 = 80 is column 80 - 60 = 20 of the earlier, stored cat, and row 55 is
    // its row 25.
    EXPECT_EQ(work.At(140 - 60, 55), synthetic::FurColour(8, 7, 140 - 60 - 60, 55 - 30));
}

}  // namespace
