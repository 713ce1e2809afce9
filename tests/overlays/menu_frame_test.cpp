// The menu-area frame: its hand-over record, where it goes and what it draws
// for each shape, seen on the screen over the stand-in editor, its reload
// message, and clicks passing through it to the editor.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "frame_records.h"
#include "globals.h"
#include "menu_frame/dia_rect_model.h"
#include "menu_frame/frame_shapes.h"
#include "menu_frame/menu_rect_ini.h"
#include "message_pump.h"
#include "overlay_resource_ids.h"
#include "prerequisite.h"
#include "screen_capture.h"
#include "standin_client.h"

namespace {

const DWORD kEditorColour = 0x282828;
const DWORD kRed = 0xFF0000;
const DWORD kPale = 0xFEFEFE;

CRect WindowRectOf(const CWnd& wnd) { return WindowRectOf(wnd.m_hWnd); }

}  // namespace

TEST(MenuFramePlacement, EachShapeNumberPlacesTheFrameAroundTheTarget)
{
    struct Case {
        int bmp;
        CRect expected;
    } cases[] = {
        {0, At(85, 190, 90, 36)},    {1, At(90, 191, 43, 40)},   {2, At(85, 190, 90, 20)},
        {3, At(90, 191, 74, 40)},    {4, At(85, 190, 90, 36)},   {5, At(94, 194, 43, 45)},
        {6, At(94, 194, 50, 50)},    {7, At(96, 197, 17, 17)},   {8, At(90, 190, 85, 35)},
        {9, At(85, 191, 105, 31)},   {10, At(85, 196, 105, 31)}, {11, At(86, 191, 40, 30)},
        {12, At(85, 196, 90, 26)},   {13, At(85, 196, 90, 26)},  {14, At(94, 194, 80, 20)},
        {15, At(94, 194, 86, 26)},   {16, At(85, 190, 90, 36)},  {17, At(85, 190, 90, 36)},
        {18, At(100, 200, 45, 44)},  {19, At(100, 200, 80, 20)}, {20, At(85, 190, 90, 36)},
        {-3, At(85, 190, 90, 36)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, FramePlacement(Record(100, 200, 80, 20, c.bmp), 36, 35)) << "shape " << c.bmp;
    }
    // Nothing written: a 10 x 36 frame at (-15, -10).
    EXPECT_EQ(At(-15, -10, 10, 36), FramePlacement(RectIni(), 36, 35));
}

TEST(MenuFramePlacement, FrameHasAnAreaAndStandsWholeOnTheScreen)
{
    const CRect screen(0, 0, 1280, 1024);
    struct Case {
        CRect place, expected;
    } cases[] = {
        {At(-15, -10, 10, 36), At(0, 0, 10, 36)},         // wholly left of the screen
        {At(1280, 500, 90, 36), At(1190, 500, 90, 36)},   // right of it
        {At(300, -50, 90, 36), At(300, 0, 90, 36)},       // above it
        {At(300, 1100, 90, 36), At(300, 988, 90, 36)},    // below it
        {At(300, 300, 0, -4), At(300, 300, 1, 1)},        // no area
        {At(-5, -3, 90, 36), At(0, 0, 90, 36)},           // cut at the top left: moved inside, whole
        {At(1250, 1000, 90, 36), At(1190, 988, 90, 36)},  // cut at the right and the bottom
        {At(-10, 5, 2000, 36), At(-10, 5, 2000, 36)},     // wider than the screen: kept, showing
        {At(85, 190, 90, 36), At(85, 190, 90, 36)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, PaintablePlacement(c.place, screen)) << c.place.left << "," << c.place.top;
    }
}

class MenuRectRecord : public ::testing::Test {
protected:
    void SetUp() override { DeleteFileA(kMenuRectIniPath); }
    void TearDown() override { DeleteFileA(kMenuRectIniPath); }
};

