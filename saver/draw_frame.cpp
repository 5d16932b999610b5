// One frame: the background, every cat's turn drawn as a masked cell, the copy to the screen.
#include <windows.h>

#include "app/m_main.h"
#include "saver/cat_motion.h"

void M_Main::DrawFrame()
{
    HDC work = Form1.scr_work.hDC();
    BitBlt(work, 0, 0, ScrWidth, ScrHeight, Form1.scr_bkg.hDC(), 0, 0, SRCCOPY);

    const std::int32_t count = SaverSettings.CatNum;
    for (std::int32_t i = 0; i < count; ++i) {
        if (const auto cell = TakeTurn(*this, i, random_)) {
            const std::int32_t mirror = cell->mirrored ? 1 : 0;
            DrawCat(i, Cats[i].Kind, cell->column, CellSize, CellSize, mirror);
        }
    }

    Form1.scr_work.Refresh();
    BitBlt(Form1.hDC(), 0, 0, ScrWidth, ScrHeight, work, 0, 0, SRCCOPY);
    Form1.Refresh();
}

// The mask clears the figure and inverts the ground; the colour frame writes the figure and
// inverts the ground back, so only the figure's pixels change.
void M_Main::DrawCat(const std::int32_t& CatIdx, const std::int32_t& PatNo, const std::int32_t& CellNo,
                     const std::int32_t& CellW, const std::int32_t& CellH, const std::int32_t& Mirror)
{
    const CatRec& cat = Cats[CatIdx];
    HDC work = Form1.scr_work.hDC();
    HDC sheet = Form1.Pat[PatNo].hDC();
    const int column = CellW * CellNo;
    if (Mirror == 0) {
        BitBlt(work, cat.X, cat.Y, CellW, CellH, sheet, column, CellH, SRCERASE);
        BitBlt(work, cat.X, cat.Y, CellW, CellH, sheet, column, 0, SRCINVERT);
    } else {
        // A negative width mirrors the cell into the columns X - 69 to X.
        StretchBlt(work, cat.X, cat.Y, -CellW, CellH, sheet, column, CellH, CellSize, CellSize, SRCERASE);
        StretchBlt(work, cat.X, cat.Y, -CellW, CellH, sheet, column, 0, CellSize, CellSize, SRCINVERT);
    }
}
