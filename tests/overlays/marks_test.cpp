// The rectangle frame and the ellipse highlight over the stand-in editor:
// placed from their hand-over records, asked to show from a worker thread as
// the guidance does, their outlines and discs read back from the screen, the
// editor showing through everywhere else, and the learner's pointer.
#include <gtest/gtest.h>

#include <string>

#include "frame_records.h"
#include "globals.h"
#include "marks/other_rect_ini.h"
#include "marks/other_rect_shapes.h"
#include "marks/rect_other.h"
#include "marks/round_wnd.h"
#include "message_pump.h"
#include "overlay_resource_ids.h"
#include "prerequisite.h"
#include "screen_capture.h"
#include "standin_client.h"

namespace {

const DWORD kEditorColour = 0x282828;
const DWORD kGreen = 0x00FF00;
const DWORD kRed = 0xFF0000;
const DWORD kYellow = 0xE6E814;

// As the guidance's writers do: every key on its own, decimal text.
void WriteOtherRect(const RectIni& r)
{
    auto put = [](const char* key, int v) {
        WritePrivateProfileStringA("RECT", key, std::to_string(v).c_str(), kOtherRectIniPath);
    };
    put("x", r.x);
    put("y", r.y);
    put("width", r.width);
    put("height", r.height);
    put("bmp", r.bmp);
}

void WriteRoundPoint(int x, int y)
{
    WritePrivateProfileStringA("RECT", "x", std::to_string(x).c_str(), kRoundStackIniPath);
    WritePrivateProfileStringA("RECT", "y", std::to_string(y).c_str(), kRoundStackIniPath);
}

// Runs the writer's part on another thread, as the lesson runner does, while
// this (the UI) thread pumps.
template <class F>
void OnWorkerThread(F f)
{
    RunOnWorkerWhilePumping(f, 10000, ClassLibraryKeyFilter());
}

}  // namespace

TEST(OtherRectPlacement, EachKindPlacesTheFrameAroundTheArea)
{
    struct Case {
        int bmp;
        CRect expected;
    } cases[] = {
        {1, At(285, 190, 328, 27)}, {2, At(290, 190, 30, 30)},   {3, At(285, 190, 328, 35)},
        {6, At(285, 190, 328, 12)}, {8, At(300, 200, 300, 80)},  {12, At(300, 200, 300, 80)},
        {15, At(300, 200, 300, 80)}, {0, At(285, 190, 328, 27)}, {4, At(285, 190, 328, 27)},
        {7, At(285, 190, 328, 27)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, OtherRectPlacement(Record(300, 200, 300, 80, c.bmp))) << "kind " << c.bmp;
    }
    // Nothing written: a 28 x 27 dotted frame at (-15, -10).
    EXPECT_EQ(At(-15, -10, 28, 27), OtherRectPlacement(RectIni()));
    for (int kind : {2, 4, 5, 12}) EXPECT_FALSE(OtherRectReturnsFocus(kind)) << kind;
    for (int kind : {0, 1, 3, 6, 8, 15}) EXPECT_TRUE(OtherRectReturnsFocus(kind)) << kind;
}

TEST(OtherRectRecord, ReadsAnySectionCaseAndZeroForWhatIsMissing)
{
    DeleteFileA(kOtherRectIniPath);
    RectIni none = ReadOtherRectIni();
    EXPECT_EQ(0, none.x + none.y + none.width + none.height + none.bmp);
    WritePrivateProfileStringA("Rect", "X", "-12", kOtherRectIniPath);
    WritePrivateProfileStringA("Rect", "bmp", "15", kOtherRectIniPath);
    WritePrivateProfileStringA("Rect", "width", "wide", kOtherRectIniPath);
    RectIni r = ReadOtherRectIni();
    EXPECT_EQ(-12, r.x);
    EXPECT_EQ(15, r.bmp);
    EXPECT_EQ(0, r.width);
    DeleteFileA(kOtherRectIniPath);
}

class MarksOnScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        editor_ = new EditorStandin;
        started_ = editor_->Start("marks_editor", "[main]\nleft=0\ntop=0\nwidth=1280\nheight=1024\ncolour=282828\n");
    }
    static void TearDownTestSuite()
    {
        delete editor_;
        editor_ = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(started_) << "the stand-in editor did not start";
        DeleteFileA(kOtherRectIniPath);
        DeleteFileA(kRoundStackIniPath);
        g_LeftButtonDown = 0;
    }
    void TearDown() override
    {
        DeleteFileA(kOtherRectIniPath);
        DeleteFileA(kRoundStackIniPath);
        g_LeftButtonDown = 0;
    }

    static EditorStandin* editor_;
    static bool started_;
};

