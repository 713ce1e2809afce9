// The step bubble, the history hint and the tip bubble from the product's
// skin folder (after main.xml's shared styles), on the virtual screen: the
// bubble's size, lines and bottom controls for each direction and a table of
// texts, its place taken as given where it lies whole and kept whole on the
// screen near its edges, the learner's
// real clicks on its buttons, the hint's and the tip bubble's, Escape on the
// tip bubble, a closed window rebuilt, and a show asked from a worker thread.
// Screenshots kept.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "bubble/line_tip_layout.h"
#include "bubble_placers.h"
#include "bubble/line_tip_wnd.h"
#include "bubble/lishi_wnd.h"
#include "control.h"
#include "globals.h"
#include "guide_skin.h"
#include "label/my_label.h"
#include "message_pump.h"
#include "paint_manager.h"
#include "prerequisite.h"
#include "screen_capture.h"
#include "standin_client.h"
#include "tip_bubble/tip_wnd.h"
#include "ui_thread.h"

using namespace KiteLib;

namespace {

class SkinnedOverlays : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(UseGuideSkin()) << "Skin\\Player\\main.xml cannot be read";
        g_WaitNextStepButton = 0;
        g_StepBackEnabled = 1;
        g_NoobMode = 1;  // no novice lookup: no Photoshop here
        g_PauseRequest = 0;
    }
    void TearDown() override
    {
        for (HWND w : {bubble().GetHWND(), CLishiWnd::Instance()->GetHWND(), CTipWnd::Instance()->GetHWND(),
                   CTipWnd2::Instance()->GetHWND()})
            if (w && IsWindow(w)) ShowWindow(w, SW_HIDE);
    }

    static CLineTipWnd& bubble() { return *CLineTipWnd::Instance(); }

    // The control's rectangle in the window's client area.
    static RECT PosOf(CSkinnedOverlayWnd& wnd, const char* name)
    {
        CControlUI* c = wnd.m_Manager.FindControl(name);
        return c ? c->GetPos() : RECT{-1, -1, -1, -1};
    }
    // The control's centre on the screen.
    static POINT CentreOf(CSkinnedOverlayWnd& wnd, const char* name)
    {
        RECT r = PosOf(wnd, name);
        POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ClientToScreen(wnd.GetHWND(), &p);
        return p;
    }
    static bool Click(POINT p)
    {
        return LearnerInput("mousemove " + std::to_string(p.x) + " " + std::to_string(p.y) + " click 1");
    }
    static bool Shown(HWND w) { return PumpUntil([&] { return IsWindowVisible(w) != FALSE; }, 10000); }
};

void ExpectRect(const RECT& want, const RECT& got, const std::string& what)
{
    EXPECT_TRUE(EqualRect(&want, &got)) << what << ": want " << want.left << "," << want.top << "," << want.right
                                        << "," << want.bottom << " got " << got.left << "," << got.top << ","
                                        << got.right << "," << got.bottom;
}

