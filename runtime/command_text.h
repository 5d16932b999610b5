// The command-line text as the program sees it: what follows the program's name.
#pragma once

#include <string>
#include <string_view>

namespace rt {

// From the whole command line, the text after the program's name and the one blank that ends it.
std::wstring CommandTextOf(std::wstring_view commandLine);

}  // namespace rt
