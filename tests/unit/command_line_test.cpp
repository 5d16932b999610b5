// The command line: the program's text, the mode table and the host-handle reading.
#include <gtest/gtest.h>

#include "app/command_line.h"
#include "runtime/command_text.h"

namespace {

// These table-driven tests cover how the program's start text is read, in three stages.
// CommandTextOf strips the program name from the full command line, ModeOf picks a mode from what
// is left, and HostHandleOf reads a window number from the same text. The stages treat leading
// blanks differently, and the tables pin those differences down.
struct ModeCase {
    const wchar_t* command;
    SaverMode mode;
};

class ModeTable : public testing::TestWithParam<ModeCase> {};

TEST_P(ModeTable, PicksTheModeOfTheFirstTwoCharacters)
{
    EXPECT_EQ(ModeOf(GetParam().command), GetParam().mode) << GetParam().command;
}

// Leading spaces are skipped but a tab is not, so a tab before /s gives None. Only two characters
// count, in either case, which is why /sx is still FullScreen. Text that is empty or all spaces
// means Settings.
INSTANTIATE_TEST_SUITE_P(
    Modes, ModeTable,
    testing::Values(ModeCase{L"/S", SaverMode::FullScreen}, ModeCase{L"/s", SaverMode::FullScreen},
                    ModeCase{L"/sx", SaverMode::FullScreen},
                    ModeCase{L"/s 99", SaverMode::FullScreen},
                    ModeCase{L" /s", SaverMode::FullScreen},
                    ModeCase{L"   /s", SaverMode::FullScreen},
                    ModeCase{L"\t/s", SaverMode::None}, ModeCase{L"/C", SaverMode::Settings},
                    ModeCase{L"/c", SaverMode::Settings},
                    ModeCase{L"/c:1234", SaverMode::Settings},
                    ModeCase{L"", SaverMode::Settings}, ModeCase{L"    ", SaverMode::Settings},
                    ModeCase{L"/P", SaverMode::Preview},
                    ModeCase{L"/p 1234", SaverMode::Preview},
                    ModeCase{L"/p1234", SaverMode::Preview},
                    ModeCase{L"/x", SaverMode::None}, ModeCase{L"s", SaverMode::None},
                    ModeCase{L"-s", SaverMode::None}, ModeCase{L"/", SaverMode::None},
                    ModeCase{L"S/", SaverMode::None}, ModeCase{L"\t", SaverMode::None}));

struct HandleCase {
    const wchar_t* command;
    // Empty when the number does not fit 32 bits; text without a number gives 0 instead.
    std::optional<std::int32_t> handle;
};

class HostHandle : public testing::TestWithParam<HandleCase> {};

TEST_P(HostHandle, ReadsTheNumberFromTheFourthCharacter)
{
    EXPECT_EQ(HostHandleOf(GetParam().command), GetParam().handle) << GetParam().command;
}

// The position is counted in the untrimmed text: one leading space still works because the fourth
// character is then the blank before the number, while two put it on the p and give 0. With /p1234
// the first digit is lost, giving 234. Blanks, tabs and line ends between digits are skipped, and
// reading stops at the first character that cannot continue the number. Halves go to the even
// neighbour: 1234.5 gives 1234, 1235.5 gives 1236. So 2147483647.5 rounds out of range and gives
// no value.
INSTANTIATE_TEST_SUITE_P(
    Handles, HostHandle,
    testing::Values(HandleCase{L"/p 1234", 1234}, HandleCase{L" /p 1234", 1234},
                    HandleCase{L"  /p 1234", 0}, HandleCase{L"/p1234", 234},
                    HandleCase{L"/p", 0}, HandleCase{L"/p ", 0},
                    HandleCase{L"/p 1234.5", 1234}, HandleCase{L"/p 1235.5", 1236},
                    HandleCase{L"/p -0.5", 0}, HandleCase{L"/p 12 34", 1234},
                    HandleCase{L"/p \t1\n2", 12}, HandleCase{L"/p 1234abc", 1234},
                    HandleCase{L"/p abc", 0}, HandleCase{L"/p +77", 77},
                    HandleCase{L"/p -77", -77}, HandleCase{L"/p .5", 0},
                    HandleCase{L"/p 1.5", 2}, HandleCase{L"/p 1e3", 1000},
                    HandleCase{L"/p 1E+2x", 100}, HandleCase{L"/p 5e", 5},
                    HandleCase{L"/p 2147483647", 2147483647},
                    HandleCase{L"/p 2147483647.5", std::nullopt},
                    HandleCase{L"/p 2147483648", std::nullopt},
                    HandleCase{L"/p -2147483648", -2147483647 - 1},
                    HandleCase{L"/p -2147483649", std::nullopt},
                    HandleCase{L"/p 1e999", std::nullopt}));

struct TextCase {
    const wchar_t* commandLine;
    const wchar_t* text;
};

class CommandText : public testing::TestWithParam<TextCase> {};

TEST_P(CommandText, DropsTheProgramNameAndOneBlank)
{
    EXPECT_EQ(rt::CommandTextOf(GetParam().commandLine), GetParam().text);
}

// Exactly one blank after the name is removed: three spaces leave two, which ModeOf skips but
// HostHandleOf counts. A quoted name may contain spaces, and its quotes go with it.
INSTANTIATE_TEST_SUITE_P(
    Texts, CommandText,
    testing::Values(TextCase{L"Tavorin.scr /s", L"/s"}, TextCase{L"Tavorin.scr   /s", L"  /s"},
                    TextCase{L"Tavorin.scr", L""}, TextCase{L"Tavorin.scr ", L""},
                    TextCase{L"\"C:\\My Savers\\Tavorin.scr\" /p 1234", L"/p 1234"},
                    TextCase{L"C:\\x\\Tavorin.scr \t/s", L"\t/s"},
                    TextCase{L"\"C:\\a b\\Tavorin.scr\"", L""}));

}  // namespace