TEST_F(SkinnedOverlays, BubbleTakesTheSizeLinesAndControlsOfItsLayoutInEveryDirection)
{
    const std::string shortText = "点击移动工具";                       // 12 bytes: one line
    const std::string twoLines(50, 'a');                                  // two lines
    const std::string threeLines = std::string(40, 'b') + "用画笔工具在画布上涂抹" + std::string(30, 'c');
    const std::string fourLines(120, 'd');
    const std::string padded = "  " + std::string(30, 'e') + "   ";     // 35 bytes untrimmed: two lines
    const int screenW = GetSystemMetrics(SM_CXSCREEN), screenH = GetSystemMetrics(SM_CYSCREEN);
    // Whole on the screen, the last two against its edges (the tallest text is 215 high).
    const struct {
        int x, y;
    } places[] = {{200, 150}, {screenW - 400, 0}, {0, screenH - 215}};
    int shown = 0;
    for (int direction = 0; direction <= 4; ++direction) {
        for (const std::string& text : {shortText, twoLines, threeLines, fourLines, padded}) {
            const auto place = places[shown++ % 3];
            bubble().ShowAt(nullptr, place.x, place.y, direction, "步骤", text.c_str(), 38);
            const HWND w = bubble().GetHWND();
            ASSERT_TRUE(Shown(w));
            const int lines = LineTipLineCount(text.c_str(), 38);
            const LineTipHeights h = LineTipHeightsFor(lines, kLineTipLineHeight);
            const std::string what = "direction " + std::to_string(direction) + " text " + text;
            RECT r;
            GetWindowRect(w, &r);
            // Whole on the screen: the point is the top-left corner as asked.
            ExpectRect(RECT{place.x, place.y, place.x + 400, place.y + h.window}, r, what);
            CString trimmed = text.c_str();
            trimmed.Trim();
            EXPECT_STREQ((const char*)trimmed,
                         bubble().m_Manager.FindControl("MessageText")->GetText().GetData()) << what;
            LineTipControls want;
            ASSERT_TRUE(LineTipControlsFor(direction, 400, h.window, lines, want));
            ExpectRect(want.nextStep, PosOf(bubble(), "next_step_line"), what + " next");
            ExpectRect(want.stepBack, PosOf(bubble(), "step_back_btn"), what + " back");
            ExpectRect(want.bottomLabel, PosOf(bubble(), "bttom_lable"), what + " bottom");
            if (h.label) {
                EXPECT_EQ(h.label, bubble().m_Manager.FindControl("MessageText")->GetFixedHeight()) << what;
            }
        }
    }
}

// The corner of a direction's leader line, where it ends toward the target.
POINT TipOf(const RECT& r, int direction)
{
    const bool left = direction == 1 || direction == 2, top = direction == 2 || direction == 3;
    return POINT{left ? r.left : r.right, top ? r.top : r.bottom};
}

RECT WorkAreaAround(POINT p)
{
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    GetMonitorInfoA(MonitorFromPoint(p, MONITOR_DEFAULTTONEAREST), &info);
    return info.rcWork;
}

