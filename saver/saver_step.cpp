// The saver's tick: spawn, draw, and end on a click, a key or a moved pointer or caret.
#include <windows.h>

#include "app/m_main.h"
#include "saver/cat_motion.h"

namespace {

bool operator!=(const PointAPI& a, const PointAPI& b) { return a.x != b.x || a.y != b.y; }

// The record keeps what the call leaves in it, also when the call fails.
void Fill(BOOL(WINAPI* read)(LPPOINT), PointAPI& record)
{
    POINT p{record.x, record.y};
    read(&p);
    record = PointAPI{p.x, p.y};
}

}  // namespace

void M_Main::ReadCaretAndCursor()
{
    Fill(GetCaretPos, M_Grobal.CurCaret);
    Fill(GetCursorPos, M_Grobal.CurCursor);
}

void M_Main::SpawnCats() { ::SpawnCats(*this, random_); }

void M_Main::SaverStep(const std::int16_t& ForceExit)
{
    SpawnCats();
    DrawFrame();
    ReadCaretAndCursor();

    const bool ends = ForceExit == 1 || LastCaret != M_Grobal.CurCaret || LastCursor != M_Grobal.CurCursor;
    if (ends) {
        Form1.SetMousePointer(rt::MousePointer::Default);
        Form1.Unload();  // the last form: the program ends once this handler returns
    }

    LastCaret = M_Grobal.CurCaret;
    LastCursor = M_Grobal.CurCursor;
}
