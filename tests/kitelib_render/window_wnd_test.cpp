// The window base on real windows under the virtual screen: binding, class
// registration, superclassing, the modal loop and its return codes, centring,
// icons, and the notification pump's message maps.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "message_pump.h"
#include "wait_desktop.h"
#include "window_wnd.h"

using KiteLib::CNotifyPump;
using KiteLib::CPaintManagerUI;
using KiteLib::CWindowWnd;
using KiteLib::TNotifyUI;

namespace {

const UINT kModalTimer = 77;

// A plain window that records what reaches HandleMessage and lets a test hook
// messages.
class TestWnd : public CWindowWnd {
public:
    explicit TestWnd(const char* className = "KiteTestWnd", UINT classStyle = 0)
        : className_(className), classStyle_(classStyle) {}
    std::vector<UINT> seen;
    std::vector<HWND> handleAtMessage;
    HWND finalHandle = nullptr;
    int finalCalls = 0;
    std::function<bool(UINT, WPARAM, LPARAM, LRESULT&)> hook;

    using CWindowWnd::HandleMessage;
    WNDPROC OldProc() const { return m_OldWndProc; }

protected:
    LPCSTR GetWindowClassName() const override { return className_; }
    UINT GetClassStyle() const override { return classStyle_; }
    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override
    {
        seen.push_back(uMsg);
        handleAtMessage.push_back(m_hWnd);
        LRESULT result = 0;
        if (hook && hook(uMsg, wParam, lParam, result)) return result;
        return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
    }
    void OnFinalMessage(HWND hWnd) override
    {
        finalHandle = hWnd;
        ++finalCalls;
    }

private:
    const char* className_;
    UINT classStyle_;
};

// A superclass of the system's edit box.
class EditWnd : public CWindowWnd {
public:
    WNDPROC OldProc() const { return m_OldWndProc; }

protected:
    LPCSTR GetWindowClassName() const override { return "KiteTestEdit"; }
    LPCSTR GetSuperClassName() const override { return "EDIT"; }
};

class WindowWndTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { WaitForDesktop(); }
    void SetUp() override { CPaintManagerUI::SetInstance(GetModuleHandle(nullptr)); }
    void TearDown() override { PumpPending(); }
};

// An owner and a modal window over it that runs `onTimer` from its first timer tick.
struct ModalPair {
    TestWnd owner{"KiteTestOwner"};
    TestWnd modal{"KiteTestModal"};
    ModalPair()
    {
        // Plain pop-ups: Wine on a screen without a window manager shows and
        // hides captioned windows only after waiting for one.
        owner.Create(nullptr, "owner", WS_POPUP, 0, 100, 100, 400, 300);
        modal.Create(owner, "modal", WS_POPUP, 0, 0, 0, 200, 100);
    }
    ~ModalPair()
    {
        if (IsWindow(modal)) DestroyWindow(modal);
        if (IsWindow(owner)) DestroyWindow(owner);
    }
    void OnFirstTick(std::function<void()> action)
    {
        modal.hook = [this, action](UINT msg, WPARAM wParam, LPARAM, LRESULT&) {
            if (msg == WM_TIMER && wParam == kModalTimer) {
                KillTimer(modal, kModalTimer);
                ownerDisabledDuringLoop = !IsWindowEnabled(owner);
                action();
                return true;
            }
            return false;
        };
        SetTimer(modal, kModalTimer, 10, nullptr);
    }
    bool ownerDisabledDuringLoop = false;
};

}  // namespace

TEST_F(WindowWndTest, BindsAtNcCreateAndUnbindsAfterTheLastMessage)
{
    TestWnd wnd;
    HWND hwnd = wnd.Create(nullptr, "bind", WS_OVERLAPPEDWINDOW, 0, 0, 0, 200, 100);
    ASSERT_NE(nullptr, hwnd) << GetLastError();
    EXPECT_EQ(hwnd, wnd.GetHWND());
    EXPECT_EQ(hwnd, static_cast<HWND>(wnd));
    ASSERT_FALSE(wnd.seen.empty());
    EXPECT_EQ(static_cast<UINT>(WM_NCCREATE), wnd.seen[0]);  // WM_GETMINMAXINFO came before, unseen
    EXPECT_EQ(hwnd, wnd.handleAtMessage[0]);
    EXPECT_NE(wnd.seen.end(), std::find(wnd.seen.begin(), wnd.seen.end(), static_cast<UINT>(WM_CREATE)));

    DestroyWindow(hwnd);
    EXPECT_EQ(nullptr, wnd.GetHWND());
    EXPECT_EQ(hwnd, wnd.finalHandle);
    EXPECT_EQ(1, wnd.finalCalls);
    EXPECT_EQ(wnd.seen.end(), std::find(wnd.seen.begin(), wnd.seen.end(), static_cast<UINT>(WM_NCDESTROY)));
    wnd.ShowWindow(true);  // no window: nothing happens
    wnd.Close(3);
}