// Near the top or the bottom the bubble goes to the other side of its leader
// line's tip: whole inside the work area, the line still ending where it was
// asked to.
TEST_F(SkinnedOverlays, BubbleNearTheScreensEdgesStaysWholeWithItsLineEndingWhereAsked)
{
    const int screenW = GetSystemMetrics(SM_CXSCREEN), screenH = GetSystemMetrics(SM_CYSCREEN);
    const std::string text = "在历史记录面板中点击左侧的方框，设置历史记录画笔的源，然后在画布上来回涂抹恢复原来的样子";
    const int lines = LineTipLineCount(text.c_str(), 38);
    const int height = LineTipHeightsFor(lines, kLineTipLineHeight).window;
    const struct {
        const char* what;
        int x, y, direction;  // asked
        int drawn;            // the direction that fits
    } cases[] = {
        {"low on the screen, 450 left of the target", 450, screenH - 40, 3, 4},
        {"low on the left", 100, screenH - 60, 2, 1},
        {"low on the right", screenW - 500, screenH - 60, 2, 1},
        {"past the top edge", 100, -100, 1, 2},
        {"above the screen without a line", 300, -80, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RECT asked = {c.x, c.y, c.x + 400, c.y + height};
        bubble().ShowAt(nullptr, c.x, c.y, c.direction, "步骤", text.c_str(), 38);
        const HWND w = bubble().GetHWND();
        ASSERT_TRUE(Shown(w));
        RECT r;
        GetWindowRect(w, &r);
        const RECT work = WorkAreaAround(POINT{c.x, c.y});
        RECT inside;
        IntersectRect(&inside, &r, &work);
        ExpectRect(r, inside, "whole inside the work area");
        EXPECT_EQ(400, r.right - r.left);
        EXPECT_EQ(height, r.bottom - r.top);
        EXPECT_EQ(c.drawn, bubble().Direction());
        if (c.direction) {
            const POINT want = TipOf(asked, c.direction), got = TipOf(r, c.drawn);
            EXPECT_EQ(want.x, got.x) << "the line ends where asked";
            EXPECT_EQ(want.y, got.y) << "the line ends where asked";
        }
        LineTipControls controls;
        ASSERT_TRUE(LineTipControlsFor(c.drawn, 400, height, lines, controls));
        ExpectRect(controls.nextStep, PosOf(bubble(), "next_step_line"), "next for the direction drawn");
    }
    // The low case again, for the screenshot.
    bubble().ShowAt(nullptr, screenW - 500, screenH - 60, 2, "步骤", text.c_str(), 38);
    ASSERT_TRUE(Shown(bubble().GetHWND()));
    PumpUntil([] { return false; }, 300);  // let the layered window paint once
    SaveScreenshot("line_tip_bubble_corner", RECT{screenW - 640, screenH - 400, screenW, screenH});
}

// A bubble pointing at a button beside the screen's left or right edge goes
// to the side of its tip that leaves the button uncovered, whole, its line
// ending at the button's corner.
TEST_F(SkinnedOverlays, BubbleAtAButtonByTheSideEdgesFlipsClearOfTheButton)
{
    const int screenW = GetSystemMetrics(SM_CXSCREEN);
    const std::string text = "Vesk已经为你定位好文件目录，直接点击【保存】按钮";
    const int height = LineTipHeightsFor(LineTipLineCount(text.c_str(), 38), kLineTipLineHeight).window;
    const struct {
        const char* what;
        RECT button;
        int direction, drawn;  // the line's tip at the button's corner of the direction asked
    } cases[] = {
        {"right edge: below-right asked, below-left drawn", {screenW - 120, 300, screenW - 45, 323}, 2, 3},
        {"right edge: above-right asked, above-left drawn", {screenW - 120, 600, screenW - 45, 623}, 1, 4},
        {"left edge: below-left asked, below-right drawn", {40, 300, 115, 323}, 3, 2},
        {"left edge: above-left asked, above-right drawn", {40, 600, 115, 623}, 4, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const HWND button = CreateWindowExA(WS_EX_TOOLWINDOW, "BUTTON", "保存", WS_POPUP | WS_VISIBLE | BS_PUSHBUTTON,
                                            c.button.left, c.button.top, c.button.right - c.button.left,
                                            c.button.bottom - c.button.top, nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(button);
        // The tip asked at the button's corner on the side of the direction:
        // right of the button for a tip at the bubble's left, and the reverse.
        const bool tipLeft = c.direction == 1 || c.direction == 2, tipTop = c.direction == 2 || c.direction == 3;
        const POINT tip = {tipLeft ? c.button.right : c.button.left, tipTop ? c.button.bottom : c.button.top};
        const int x = tipLeft ? tip.x : tip.x - 400, y = tipTop ? tip.y : tip.y - height;
        bubble().ShowAt(nullptr, x, y, c.direction, "步骤", text.c_str(), 38, c.button);
        const HWND w = bubble().GetHWND();
        ASSERT_TRUE(Shown(w));
        RECT r, inside, over;
        GetWindowRect(w, &r);
        const RECT work = WorkAreaAround(tip);
        IntersectRect(&inside, &r, &work);
        ExpectRect(r, inside, "whole inside the work area");
        EXPECT_FALSE(IntersectRect(&over, &r, &c.button)) << "over the button";
        EXPECT_EQ(c.drawn, bubble().Direction());
        const POINT got = TipOf(r, c.drawn);
        EXPECT_EQ(tip.y, got.y) << "the line ends at the button's corner";
        EXPECT_TRUE(got.x == c.button.left || got.x == c.button.right) << "the line ends at the button's edge";
        PumpUntil([] { return false; }, 300);  // let the layered window paint once
        const RECT shot = {tipLeft ? screenW - 560 : 0, r.top - 40, tipLeft ? screenW : 560, r.bottom + 40};
        SaveScreenshot(std::string("line_tip_bubble_side_") + (tipLeft ? "right_" : "left_") + std::to_string(c.drawn),
                       shot);
        DestroyWindow(button);
    }
}

// The placers that point by a place on the screen, with the target or the
// window their bubble stands beside near the left or right edge: the bubble
// whole inside the work area and off the target, its line toward it.
TEST_F(SkinnedOverlays, PlacersBubbleNearTheSideEdgesStaysWholeAndOffItsTarget)
{
    const int screenW = GetSystemMetrics(SM_CXSCREEN);
    const int hints = g_HintsEnabled, voice = g_StepVoiceOn;
    g_HintsEnabled = 1;  // the placers show the bubble
    g_StepVoiceOn = 1;
    const CString text = "在历史记录面板中点击左侧的方框，设置历史记录画笔的源";
    struct Case {
        const char* what;
        RECT target;  // the point, the framed item or the window beside
        const char* windowClass;  // a window standing at the target, else none
        std::function<void(const RECT&)> place;
    };
    const Case cases[] = {
        {"450 left of a point near the top-left corner", {300, 60, 301, 61}, nullptr,
         [&](const RECT& t) { ShowLineTipOwnedDir3(t.left, t.top, text, "步骤"); }},
        {"left of a framed item near the left edge", {120, 300, 217, 362}, nullptr,
         [&](const RECT& t) { ShowLineTipType4(t.left - 431, t.top + 4, text, "", t); }},
        {"right of a dialog at the right edge", {screenW - 520, 250, screenW - 20, 650}, nullptr,
         [&](const RECT& t) { ShowLineTipOwnedDir2(t.right, t.bottom - 200, text, "", t); }},
        {"right of the floating dialog at the right edge", {screenW - 460, 200, screenW - 60, 560}, "PSFloatC",
         [&](const RECT&) { ShowLineTipAtPhotoshopDialog(1, 1, text, ""); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HWND standing = nullptr;
        if (c.windowClass) {
            WNDCLASSA wc = {};
            wc.lpfnWndProc = DefWindowProcA;
            wc.hInstance = GetModuleHandleA(nullptr);
            wc.lpszClassName = c.windowClass;
            wc.hbrBackground = (HBRUSH)GetStockObject(GRAY_BRUSH);
            RegisterClassA(&wc);
            standing = CreateWindowExA(WS_EX_TOOLWINDOW, c.windowClass, "", WS_POPUP | WS_VISIBLE, c.target.left,
                                       c.target.top, c.target.right - c.target.left, c.target.bottom - c.target.top,
                                       nullptr, nullptr, wc.hInstance, nullptr);
            ASSERT_TRUE(standing);
        }
        c.place(c.target);
        const HWND w = bubble().GetHWND();
        ASSERT_TRUE(Shown(w));
        RECT r, inside, over;
        GetWindowRect(w, &r);
        const RECT work = WorkAreaAround(POINT{c.target.left, c.target.top});
        IntersectRect(&inside, &r, &work);
        ExpectRect(r, inside, "whole inside the work area");
        EXPECT_FALSE(IntersectRect(&over, &r, &c.target)) << "over the target";
        // The line's tip on the target's side of the bubble.
        const POINT tip = TipOf(r, bubble().Direction());
        EXPECT_TRUE(tip.x == r.left ? c.target.right <= r.left : c.target.left >= r.right) << "the line points away";
        PumpUntil([] { return false; }, 300);  // let the layered window paint once
        SaveScreenshot(std::string("line_tip_placer_side_") + std::to_string(&c - cases),
                       RECT{r.left < c.target.left ? r.left - 20 : c.target.left - 20, r.top - 40,
                            r.right > c.target.right ? r.right + 20 : c.target.right + 20, r.bottom + 40});
        if (standing) DestroyWindow(standing);
    }
    g_HintsEnabled = hints;
    g_StepVoiceOn = voice;
}

TEST_F(SkinnedOverlays, LearnersClickOnNextHidesTheBubbleForTheWaitingRunner)
{
    REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool");
    g_WaitNextStepButton = 1;
    bubble().ShowAt(nullptr, 300, 200, 1, "步骤", "在图层面板中选中背景图层，然后点击下一步继续", 38);
    const HWND w = bubble().GetHWND();
    ASSERT_TRUE(Shown(w));
    ASSERT_TRUE(bubble().m_Manager.FindControl("next_step_line")->IsVisible());
    RECT r;
    GetWindowRect(w, &r);
    PumpUntil([] { return false; }, 300);  // let the layered window paint once
    SaveScreenshot("line_tip_bubble", r);
    ASSERT_TRUE(Click(CentreOf(bubble(), "next_step_line")));
    EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(w); }, 10000));
    EXPECT_EQ(0, g_PauseRequest.load());  // the next step only hides the bubble
}

TEST_F(SkinnedOverlays, CloseDestroysOnlyTheNativeWindowAndTheNextShowBuildsItAgain)
{
    bubble().ShowAt(nullptr, 250, 250, 0, "步骤", "点击移动工具", 38);
    const HWND first = bubble().GetHWND();
    ASSERT_TRUE(Shown(first));
    PostMessageA(first, WM_CLOSE, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(first); }, 10000));
    bubble().ShowAt(nullptr, 260, 240, 3, "步骤", "再次显示", 38);
    ASSERT_TRUE(Shown(bubble().GetHWND()));
    EXPECT_EQ(3, bubble().Direction());
    EXPECT_STREQ("再次显示", (const char*)bubble().Text());
    EXPECT_FALSE(bubble().m_Manager.FindControl("xiaobaibtn")->IsVisible());
}

