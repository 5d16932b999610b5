// The command-line text: the program's name, quoted or not, and one separator are dropped.
#include "runtime/command_text.h"

namespace rt {

std::wstring CommandTextOf(std::wstring_view commandLine)
{
    std::size_t i = 0;
    bool quoted = false;
    while (i < commandLine.size()) {
        const wchar_t c = commandLine[i];
        if (c == L'"') {
            quoted = !quoted;
        } else if (!quoted && (c == L' ' || c == L'\t')) {
            break;
        }
        ++i;
    }
    if (i < commandLine.size()) {
        ++i;  // the one blank that ends the name; any further ones belong to the text
    }
    return std::wstring(commandLine.substr(i));
}

}  // namespace rt
