// The preloaded keyboard layouts from the registry, and switching to one.
#include <gtest/gtest.h>

#include <string.h>

#include <atomic>
#include <thread>
#include <vector>

#include "keyboard_layouts.h"
#include "prerequisite.h"
#include "registry_value.h"

namespace {

const char kPreload[] = "Keyboard Layout\\Preload";
const char kLayouts[] = "System\\CurrentControlSet\\Control\\Keyboard Layouts\\";

std::vector<std::pair<CString, CString>> Nodes(const CKeyboardLayoutList& list)
{
    std::vector<std::pair<CString, CString>> out;
    for (auto* n = list.Head(); n; n = n->next) out.push_back({n->klid, n->text});
    return out;
}

// The preload list 1 = 00000409, 2 = 0000F0F0 (no layout text), 3 = 00000804.
class KeyboardLayoutListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(p1_.SetText("00000409"));
        ASSERT_TRUE(p2_.SetText("0000F0F0"));
        ASSERT_TRUE(p3_.SetText("00000804"));
        p4_.Remove();
        ASSERT_TRUE(us_.SetText("美国英语"));
        ASSERT_TRUE(cn_.SetText("中文(简体) - 美式键盘"));
        bogus_.Remove();
    }

    RegistryValue p1_{HKEY_CURRENT_USER, kPreload, "1"};
    RegistryValue p2_{HKEY_CURRENT_USER, kPreload, "2"};
    RegistryValue p3_{HKEY_CURRENT_USER, kPreload, "3"};
    RegistryValue p4_{HKEY_CURRENT_USER, kPreload, "4"};
    RegistryValue us_{HKEY_LOCAL_MACHINE, CString(kLayouts) + "00000409", "Layout Text"};
    RegistryValue cn_{HKEY_LOCAL_MACHINE, CString(kLayouts) + "00000804", "Layout Text"};
    RegistryValue bogus_{HKEY_LOCAL_MACHINE, CString(kLayouts) + "0000F0F0", "Layout Text"};
};

// Records what the foreground window is told.
std::vector<std::pair<UINT, WPARAM>> g_Received;

LRESULT CALLBACK RecordingProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_IME_NOTIFY || msg == WM_INPUTLANGCHANGEREQUEST || msg == WM_INPUTLANGCHANGE) {
        g_Received.push_back({msg, wp});
        return 0;
    }
    return DefWindowProcA(wnd, msg, wp, lp);
}

}  // namespace

TEST_F(KeyboardLayoutListTest, LoadKeepsPreloadOrderAndSkipsLayoutsWithoutText)
{
    CKeyboardLayoutList list;
    EXPECT_EQ(list.Head(), nullptr);
    ASSERT_EQ(list.Load(), 0);
    auto nodes = Nodes(list);
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[0].first, "00000409");
    EXPECT_EQ(nodes[0].second, "美国英语");
    EXPECT_EQ(nodes[1].first, "00000804");
    EXPECT_EQ(nodes[1].second, "中文(简体) - 美式键盘");

    ASSERT_EQ(list.Load(), 0);  // appends, without emptying first
    EXPECT_EQ(Nodes(list).size(), 4u);
}

TEST_F(KeyboardLayoutListTest, FindMatchesWholeIdentifierOnly)
{
    CKeyboardLayoutList list;
    EXPECT_EQ(list.Find("00000804"), nullptr);  // empty list
    list.Load();
    struct Case {
        const char* klid;
        bool found;
    } cases[] = {{"00000804", true}, {"00000409", true}, {"0000080", false}, {"000008040", false},
                 {"0000F0F0", false}, {"", false}, {nullptr, false}};
    for (const Case& c : cases) {
        auto* node = list.Find(c.klid);
        EXPECT_EQ(node != nullptr, c.found) << (c.klid ? c.klid : "(null)");
        if (node) {
            EXPECT_EQ(node->klid, c.klid);
        }
    }
}

