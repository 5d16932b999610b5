// The settings dialog as a whole process: its window, OK, the refusals, cancel and a failed write.
#include <gtest/gtest.h>

#include <string>

#include "app/captions.h"
#include "tests/e2e/process.h"
#include "tests/support/screenshot.h"
#include "tests/support/message_box_reader.h"

namespace {

// The limit in milliseconds for each wait in these tests: for the dialog, for a message box and
// for the process to end.
constexpr DWORD Patience = 15000;

struct ChildSearch {
    std::wstring className;
    std::wstring text;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectChild(HWND hwnd, LPARAM lParam)
{
    auto* search = reinterpret_cast<ChildSearch*>(lParam);
    wchar_t className[64] = {};
    wchar_t text[256] = {};
    GetClassNameW(hwnd, className, 64);
    GetWindowTextW(hwnd, text, 256);
    // The class name is compared without regard to case, as Windows treats class names; the text
    // must match exactly. An empty search text accepts each control of the class.
    if (lstrcmpiW(className, search->className.c_str()) == 0 &&
        (search->text.empty() || search->text == text)) {
        search->found.push_back(hwnd);
    }
    return TRUE;
}

// The dialog's controls of one class, in focus order, or those with one text.
std::vector<HWND> Children(HWND dialog, const std::wstring& className, const std::wstring& text = L"")
{
    ChildSearch search{className, text, {}};
    // EnumChildWindows also visits children of children, so controls that sit inside a frame are
    // found too.
    EnumChildWindows(dialog, CollectChild, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Presses a button without waiting for what it does (a message box may follow).
void Press(HWND dialog, const std::wstring& text)
{
    // Exactly one match is required, so that an ambiguous text cannot press the wrong button.
    const auto buttons = Children(dialog, L"Button", text);
    ASSERT_EQ(buttons.size(), 1u) << "no button " << testing::PrintToString(text);
    // Posted, not sent: a sent click would not return until the handler ends, and a handler that
    // opens a message box ends only once the box is answered.
    PostMessageW(buttons[0], BM_CLICK, 0, 0);
}

// Polls the visible windows of the process for the system's dialog class, "#32770", which message
// boxes use. This works only while no other visible window of the process has that class. Gives
// null after Patience.
HWND WaitForMessageBox(const SaverProcess& process)
{
    const DWORD start = GetTickCount();
    do {
        for (HWND hwnd : process.Windows()) {
            wchar_t className[16] = {};
            GetClassNameW(hwnd, className, 16);
            if (lstrcmpW(className, L"#32770") == 0) {
                return hwnd;
            }
        }
        Sleep(50);
    } while (GetTickCount() - start < Patience);
    return nullptr;
}

// Saves what the screen shows of the window as a 24-bit BMP.
class DialogCommand : public testing::TestWithParam<const wchar_t*> {};

TEST_P(DialogCommand, ShowsTheDialogCentredWithA400By290Client)
{
    TempFolder folder;
    SaverProcess saver(folder.Path(), GetParam());
    ASSERT_TRUE(saver.Started());
    HWND dialog = saver.WaitForWindow(SettingsCaption, Patience);
    ASSERT_TRUE(dialog);
    RECT client{};
    GetClientRect(dialog, &client);
    EXPECT_EQ(client.right, 400);
    EXPECT_EQ(client.bottom, 290);
    RECT outer{};
    GetWindowRect(dialog, &outer);
    // The sum of the two edges is twice the window's centre, so it should equal the screen's
    // width. For example, edges at 309 and 715 add up to 1024. The tolerance of 1 allows for
    // rounding when the spare width is odd.
    EXPECT_NEAR(outer.left + outer.right, GetSystemMetrics(SM_CXSCREEN), 1);
    EXPECT_NEAR(outer.top + outer.bottom, GetSystemMetrics(SM_CYSCREEN), 1);
    EXPECT_EQ(Children(dialog, L"ScrollBar").size(), 15u);
    // The folder has no settings file, so the defaults show: eleven kinds of 5 each make 55.
    EXPECT_EQ(Children(dialog, L"Static", L"総数 ： 55").size(), 1u);
    // Only the run with the empty command line saves the picture, so it is written once and not
    // for each parameter.
    if (*GetParam() == L'\0') {
        PumpFor(500);  // let it paint
        RECT window{};
        GetWindowRect(dialog, &window);
        SaveScreenArea(window, L"settings.bmp");  // for the README
    }
    PostMessageW(dialog, WM_CLOSE, 0, 0);
    EXPECT_TRUE(saver.WaitForExit(Patience));
    // Opening and closing the dialog must not leave a settings file behind.
    EXPECT_FALSE(FileExists(folder / L"Tavorin.ini"));
}

INSTANTIATE_TEST_SUITE_P(Commands, DialogCommand, testing::Values(L"/c", L"", L"  ", L"/C"));

TEST(SettingsDialogProcess, OkWritesTheSeventeenKeysAndEnds)
{
    TempFolder folder;
    SaverProcess saver(folder.Path(), L"/c");
    HWND dialog = saver.WaitForWindow(SettingsCaption, Patience);
    ASSERT_TRUE(dialog);
    const auto sliders = Children(dialog, L"ScrollBar");
    ASSERT_EQ(sliders.size(), 15u);
    // The frame's three colour sliders come first; then the count sliders of kinds 0 and 1.
    HWND red = sliders[0];
    HWND kind1 = sliders[4];
    // A scroll bar control reports to its parent, with its own handle in lParam, so the message
    // goes there. It is sent, not posted, so the new value is in place before OK is pressed. The
    // page step takes red from 0 to 10.
    SendMessageW(GetParent(red), WM_HSCROLL, MAKEWPARAM(SB_PAGERIGHT, 0), reinterpret_cast<LPARAM>(red));
    // One line step to the left takes kind 1 from 5 to 4, and the total from 55 to 54.
    SendMessageW(GetParent(kind1), WM_HSCROLL, MAKEWPARAM(SB_LINELEFT, 0), reinterpret_cast<LPARAM>(kind1));
    Press(dialog, L"OK");
    ASSERT_TRUE(saver.WaitForExit(Patience));

    const std::wstring ini = folder / L"Tavorin.ini";
    wchar_t keys[2048] = {};
    const DWORD length = GetPrivateProfileSectionW(L"Lumorvex", keys, 2048, ini.c_str());
    std::vector<std::wstring> lines;
    // The section comes back as strings that each end in a null, with one more null after the
    // last. Each step skips a string and its null; an empty string ends the list.
    for (const wchar_t* p = keys; p < keys + length && *p; p += lstrlenW(p) + 1) {
        lines.emplace_back(p);
    }
    const std::vector<std::wstring> expected = {
        L"CatNum=54", L"SaverType=2", L"SaverSpeed=5", L"Num0=5", L"Num1=4", L"Num2=5",
        L"Num3=5",    L"Num4=5",      L"Num5=5",       L"Num6=5", L"Num7=5", L"Num8=5",
        L"Num9=5",    L"Num10=5",     L"Color0=10",    L"Color1=0", L"Color2=0"};
    // Compares the order of the keys as well as their values.
    EXPECT_EQ(lines, expected);
}

struct Refusal {
    const char* name;
    const char* file;
    const wchar_t* prompt;
};

class RefusedOk : public testing::TestWithParam<Refusal> {};

TEST_P(RefusedOk, ShowsItsMessageAndChangesNoByte)
{
    TempFolder folder;
    const std::wstring ini = folder / L"Tavorin.ini";
    // The file is in place before the process starts, so the dialog opens with the refused counts
    // and OK can be pressed at once.
    WriteFileBytes(ini, GetParam().file);
    SaverProcess saver(folder.Path(), L"/c");
    HWND dialog = saver.WaitForWindow(SettingsCaption, Patience);
    ASSERT_TRUE(dialog);
    Press(dialog, L"OK");
    HWND box = WaitForMessageBox(saver);
    ASSERT_TRUE(box);
    const MessageBoxSeen seen = ReadMessageBox(box);
    EXPECT_EQ(seen.prompt, GetParam().prompt);
    EXPECT_EQ(seen.title, L"Zunimo設定");
    // Answers the box as its OK button would.
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    // Leaves time for a dialog that would wrongly close after the refusal to do so before it is
    // checked.
    PumpFor(300);
    EXPECT_TRUE(saver.Running());
    EXPECT_TRUE(IsWindowVisible(dialog));
    PostMessageW(dialog, WM_CLOSE, 0, 0);
    EXPECT_TRUE(saver.WaitForExit(Patience));
    // The comparison is by bytes, so even a rewrite with the same values but other formatting
    // would be noticed.
    EXPECT_EQ(ReadFileBytes(ini), GetParam().file);
}

// The two cases lie just outside the allowed totals: 50 + 6 = 56 is one more than 55, and eleven
// zeros give 0.
INSTANTIATE_TEST_SUITE_P(
    Totals, RefusedOk,
    testing::Values(
        Refusal{"FiftySix",
                "[Lumorvex]\r\nNum0=50\r\nNum1=6\r\nNum2=0\r\nNum3=0\r\nNum4=0\r\nNum5=0\r\nNum6=0\r\n"
                "Num7=0\r\nNum8=0\r\nNum9=0\r\nNum10=0\r\n",
                L"総数を55匹以下にしてください"},
        Refusal{"Zero",
                "[Lumorvex]\r\nNum0=0\r\nNum1=0\r\nNum2=0\r\nNum3=0\r\nNum4=0\r\nNum5=0\r\nNum6=0\r\n"
                "Num7=0\r\nNum8=0\r\nNum9=0\r\nNum10=0\r\n",
                L"Zunimoが0です"}),
    [](const auto& info) { return std::string(info.param.name); });

class LeftWithoutSaving : public testing::TestWithParam<bool> {};

TEST_P(LeftWithoutSaving, CancelOrTheCloseBoxChangesNoByte)
{
    const bool closeBox = GetParam();
    TempFolder folder;
    const std::wstring ini = folder / L"Tavorin.ini";
    const std::string file = "[Lumorvex]\r\nSaverType=1\r\nNum3=7\r\n";
    WriteFileBytes(ini, file);
    SaverProcess saver(folder.Path(), L"/c");
    HWND dialog = saver.WaitForWindow(SettingsCaption, Patience);
    ASSERT_TRUE(dialog);
    // The three colour sliders come first and the kinds follow from 0, so index 5 is the count of
    // kind 2.
    HWND slider = Children(dialog, L"ScrollBar")[5];
    SendMessageW(dialog, WM_HSCROLL, MAKEWPARAM(SB_PAGERIGHT, 0), reinterpret_cast<LPARAM>(slider));
    if (closeBox) {
        // This is the command that a click on the close box produces; default handling turns it
        // into WM_CLOSE.
        PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
    } else {
        Press(dialog, L"キャンセル");
    }
    ASSERT_TRUE(saver.WaitForExit(Patience));
    EXPECT_EQ(ReadFileBytes(ini), file);
}

INSTANTIATE_TEST_SUITE_P(Ways, LeftWithoutSaving, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "CloseBox" : "Cancel"; });

TEST(SettingsDialogProcess, AFileThatCannotBeWrittenIsToldAndTheDialogStays)
{
    TempFolder folder;
    // A folder with the settings file's name makes the write fail, since no file can be created or
    // opened for writing under that name.
    ASSERT_TRUE(CreateDirectoryW((folder / L"Tavorin.ini").c_str(), nullptr));
    SaverProcess saver(folder.Path(), L"/c");
    HWND dialog = saver.WaitForWindow(SettingsCaption, Patience);
    ASSERT_TRUE(dialog);
    Press(dialog, L"OK");
    HWND box = WaitForMessageBox(saver);
    ASSERT_TRUE(box);
    const MessageBoxSeen seen = ReadMessageBox(box);
    EXPECT_EQ(seen.prompt, L"設定を保存できませんでした");
    EXPECT_EQ(seen.title, L"Zunimo設定");
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    PumpFor(300);
    // After a failed write the dialog must stay open, so that the user's choices are not lost.
    EXPECT_TRUE(saver.Running());
    EXPECT_TRUE(IsWindowVisible(dialog));
    PostMessageW(dialog, WM_CLOSE, 0, 0);
    EXPECT_TRUE(saver.WaitForExit(Patience));
    EXPECT_TRUE(GetFileAttributesW((folder / L"Tavorin.ini").c_str()) & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace
