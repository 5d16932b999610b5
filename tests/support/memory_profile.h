/*
 * Stands in for a settings file in tests: values live as text under path and then "section/key",
 * reads look them up there or fall back to the caller's default, and both directions are logged.
 */
#pragma once
// A Profile held in memory, one map per path, which records the order of reads and writes.
#include <map>
#include <string>
#include <vector>

#include "runtime/profile.h"

class MemoryProfile final : public rt::Profile {
public:
    std::int32_t GetInt(const std::wstring& section, const std::wstring& key, std::int32_t def,
                        const std::wstring& path) override
    {
        reads.push_back(key);
        const auto file = files.find(path);
        if (file == files.end()) {
            return def;
        }
        const auto value = file->second.find(section + L"/" + key);
        // Text that is not a number makes std::stoi throw.
        return value == file->second.end() ? def : std::stoi(value->second);
    }

    bool WriteString(const std::wstring& section, const std::wstring& key,
                     const std::wstring& value, const std::wstring& path) override
    {
        // Logged before the refusal, so a refused write still shows up in writes.
        writes.push_back(key + L"=" + value);
        if (refuseWrites) {
            return false;
        }
        files[path][section + L"/" + key] = value;
        return true;
    }

    void Set(const std::wstring& path, const std::wstring& key, std::int32_t value)
    {
        // Fills in a value directly, without touching the logs.
        files[path][L"Lumorvex/" + key] = std::to_wstring(value);
    }

    std::map<std::wstring, std::map<std::wstring, std::wstring>> files;
    std::vector<std::wstring> reads;
    std::vector<std::wstring> writes;
    bool refuseWrites = false;
};
