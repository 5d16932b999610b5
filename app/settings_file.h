// The settings file "Tavorin.ini" and the cat roster built from it.
#pragma once

#include <string>
#include <string_view>

#include "app/main_state.h"
#include "runtime/profile.h"
#include "runtime/random.h"

inline constexpr std::wstring_view SettingsFileName = L"Tavorin.ini";
inline constexpr std::wstring_view SettingsSection = L"Lumorvex";

constexpr std::int32_t DefaultSaverType = ColourBackground;
constexpr std::int32_t DefaultSaverSpeed = 5;
constexpr std::int32_t DefaultCount = 5;
constexpr std::int32_t DefaultColor = 0;
constexpr std::int32_t MinSpeed = 1;
constexpr std::int32_t MaxSpeed = 10;

// The folder, a backslash unless it already ends with one, and the file name.
std::wstring IniPathFor(const std::wstring& programFolder);

// Seeds the generator, reads the file into SaverSettings and gives the slots in use their Kind.
void LoadSettings(MainState& m, rt::Profile& profile, rt::Random& random,
                  const std::wstring& programFolder);

// Writes the seventeen keys; false when any write was refused.
bool SaveSettings(MainState& m, rt::Profile& profile, const std::wstring& programFolder);