TEST_F(MenuRectRecord, ReadsZeroForWhatIsMissingOrNotANumber)
{
    RectIni none = ReadMenuRectIni();
    EXPECT_EQ(0, none.x + none.y + none.width + none.height + none.bmp);

    // Written by another writer as "RECT", key by key; read without regard to case.
    WritePrivateProfileStringA("RECT", "x", "120", kMenuRectIniPath);
    WritePrivateProfileStringA("RECT", "Y", "-35", kMenuRectIniPath);
    WritePrivateProfileStringA("RECT", "width", "8px", kMenuRectIniPath);
    WritePrivateProfileStringA("RECT", "height", "abc", kMenuRectIniPath);
    RectIni r = ReadMenuRectIni();
    EXPECT_EQ(120, r.x);
    EXPECT_EQ(-35, r.y);
    EXPECT_EQ(8, r.width) << "leading digits count";
    EXPECT_EQ(0, r.height);
    EXPECT_EQ(0, r.bmp);
}

TEST_F(MenuRectRecord, RewritingNeverShowsAReaderZeros)
{
    const RectIni a = Record(11, 22, 33, 44, 5), b = Record(111, 122, 133, 144, 9);
    ASSERT_TRUE(WriteMenuRectIni(a));
    RectIni back = ReadMenuRectIni();
    EXPECT_EQ(11, back.x);
    EXPECT_EQ(44, back.height);
    EXPECT_EQ(5, back.bmp);

    // A paint may read the record while a writer replaces it: it sees the
    // whole old record or the whole new one.
    std::atomic<bool> writing{true};
    std::thread writer([&] {
        for (int i = 0; i < 200; ++i) WriteMenuRectIni(i % 2 ? a : b);
        writing = false;
    });
    int reads = 0, torn = 0;
    while (writing || reads == 0) {
        RectIni r = ReadMenuRectIni();
        ++reads;
        auto same = [](const RectIni& p, const RectIni& q) {
            return p.x == q.x && p.y == q.y && p.width == q.width && p.height == q.height && p.bmp == q.bmp;
        };
        if (!same(r, a) && !same(r, b)) ++torn;
    }
    writer.join();
    EXPECT_EQ(0, torn) << "of " << reads << " reads";
}

class MenuFrameOnScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        editor_ = new EditorStandin;
        started_ = editor_->Start("menu_frame_editor",
                                  "[main]\nleft=0\ntop=0\nwidth=1280\nheight=1024\ncolour=282828\n");
    }
    static void TearDownTestSuite()
    {
        delete editor_;
        editor_ = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(started_) << "the stand-in editor did not start";
        DeleteFileA(kMenuRectIniPath);
        g_LayerRowMetrics[0] = 36;
        g_LayerRowMetrics[3] = 35;
        // As the main window does at start-up: created, then hidden.
        ASSERT_TRUE(frame_.Create(IDD_DIA_RECT_MODEL));
        frame_.ShowWindow(SW_HIDE);
    }
    void TearDown() override { DeleteFileA(kMenuRectIniPath); }

    // What the guidance does: write the record, repaint and show.
    void ShowRecord(const RectIni& r)
    {
        ASSERT_TRUE(WriteMenuRectIni(r));
        frame_.InvalidateRect(nullptr, TRUE);
        frame_.ShowWindow(SW_SHOWNOACTIVATE);
    }
    bool WaitPlaced(const CRect& expected)
    {
        bool placed = PumpClassLibraryUntil([&] { return frame_.IsWindowVisible() && WindowRectOf(frame_) == expected; });
        PumpClassLibraryFor(200);  // the repaint after the move
        return placed;
    }

    static EditorStandin* editor_;
    static bool started_;
    CDiaRectModel frame_;
};

EditorStandin* MenuFrameOnScreen::editor_ = nullptr;
bool MenuFrameOnScreen::started_ = false;

