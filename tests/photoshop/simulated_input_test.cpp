// Simulated input and focus against the stand-in editor: the editor logs the
// clicks and keys it receives, at the points where they should land.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "demo_takeover.h"
#include "focus.h"
#include "input/absolute_pointer.h"
#include "plugin_wrappers.h"
#include "press_takeover.h"
#include "scene_fixture.h"
#include "simulated_input.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

std::string Joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

// One editor for the whole suite; each test starts with an empty log and
// only the main window shown.
class SimulatedInput : public PhotoshopScene {
protected:
    static void SetUpTestSuite()
    {
        PhotoshopScene::SetUpTestSuite();
        s_Editor = new EditorStandin;
        s_Started = s_Editor->Start("input", MainSection() +
                                                 "[windows]\ncount=2\n"
                                                 "0=PSFloatC,图层,900,100,300,400,535353,hidden\n"
                                                 "1=StandardMultiplugin_WindowClass,滤镜,200,200,300,300,hidden\n"
                                                 "[reactions]\ncount=3\n"
                                                 "0=key 80: showwin 0\n"
                                                 "1=key 70: showwin 1\n"
                                                 "2=rclick 600 600 700 700: menu 复制图层|删除图层\n");
    }
    static void TearDownTestSuite()
    {
        delete s_Editor;
        s_Editor = nullptr;
        PhotoshopScene::TearDownTestSuite();
    }

    void SetUp() override
    {
        PhotoshopScene::SetUp();
        ASSERT_TRUE(s_Started);
        g_DemoMayRun = 1;
        g_DemoTakenOver = 0;
        for (const char* cls : {"PSFloatC", "StandardMultiplugin_WindowClass"}) {
            HWND wnd = FindWindowA(cls, nullptr);
            if (wnd) ShowWindowAsync(wnd, SW_HIDE);
        }
        SetForegroundWindow(editor().MainWindow());
        PumpFor(100);
        editor().ClearLog();
    }

    EditorStandin& editor() { return *s_Editor; }
    static EditorStandin* s_Editor;
    static bool s_Started;

    // Where the cursor is once Wine has settled the pointer: a warp that the
    // X server reports late can briefly show an older position.
    POINT Cursor()
    {
        PumpFor(60);
        POINT pt;
        ::GetCursorPos(&pt);
        return pt;
    }
    // Put as the demonstrations put it: noted as our own place.
    void PlaceCursor(int x, int y)
    {
        WarpCursor(x, y);
        PumpUntil([&] { POINT pt; ::GetCursorPos(&pt); return pt.x == x && pt.y == y; }, 500);
        PumpFor(60);
    }
};

TEST_F(SimulatedInput, LeftClickLandsAtTheCursor)
{
    PlaceCursor(400, 300);
    SimulateLeftClick(1);
    EXPECT_TRUE(editor().WaitForLog("lbuttondown 400 300 Photoshop")) << Joined(editor().LogLines());
    EXPECT_TRUE(editor().WaitForLog("lbuttonup 400 300 Photoshop"));
}

TEST_F(SimulatedInput, RightClickAndDoubleClick)
{
    PlaceCursor(420, 310);
    SimulateRightClick();
    EXPECT_TRUE(editor().WaitForLog("rbuttondown 420 310 Photoshop"));
    EXPECT_TRUE(editor().WaitForLog("rbuttonup 420 310 Photoshop"));
    SimulateDoubleClick();
    EXPECT_TRUE(editor().WaitForLog("lbuttondblclk 420 310 Photoshop"));
}

TEST_F(SimulatedInput, DragFromPressToRelease)
{
    PlaceCursor(200, 200);
    SimulateLeftDown();
    MoveCursorJitter(260, 230);
    EXPECT_EQ(260, Cursor().x);
    EXPECT_EQ(230, Cursor().y);
    SimulateLeftUp();
    EXPECT_TRUE(editor().WaitForLog("lbuttondown 200 200 Photoshop")) << Joined(editor().LogLines());
    EXPECT_TRUE(editor().WaitForLog("lbuttonup 260 230 Photoshop"));
}