// The bubble shown over the window the learner works in, again with a text
// of another length (the bubble resizes to its lines), leaves that window in
// front: an open menu of the editor would close if the bubble took it.
TEST_F(SkinnedOverlays, ShownAgainTheBubbleLeavesTheWindowInFront)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "LineTipFrontTest";
    RegisterClassA(&wc);
    HWND front = CreateWindowExA(0, wc.lpszClassName, "front", WS_POPUP | WS_VISIBLE, 600, 500, 200, 100, nullptr,
                                 nullptr, wc.hInstance, nullptr);
    ASSERT_TRUE(front);
    SetForegroundWindow(front);
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == front; }, 5000));
    for (const char* text : {"选择【模式】", "点击【灰度】，然后在弹出的对话框中点击扔掉按钮，再点击确定按钮"}) {
        SCOPED_TRACE(text);
        bubble().ShowAt(nullptr, 200, 150, 2, "Vesk提示", text, 38);
        ASSERT_TRUE(Shown(bubble().GetHWND()));
        PumpUntil([] { return false; }, 500);  // its paints
        EXPECT_EQ(front, GetForegroundWindow());
        EXPECT_EQ(front, GetActiveWindow()) << "nor is it made this thread's active window";
    }
    DestroyWindow(front);
    UnregisterClassA(wc.lpszClassName, wc.hInstance);
}

DWORD WINAPI ShowFromWorker(LPVOID)
{
    CLineTipWnd::Instance()->ShowAt(nullptr, 120, 130, 2, "步骤", "从工作线程显示", 38);
    return 0;
}

TEST_F(SkinnedOverlays, ShowAskedByAWorkerBuildsTheWindowOnTheUiThread)
{
    ASSERT_TRUE(AttachUiThread());
    if (HWND w = bubble().GetHWND(); w && IsWindow(w)) {
        PostMessageA(w, WM_CLOSE, 0, 0);
        PumpUntil([&] { return !IsWindow(w); }, 10000);
    }
    HANDLE worker = CreateThread(nullptr, 0, ShowFromWorker, nullptr, 0, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return WaitForSingleObject(worker, 0) == WAIT_OBJECT_0; }, 20000));
    CloseHandle(worker);
    DetachUiThread();
    const HWND w = bubble().GetHWND();
    ASSERT_TRUE(IsWindow(w));
    EXPECT_EQ(GetCurrentThreadId(), GetWindowThreadProcessId(w, nullptr));
    RECT r;
    GetWindowRect(w, &r);
    EXPECT_EQ(120, r.left);
    EXPECT_EQ(130, r.top);
}

TEST_F(SkinnedOverlays, HistoryHintConfirmedByTheLearnersClick)
{
    REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool");
    CLishiWnd& hint = *CLishiWnd::Instance();
    g_HistoryChoicePending = 1;
    hint.ShowAt(nullptr, "Vesk提示", "", 400, 300);
    const HWND w = FindWindowA("LishiWnd", "LishiWnd");
    ASSERT_EQ(hint.GetHWND(), w);
    ASSERT_TRUE(Shown(w));
    RECT r;
    GetWindowRect(w, &r);
    ExpectRect(RECT{400, 300, 574, 342}, r, "hint");
    // Laid out at its first paint.
    ASSERT_TRUE(PumpUntil([&] { return PosOf(hint, "queren_btn").right > 0; }, 10000));
    SaveScreenshot("history_hint", r);
    ASSERT_TRUE(Click(CentreOf(hint, "queren_btn")));
    EXPECT_TRUE(PumpUntil([&] { return g_HistoryChoicePending == 0; }, 10000));
    EXPECT_FALSE(IsWindowVisible(w));
}

