// The mode table and the host-handle reading.
#include "app/command_line.h"

#include <cstdlib>
#include <string>

#include "runtime/rounding.h"

SaverMode ModeOf(std::wstring_view command)
{
    // Only blanks are removed: a tab before the mode leaves no mode.
    const auto start = command.find_first_not_of(L' ');
    const std::wstring_view rest = start == std::wstring_view::npos ? L"" : command.substr(start);
    const std::wstring_view text = rest.substr(0, 2);

    if (text == L"/P" || text == L"/p") {
        return SaverMode::Preview;
    }
    if (text == L"/S" || text == L"/s") {
        return SaverMode::FullScreen;
    }
    if (text == L"/C" || text == L"/c" || text.empty()) {
        return SaverMode::Settings;
    }
    return SaverMode::None;
}

namespace {

bool IsSkipped(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\n'; }
bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// The longest number at the start of text, blanks, tabs and line feeds dropped wherever they
// stand: sign, digits, a decimal point with digits, an exponent. Empty when no number stands.
std::string LeadingNumber(std::wstring_view text)
{
    std::wstring chars;
    for (wchar_t c : text) {
        if (!IsSkipped(c)) {
            chars += c;
        }
    }

    std::string number;
    std::size_t i = 0;
    auto take = [&] { number += static_cast<char>(chars[i++]); };
    auto takeDigits = [&] {
        bool any = false;
        while (i < chars.size() && IsDigit(chars[i])) {
            take();
            any = true;
        }
        return any;
    };

    if (i < chars.size() && (chars[i] == L'+' || chars[i] == L'-')) {
        take();
    }
    bool digits = takeDigits();
    if (i < chars.size() && chars[i] == L'.') {
        take();
        digits = takeDigits() || digits;
    }
    if (!digits) {
        return {};
    }
    // An exponent counts only when digits follow it.
    if (i < chars.size() && (chars[i] == L'e' || chars[i] == L'E')) {
        std::size_t j = i + 1;
        if (j < chars.size() && (chars[j] == L'+' || chars[j] == L'-')) {
            ++j;
        }
        if (j < chars.size() && IsDigit(chars[j])) {
            while (i < j) {
                take();
            }
            takeDigits();
        }
    }
    return number;
}

}  // namespace

std::optional<std::int32_t> HostHandleOf(std::wstring_view command)
{
    const std::wstring_view text = command.size() > 3 ? command.substr(3) : L"";
    const std::string number = LeadingNumber(text);
    if (number.empty()) {
        return 0;
    }
    return rt::RoundToInt32(std::strtod(number.c_str(), nullptr));
}
