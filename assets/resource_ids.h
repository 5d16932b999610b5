/* Resource identifiers of the program's pictures, shared by the resource script and the code. */
#pragma once

#define IDI_TAVORIN 1
#define IDB_CAT0 101
#define IDB_CAT1 102
#define IDB_CAT2 103
#define IDB_CAT3 104
#define IDB_CAT4 105
#define IDB_CAT5 106
#define IDB_CAT6 107
#define IDB_CAT7 108
#define IDB_CAT8 109
#define IDB_CAT9 110
#define IDB_CAT10 111
#define IDB_PREV_DESKTOP 120
#define IDB_PREV_BLACK 121
#define IDB_THUMB 122
#define IDC_BLANK 130
