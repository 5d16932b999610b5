// Start-up as a whole process: the single-instance guard and command lines that name no mode.
#include <gtest/gtest.h>

#include "app/captions.h"
#include "preview/frm_prev.h"
#include "tests/e2e/process.h"

namespace {

constexpr DWORD QuickExit = 15000;

class NoMode : public testing::TestWithParam<const wchar_t*> {};

TEST_P(NoMode, EndsWithoutAWindow)
{
    TempFolder folder;
    SaverProcess saver(folder.Path(), GetParam());
    ASSERT_TRUE(saver.Started());
    ASSERT_TRUE(saver.WaitForExit(QuickExit));
    EXPECT_TRUE(saver.Windows().empty());
    EXPECT_FALSE(FileExists(folder / L"Tavorin.ini"));
}

INSTANTIATE_TEST_SUITE_P(Commands, NoMode,
                         testing::Values(L"\t/s", L"/x", L"s", L"-s", L"/", L"/p", L"/p 0",
                                         L"/p 99999999999", L"/p -99999999999",
                                         L"/p cat", L"/p 12345"));

class Guard : public testing::TestWithParam<const wchar_t*> {};

// A window with either caption makes every mode end at once.
TEST_P(Guard, AnOpenSaverOrDialogEndsEveryMode)
{
    for (const wchar_t* caption : {SaverCaption, SettingsCaption}) {
        CaptionedWindow other(caption);
        TempFolder folder;
        const std::wstring host = std::to_wstring(reinterpret_cast<std::uintptr_t>(other.hWnd()));
        std::wstring arguments = GetParam();
        if (arguments == L"/p") {
            arguments += L" " + host;
        }
        SaverProcess saver(folder.Path(), arguments);
        ASSERT_TRUE(saver.Started());
        EXPECT_TRUE(saver.WaitForExit(QuickExit)) << caption;
        EXPECT_TRUE(saver.Windows().empty());
        EXPECT_FALSE(FileExists(folder / L"Tavorin.ini"));
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, Guard, testing::Values(L"/s", L"/c", L"", L"/p"));

// The preview pane's caption is not looked for: an open pane keeps neither mode from starting.
TEST(Guard, AnOpenPreviewPaneStopsNeitherTheSaverNorTheDialog)
{
    CaptionedWindow pane(PreviewCaption);
    SetCursorPos(500, 400);  // a still pointer, so that the saver stays up to be seen
    const struct {
        const wchar_t* command;
        const wchar_t* caption;
    } modes[] = {{L"/s", SaverCaption}, {L"/c", SettingsCaption}};
    for (const auto& mode : modes) {
        TempFolder folder;
        SaverProcess saver(folder.Path(), mode.command);
        ASSERT_TRUE(saver.Started());
        EXPECT_NE(saver.WaitForWindow(mode.caption, QuickExit), nullptr) << mode.command;
    }
}

}  // namespace
