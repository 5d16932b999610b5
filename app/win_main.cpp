// The program's entry: Main, then the forms' events until none is loaded.
#include <windows.h>

#include "app/m_main.h"
#include "runtime/form.h"
#include "runtime/services.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    rt::ClockRandom random;
    rt::Win32Profile profile;
    M_Main program(random, profile);
    program.Main();
    rt::RunMessageLoop();
    return 0;
}
