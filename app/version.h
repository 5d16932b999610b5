/* The program's version, shared by the resource script and the code. */
#pragma once

#define TAVORIN_VERSION_NUMBERS 1, 0, 0, 0
#define TAVORIN_VERSION_TEXT "1.0.0"
