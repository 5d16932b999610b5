// Fuzzes the command-line reading: any text must give a mode and a handle without faulting, and
// the characters after the first two must never change the mode.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/command_line.h"
#include "runtime/command_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::wstring text;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        text += static_cast<wchar_t>(data[i] | (data[i + 1] << 8));
    }

    const SaverMode mode = ModeOf(text);
    const auto start = text.find_first_not_of(L' ');
    if (start != std::wstring::npos && start + 2 < text.size()) {
        if (ModeOf(text.substr(0, start + 2)) != mode) {
            std::abort();
        }
    }
    (void)HostHandleOf(text);
    (void)rt::CommandTextOf(text);
    return 0;
}