// An input that carries its place maps back to that very pixel, for every
// column and row of the screen, whatever its size and scale. (Under Wine the
// X server's reports of earlier moves can show an older place for a moment:
// each read waits for the place sent.)
TEST_F(SimulatedInput, AbsoluteInputLandsOnEveryPixel)
{
    const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    std::string missed;
    int misses = 0;
    const auto check = [&](int x, int y, POINT want) {
        if (misses >= 5) return;  // the mapping is wrong: no need to wait on every pixel
        INPUT in = AbsoluteMouseInput(0, x, y);
        ASSERT_EQ(1u, SendInput(1, &in, sizeof(INPUT)));
        POINT pt = {-1, -1};
        if (PumpUntil([&] { return ::GetCursorPos(&pt) && pt.x == want.x && pt.y == want.y; }, 1000)) return;
        ++misses;
        missed += std::to_string(x) + "," + std::to_string(y) + " went to " + std::to_string(pt.x) + "," +
                  std::to_string(pt.y) + "; ";
    };
    for (int x = 0; x < w; ++x) check(x, h / 2, {x, h / 2});
    for (int y = 0; y < h; ++y) check(w / 2, y, {w / 2, y});
    check(-5, h + 5, {0, h - 1});  // beyond the screen: its nearest corner
    EXPECT_EQ(0, misses) << "on a screen of " << w << " x " << h << ": " << missed;
}

// A drag demonstrated right after a move elsewhere, while a window under the
// pointer comes and goes (as a bubble does): Wine may take its cursor back to
// where the X pointer stood, and a bare press would land there. The press
// lands at the drag's start and the release on the panel, near and far.
TEST_F(SimulatedInput, ADragRightAfterAMoveElsewherePressesAtItsStart)
{
    ASSERT_TRUE(editor().Trigger('P'));  // the panel at 900,100, 300 x 400
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "InputTestCover";
    RegisterClassA(&wc);
    HWND cover = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, wc.lpszClassName, "", WS_POPUP, 0,
                                 0, 0, 0, nullptr, nullptr, wc.hInstance, nullptr);
    ASSERT_TRUE(cover);
    struct Case {
        POINT before, start;
    } cases[] = {
        {{695, 271}, {700, 300}},  // a few pixels away: one warp
        {{150, 800}, {640, 330}},  // far: paced relative moves
    };
    for (const Case& c : cases) {
        editor().ClearLog();
        ASSERT_EQ(0, MoveCursorHumanlike(c.before.x, c.before.y));
        SetWindowPos(cover, HWND_TOPMOST, c.start.x - 60, c.start.y - 60, 120, 120, SWP_NOACTIVATE | SWP_SHOWWINDOW);
        ASSERT_TRUE(PumpUntil([&] { return WindowFromPoint(c.start) == cover; }, 2000));
        ASSERT_EQ(0, MoveCursorHumanlike(c.start.x, c.start.y));
        ShowWindow(cover, SW_HIDE);
        ASSERT_TRUE(PumpUntil([&] { return WindowFromPoint(c.start) != cover; }, 2000));
        SimulateLeftDownDelayed();
        ASSERT_EQ(0, MoveCursorHumanlike(1050, 300));
        SimulateLeftUp();
        const std::string at = std::to_string(c.start.x) + " " + std::to_string(c.start.y);
        EXPECT_TRUE(editor().WaitForLog("lbuttondown " + at + " Photoshop")) << Joined(editor().LogLines());
        EXPECT_TRUE(editor().WaitForLog("lbuttonup 1050 300 PSFloatC")) << Joined(editor().LogLines());
    }
    DestroyWindow(cover);
}

TEST_F(SimulatedInput, HumanlikeMoveEndsOnTheTarget)
{
    struct Case { POINT from, to; } cases[] = {
        {{100, 100}, {150, 180}},   // near: one jump
        {{100, 100}, {900, 700}},   // far: paced relative moves
        {{1000, 900}, {40, 30}},    // far, up and left
        {{300, 500}, {300, 799}},   // far on one axis only
    };
    for (const Case& c : cases) {
        PlaceCursor(c.from.x, c.from.y);
        EXPECT_EQ(0, MoveCursorHumanlike(c.to.x, c.to.y));
        EXPECT_EQ(c.to.x, Cursor().x);
        EXPECT_EQ(c.to.y, Cursor().y);
    }
    // Without the plug-in the far move still arrives.
    g_ImagePlugin = nullptr;
    PlaceCursor(100, 100);
    EXPECT_EQ(0, MoveCursorHumanlike(800, 600));
    EXPECT_EQ(800, Cursor().x);
    EXPECT_EQ(600, Cursor().y);
}

TEST_F(SimulatedInput, TakeoverStopsAFarMoveAndHandsTheStepBack)
{
    PlaceCursor(100, 100);
    g_DemoMayRun = 0;  // as the hook leaves it when the learner moved the mouse
    EXPECT_EQ(2, MoveCursorHumanlike(900, 700));
    EXPECT_EQ(1, g_DemoTakenOver);
    EXPECT_EQ(1, g_DemoMayRun);
    EXPECT_LT(Cursor().x, 900);  // the move stopped
    EXPECT_EQ(1, DemoTakeoverCheck());

    // A takeover before a relative move stops it there: no move after the
    // rewind, and the caller learns of it.
    g_DemoMayRun = 0;
    g_DemoTakenOver = 0;
    const POINT before = Cursor();
    EXPECT_EQ(2, SimulateMoveRelative(5, 5));
    EXPECT_EQ(1, g_DemoTakenOver);
    EXPECT_EQ(before.x, Cursor().x) << "no move after the takeover";
}