const char kTipText[] = "某些工具需要反复使用，教学软件没法判断你是否操作完成，所以需要点击完成按钮，才会出来下一步引导";

TEST_F(SkinnedOverlays, TipBubbleKeepsItsSkinSizeAtTheHeight114AndTakesAnyOtherSize)
{
    CTipWnd& tip = *CTipWnd::Instance();
    tip.ShowAt(nullptr, 200, 150, kTipText, 48, 330, kTipWndSkinHeight);
    const HWND w = tip.GetHWND();
    ASSERT_TRUE(Shown(w));
    char windowClass[32] = "";
    GetClassNameA(w, windowClass, sizeof windowClass);
    EXPECT_STREQ("TipWnd", windowClass);
    RECT r;
    GetWindowRect(w, &r);
    ExpectRect(RECT{200, 150, 530, 264}, r, "tip at its skin size");
    CControlUI* text = tip.m_Manager.FindControl("MessageText");
    EXPECT_STREQ(kTipText, text->GetText().GetData());
    EXPECT_STREQ(kTipText, text->GetToolTip().GetData());
    EXPECT_EQ(42, text->GetFixedHeight());
    EXPECT_EQ(48, static_cast<CMyLabelUI*>(text)->GetLineCount());
    // The link takes the main bar's shared style; the bubble has no close button.
    CControlUI* link = tip.m_Manager.FindControl("confirm_btn");
    ASSERT_NE(nullptr, link);
    EXPECT_STREQ("我知道了，不再提示", link->GetToolTip().GetData());
    EXPECT_EQ(113, link->GetFixedWidth());
    EXPECT_EQ(20, link->GetFixedHeight());
    EXPECT_EQ(nullptr, tip.m_Manager.FindControl("cancel_btn"));
    PumpUntil([] { return false; }, 300);
    SaveScreenshot("tip_bubble", r);

    tip.ShowAt(nullptr, 100, 80, "属性提示", 48, 300, 130);
    GetWindowRect(w, &r);
    ExpectRect(RECT{100, 80, 400, 210}, r, "tip at the size given");
    EXPECT_EQ(15, text->GetFixedHeight());
    tip.ShowAt(nullptr, 120, 90, "", 48, 300, 130);
    EXPECT_STREQ("属性提示", text->GetText().GetData()) << "an empty text changes nothing";
}

TEST_F(SkinnedOverlays, ShortTipBubbleFromAWatcherThreadRemembersItsOwnDismissal)
{
    REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool");
    ASSERT_TRUE(AttachUiThread());
    CTipWnd2& tip = *CTipWnd2::Instance();
    std::atomic<bool> shown{false};
    std::thread watcher([&] {
        tip.ShowAt(nullptr, 400, 300, "设置完所有选项，点击【缩进】将进入下一步", 40, 285, 80);
        shown = true;
    });
    ASSERT_TRUE(PumpUntil([&] { return shown.load(); }, 10000));
    watcher.join();
    DetachUiThread();
    const HWND w = tip.GetHWND();
    ASSERT_TRUE(Shown(w));
    EXPECT_EQ(GetCurrentThreadId(), GetWindowThreadProcessId(w, nullptr)) << "born on the UI thread";
    char windowClass[32] = "", title[32] = "";
    GetClassNameA(w, windowClass, sizeof windowClass);
    GetWindowTextA(w, title, sizeof title);
    EXPECT_STREQ("TipWnd2", windowClass);
    EXPECT_STREQ("TipWnd", title);
    RECT r;
    GetWindowRect(w, &r);
    ExpectRect(RECT{400, 300, 685, 380}, r, "the short bubble");
    EXPECT_EQ(15, tip.m_Manager.FindControl("MessageText")->GetFixedHeight());
    PumpUntil([] { return false; }, 300);
    SaveScreenshot("tip_bubble_short", r);

    DeleteFileA("TipWindowProperty.ini");
    g_TipConfirmed = 0;
    ASSERT_TRUE(PumpUntil([&] { return tip.m_Manager.GetRoot()->GetPos().bottom == 80; }, 5000));
    ASSERT_TRUE(Click(CentreOf(tip, "confirm_btn")));
    EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(w); }, 10000));
    char value[8] = "";
    GetPrivateProfileStringA("window", "1", "", value, sizeof value, ".//TipWindowProperty.ini");
    EXPECT_STREQ("1", value);
    EXPECT_EQ(0, g_TipConfirmed.load()) << "only the tall bubble's confirm sets the flag";
    DeleteFileA("TipWindowProperty.ini");
}

