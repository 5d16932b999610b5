// Writes every generated picture into a folder.
#include "generate.h"

#include <cstdio>

#include "cat.h"
#include "formats.h"
#include "palette.h"
#include "scenes.h"
#include "sheet.h"

namespace art {
namespace {

// Renders one sheet per kind, then composes the still pictures from those sheets and writes
// everything through the encoders. The list of names and the writing code are separate, so a
// picture added to one must be added to the other at the same position.
std::string SheetFile(int kind)
{
    char name[16];
    std::snprintf(name, sizeof name, "cat%02d.bmp", kind);
    return name;
}

}  // namespace

std::vector<std::string> GeneratedFiles()
{
    std::vector<std::string> files;
    for (int k = 0; k < KindCount; ++k) files.push_back(SheetFile(k));
    for (const char* f : {"tavorin.ico", "blank.cur", "thumb.bmp", "prev_desktop.bmp", "prev_black.bmp"}) files.push_back(f);
    return files;
}

void GenerateAll(const std::string& dir)
{
    const std::string base = dir + "/";
    std::vector<Image> sheets;
    // Sheets are kept after writing, because the thumbnail, stills and contact sheet below are
    // made from the full set.
    for (int k = 0; k < KindCount; ++k) {
        sheets.push_back(MakeSheet(k));
        WriteFile(base + SheetFile(k), EncodeBmp8(sheets.back(), PaletteFor(k, sheets.back())));
    }
    WriteFile(base + "tavorin.ico", EncodeIcon(IconImages(), SharedPalette()));
    WriteFile(base + "blank.cur", EncodeBlankCursor(32));
    WriteFile(base + "thumb.bmp", EncodeBmp24(Thumbnail(sheets)));
    WriteFile(base + "prev_desktop.bmp", EncodeBmp24(DesktopStill(sheets)));
    WriteFile(base + "prev_black.bmp", EncodeBmp24(BlackStill(sheets)));
    WriteFile(base + ContactSheetFile, EncodePng(ContactSheet(sheets)));
}

}  // namespace art
