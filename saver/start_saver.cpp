// The saver screen's start-up.
#include "app/m_main.h"

// The saver screen is not built yet: full-screen mode ends at once.
void M_Main::StartSaver() {}