TEST_F(SkinnedOverlays, TipBubbleConfirmedByTheLearnerIsRememberedAndEscapeOnlyCloses)
{
    REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool");
    CTipWnd& tip = *CTipWnd::Instance();
    // A new native window: the height 114 keeps the size the window has, here its skin's.
    if (HWND old = tip.GetHWND(); old && IsWindow(old)) {
        PostMessageA(old, WM_CLOSE, 0, 0);
        ASSERT_TRUE(PumpUntil([&] { return !IsWindow(old); }, 10000));
    }
    const struct {
        int height;
        const char* file;
    } cases[] = {{kTipWndSkinHeight, "TipWindowShow.ini"}, {130, "TipWindowProperty.ini"}};
    for (const auto& c : cases) {
        DeleteFileA("TipWindowShow.ini");
        DeleteFileA("TipWindowProperty.ini");
        g_TipConfirmed = 0;
        tip.ShowAt(nullptr, 300, 200, kTipText, 48, 330, c.height);
        const HWND w = tip.GetHWND();
        ASSERT_TRUE(Shown(w));
        // Laid out for the window's size at its paint.
        ASSERT_TRUE(PumpUntil([&] { return tip.m_Manager.GetRoot()->GetPos().bottom == c.height; }, 5000));
        ASSERT_TRUE(Click(CentreOf(tip, "confirm_btn")));
        EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(w); }, 10000)) << c.file;
        EXPECT_EQ(1, g_TipConfirmed.load()) << c.file;
        const std::string file = std::string(".//") + c.file;
        char value[8] = "";
        EXPECT_TRUE(PumpUntil(
            [&] {
                GetPrivateProfileStringA("window", "1", "", value, sizeof value, file.c_str());
                return strcmp(value, "1") == 0;
            },
            5000))
            << c.file << " holds \"" << value << "\"";
        const bool propertyWritten = GetFileAttributesA("TipWindowProperty.ini") != INVALID_FILE_ATTRIBUTES;
        EXPECT_EQ(c.height != kTipWndSkinHeight, propertyWritten) << c.file;
    }

    // Escape closes the native window and records nothing; the object stays.
    DeleteFileA("TipWindowShow.ini");
    g_TipConfirmed = 0;
    tip.ShowAt(nullptr, 300, 200, kTipText, 48, 330, kTipWndSkinHeight);
    const HWND first = tip.GetHWND();
    ASSERT_TRUE(Shown(first));
    // Shown without activation, the bubble takes the keyboard once the learner
    // clicks its face; then the learner presses Escape.
    ASSERT_TRUE(Click(CentreOf(tip, "MessageText")));
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == first; }, 5000));
    ASSERT_TRUE(LearnerKeysTo(first, "key Escape"));
    EXPECT_TRUE(PumpFrameworkUntil([&] { return !IsWindow(first); }, 15000));
    EXPECT_EQ(0, g_TipConfirmed.load());
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA("TipWindowShow.ini"));
    EXPECT_EQ(&tip, CTipWnd::Instance());
    tip.ShowAt(nullptr, 310, 210, kTipText, 48, 330, kTipWndSkinHeight);
    EXPECT_TRUE(Shown(tip.GetHWND())) << "the next show builds it again";
    const HWND second = tip.GetHWND();
    EXPECT_NE(first, second);
    // The system's close goes to the default processing, which destroys it.
    PostMessageA(second, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(PumpFrameworkUntil([&] { return !IsWindow(second); }, 15000));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA("TipWindowShow.ini"));
}

}  // namespace
