// The preview as a whole process: the pane inside a host window of the test, and its lifetime.
#include <gtest/gtest.h>

#include <vector>

#include "preview/frm_prev.h"
#include "tests/e2e/process.h"

namespace {

constexpr DWORD QuickExit = 15000;
constexpr int HostWidth = 152;
constexpr int HostHeight = 112;

// What the system's settings page passes: the handle as an unsigned decimal number.
std::wstring PreviewCommand(HWND host)
{
    return L"/p " + std::to_wstring(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(host)));
}

// A host window of the test's own, 152 x 112 pixels outside, shown on the screen.
HWND MakeHost(DWORD style)
{
    return CreateWindowExW(0, L"STATIC", L"host", style | WS_VISIBLE, 60, 40, HostWidth, HostHeight,
                           nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

std::vector<HWND> ChildrenOf(HWND parent, DWORD processId)
{
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(child, &owner);
        if (owner == processId) {
            children.push_back(child);
        }
    }
    return children;
}

// Waits, handling the host's messages, until the saver has put a window into the host.
HWND WaitForPane(HWND host, const SaverProcess& saver, DWORD milliseconds)
{
    const DWORD start = GetTickCount();
    do {
        PumpFor(50);
        const std::vector<HWND> panes = ChildrenOf(host, saver.Id());
        if (!panes.empty() && IsWindowVisible(panes.front())) {
            return panes.front();
        }
    } while (GetTickCount() - start < milliseconds);
    return nullptr;
}

// The rectangle of a child window in its parent's client coordinates. (GetParent would give the
// pane's owner: it keeps WS_POPUP beside WS_CHILD.)
RECT InParent(HWND child)
{
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, GetAncestor(child, GA_PARENT), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

void ExpectFillsHostFromItsCorner(HWND pane, HWND host)
{
    EXPECT_EQ(GetAncestor(pane, GA_PARENT), host);
    const RECT r = InParent(pane);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right - r.left, HostWidth);
    EXPECT_EQ(r.bottom - r.top, HostHeight);
    wchar_t caption[32] = {};
    GetWindowTextW(pane, caption, 32);
    EXPECT_STREQ(caption, PreviewCaption);
    EXPECT_TRUE(GetWindowLongW(pane, GWL_STYLE) & WS_CHILD);
}

void ExpectOnePictureOverThePane(HWND pane, const SaverProcess& saver)
{
    const std::vector<HWND> pictures = ChildrenOf(pane, saver.Id());
    ASSERT_EQ(pictures.size(), 2u);
    int visible = 0;
    for (HWND picture : pictures) {
        const RECT r = InParent(picture);
        EXPECT_EQ(r.left, 0);
        EXPECT_EQ(r.top, 0);
        EXPECT_EQ(r.right, HostWidth);
        EXPECT_EQ(r.bottom, HostHeight);
        visible += IsWindowVisible(picture) ? 1 : 0;
    }
    EXPECT_EQ(visible, 1);
}

struct Host {
    const char* name;
    DWORD style;  // a caption makes the host's client smaller than its outer size
};

class PreviewHost : public testing::TestWithParam<Host> {};

TEST_P(PreviewHost, PaneFillsTheHostAndEndsWithIt)
{
    HWND host = MakeHost(GetParam().style);
    ASSERT_TRUE(host);
    TempFolder folder;
    SaverProcess saver(folder.Path(), PreviewCommand(host));
    ASSERT_TRUE(saver.Started());

    HWND pane = WaitForPane(host, saver, QuickExit);
    ASSERT_TRUE(pane) << "no pane in the host; running " << saver.Running() << " children "
                      << ChildrenOf(host, saver.Id()).size() << " top " << saver.Windows().size();
    ExpectFillsHostFromItsCorner(pane, host);
    ExpectOnePictureOverThePane(pane, saver);
    EXPECT_TRUE(saver.Windows().empty()) << "the pane is no top-level window";

    PumpFor(500);
    EXPECT_TRUE(saver.Running()) << "nothing in the program ends the pane";
    EXPECT_TRUE(IsWindow(pane));

    DestroyWindow(host);
    EXPECT_TRUE(saver.WaitForExit(QuickExit)) << "the host's window is gone, the program stays";
    EXPECT_FALSE(IsWindow(pane));
}

INSTANTIATE_TEST_SUITE_P(Hosts, PreviewHost,
                         testing::Values(Host{"borderless", WS_POPUP},
                                         Host{"captioned", WS_OVERLAPPED | WS_CAPTION}),
                         [](const testing::TestParamInfo<Host>& info) {
                             return std::string(info.param.name);
                         });

// The pane's own caption is not one that the single-instance guard looks for.
TEST(Preview, AWindowCaptionedLikeThePaneDoesNotStopIt)
{
    CaptionedWindow besides(PreviewCaption, true);
    HWND host = MakeHost(WS_POPUP);
    TempFolder folder;
    SaverProcess saver(folder.Path(), PreviewCommand(host));
    ASSERT_TRUE(saver.Started());
    EXPECT_TRUE(WaitForPane(host, saver, QuickExit));
    DestroyWindow(host);
    EXPECT_TRUE(saver.WaitForExit(QuickExit));
}

TEST(Preview, AHandleOfAClosedWindowEndsAtOnce)
{
    HWND closed = MakeHost(WS_POPUP);
    ASSERT_TRUE(closed);
    DestroyWindow(closed);
    TempFolder folder;
    SaverProcess saver(folder.Path(), PreviewCommand(closed));
    ASSERT_TRUE(saver.Started());
    ASSERT_TRUE(saver.WaitForExit(QuickExit));
    EXPECT_TRUE(saver.Windows().empty());
}

}  // namespace