TEST_F(WindowWndTest, AClassIsRegisteredOnceWithTheFirstStyle)
{
    TestWnd first("KiteTestSharedClass", CS_DBLCLKS);
    TestWnd second("KiteTestSharedClass", CS_HREDRAW);
    EXPECT_TRUE(first.RegisterWindowClass());
    EXPECT_TRUE(second.RegisterWindowClass());
    ASSERT_NE(nullptr, second.Create(nullptr, "second", WS_POPUP, 0, 0, 0, 10, 10));
    EXPECT_EQ(static_cast<ULONG_PTR>(CS_DBLCLKS), GetClassLongPtr(second, GCL_STYLE));
    DestroyWindow(second);
}

TEST_F(WindowWndTest, SuperclassObjectsLearnTheBaseProcedure)
{
    EditWnd a, b;
    ASSERT_NE(nullptr, a.Create(nullptr, "", WS_POPUP, 0, 0, 0, 100, 20));
    ASSERT_NE(nullptr, b.Create(nullptr, "", WS_POPUP, 0, 0, 0, 100, 20));
    WNDCLASSEXA edit = {sizeof(edit)};
    ASSERT_TRUE(GetClassInfoExA(nullptr, "EDIT", &edit));
    EXPECT_EQ(edit.lpfnWndProc, a.OldProc());
    EXPECT_EQ(edit.lpfnWndProc, b.OldProc());
    // The edit box's own behaviour still works through the superclass.
    SetWindowTextA(a, "typed");
    char text[16] = {};
    GetWindowTextA(a, text, sizeof(text));
    EXPECT_STREQ("typed", text);
    EXPECT_NE(nullptr, GetPropA(a, "WndX"));
    DestroyWindow(a);
    DestroyWindow(b);
    EXPECT_EQ(nullptr, a.GetHWND());
}

namespace {
HWND g_propTarget = nullptr;
int g_propsLeftAtNcDestroy = -1;

BOOL CALLBACK CountProp(HWND, LPSTR name, HANDLE, ULONG_PTR count)
{
    const bool isText = HIWORD(reinterpret_cast<ULONG_PTR>(name)) != 0;  // else an atom
    if (isText && lstrcmpA(name, "WndX") == 0) ++*reinterpret_cast<int*>(count);
    return TRUE;
}

// Runs after each window procedure has answered: counts the superclass's
// property that the window still has once its WM_NCDESTROY is done.
LRESULT CALLBACK AfterWindowProc(int code, WPARAM wParam, LPARAM lParam)
{
    const CWPRETSTRUCT* ret = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && ret->hwnd == g_propTarget && ret->message == WM_NCDESTROY) {
        g_propsLeftAtNcDestroy = 0;
        EnumPropsExA(ret->hwnd, CountProp, reinterpret_cast<LPARAM>(&g_propsLeftAtNcDestroy));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
}  // namespace

TEST_F(WindowWndTest, SuperclassRemovesItsPropertyAtTheEnd)
{
    EditWnd edit;
    ASSERT_NE(nullptr, edit.Create(nullptr, "", WS_POPUP, 0, 0, 0, 100, 20));
    HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROCRET, AfterWindowProc, nullptr, GetCurrentThreadId());
    ASSERT_NE(nullptr, hook);
    g_propTarget = edit;
    g_propsLeftAtNcDestroy = -1;
    DestroyWindow(edit);
    UnhookWindowsHookEx(hook);
    EXPECT_EQ(0, g_propsLeftAtNcDestroy);  // removed, not merely set to NULL
}