EditorStandin* MarksOnScreen::editor_ = nullptr;
bool MarksOnScreen::started_ = false;

class RectFrameOnScreen : public MarksOnScreen {
protected:
    void SetUp() override
    {
        MarksOnScreen::SetUp();
        // As the main window does at start-up: created from the empty frame template, then hidden.
        ASSERT_TRUE(frame_.Create(IDD_DIA_RECT_MODEL));
        frame_.ShowWindow(SW_HIDE);
    }

    // A writer on the runner's thread: the record, then the reload message.
    void PostRecord(const RectIni& r)
    {
        HWND frame = frame_.m_hWnd;
        OnWorkerThread([&] {
            WriteOtherRect(r);
            PostMessageA(frame, WM_OTHER_RECT_RELOAD, 0, 0);
        });
    }
    bool WaitPlaced(const CRect& expected)
    {
        bool placed = PumpClassLibraryUntil([&] { return frame_.IsWindowVisible() && WindowRectOf(frame_) == expected; });
        PumpClassLibraryFor(250);  // the repaint after the move
        return placed;
    }

    CRect_Other frame_;
};

TEST_F(RectFrameOnScreen, CreatedHiddenAsAClickThroughColourKeyedTopmostWindow)
{
    EXPECT_FALSE(frame_.IsWindowVisible());
    DWORD ex = (DWORD)GetWindowLongA(frame_.m_hWnd, GWL_EXSTYLE);
    const DWORD want = WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
    EXPECT_EQ(want, ex & want);
    CString title;
    frame_.GetWindowText(title);
    EXPECT_STREQ("矩形选框_other", title);
    COLORREF key = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(frame_.m_hWnd, &key, nullptr, &flags));
    EXPECT_EQ(RGB(255, 255, 255), key);
    EXPECT_EQ((DWORD)LWA_COLORKEY, flags);
}

TEST_F(RectFrameOnScreen, EachKindDrawsItsOutlineAndTheEditorShowsThroughTheRest)
{
    enum Expect { kOutline, kThrough };
    struct Point {
        int x, y;  // client coordinates
        Expect expect;
    };
    struct Case {
        const char* name;
        RectIni record;
        CRect window;
        DWORD colour;
        bool dotted;
        std::vector<Point> points;
    } cases[] = {
        {"kind8_dotted", Record(300, 300, 300, 100, 8), At(300, 300, 300, 100), kGreen, true,
         {{150, 50, kThrough}, {2, 2, kThrough}, {297, 97, kThrough}}},
        {"kind1_dotted", Record(300, 300, 300, 100, 1), At(285, 290, 328, 27), kGreen, true,
         {{150, 13, kThrough}}},
        {"kind2_square", Record(400, 400, 0, 0, 2), At(390, 390, 30, 30), kGreen, false,
         {{6, 15, kOutline}, {15, 6, kOutline}, {23, 15, kOutline}, {15, 15, kThrough}, {2, 2, kThrough}}},
        {"kind12_red", Record(300, 500, 200, 60, 12), At(300, 500, 200, 60), kRed, false,
         {{3, 30, kOutline}, {100, 3, kOutline}, {100, 56, kOutline}, {196, 30, kOutline}, {100, 30, kThrough},
          {1, 1, kThrough}}},
        {"kind15_yellow", Record(900, 100, 200, 60, 15), At(900, 100, 200, 60), kYellow, false,
         {{3, 30, kOutline}, {100, 3, kOutline}, {100, 30, kThrough}}},
    };
    ASSERT_TRUE(!LearnerInputAvailable() || LearnerInput("mousemove 5 1000"));  // the pointer away from every frame
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PostRecord(c.record);
        ASSERT_TRUE(WaitPlaced(c.window)) << WindowRectOf(frame_).left << "," << WindowRectOf(frame_).top;
        CRect around = c.window;
        around.InflateRect(10, 10);
        ScreenArea screen(around);
        SaveScreenshot(std::string("rect_frame_") + c.name, around);
        for (const Point& p : c.points) {
            DWORD want = p.expect == kOutline ? c.colour : kEditorColour;
            EXPECT_EQ(want, screen.At(c.window.left + p.x, c.window.top + p.y)) << "at client " << p.x << "," << p.y;
        }
        if (c.dotted) {
            // A dotted line along the top at y = 6: green dots with the editor between them.
            const int top = c.window.top + 6;
            CRect row(c.window.left + 6, top, c.window.right - 6, top + 1);
            int green = screen.Count(kGreen, row), through = screen.Count(kEditorColour, row);
            EXPECT_GT(green, row.Width() / 4) << "dots";
            EXPECT_GT(through, row.Width() / 4) << "gaps";
            EXPECT_EQ(row.Width(), green + through);
        }
        EXPECT_EQ(0, screen.Count(0xFFFFFF, around)) << "no white: the colour key hides it";
    }
}

