// The program's shared state: the module-level variables of M_Main and M_Grobal, and their types.
#pragma once

#include <array>
#include <cstdint>
#include <string>

constexpr std::int32_t MaxCats = 55;
constexpr int CatKindCount = 11;
constexpr int CatSlotCount = MaxCats + 1;

// SaverType values.
constexpr std::int32_t DesktopBackground = 1;
constexpr std::int32_t ColourBackground = 2;

// Booleans as the program stores them.
constexpr std::int32_t True = -1;
constexpr std::int32_t False = 0;

struct SettingsValues {
    std::int32_t SaverType = 0;
    std::int32_t SaverSpeed = 0;
    std::array<std::int32_t, CatKindCount> Num{};
    std::array<std::int32_t, 3> Color{};  // red, green, blue
    std::int32_t CatNum = 0;
};

// Dir values.
constexpr std::int32_t WalkingLeft = 1;
constexpr std::int32_t WalkingRight = 2;

struct CatRec {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Dir = 0;
    std::int32_t State = 0;
    std::int32_t Step = 0;
    std::int32_t RestLen = 0;
    std::int32_t Kind = 0;
};

struct PointAPI {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// The module-level variables of M_Main, as they stand at program start.
struct MainState {
    SettingsValues SaverSettings;
    std::array<CatRec, CatSlotCount> Cats{};
    std::array<std::int32_t, CatSlotCount> WaitCnt{};
    std::int32_t ScrLeft = 0;
    std::int32_t ScrTop = 0;
    std::int32_t ScrWidth = 0;
    std::int32_t ScrHeight = 0;
    std::int32_t SaverRunning = False;
    PointAPI LastCaret;
    PointAPI LastCursor;
    std::wstring IniPath;
};

// The module-level records of M_Grobal that the position calls fill.
struct GrobalState {
    PointAPI CurCaret;
    PointAPI CurCursor;
};
