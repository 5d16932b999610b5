// Reading and writing one key of a profile (INI) file, as the system's profile functions do.
#pragma once

#include <cstdint>
#include <string>

namespace rt {

class Profile {
public:
    virtual ~Profile() = default;
    // The key's integer value, or def when the file, section or key is absent.
    virtual std::int32_t GetInt(const std::wstring& section, const std::wstring& key,
                                std::int32_t def, const std::wstring& path) = 0;
    // False when the system refused the write.
    virtual bool WriteString(const std::wstring& section, const std::wstring& key,
                             const std::wstring& value, const std::wstring& path) = 0;
};

}  // namespace rt