TEST_F(RectFrameOnScreen, KindSixIsOneDottedLineFourPixelsAboveTheArea)
{
    PostRecord(Record(300, 300, 200, 50, 6));
    ASSERT_TRUE(WaitPlaced(At(285, 290, 228, 12)));
    ScreenArea screen(At(270, 280, 260, 40));
    // Screen row y - 4, from x - 9 up to x + width + 7.
    EXPECT_GT(screen.Count(kGreen, At(291, 296, 216, 1)), 50);
    EXPECT_EQ(0, screen.Count(kGreen, At(270, 280, 260, 16)));
    EXPECT_EQ(0, screen.Count(kGreen, At(270, 297, 260, 20)));
    EXPECT_EQ(0, screen.Count(kGreen, At(507, 296, 20, 1)));
}

TEST_F(RectFrameOnScreen, FramesWiderThanTheRegionAreCut)
{
    PostRecord(Record(-1000, 100, 2600, 100, 12));
    ASSERT_TRUE(WaitPlaced(At(-1000, 100, 2600, 100)));
    ScreenArea screen(At(0, 90, 1280, 120));
    // The region ends 2000 pixels right of the window's left edge, at screen
    // x 1000: the red lines stop there.
    EXPECT_GT(screen.Count(kRed, At(900, 100, 100, 100)), 100);
    EXPECT_EQ(0, screen.Count(kRed, At(1000, 90, 280, 120)));
}

TEST_F(RectFrameOnScreen, EditorGetsTheFocusBackExceptAfterKindsTwoAndTwelve)
{
    HWND editor = editor_->MainWindow();
    // A window of this test that takes the foreground before each frame.
    HWND other = CreateWindowExA(0, "STATIC", "other", WS_POPUP | WS_VISIBLE, 900, 700, 100, 100, nullptr, nullptr,
                                 nullptr, nullptr);
    struct Case {
        int kind;
        bool returns;
    } cases[] = {{2, false}, {12, false}, {8, true}, {12, false}, {3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        SetForegroundWindow(other);
        PumpClassLibraryUntil([&] { return GetForegroundWindow() == other; }, 2000);
        REQUIRE_PREREQUISITE(GetForegroundWindow() == other, "a test window that can take the foreground");
        PostRecord(Record(300, 300 + 40 * c.kind, 100, 40, c.kind));
        ASSERT_TRUE(WaitPlaced(OtherRectPlacement(Record(300, 300 + 40 * c.kind, 100, 40, c.kind))));
        if (c.returns) {
            EXPECT_TRUE(PumpClassLibraryUntil([&] { return GetForegroundWindow() == editor; }, 2000));
        } else {
            char cls[64] = "", title[64] = "";
            GetClassNameA(GetForegroundWindow(), cls, sizeof cls);
            GetWindowTextA(GetForegroundWindow(), title, sizeof title);
            EXPECT_EQ(other, GetForegroundWindow()) << cls << " " << title;
        }
    }
    DestroyWindow(other);
}

TEST_F(RectFrameOnScreen, LearnerPointerAndClicksPassThroughTheFrame)
{
    REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool");
    PostRecord(Record(300, 300, 200, 60, 12));
    ASSERT_TRUE(WaitPlaced(At(300, 300, 200, 60)));
    editor_->ClearLog();
    ASSERT_TRUE(LearnerInput("mousemove 303 330 click 1"));  // on the red line
    EXPECT_TRUE(editor_->WaitForLog("lbuttondown 303 330"));
    EXPECT_TRUE(frame_.IsWindowVisible());
}

TEST_F(RectFrameOnScreen, HeldPressOverAYellowFrameTurnsItGreen)
{
    REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool");
    ASSERT_TRUE(LearnerInput("mousemove 900 900"));
    PostRecord(Record(500, 300, 200, 60, 15));
    ASSERT_TRUE(WaitPlaced(At(500, 300, 200, 60)));
    auto sideColour = [] { return ScreenArea(At(500, 300, 200, 60)).At(501 + 2, 330); };
    EXPECT_EQ(kYellow, sideColour());

    // The pointer over the frame with the button held (as the hook reports it).
    g_LeftButtonDown = 1;
    ASSERT_TRUE(LearnerInput("mousemove 600 330"));
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return ScreenArea(At(500, 300, 200, 60)).At(550, 303) == kGreen; }, 5000))
        << "the whole outline green once the progress is full";
    SaveScreenshot("rect_frame_kind15_held", At(490, 290, 220, 80));

    // The button released: the progress falls back to the yellow outline.
    g_LeftButtonDown = 0;
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return ScreenArea(At(500, 300, 200, 60)).At(650, 303) == kYellow; }, 5000));
    ASSERT_TRUE(LearnerInput("mousemove 900 900"));
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return ScreenArea(At(500, 300, 200, 60)).At(550, 303) == kYellow; }, 3000));
}

