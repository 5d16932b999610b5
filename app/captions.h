// The window captions that the single-instance guard looks for, and the program's version.
#pragma once

inline constexpr wchar_t SaverCaption[] = L"Tavorin";
inline constexpr wchar_t SettingsCaption[] = L"Tavorinの設定";
