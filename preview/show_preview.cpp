// ShowPreview: the pane over the host's window, with the still of the background mode.
#include "app/m_main.h"
#include "preview/picture_size.h"
#include "runtime/services.h"

void M_Main::ShowPreview()
{
    // The pane is a child already, so these count from the corner of the host's client area.
    frmPrev.SetLeft(static_cast<float>(ScrLeft));
    frmPrev.SetTop(static_cast<float>(ScrTop));
    frmPrev.SetWidth(static_cast<float>(ScrWidth));
    frmPrev.SetHeight(static_cast<float>(ScrHeight));

    const DrawingArea pixels = PictureSizeInPixels({ScrWidth, ScrHeight},
                                                   rt::Screen::TwipsPerPixelX(),
                                                   rt::Screen::TwipsPerPixelY());
    for (rt::Image& picture : frmPrev.prev) {
        picture.SetWidth(pixels.Width);
        picture.SetHeight(pixels.Height);
        picture.SetLeft(0);
        picture.SetTop(0);
        picture.SetVisible(false);
    }
    if (SaverSettings.SaverType == DesktopBackground) {
        frmPrev.prev[0].SetVisible(true);
    } else if (SaverSettings.SaverType == ColourBackground) {
        frmPrev.prev[1].SetVisible(true);
    }

    frmPrev.Show();
}
