// Window objects: creation through the object, message maps and their bases,
// default processing, timers, subclassing, destruction and the per-thread
// handle maps.
#include <gtest/gtest.h>

#include <thread>

#include "message_pump.h"
#include "wnd.h"

namespace {

const UINT WM_PING = WM_APP + 1;
const UINT WM_ONLY_DERIVED = WM_APP + 2;

class ProbeWnd : public CWnd {
public:
    int creates = 0;
    int timerCalls = 0;
    UINT_PTR lastTimer = 0;
    bool ncDestroyed = false;

    LRESULT OnPing(WPARAM wParam, LPARAM lParam) { return wParam + lParam; }
    LRESULT OnAnyCommand(WPARAM wParam, LPARAM) { return HIWORD(wParam) * 100 + LOWORD(wParam); }

    HWND CreatePopup(const char* text)
    {
        CreateEx(0, "STATIC", text, WS_POPUP, 10, 10, 50, 20, nullptr, nullptr);
        return m_hWnd;
    }

protected:
    int OnCreate(LPCREATESTRUCTA cs)
    {
        ++creates;
        return CWnd::OnCreate(cs);
    }
    void OnTimer(UINT_PTR id)
    {
        lastTimer = id;
        ++timerCalls;
        KillTimer(id);
    }
    void PostNcDestroy() override { ncDestroyed = true; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ProbeWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_TIMER()
    ON_MESSAGE(WM_PING, &ProbeWnd::OnPing)
    ON_MESSAGE(WM_COMMAND, &ProbeWnd::OnAnyCommand)
END_MESSAGE_MAP()

class DerivedProbe : public ProbeWnd {
protected:
    LRESULT OnPingAgain(WPARAM, LPARAM) { return 99; }
    LRESULT OnOnlyDerived(WPARAM, LPARAM) { return 7; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DerivedProbe, ProbeWnd)
    ON_MESSAGE(WM_PING, &DerivedProbe::OnPingAgain)
    ON_MESSAGE(WM_ONLY_DERIVED, &DerivedProbe::OnOnlyDerived)
END_MESSAGE_MAP()

}  // namespace

TEST(WindowObject, CreatedWindowSendsEveryMessageThroughTheObject)
{
    ProbeWnd wnd;
    HWND hWnd = wnd.CreatePopup("hello");
    ASSERT_NE(nullptr, hWnd);
    EXPECT_EQ(1, wnd.creates) << "WM_CREATE reaches the object's map";
    EXPECT_EQ(&wnd, CWnd::FromHandlePermanent(hWnd));
    EXPECT_EQ(5, SendMessageA(hWnd, WM_PING, 2, 3));
    // Messages without an entry get the class's own processing.
    CString text;
    wnd.GetWindowText(text);
    EXPECT_STREQ("hello", text);
    EXPECT_EQ(0, SendMessageA(hWnd, WM_ONLY_DERIVED, 0, 0));
    // A message entry for WM_COMMAND takes every command, whatever its id.
    EXPECT_EQ(305, SendMessageA(hWnd, WM_COMMAND, MAKEWPARAM(5, 3), 0));
}

TEST(WindowObject, DerivedMapComesFirstAndBaseEntriesStillApply)
{
    DerivedProbe wnd;
    HWND hWnd = wnd.CreatePopup("");
    ASSERT_NE(nullptr, hWnd);
    EXPECT_EQ(99, SendMessageA(hWnd, WM_PING, 2, 3));
    EXPECT_EQ(7, SendMessageA(hWnd, WM_ONLY_DERIVED, 0, 0));
    EXPECT_EQ(1, wnd.creates);
    wnd.SetTimer(17, 10);
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return wnd.timerCalls > 0; }));
    EXPECT_EQ(17u, wnd.lastTimer);
}

TEST(WindowObject, DestroyingTheWindowDetachesTheObject)
{
    ProbeWnd wnd;
    HWND hWnd = wnd.CreatePopup("");
    ASSERT_TRUE(wnd.DestroyWindow());
    EXPECT_EQ(nullptr, wnd.m_hWnd);
    EXPECT_TRUE(wnd.ncDestroyed);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd));
}

TEST(WindowObject, DestroyingTheObjectDestroysItsWindow)
{
    HWND hWnd;
    {
        ProbeWnd wnd;
        hWnd = wnd.CreatePopup("");
        ASSERT_TRUE(IsWindow(hWnd));
    }
    EXPECT_FALSE(IsWindow(hWnd));
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd));
}

TEST(WindowObject, SubclassingRoutesAnExistingWindowUntilUnsubclassed)
{
    HWND hWnd = CreateWindowExA(0, "STATIC", "x", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, hWnd);
    LONG_PTR original = GetWindowLongPtrA(hWnd, GWLP_WNDPROC);
    ProbeWnd wnd;
    ASSERT_TRUE(wnd.SubclassWindow(hWnd));
    EXPECT_FALSE(ProbeWnd().SubclassWindow(hWnd)) << "one object per window";
    EXPECT_EQ(5, SendMessageA(hWnd, WM_PING, 2, 3));
    EXPECT_EQ(hWnd, wnd.UnsubclassWindow());
    EXPECT_EQ(original, GetWindowLongPtrA(hWnd, GWLP_WNDPROC));
    EXPECT_EQ(0, SendMessageA(hWnd, WM_PING, 2, 3));
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd));
    DestroyWindow(hWnd);
}

TEST(WindowObject, HandlesMapToObjectsPerThread)
{
    ProbeWnd wnd;
    HWND hWnd = wnd.CreatePopup("");
    ASSERT_NE(nullptr, hWnd);
    EXPECT_EQ(&wnd, CWnd::FromHandle(hWnd));

    CWnd* permanentThere = &wnd;
    CWnd* tempThere = nullptr;
    CWnd* tempAgain = nullptr;
    std::thread other([&] {
        permanentThere = CWnd::FromHandlePermanent(hWnd);
        tempThere = CWnd::FromHandle(hWnd);
        tempAgain = CWnd::FromHandle(hWnd);
    });
    other.join();
    EXPECT_EQ(nullptr, permanentThere);
    ASSERT_NE(nullptr, tempThere);
    EXPECT_NE(static_cast<CWnd*>(&wnd), tempThere);
    EXPECT_EQ(hWnd, tempThere->m_hWnd);
    EXPECT_EQ(tempThere, tempAgain) << "one temporary object per thread and handle";

    // The temporary wraps without owning: the window is still the object's.
    wnd.ShowWindow(SW_SHOWNOACTIVATE);
    EXPECT_TRUE(tempThere->IsWindowVisible());
    EXPECT_EQ(5, SendMessageA(hWnd, WM_PING, 2, 3));
}
