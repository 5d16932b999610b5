// Reading and writing the settings, with the rules and defaults of each key, and the roster.
#include "app/settings_file.h"

#include <array>
#include <cmath>

namespace {

std::wstring NumKey(int kind) { return L"Num" + std::to_wstring(kind); }
std::wstring ColorKey(int component) { return L"Color" + std::to_wstring(component); }

std::int32_t Read(rt::Profile& profile, const std::wstring& key, std::int32_t def,
                  const std::wstring& path)
{
    return profile.GetInt(std::wstring(SettingsSection), key, def, path);
}

// The eleven kinds in a random order, each given the next run of slots, until a kind would
// carry the total past MaxCats.
void BuildRoster(MainState& m, rt::Profile& profile, rt::Random& random)
{
    SettingsValues& s = m.SaverSettings;
    std::array<bool, CatKindCount> placed{};
    for (int position = 0; position < CatKindCount; ++position) {
        int k = 0;
        do {
            k = static_cast<int>(std::floor(CatKindCount * random.Next()));
        } while (placed[k]);
        placed[k] = true;

        // A hand-edited negative count would start the next kind's slots before slot 0.
        const std::int32_t count = Read(profile, NumKey(k), DefaultCount, m.IniPath);
        s.Num[k] = count < 0 ? 0 : count;

        // Compared in 64 bits, so that a count near the 32-bit limit cannot wrap.
        if (std::int64_t{s.CatNum} + s.Num[k] > MaxCats) {
            return;
        }
        for (std::int32_t slot = s.CatNum; slot < s.CatNum + s.Num[k]; ++slot) {
            m.Cats[slot].Kind = k;
        }
        s.CatNum += s.Num[k];
    }
}

}  // namespace

std::wstring IniPathFor(const std::wstring& programFolder)
{
    std::wstring path = programFolder;
    if (path.empty() || path.back() != L'\\') {
        path += L'\\';
    }
    return path + std::wstring(SettingsFileName);
}

void LoadSettings(MainState& m, rt::Profile& profile, rt::Random& random,
                  const std::wstring& programFolder)
{
    random.Seed();
    m.IniPath = IniPathFor(programFolder);
    SettingsValues& s = m.SaverSettings;

    s.SaverType = Read(profile, L"SaverType", DefaultSaverType, m.IniPath);
    if (s.SaverType != DesktopBackground && s.SaverType != ColourBackground) {
        s.SaverType = DesktopBackground;
    }

    s.SaverSpeed = Read(profile, L"SaverSpeed", DefaultSaverSpeed, m.IniPath);
    if (s.SaverSpeed > MaxSpeed) {
        s.SaverSpeed = MaxSpeed;
    }
    if (s.SaverSpeed < MinSpeed) {
        s.SaverSpeed = MinSpeed;
    }

    BuildRoster(m, profile, random);

    for (int c = 0; c < 3; ++c) {
        s.Color[c] = Read(profile, ColorKey(c), DefaultColor, m.IniPath);
    }
}

bool SaveSettings(MainState& m, rt::Profile& profile, const std::wstring& programFolder)
{
    m.IniPath = IniPathFor(programFolder);
    const SettingsValues& s = m.SaverSettings;
    const std::wstring section(SettingsSection);

    bool written = true;
    auto write = [&](const std::wstring& key, std::int32_t value) {
        written = profile.WriteString(section, key, std::to_wstring(value), m.IniPath) && written;
    };
    write(L"CatNum", s.CatNum);
    write(L"SaverType", s.SaverType);
    write(L"SaverSpeed", s.SaverSpeed);
    for (int k = 0; k < CatKindCount; ++k) {
        write(NumKey(k), s.Num[k]);
    }
    for (int c = 0; c < 3; ++c) {
        write(ColorKey(c), s.Color[c]);
    }
    return written;
}
