// The preview pane.
#include "app/m_main.h"

// The preview pane is not built yet: preview mode ends at once.
void M_Main::ShowPreview() {}