// A takeover seen before a click's press: the click stops there (the step has
// been rewound, no press may follow) and says so; a click that goes on says 0.
TEST_F(SimulatedInput, TakeoverBeforeAClickStopsItAndIsReturned)
{
    PlaceCursor(430, 320);
    editor().ClearLog();
    g_DemoMayRun = 0;  // the learner's hand
    EXPECT_EQ(2, SimulateLeftClick(1));
    g_DemoMayRun = 0;
    EXPECT_EQ(2, SimulateRightClick());
    EXPECT_EQ(1, g_DemoMayRun.load()) << "the demonstration may run again";
    EXPECT_EQ(0, SimulateLeftClick(1));
    EXPECT_TRUE(editor().WaitForLog("lbuttonup 430 320 Photoshop"));
    const std::vector<std::string> lines = editor().LogLines();
    EXPECT_EQ(1, std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
                  return l.find("buttondown") != std::string::npos;
              })) << "only the click after the takeovers pressed";
}

// The learner's hand arriving at a double click's first press: the second
// click, which would land where the hand took the pointer, is not sent, and
// the caller learns of the takeover.
TEST_F(SimulatedInput, TakeoverAtADoubleClicksFirstPressStopsItsSecondClick)
{
    PlaceCursor(440, 330);
    editor().ClearLog();
    PressTakeover takeover;
    ASSERT_TRUE(takeover.Installed());
    std::atomic<int> result{-1};
    // On a thread of its own: the test's hook runs on this one, which pumps.
    std::thread click([&] { result = SimulateDoubleClick(); });
    for (int i = 0; i < 1000 && result.load() < 0; ++i) PumpFor(20);
    click.join();
    EXPECT_TRUE(takeover.Fired());
    EXPECT_EQ(2, result.load());
    EXPECT_EQ(0, takeover.PressesAfter()) << "a press after the learner's hand";
    FreeTheNextDemonstration();
}

// The learner's hand arriving at a click's press takes the pointer away:
// the release still goes where the press went (let go at the learner's
// point it would end a drag there), and the press is the step's work, which
// the hand-over's rewind undoes (Ctrl+Alt+Z); a double click's from its
// first press.
TEST_F(SimulatedInput, AClickTakenOverAtItsPressIsLetGoWhereItPressedAndUndone)
{
    const struct {
        const char* what;
        int (*click)();
    } clicks[] = {{"a click", [] { return SimulateLeftClick(0); }}, {"a double click", SimulateDoubleClick}};
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.what);
        PlaceCursor(450, 340);
        editor().ClearLog();
        PressTakeover takeover;
        ASSERT_TRUE(takeover.Installed());
        takeover.OnFire([] { SetCursorPos(760, 610); });
        g_bRadio = 1;  // a demonstration's input: its presses are its step's work
        std::atomic<int> result{-1};
        std::thread click([&] { result = c.click(); });
        for (int i = 0; i < 1000 && result.load() < 0; ++i) PumpFor(20);
        click.join();
        g_bRadio = 0;
        EXPECT_TRUE(takeover.Fired());
        EXPECT_EQ(2, result.load());
        EXPECT_TRUE(editor().WaitForLog("lbuttonup 450 340 Photoshop"));
        EXPECT_TRUE(editor().WaitForLog("keydown 90 Photoshop")) << "the rewind undid nothing";
        for (const std::string& line : editor().LogLines())
            EXPECT_EQ(std::string::npos, line.find("lbuttonup 760 610")) << "let go where the learner took the pointer";
        FreeTheNextDemonstration();
    }
}

TEST_F(SimulatedInput, PluginMouseCallsReachTheEditor)
{
    SKIP_WITHOUT_PLUGIN();
    PlaceCursor(500, 400);
    EXPECT_NE(0, LeftClick());
    EXPECT_TRUE(editor().WaitForLog("lbuttonup 500 400 Photoshop"));
    EXPECT_NE(0, RightDown());
    EXPECT_TRUE(editor().WaitForLog("rbuttondown 500 400 Photoshop"));
    mouse_event(MOUSEEVENTF_RIGHTUP, 0, 0, 0, 0);
    EXPECT_NE(0, WheelUp());
    EXPECT_TRUE(editor().WaitForLog("mousewheel 120 500 400"));
    EXPECT_NE(0, WheelDown());
    EXPECT_TRUE(editor().WaitForLog("mousewheel -120 500 400"));

    VARIANT x, y;
    EXPECT_NE(0, GetCursorPos(&x, &y));
    EXPECT_EQ(500, PluginCoord(x));
    EXPECT_EQ(400, PluginCoord(y));
    // The editor's arrow: eight hex digits, or "" where the system does not
    // show another program's cursor to the plug-in (Wine).
    CString shape = GetCursorShape();
    if (!shape.IsEmpty()) {
        EXPECT_EQ(8, shape.GetLength()) << shape.GetString();
        EXPECT_EQ(shape.GetLength(), (int)strspn(shape, "0123456789abcdef"));
    }
}