TEST_F(KeyboardLayoutListTest, ClearEmptiesAndEmptyPreloadGivesMinusOne)
{
    CKeyboardLayoutList list;
    list.Load();
    EXPECT_EQ(list.Clear(), 0);
    EXPECT_EQ(list.Head(), nullptr);
    EXPECT_EQ(list.Clear(), 0);

    p1_.Remove();  // the list now stops at the missing first value
    EXPECT_EQ(list.Load(), -1);
    EXPECT_EQ(list.Head(), nullptr);
}

TEST_F(KeyboardLayoutListTest, ActivateTellsTheForegroundWindowInOrder)
{
    CKeyboardLayoutList list;
    list.Load();
    EXPECT_EQ(list.Activate(nullptr), -1);

    WNDCLASSA wc = {};
    wc.lpfnWndProc = RecordingProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "LayoutRecorder";
    RegisterClassA(&wc);
    HWND wnd = CreateWindowA("LayoutRecorder", "recorder", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 100,
                             nullptr, nullptr, wc.hInstance, nullptr);
    ASSERT_TRUE(wnd);
    SetForegroundWindow(wnd);
    bool foreground = GetForegroundWindow() == wnd;
    if (!foreground) DestroyWindow(wnd);
    REQUIRE_PREREQUISITE(foreground, "no foreground window on this screen");
    g_Received.clear();
    EXPECT_EQ(list.Activate(list.Find("00000409")), 0);
    std::vector<std::pair<UINT, WPARAM>> expected = {
        {WM_IME_NOTIFY, 1}, {WM_INPUTLANGCHANGEREQUEST, 1}, {WM_INPUTLANGCHANGE, 1}};
    EXPECT_EQ(g_Received, expected);
    DestroyWindow(wnd);
}

// The window in front belongs to a thread that answers no message (as a
// busy editor's): each notice waits for it a moment, never for ever.
TEST_F(KeyboardLayoutListTest, AForegroundWindowThatDoesNotAnswerHoldsActivateOnlyAMoment)
{
    CKeyboardLayoutList list;
    list.Load();
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "LayoutSilent";
    RegisterClassA(&wc);
    HANDLE release = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    std::atomic<HWND> silent{nullptr};
    std::thread owner([&] {
        HWND wnd = CreateWindowA("LayoutSilent", "silent", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 100, nullptr,
                                 nullptr, wc.hInstance, nullptr);
        SetForegroundWindow(wnd);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
        silent = wnd;
        WaitForSingleObject(release, INFINITE);  // answers nothing meanwhile
        DestroyWindow(wnd);
    });
    while (!silent.load()) Sleep(10);
    const bool foreground = GetForegroundWindow() == silent.load();
    if (!foreground) {
        SetEvent(release);
        owner.join();
    }
    REQUIRE_PREREQUISITE(foreground, "no foreground window on this screen");

    std::atomic<bool> done{false};
    std::thread activate([&] {
        list.Activate(list.Find("00000409"));
        done = true;
    });
    for (int looks = 0; !done && looks < 500; ++looks) Sleep(20);
    EXPECT_TRUE(done.load()) << "Activate still waits on the window that does not answer";
    SetEvent(release);
    owner.join();
    activate.join();
    CloseHandle(release);
}

TEST_F(KeyboardLayoutListTest, LayoutThatCannotLoadGivesMinusTwo)
{
    CKeyboardLayoutList::Node node;
    node.klid = "not-a-layout";
    if (HKL probe = LoadKeyboardLayoutA(node.klid, 0)) {
        (void)probe;
        GTEST_SKIP() << "this system loads any layout name";
    }
    CKeyboardLayoutList list;
    EXPECT_EQ(list.Activate(&node), -2);
}

TEST(KeyboardLayoutCurrentTest, CurrentKlidIsEightHexDigits)
{
    char buffer[100];
    memset(buffer, 'x', sizeof buffer);
    ASSERT_EQ(CKeyboardLayoutList::GetCurrentKlid(buffer), 0);
    EXPECT_EQ(strlen(buffer), 8u);
    EXPECT_EQ(CKeyboardLayoutList::GetCurrentKlid(nullptr), -1);
}
