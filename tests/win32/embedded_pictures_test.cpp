// The pictures as the program carries them: loaded from its own resources into its own controls,
// the sheets keep pure black and pure white, and a real cell drawn masked changes only its figure.
#include <gtest/gtest.h>

#include "app/m_main.h"
#include "app/set_bounds.h"
#include "assets/resource_ids.h"
#include "saver/cat_motion.h"
#include "tests/support/memory_profile.h"
#include "tests/win32/synthetic_sheet.h"

namespace {

using synthetic::Picture;

// Checks the pictures built into the program, using its own form rather than synthetic sheets.
// Each cat sheet has eight columns of cells, with the picture in the upper row and its mask in the
// lower one; black in the mask marks the figure and white the ground. The first test proves that
// loading keeps those two colours exact, which the second relies on when it works out each pixel
// after DrawCat. The last test loads the remaining bitmaps and the icon directly from the module's
// resources.
constexpr DWORD Black = 0x000000;
constexpr DWORD White = 0xFFFFFF;
constexpr int SheetWidth = 8 * CellSize;
constexpr int SheetHeight = 2 * CellSize;

class EmbeddedSheets : public testing::Test {
protected:
    EmbeddedSheets()
    {
        m.ScrWidth = 200;
        m.ScrHeight = 100;
        m.Form1.Load();
        // Fixes the work surface at 200 x 100, so the reading loops below stay inside it.
        SetBounds(m.Form1.scr_work, m.ScrWidth, m.ScrHeight, 0, 0);
    }
    ~EmbeddedSheets() override { m.Form1.Unload(); }

    rt::ClockRandom random;
    MemoryProfile profile;
    M_Main m{random, profile};
};

TEST_F(EmbeddedSheets, KeepPureBlackAndPureWhiteOnTheDrawingSurface)
{
    for (int kind = 0; kind < CatKindCount; ++kind) {
        SCOPED_TRACE(kind);
        const Picture sheet = Picture::Of(m.Form1.Pat[kind].Image());
        ASSERT_EQ(sheet.width, SheetWidth);
        ASSERT_EQ(sheet.height, SheetHeight);
        // Bad pixels are counted and checked once per sheet, so a spoiled sheet gives one failure
        // instead of thousands.
        int figure = 0;
        int badMask = 0;
        int badGround = 0;
        for (int y = 0; y < CellSize; ++y) {
            for (int x = 0; x < SheetWidth; ++x) {
                // The mask of a picture pixel lies exactly one cell height below it.
                const DWORD mask = sheet.At(x, y + CellSize);
                badMask += mask != Black && mask != White;
                // Where the mask says ground, the picture must be white too; even a shade next to
                // white counts as bad.
                badGround += mask == White && sheet.At(x, y) != White;
                figure += mask == Black;
            }
        }
        EXPECT_EQ(badMask, 0);
        EXPECT_EQ(badGround, 0);
        EXPECT_GT(figure, 8 * 500);  // every column holds a cat
    }
}

TEST_F(EmbeddedSheets, ARealCellDrawnMaskedChangesOnlyItsFigure)
{
    // Red, green and blue each depend on the position, so neighbouring pixels differ and a cell
    // shifted by one column would show. At (20, 15) they are 100, 105 and 35; the masks let larger
    // products wrap within a byte.
    auto ground = [](int x, int y) {
        return static_cast<DWORD>(((x * 5) & 0xFF) << 16 | ((y * 7) & 0xFF) << 8 | ((x + y) & 0xFF));
    };
    for (int kind = 0; kind < CatKindCount; ++kind) {
        for (const bool mirrored : {false, true}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << (mirrored ? " mirrored" : ""));
            HBITMAP groundBitmap = synthetic::Bitmap(m.ScrWidth, m.ScrHeight, ground);
            HDC source = CreateCompatibleDC(nullptr);
            HGDIOBJ old = SelectObject(source, groundBitmap);
            // The ground is laid afresh for each kind and direction, so an earlier cat cannot hide
            // an error.
            BitBlt(m.Form1.scr_work.hDC(), 0, 0, m.ScrWidth, m.ScrHeight, source, 0, 0, SRCCOPY);
            // The bitmap has to leave the device context before it can be deleted.
            SelectObject(source, old);
            DeleteDC(source);
            DeleteObject(groundBitmap);

            const int column = 3;
            // Both positions keep the whole cell on the 200 x 100 surface, so clipping plays no
            // part here.
            m.Cats[0] = CatRec{mirrored ? 100 : 20, 15, mirrored ? WalkingLeft : WalkingRight, 1, 1, 5, kind};
            m.DrawCat(0, kind, column, CellSize, CellSize, mirrored ? 1 : 0);

            const Picture sheet = Picture::Of(m.Form1.Pat[kind].Image());
            const Picture frame = Picture::Of(m.Form1.scr_work.Image());
            int wrong = 0;
            for (int y = 0; y < m.ScrHeight; ++y) {
                for (int x = 0; x < m.ScrWidth; ++x) {
                    // Mirrored cells count leftwards from X: screen column 97 is cell column 100 -
                    // 97 = 3, while stored it would be x - 20.
                    const int j = mirrored ? 100 - x : x - 20;  // column within the cell
                    const int row = y - 15;
                    const bool inCell = j >= 0 && j < CellSize && row >= 0 && row < CellSize;
                    // inCell is tested first because j and row may be negative or past the cell,
                    // where the sheet must not be read.
                    const bool onFigure = inCell && sheet.At(column * CellSize + j, CellSize + row) == Black;
                    // On the figure the sheet's own colour must arrive unchanged; elsewhere,
                    // inside the cell or not, the ground must remain.
                    const DWORD expected = onFigure ? sheet.At(column * CellSize + j, row) : ground(x, y);
                    wrong += frame.At(x, y) != expected;
                }
            }
            EXPECT_EQ(wrong, 0);
        }
    }
}

TEST(EmbeddedPictures, TheStillsTheThumbnailAndTheIconAreCarried)
{
    const struct {
        int id, width, height;
    } bitmaps[] = {{IDB_PREV_DESKTOP, 200, 150}, {IDB_PREV_BLACK, 200, 150}, {IDB_THUMB, 60, 45}};
    for (const auto& b : bitmaps) {
        SCOPED_TRACE(b.id);
        // Zero sizes ask for the resource's own size, and LR_CREATEDIBSECTION keeps its own colour
        // depth. Without that flag the bitmap would be converted for the display and the check for
        // 24 bits would say nothing.
        HANDLE image = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(b.id), IMAGE_BITMAP, 0, 0,
                                  LR_CREATEDIBSECTION);
        ASSERT_NE(image, nullptr);
        BITMAP info{};
        GetObjectW(image, sizeof info, &info);
        EXPECT_EQ(info.bmWidth, b.width);
        EXPECT_EQ(info.bmHeight, b.height);
        EXPECT_EQ(info.bmBitsPixel, 24);
        DeleteObject(image);
    }
    HANDLE icon = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_TAVORIN), IMAGE_ICON, 32, 32, 0);
    EXPECT_NE(icon, nullptr);
    DestroyIcon(static_cast<HICON>(icon));
}

}  // namespace