// Each SetIcon loads a big and a small icon; the object owns them: a second
// SetIcon frees the first pair, destroying the window frees the last.
TEST_F(WindowWndTest, IconsHaveTheirSizesAndAreFreed)
{
    TestWnd wnd("KiteTestIcons");
    ASSERT_NE(nullptr, wnd.Create(nullptr, "icons", WS_POPUP, 0, 0, 0, 100, 100));
    HMODULE shell = LoadLibraryA("shell32.dll");
    ASSERT_NE(nullptr, shell);
    CPaintManagerUI::SetInstance(shell);  // a module that carries icon 1
    wnd.SetIcon(1);
    HICON big = reinterpret_cast<HICON>(wnd.SendMessage(WM_GETICON, ICON_BIG, 0));
    HICON small = reinterpret_cast<HICON>(wnd.SendMessage(WM_GETICON, ICON_SMALL, 0));
    ASSERT_NE(nullptr, big);
    ASSERT_NE(nullptr, small);
    auto widthOf = [](HICON icon) {
        ICONINFO info = {};
        if (!GetIconInfo(icon, &info)) return -1;
        BITMAP bm = {};
        GetObject(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof(bm), &bm);
        if (info.hbmColor) DeleteObject(info.hbmColor);
        if (info.hbmMask) DeleteObject(info.hbmMask);
        return static_cast<int>(bm.bmWidth);
    };
    EXPECT_EQ(GetSystemMetrics(SM_CXSMICON), widthOf(small));
    EXPECT_EQ((GetSystemMetrics(SM_CXICON) + 15) & ~15, widthOf(big));

    wnd.SetIcon(1);
    EXPECT_EQ(-1, widthOf(big));  // the first pair is gone
    EXPECT_EQ(-1, widthOf(small));
    HICON last = reinterpret_cast<HICON>(wnd.SendMessage(WM_GETICON, ICON_SMALL, 0));
    EXPECT_NE(-1, widthOf(last));
    CPaintManagerUI::SetInstance(GetModuleHandle(nullptr));
    DestroyWindow(wnd);
    EXPECT_EQ(-1, widthOf(last));
}

TEST_F(WindowWndTest, SuperclassOfAnUnknownClassFails)
{
    class Nowhere : public CWindowWnd {
    protected:
        LPCSTR GetWindowClassName() const override { return "KiteTestNowhere"; }
        LPCSTR GetSuperClassName() const override { return "NoSuchBaseClass"; }
    } wnd;
    EXPECT_EQ(nullptr, wnd.Create(nullptr, "", WS_POPUP, 0, 0, 0, 10, 10));
    EXPECT_EQ(nullptr, wnd.GetHWND());
}