TEST_F(MenuFrameOnScreen, CreatedHiddenAsAClickThroughTopmostToolWindow)
{
    EXPECT_FALSE(frame_.IsWindowVisible());
    DWORD ex = (DWORD)GetWindowLongA(frame_.m_hWnd, GWL_EXSTYLE);
    EXPECT_EQ((DWORD)(WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_TOOLWINDOW | WS_EX_TOPMOST),
              ex & (WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_TOOLWINDOW | WS_EX_TOPMOST));
    CString title;
    frame_.GetWindowText(title);
    EXPECT_STREQ("矩形选框", title);
    COLORREF key = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(frame_.m_hWnd, &key, nullptr, &flags));
    EXPECT_EQ(RGB(255, 255, 255), key);
    EXPECT_EQ((DWORD)LWA_COLORKEY, flags);
}

TEST_F(MenuFrameOnScreen, EachShapeShowsItsLinesAndLetsTheEditorShowThrough)
{
    enum Expect { kLine, kPaleLine, kThrough };
    struct Point {
        int x, y;  // client coordinates of the frame
        Expect expect;
    };
    struct Case {
        const char* name;
        RectIni record;
        CRect window;
        std::vector<Point> points;
    } cases[] = {
        {"rectangle", Record(300, 300, 80, 20, 0), At(285, 290, 90, 36),
         {{6, 18, kLine}, {45, 6, kLine}, {45, 29, kLine}, {83, 18, kLine}, {45, 18, kThrough}, {2, 2, kThrough}}},
        {"pale_square", Record(300, 300, 80, 20, 7), At(296, 297, 17, 17),
         {{2, 8, kPaleLine}, {8, 2, kPaleLine}, {8, 8, kThrough}}},
        {"callout_up", Record(300, 300, 80, 20, 9), At(285, 291, 105, 31),
         {{20, 8, kLine}, {80, 8, kLine}, {56, 5, kLine}, {53, 6, kThrough}, {50, 25, kLine}, {6, 12, kLine},
          {50, 15, kThrough}}},
        {"top_notch", Record(300, 300, 80, 20, 12), At(285, 296, 90, 26),
         {{20, 8, kLine}, {48, 5, kLine}, {20, 20, kThrough}}},
        {"open_corners", Record(300, 300, 80, 60, 14), At(294, 294, 80, 60),
         {{15, 6, kLine}, {39, 6, kThrough}, {65, 6, kLine}, {6, 30, kThrough}, {6, 12, kLine}, {40, 30, kThrough}}},
        {"two_halves", Record(300, 300, 80, 40, 15), At(294, 294, 86, 46),
         {{30, 6, kLine}, {46, 6, kThrough}, {60, 6, kLine}, {6, 20, kLine}, {80, 20, kLine}}},
        {"layer_row", Record(300, 300, 999, 999, 18), At(300, 300, 45, 44),
         {{6, 20, kLine}, {38, 20, kLine}, {20, 20, kThrough}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowRecord(c.record);
        ASSERT_TRUE(WaitPlaced(c.window)) << "at " << WindowRectOf(frame_).left << "," << WindowRectOf(frame_).top;
        CRect around = c.window;
        around.InflateRect(10, 10);
        ScreenArea screen(around);
        SaveScreenshot(std::string("menu_frame_") + c.name, around);
        for (const Point& p : c.points) {
            DWORD want = p.expect == kLine ? kRed : p.expect == kPaleLine ? kPale : kEditorColour;
            EXPECT_EQ(want, screen.At(c.window.left + p.x, c.window.top + p.y))
                << std::hex << "at client " << std::dec << p.x << "," << p.y;
        }
        EXPECT_EQ(kEditorColour, screen.At(c.window.left - 3, c.window.top - 3)) << "nothing outside the frame";
    }
}

namespace {
HWND g_countedWindow = nullptr;
int g_paints = 0;
LRESULT CALLBACK CountPaints(int code, WPARAM wParam, LPARAM lParam)
{
    const MSG* msg = reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && msg->message == WM_PAINT && msg->hwnd == g_countedWindow) ++g_paints;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
}  // namespace

TEST_F(MenuFrameOnScreen, PlacedFrameRestsUntilTheNextRecord)
{
    g_countedWindow = frame_.m_hWnd;
    g_paints = 0;
    HHOOK hook = SetWindowsHookExA(WH_GETMESSAGE, &CountPaints, nullptr, GetCurrentThreadId());
    ShowRecord(Record(300, 300, 80, 20, 9));
    ASSERT_TRUE(WaitPlaced(At(285, 291, 105, 31)));
    int settled = g_paints;
    PumpClassLibraryFor(500);
    EXPECT_EQ(settled, g_paints) << "a frame in place paints no more";
    EXPECT_LE(settled, 4);
    UnhookWindowsHookEx(hook);
}

TEST_F(MenuFrameOnScreen, HiddenFrameStaysHiddenUntilShown)
{
    ShowRecord(Record(300, 300, 80, 20, 0));
    ASSERT_TRUE(WaitPlaced(At(285, 290, 90, 36)));
    frame_.ShowWindow(SW_HIDE);

    // A new record and a repaint reach no hidden frame.
    ASSERT_TRUE(WriteMenuRectIni(Record(500, 500, 80, 20, 0)));
    frame_.InvalidateRect(nullptr, TRUE);
    PumpClassLibraryFor(300);
    EXPECT_FALSE(frame_.IsWindowVisible());
    EXPECT_EQ(At(285, 290, 90, 36), WindowRectOf(frame_));

    frame_.ShowWindow(SW_SHOWNOACTIVATE);
    EXPECT_TRUE(WaitPlaced(At(485, 490, 90, 36)));
}

TEST_F(MenuFrameOnScreen, FrameSentOffTheScreenComesBackForTheNextRecord)
{
    // A target at the screen's corner with no width puts the frame outside
    // the screen: it stands whole in the corner.
    ShowRecord(Record(5, 5, 0, 0, 0));
    ASSERT_TRUE(WaitPlaced(At(0, 0, 10, 36)));
    ShowRecord(Record(300, 300, 80, 20, 0));
    EXPECT_TRUE(WaitPlaced(At(285, 290, 90, 36)));
}

TEST_F(MenuFrameOnScreen, ReloadMessageMovesWithoutShowingOrResizing)
{
    ShowRecord(Record(300, 300, 80, 20, 0));
    ASSERT_TRUE(WaitPlaced(At(285, 290, 90, 36)));
    frame_.ShowWindow(SW_HIDE);

    ASSERT_TRUE(WriteMenuRectIni(Record(600, 400, 300, 300, 5)));
    EXPECT_EQ(1, SendMessageA(frame_.m_hWnd, WM_MENU_RECT_RELOAD, 0, 0));
    EXPECT_FALSE(frame_.IsWindowVisible());
    EXPECT_EQ(At(594, 394, 90, 36), WindowRectOf(frame_)) << "the client size stays";

    // The writers of shapes 5 and 7 then show it; the paint places it by the shape.
    frame_.ShowWindow(SW_SHOWNOACTIVATE);
    EXPECT_TRUE(WaitPlaced(At(594, 394, 43, 45)));
}

TEST_F(MenuFrameOnScreen, ClicksOnTheFramePassThroughToTheEditor)
{
    REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool");
    ShowRecord(Record(300, 300, 80, 20, 0));
    ASSERT_TRUE(WaitPlaced(At(285, 290, 90, 36)));
    editor_->ClearLog();
    // On the red line itself.
    ASSERT_TRUE(LearnerInput("mousemove 291 308 click 1"));
    EXPECT_TRUE(editor_->WaitForLog("lbuttondown 291 308"));
    EXPECT_TRUE(frame_.IsWindowVisible());
}