class RoundOnScreen : public MarksOnScreen {
protected:
    void SetUp() override
    {
        MarksOnScreen::SetUp();
        WriteRoundPoint(-20, -20);  // as a fresh installation ships it
        ASSERT_TRUE(round_.Create(IDD_ROUND_WND));
        round_.ShowWindow(SW_HIDE);
    }
    // WriteRoundRect's part, on the runner's thread.
    void Highlight(int x, int y)
    {
        HWND wnd = round_.m_hWnd;
        OnWorkerThread([&] {
            WriteRoundPoint(x, y);
            InvalidateRect(wnd, nullptr, TRUE);
            ShowWindow(wnd, SW_SHOWNOACTIVATE);
        });
    }

    CRoundWnd round_;
};

TEST_F(RoundOnScreen, FreshInstallationKeepsTheDiscOffTheScreen)
{
    EXPECT_EQ(At(-32, -32, 50, 50), WindowRectOf(round_));
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(round_.m_hWnd, nullptr, &alpha, &flags));
    EXPECT_EQ(120, alpha);
    EXPECT_EQ((DWORD)LWA_ALPHA, flags);
    EXPECT_TRUE(GetWindowLongA(round_.m_hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
}

TEST_F(RoundOnScreen, DiscIsCentredOnThePointAndMovesWithTheNextHighlight)
{
    Highlight(500, 300);
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return round_.IsWindowVisible() && WindowRectOf(round_) == At(488, 288, 50, 50); }));
    PumpClassLibraryFor(200);
    ScreenArea screen(At(480, 280, 70, 70));
    SaveScreenshot("round_highlight", At(480, 280, 70, 70));
    // Red blended at 120 of 255 over the editor, or plain red where the
    // display shows layers unblended.
    DWORD centre = screen.At(500, 300);
    EXPECT_GT((centre >> 16) & 0xFF, 0x80u) << std::hex << centre;
    EXPECT_LT((centre >> 8) & 0xFF, 0x30u) << std::hex << centre;
    EXPECT_EQ(centre, screen.At(495, 296));
    // Only the disc (0, 0)-(25, 25) of the 50 x 50 window exists.
    EXPECT_EQ(kEditorColour, screen.At(530, 330));
    EXPECT_EQ(kEditorColour, screen.At(489, 289));
    EXPECT_EQ(kEditorColour, screen.At(515, 300));

    // A second highlight moves it without hiding in between.
    Highlight(700, 600);
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return WindowRectOf(round_) == At(688, 588, 50, 50); }));
    EXPECT_TRUE(round_.IsWindowVisible());
}

TEST_F(RoundOnScreen, PointerReachingTheDiscHidesIt)
{
    REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool");
    ASSERT_TRUE(LearnerInput("mousemove 900 900"));
    Highlight(500, 300);
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return round_.IsWindowVisible() && WindowRectOf(round_) == At(488, 288, 50, 50); }));
    // At the disc's left edge, 1 pixel into the window: still shown.
    ASSERT_TRUE(LearnerInput("mousemove 489 300"));
    PumpClassLibraryFor(300);
    EXPECT_TRUE(round_.IsWindowVisible());
    ASSERT_TRUE(LearnerInput("mousemove 500 300"));
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return !round_.IsWindowVisible(); }, 3000));
}