TEST_F(WindowWndTest, SubclassSeesTheMessagesAndUnsubclassRestores)
{
    HWND plain = CreateWindowA("STATIC", "plain", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    WNDPROC original = reinterpret_cast<WNDPROC>(GetWindowLongPtr(plain, GWLP_WNDPROC));
    TestWnd wnd;
    EXPECT_EQ(plain, wnd.Subclass(plain));
    SendMessage(plain, WM_USER + 5, 0, 0);
    EXPECT_EQ(static_cast<UINT>(WM_USER + 5), wnd.seen.back());
    wnd.Unsubclass();
    EXPECT_EQ(original, reinterpret_cast<WNDPROC>(GetWindowLongPtr(plain, GWLP_WNDPROC)));
    DestroyWindow(plain);
}

TEST_F(WindowWndTest, ShowModalReturnsTheCodeOfAPostedClose)
{
    ModalPair pair;
    pair.OnFirstTick([&] { pair.modal.Close(7); });
    EXPECT_EQ(7u, pair.modal.ShowModal());
    EXPECT_TRUE(pair.ownerDisabledDuringLoop);
    EXPECT_TRUE(IsWindowEnabled(pair.owner));
    EXPECT_FALSE(IsWindow(pair.modal.GetHWND()));
}

TEST_F(WindowWndTest, ShowModalEndedByASentCloseReturnsZero)
{
    ModalPair pair;
    pair.OnFirstTick([&] { SendMessage(pair.modal, WM_CLOSE, 5, 0); });
    EXPECT_EQ(0u, pair.modal.ShowModal());
    EXPECT_TRUE(IsWindowEnabled(pair.owner));
}

TEST_F(WindowWndTest, ACloseThatIsRefusedKeepsTheLoopUntilTheNextOne)
{
    ModalPair pair;
    int closes = 0;
    pair.OnFirstTick([&] { pair.modal.Close(4); });
    auto tick = pair.modal.hook;
    pair.modal.hook = [&](UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        if (msg == WM_CLOSE && ++closes == 1) {
            pair.modal.Close(9);  // refuse the first close, ask again
            return true;
        }
        return tick(msg, wParam, lParam, result);
    };
    EXPECT_EQ(9u, pair.modal.ShowModal());
    EXPECT_EQ(2, closes);
}

TEST_F(WindowWndTest, QuitDuringShowModalIsPostedAgainForTheOuterLoop)
{
    ModalPair pair;
    pair.OnFirstTick([] { PostQuitMessage(42); });
    EXPECT_EQ(0u, pair.modal.ShowModal());
    EXPECT_TRUE(IsWindow(pair.modal.GetHWND()));  // the modal window is left alone
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(42u, msg.wParam);
}

TEST_F(WindowWndTest, CenterWindowCentresOverTheOwnerInsideTheWorkArea)
{
    ModalPair pair;
    pair.modal.CenterWindow();
    RECT owner, modal;
    GetWindowRect(pair.owner, &owner);
    GetWindowRect(pair.modal, &modal);
    EXPECT_EQ((owner.left + owner.right) / 2 - (modal.right - modal.left) / 2, modal.left);
    EXPECT_EQ((owner.top + owner.bottom) / 2 - (modal.bottom - modal.top) / 2, modal.top);

    RECT work;
    SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    TestWnd wide("KiteTestWide");
    wide.Create(nullptr, "wide", WS_POPUP, 0, 300, 300, work.right - work.left + 400, 50);
    wide.CenterWindow();
    RECT rc;
    GetWindowRect(wide, &rc);
    EXPECT_EQ(work.left, rc.left);
    EXPECT_EQ((work.top + work.bottom) / 2 - 25, rc.top);
    DestroyWindow(wide);
}

TEST_F(WindowWndTest, ResizeClientAndMissingIcons)
{
    TestWnd wnd("KiteTestResize");
    wnd.Create(nullptr, "resize", WS_OVERLAPPEDWINDOW, 0, 0, 0, 300, 200);
    wnd.ResizeClient(150, -1);
    RECT before;
    GetClientRect(wnd, &before);
    EXPECT_EQ(150, before.right);
    wnd.ResizeClient(-1, 90);
    RECT after;
    GetClientRect(wnd, &after);
    EXPECT_EQ(150, after.right);
    EXPECT_EQ(90, after.bottom);

    wnd.SetIcon(4711);  // no such icon resource
    EXPECT_EQ(0, wnd.SendMessage(WM_GETICON, ICON_BIG, 0));
    EXPECT_EQ(0, wnd.SendMessage(WM_GETICON, ICON_SMALL, 0));
    DestroyWindow(wnd);
}

TEST_F(WindowWndTest, ModalLoopOffersMessagesToTheWindowsManager)
{
    struct CountingFilter : KiteLib::IMessageFilterUI {
        int keys = 0;
        LRESULT MessageHandler(UINT msg, WPARAM, LPARAM, bool& handled) override
        {
            if (msg == WM_KEYDOWN) {
                ++keys;
                handled = true;  // consumed: never dispatched
            }
            return 0;
        }
    } filter;
    ModalPair pair;
    CPaintManagerUI manager;
    manager.Init(pair.modal, "modal");
    manager.AddPreMessageFilter(&filter);
    bool keyReachedWindow = false;
    pair.OnFirstTick([&] {
        PostMessage(pair.modal, WM_KEYDOWN, 'A', 0);
        pair.modal.Close(1);
    });
    auto tick = pair.modal.hook;
    pair.modal.hook = [&](UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        if (msg == WM_KEYDOWN) keyReachedWindow = true;
        return tick(msg, wParam, lParam, result);
    };
    EXPECT_EQ(1u, pair.modal.ShowModal());
    EXPECT_EQ(1, filter.keys);
    EXPECT_FALSE(keyReachedWindow);
    EXPECT_TRUE(manager.RemovePreMessageFilter(&filter));
    EXPECT_FALSE(manager.RemovePreMessageFilter(&filter));
}

// --- Notification pump -------------------------------------------------------

namespace {

class BasePump : public CNotifyPump {
public:
    std::string log;
    void OnAnyClick(TNotifyUI&) { log += "base-any;"; }
    void OnOkClick(TNotifyUI&) { log += "base-ok;"; }
    void OnTimerBase(TNotifyUI&) { log += "base-timer;"; }
    KITE_DECLARE_MESSAGE_MAP()
};

KITE_BEGIN_MESSAGE_MAP(BasePump, CNotifyPump)
KITE_ON_MSGTYPE("click", BasePump::OnAnyClick)
KITE_ON_CLICK_CTRNAME("ok", BasePump::OnOkClick)
KITE_ON_TIMER(BasePump::OnTimerBase)
KITE_END_MESSAGE_MAP()

class DerivedPump : public BasePump {
public:
    void OnFirstAny(TNotifyUI&) { log += "first-any;"; }
    void OnLastAny(TNotifyUI&) { log += "last-any;"; }
    LRESULT OnValue(WPARAM w, LPARAM l)
    {
        log += "value " + std::to_string(w) + "," + std::to_string(l) + ";";
        return 0;
    }
    KITE_DECLARE_MESSAGE_MAP()
};

KITE_BEGIN_MESSAGE_MAP(DerivedPump, BasePump)
KITE_ON_MSGTYPE("click", DerivedPump::OnFirstAny)
KITE_ON_MSGTYPE("click", DerivedPump::OnLastAny)
KITE_ON_MSGTYPE_LWL("valuechanged", DerivedPump::OnValue)
KITE_END_MESSAGE_MAP()

TNotifyUI Notification(const char* type, const char* virtualWnd = "")
{
    TNotifyUI msg;
    msg.sType = type;
    msg.sVirtualWnd = virtualWnd;
    msg.pSender = nullptr;
    msg.dwTimestamp = 0;
    msg.ptMouse = POINT{0, 0};
    msg.wParam = 12;
    msg.lParam = 34;
    return msg;
}

}  // namespace

TEST(NotifyPump, DerivedMapWinsAndItsLastEntryForAnyControlIsUsed)
{
    DerivedPump pump;
    TNotifyUI click = Notification("click");
    EXPECT_TRUE(pump.LoopDispatch(click));
    EXPECT_EQ("last-any;", pump.log);
}

TEST(NotifyPump, BaseMapsAreSearchedNextAndHandlersGetTheirForm)
{
    DerivedPump pump;
    TNotifyUI timer = Notification("timer");
    TNotifyUI value = Notification("valuechanged");
    TNotifyUI unknown = Notification("nothing");
    EXPECT_TRUE(pump.LoopDispatch(timer));
    EXPECT_TRUE(pump.LoopDispatch(value));
    EXPECT_FALSE(pump.LoopDispatch(unknown));
    EXPECT_EQ("base-timer;value 12,34;", pump.log);
}

TEST(NotifyPump, EntriesNamingTheSenderWinWithinAMap)
{
    BasePump pump;
    const KiteLib::KITE_MSGMAP* map = pump.GetMessageMap();
    const KiteLib::KITE_MSGMAP_ENTRY* forOk = KiteLib::KiteFindMessageEntry(map->lpEntries, "click", "ok");
    const KiteLib::KITE_MSGMAP_ENTRY* forCancel = KiteLib::KiteFindMessageEntry(map->lpEntries, "click", "cancel");
    const KiteLib::KITE_MSGMAP_ENTRY* wrongCase = KiteLib::KiteFindMessageEntry(map->lpEntries, "Click", "ok");
    ASSERT_NE(nullptr, forOk);
    ASSERT_NE(nullptr, forCancel);
    EXPECT_STREQ("ok", forOk->sCtrlName.GetData());
    EXPECT_TRUE(forCancel->sCtrlName.IsEmpty());
    EXPECT_EQ(nullptr, wrongCase);
}

TEST(NotifyPump, VirtualWindowsMatchIgnoringCase)
{
    DerivedPump window;
    BasePump panel;
    EXPECT_TRUE(window.AddVirtualWnd("Panel", &panel));
    EXPECT_FALSE(window.AddVirtualWnd("Panel", &panel));

    TNotifyUI click = Notification("click", "PANEL");
    window.NotifyPump(click);
    EXPECT_EQ("base-any;", panel.log);
    EXPECT_EQ("", window.log);

    TNotifyUI elsewhere = Notification("click", "sidebar");  // not registered: own maps
    window.NotifyPump(elsewhere);
    EXPECT_EQ("last-any;", window.log);

    TNotifyUI unhandled = Notification("valuechanged", "panel");  // the panel has no entry
    window.NotifyPump(unhandled);
    EXPECT_EQ("last-any;value 12,34;", window.log);

    EXPECT_TRUE(window.RemoveVirtualWnd("Panel"));
    EXPECT_FALSE(window.RemoveVirtualWnd("Panel"));
}
