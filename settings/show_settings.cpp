// The settings dialog's layout and fill.
#include "app/m_main.h"

// The settings dialog is not built yet: settings mode ends at once.
void M_Main::ShowSettings() {}
