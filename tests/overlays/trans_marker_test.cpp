// The green markers: their shape, the hand-over records their writers leave,
// where they stand, how they bounce towards their tab until the learner's
// cursor reaches them, their region and transparency, and their latches,
// seen on the screen over the stand-in editor.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "globals.h"
#include "menu_frame/menu_rect_ini.h"
#include "message_pump.h"
#include "overlay_dialog_set.h"
#include "prerequisite.h"
#include "screen_capture.h"
#include "standin_client.h"
#include "trans_marker/trans_marker.h"
#include "trans_marker/trans_marker_shape.h"
#include "trans_marker/trans_rect_writers.h"

namespace {

CRect WindowRectOf(HWND wnd)
{
    CRect r;
    GetWindowRect(wnd, &r);
    return r;
}

bool Greenish(DWORD rgb)
{
    int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    return g >= 0x80 && r < 0x40 && b < 0x40;
}

// The tops the marker takes while it bounces, over the given time.
std::set<int> TopsWhileBouncing(HWND marker, DWORD ms)
{
    std::set<int> tops;
    DWORD start = GetTickCount();
    PumpClassLibraryUntil([&] {
        tops.insert(WindowRectOf(marker).top);
        return GetTickCount() - start >= ms;
    }, ms + 2000);
    return tops;
}

// Runs a writer on another thread, as the lesson runner does, while this
// thread (the markers' own) keeps pumping.
CString WriteFromRunner(bool up, int x, int y, const char* picture)
{
    CString out;
    RunOnWorkerWhilePumping([&] {
        if (up) WriteTransRectUp(x, y, picture, out);
        else WriteTransRect(x, y, picture, out);
    }, 5000, ClassLibraryKeyFilter());
    return out;
}

}  // namespace

TEST(TransMarkerShape, TabPolygonOfEachKind)
{
    const RECT client = {0, 0, 40, 30};
    const POINT up[8] = {{6, 6}, {6, 24}, {34, 24}, {34, 6}, {26, 6}, {20, 2}, {14, 6}, {6, 6}};
    const POINT down[8] = {{6, 24}, {6, 6}, {34, 6}, {34, 24}, {26, 24}, {20, 28}, {14, 24}, {6, 24}};
    struct Case {
        int kind;
        const POINT* expected;
    } cases[] = {{kTransTabUp, up}, {kTransTabDown, down}, {0, nullptr}, {6, nullptr}};
    for (const Case& c : cases) {
        POINT points[8] = {};
        ASSERT_EQ(c.expected != nullptr, TransTabPolygon(c.kind, client, points)) << c.kind;
        for (int i = 0; c.expected && i < 8; ++i) {
            EXPECT_EQ(c.expected[i].x, points[i].x) << "kind " << c.kind << " vertex " << i;
            EXPECT_EQ(c.expected[i].y, points[i].y) << "kind " << c.kind << " vertex " << i;
        }
    }
}

class TransMarkersOnScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        editor_ = new EditorStandin;
        started_ = editor_->Start("trans_marker_editor", "[main]\nleft=0\ntop=0\nwidth=1280\nheight=1024\ncolour=282828\n");
        WriteSolidBmp("trans_marker_template.bmp", 20, 10, 0x3366CC);
        // The files the installed tree ships: the markers take their shape from them at creation.
        RectIni shipped;
        shipped.x = 1808;
        shipped.y = 420;
        shipped.width = 32;
        shipped.height = 24;
        shipped.bmp = kTransTabDown;
        WriteRectIni(kTransRectIniPath, shipped);
        shipped.bmp = kTransTabUp;
        WriteRectIni(kTransRectUpIniPath, shipped);
        CreateOverlayDialogs();  // as the main window does at start-up
    }
    static void TearDownTestSuite()
    {
        delete editor_;
        editor_ = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(started_) << "the stand-in editor did not start";
        ASSERT_NE(nullptr, g_TransDialog.load());
        ASSERT_NE(nullptr, g_TransDialogUp.load());
        SetCursorPos(1000, 900);  // away from every marker
    }

    static EditorStandin* editor_;
    static bool started_;
};

EditorStandin* TransMarkersOnScreen::editor_ = nullptr;
bool TransMarkersOnScreen::started_ = false;

