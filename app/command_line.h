// Reading the command line: the mode, and the host window's handle in preview mode.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

enum class SaverMode { None, FullScreen, Settings, Preview };

SaverMode ModeOf(std::wstring_view command);

// The number that stands from the fourth character on, rounded; empty when it lies outside the
// 32-bit range.
std::optional<std::int32_t> HostHandleOf(std::wstring_view command);
