// The preview pane's design: no border, no taskbar button, the shared icon and the two stills.
#include "preview/frm_prev.h"

#include "assets/resource_ids.h"

namespace {

// The stills' own size, which the pictures have until ShowPreview sizes them to the host.
constexpr std::int32_t StillWidth = 200;
constexpr std::int32_t StillHeight = 150;

rt::FormDesign PreviewDesign()
{
    rt::FormDesign design;
    design.caption = PreviewCaption;
    design.border = rt::BorderStyle::None;
    design.showInTaskbar = false;
    design.iconResource = IDI_TAVORIN;
    return design;
}

}  // namespace

FrmPrev::FrmPrev() : rt::Form(PreviewDesign()) {}

void FrmPrev::CreateControls()
{
    constexpr int stills[] = {IDB_PREV_DESKTOP, IDB_PREV_BLACK};
    for (std::size_t i = 0; i < prev.size(); ++i) {
        prev[i].Create(hWnd(), 0, 0, StillWidth, StillHeight);
        prev[i].LoadPicture(stills[i]);
    }
}