TEST_F(TransMarkersOnScreen, CreatedHiddenShapedAndTranslucent)
{
    struct Case {
        HWND wnd;
        const char* title;
        POINT inTab, outsideTab;
    } cases[] = {
        {g_TransDialog.load()->m_hWnd, "矩形选框_other_trans", {20, 27}, {8, 27}},
        {g_TransDialogUp.load()->m_hWnd, "矩形选框_other_trans_up", {20, 3}, {8, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_FALSE(IsWindowVisible(c.wnd));
        char title[64] = "";
        GetWindowTextA(c.wnd, title, sizeof title);
        EXPECT_STREQ(c.title, title);
        DWORD ex = (DWORD)GetWindowLongA(c.wnd, GWL_EXSTYLE);
        EXPECT_EQ((DWORD)(WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_TOPMOST),
                  ex & (WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_TOPMOST));
        BYTE alpha = 0;
        DWORD flags = 0;
        ASSERT_TRUE(GetLayeredWindowAttributes(c.wnd, nullptr, &alpha, &flags));
        EXPECT_EQ(120, alpha);
        EXPECT_EQ((DWORD)LWA_ALPHA, flags);
        HRGN region = CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(COMPLEXREGION, GetWindowRgn(c.wnd, region));
        EXPECT_TRUE(PtInRegion(region, 20, 15));
        EXPECT_TRUE(PtInRegion(region, c.inTab.x, c.inTab.y));
        EXPECT_FALSE(PtInRegion(region, c.outsideTab.x, c.outsideTab.y));
        EXPECT_FALSE(PtInRegion(region, 2, 2));
        DeleteObject(region);
    }
}

TEST_F(TransMarkersOnScreen, DownMarkerBouncesDownwardsUntilTheCursorReachesIt)
{
    HWND marker = g_TransDialog.load()->m_hWnd;
    CString out = WriteFromRunner(false, 300, 400, "no_such_template.bmp");
    EXPECT_STREQ("300|400|32|24", out);
    RectIni record = ReadRectIni(kTransRectIniPath);
    EXPECT_EQ(300, record.x);
    EXPECT_EQ(400, record.y);
    EXPECT_EQ(32, record.width);
    EXPECT_EQ(24, record.height);
    EXPECT_EQ(5, record.bmp);

    ASSERT_TRUE(PumpClassLibraryUntil([&] { return IsWindowVisible(marker) && WindowRectOf(marker).left == 290; }));
    CRect r = WindowRectOf(marker);
    EXPECT_EQ(40, r.Width());
    EXPECT_EQ(30, r.Height());
    std::set<int> tops = TopsWhileBouncing(marker, 2000);
    EXPECT_GE(tops.size(), 4u) << "it moves";
    EXPECT_GE(*tops.begin(), 390);
    EXPECT_LE(*tops.rbegin(), 396) << "down by at most six pixels";

    // The learner's cursor reaches it: the latch is set and it rests.
    REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool");
    ASSERT_TRUE(LearnerInput("mousemove 310 405 mousemove 311 406"));
    ASSERT_TRUE(PumpClassLibraryUntil([] { return g_TransEntered == 1; })) << "a move over the marker sets its latch";
    PumpClassLibraryFor(300);
    std::set<int> resting = TopsWhileBouncing(marker, 800);
    EXPECT_EQ(1u, resting.size());

    // Green where the shape is, the editor around it and beside its tab.
    r = WindowRectOf(marker);
    CRect around = r;
    around.InflateRect(10, 10);
    ScreenArea screen(around);
    SaveScreenshot("trans_marker_down", around);
    EXPECT_TRUE(Greenish(screen.At(r.left + 20, r.top + 15))) << std::hex << screen.At(r.left + 20, r.top + 15);
    EXPECT_TRUE(Greenish(screen.At(r.left + 20, r.top + 26))) << "the tab";
    EXPECT_EQ(0x282828u, screen.At(r.left + 2, r.top + 2));
    EXPECT_EQ(0x282828u, screen.At(r.left + 8, r.top + 27)) << "beside the tab";

    HideTransMarker(false);
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return !IsWindowVisible(marker); }));
    EXPECT_EQ(1, g_TransEntered.load());
}

TEST_F(TransMarkersOnScreen, UpMarkerBouncesUpwardsAndRestsForGoodOnceHidden)
{
    HWND marker = g_TransDialogUp.load()->m_hWnd;
    g_TransUpEntered = 0;
    CString out = WriteFromRunner(true, 500, 300, "trans_marker_template.bmp");
    EXPECT_STREQ("500|300|46|18", out) << "the template's size plus 26 and 8";
    EXPECT_EQ(4, ReadRectIni(kTransRectUpIniPath).bmp);

    ASSERT_TRUE(PumpClassLibraryUntil([&] { return IsWindowVisible(marker) && WindowRectOf(marker).left == 490; }));
    std::set<int> tops = TopsWhileBouncing(marker, 2000);
    EXPECT_GE(tops.size(), 4u);
    EXPECT_GE(*tops.begin(), 284) << "up by at most six pixels";
    EXPECT_LE(*tops.rbegin(), 290);

    // The runner ends the step: hidden, latched; shown again later, it stands still.
    HideTransMarker(true);
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return !IsWindowVisible(marker); }));
    EXPECT_EQ(1, g_TransUpEntered.load());
    WriteFromRunner(true, 600, 300, "trans_marker_template.bmp");
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return IsWindowVisible(marker) && WindowRectOf(marker).left == 590; }));
    PumpClassLibraryFor(200);
    EXPECT_EQ(1u, TopsWhileBouncing(marker, 1000).size());
    HideTransMarker(true);
    PumpClassLibraryUntil([&] { return !IsWindowVisible(marker); });
}