TEST_F(SimulatedInput, KeysGoToTheWindowTheFocusHelpersChoose)
{
    SKIP_WITHOUT_PLUGIN();
    // Only the main window: it gets the focus.
    FocusPhotoshopWindow();
    PumpFor(200);
    char cls[64] = "";
    GetClassNameA(GetForegroundWindow(), cls, sizeof(cls));
    EXPECT_STREQ("Photoshop", cls);
    KeyPress('A');
    EXPECT_TRUE(editor().WaitForLog("keydown 65 Photoshop"));
    EXPECT_TRUE(editor().WaitForLog("keyup 65 Photoshop"));

    // With a floating panel shown, the panel comes first.
    ASSERT_TRUE(editor().Trigger('P'));
    FocusPhotoshopWindow();
    PumpFor(200);
    KeyDown(VK_CONTROL);
    KeyPress('B');
    KeyUp(VK_CONTROL);
    EXPECT_TRUE(editor().WaitForLog("keydown 17 PSFloatC"));
    EXPECT_TRUE(editor().WaitForLog("keydown 66 PSFloatC"));
    EXPECT_TRUE(editor().WaitForLog("keyup 17 PSFloatC"));

    // The window under the cursor.
    PlaceCursor(300, 300);
    FocusWindowAtCursor();
    EXPECT_EQ(editor().MainWindow(), WindowFromPoint({300, 300}));
}

TEST_F(SimulatedInput, PanelFocusPrefersFilterWindows)
{
    ASSERT_TRUE(editor().Trigger('P'));
    ASSERT_TRUE(editor().Trigger('F'));
    DWORD start = GetTickCount();
    FocusPhotoshopPanel();
    EXPECT_GE(GetTickCount() - start, 150u);  // 200 ms, on a coarse tick
    EXPECT_EQ(FindWindowA("StandardMultiplugin_WindowClass", nullptr), GetForegroundWindow());

    ShowWindow(FindWindowA("StandardMultiplugin_WindowClass", nullptr), SW_HIDE);
    FocusPhotoshopPanel();
    EXPECT_EQ(FindWindowA("PSFloatC", nullptr), GetForegroundWindow());
}

TEST_F(SimulatedInput, HideWndHidesAndToleratesNoWindow)
{
    HWND panel = FindWindowA("PSFloatC", nullptr);
    ASSERT_TRUE(editor().Trigger('P'));
    ASSERT_TRUE(IsWindowVisible(panel));
    HideWnd(panel);
    EXPECT_FALSE(IsWindowVisible(panel));
    HideWnd((HWND) nullptr);
    struct NoWindow { HWND GetHWND() const { return nullptr; } } none;
    HideWnd(&none);
    HideWnd((NoWindow*)nullptr);
}

TEST_F(SimulatedInput, RightClickOpensARealPopupMenu)
{
    PlaceCursor(650, 650);
    SimulateRightClick();
    ASSERT_TRUE(editor().WaitForLog("menu open 650 650"));
    HWND menu = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (menu = FindWindowA("#32768", nullptr)) && IsWindowVisible(menu); }, 3000));
    for (WORD vk : {VK_DOWN, VK_DOWN, VK_RETURN}) {
        keybd_event((BYTE)vk, 0, 0, 0);
        keybd_event((BYTE)vk, 0, KEYEVENTF_KEYUP, 0);
        PumpFor(50);
    }
    EXPECT_TRUE(editor().WaitForLog("menu 1 删除图层"));
}

TEST_F(SimulatedInput, EditorLogsInputLanguageMessages)
{
    HKL layout = (HKL)(ULONG_PTR)0x08040804;
    SendMessageA(editor().MainWindow(), WM_INPUTLANGCHANGEREQUEST, 0, (LPARAM)layout);
    SendMessageA(editor().MainWindow(), WM_INPUTLANGCHANGE, 1, (LPARAM)layout);
    EXPECT_TRUE(editor().WaitForLog("inputlangchangerequest 134481924 Photoshop"));
    EXPECT_TRUE(editor().WaitForLog("inputlangchange 134481924 Photoshop"));
}

EditorStandin* SimulatedInput::s_Editor = nullptr;
bool SimulatedInput::s_Started = false;

}  // namespace
