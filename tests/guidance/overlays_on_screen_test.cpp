// Each writer followed by the overlay it drives, on the virtual screen over
// the stand-in editor: the writer runs on a worker thread as the lesson
// runner's does while this (the UI) thread pumps; the frame, marker or
// bubble must stand where its record puts it and show on the screen.
// Screenshots kept.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "bubble/line_tip_wnd.h"
#include "bubble_placers.h"
#include "frame_records.h"
#include "globals.h"
#include "guide_window.h"
#include "highlight_writers.h"
#include "marks/other_rect_shapes.h"
#include "marks/rect_other.h"
#include "marks/round_wnd.h"
#include "menu_frame/dia_rect_model.h"
#include "menu_frame/frame_shapes.h"
#include "message_pump.h"
#include "overlay_access.h"
#include "overlay_resource_ids.h"
#include "paint_manager.h"
#include "screen_capture.h"
#include "standin_client.h"
#include "ui_thread.h"

namespace {

const DWORD kRed = 0xFF0000;
const DWORD kGreen = 0x00FF00;

template <class F>
void OnWorkerThread(F f)
{
    RunOnWorkerWhilePumping(f, 20000, ClassLibraryKeyFilter());
}

bool WaitShownAt(HWND wnd, const CRect& expected)
{
    bool placed = PumpClassLibraryUntil([&] { return IsWindowVisible(wnd) && WindowRectOf(wnd) == expected; }, 10000);
    PumpClassLibraryFor(250);  // the repaint after the move
    return placed;
}

}  // namespace

class WritersOnScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        editor_ = new EditorStandin;
        started_ = editor_->Start("guidance_editor", "[main]\nleft=0\ntop=0\nwidth=1280\nheight=1024\ncolour=282828\n");
    }
    static void TearDownTestSuite()
    {
        delete editor_;
        editor_ = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(started_) << "the stand-in editor did not start";
        RemoveRecords();
    }
    void TearDown() override { RemoveRecords(); }
    static void RemoveRecords()
    {
        for (const char* record : {".//menu_rect.ini", ".//other_rect.ini", ".//round_stack.ini", ".//tip_rect.ini"})
            DeleteFileA(record);
    }

    static EditorStandin* editor_;
    static bool started_;
};

EditorStandin* WritersOnScreen::editor_ = nullptr;
bool WritersOnScreen::started_ = false;

TEST_F(WritersOnScreen, MenuFrameFollowsEachWriter)
{
    CDiaRectModel frame;
    ASSERT_TRUE(frame.Create(IDD_DIA_RECT_MODEL));
    frame.ShowWindow(SW_HIDE);
    struct Case {
        const char* name;
        void (*write)();
        RectIni record;
    } cases[] = {
        // The reload form moves the frame without repainting it: its place is
        // the shape's, its size still the last one's (checked by place below).
        {"menu_rect", [] { WriteMenuRect(300, 300, 200, 40, 0); }, Record(300, 300, 200, 40, 0)},
        {"menu_rect_bmp14", [] { WriteMenuRectBmp14(600, 500, 120, 30); }, Record(600, 498, 120, 30, 14)},
        {"picture_bmp5_reload",
         [] {
             CString out;
             WritePictureRectBmp5Reload(200, 700, "missing.bmp", out);
         },
         Record(200, 700, 32, 24, 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnWorkerThread(c.write);
        CRect expected = FramePlacement(c.record, g_LayerRowMetrics[0], g_LayerRowMetrics[3]);
        if (c.record.bmp == 5) expected = CRect(expected.TopLeft(), WindowRectOf(frame.m_hWnd).Size());
        ASSERT_TRUE(WaitShownAt(frame.m_hWnd, expected)) << WindowRectOf(frame.m_hWnd).left << ","
                                                         << WindowRectOf(frame.m_hWnd).top;
        CRect around = expected;
        around.InflateRect(10, 10);
        ScreenArea screen(around);
        SaveScreenshot(std::string("guidance_") + c.name, around);
        EXPECT_GT(screen.Count(kRed, expected), 20) << "the red frame is on the screen";
    }
    frame.DestroyWindow();
}

TEST_F(WritersOnScreen, OtherFrameAndRoundMarkerFollowTheirWriters)
{
    CRect_Other frame;
    ASSERT_TRUE(frame.Create(IDD_DIA_RECT_MODEL));
    frame.ShowWindow(SW_HIDE);
    g_RectOtherWnd = &frame;
    OnWorkerThread([] { WriteOtherRectBmp8(400, 200, 300, 120); });
    CRect expected = OtherRectPlacement(Record(400, 200, 300, 120, 8));
    EXPECT_TRUE(WaitShownAt(frame.m_hWnd, expected));
    {
        CRect around = expected;
        around.InflateRect(10, 10);
        ScreenArea screen(around);
        SaveScreenshot("guidance_other_rect_bmp8", around);
        EXPECT_GT(screen.Count(kGreen, expected), 20) << "the green drop zone is on the screen";
    }
    // The reset hides it.
    OnWorkerThread([] {
        CString out;
        WriteOtherRectToEdgeBmp1(0, 0, "", out);
    });
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return !frame.IsWindowVisible(); }));
    g_RectOtherWnd = nullptr;
    frame.DestroyWindow();

    CRoundWnd marker;
    ASSERT_TRUE(marker.Create(IDD_ROUND_WND));
    marker.ShowWindow(SW_HIDE);
    g_RoundWnd = &marker;
    OnWorkerThread([] { WriteRoundRect(640, 480); });
    EXPECT_TRUE(WaitShownAt(marker.m_hWnd, At(640 - CRoundWnd::kOffset, 480 - CRoundWnd::kOffset, CRoundWnd::kSize,
                                              CRoundWnd::kSize)));
    SaveScreenshot("guidance_round_marker", At(600, 440, 80, 80));
    g_RoundWnd = nullptr;
    marker.DestroyWindow();
}

TEST_F(WritersOnScreen, BubbleStandsWhereTheRulePutsIt)
{
    KiteLib::CPaintManagerUI::SetResourcePath(".\\Skin\\Player\\");  // the product's skin folder
    g_HintsEnabled = 1;
    g_StepVoiceOn = 1;
    g_NoobMode = 1;  // no novice lookup: no Photoshop here
    ASSERT_TRUE(AttachUiThread());  // the bubble's window is built on this thread
    CLineTipWnd& bubble = *CLineTipWnd::Instance();
    struct Case {
        int x, y;
        int direction;
        POINT at;
    } cases[] = {
        {900, 150, 3, {450, 170}},  // right, upper
        {200, 800, 1, {200, 600}},  // left, lower
    };
    for (const Case& c : cases) {
        OnWorkerThread([&] { ShowLineTipType1(c.x, c.y, "点击【移动工具】", "第1步"); });
        ASSERT_TRUE(PumpClassLibraryUntil([&] {
            HWND w = bubble.GetHWND();
            return w && IsWindowVisible(w) && WindowRectOf(w).left == c.at.x && WindowRectOf(w).top == c.at.y;
        }, 10000));
        EXPECT_EQ(c.direction, bubble.Direction());
        EXPECT_STREQ("点击【移动工具】", bubble.Text());
        PumpClassLibraryFor(250);
        SaveScreenshot("guidance_bubble_dir" + std::to_string(c.direction), WindowRectOf(bubble.GetHWND()));
    }
    // Hints off: the record only, the bubble stays where it was.
    g_HintsEnabled = 0;
    CRect before = WindowRectOf(bubble.GetHWND());
    OnWorkerThread([] { ShowLineTipType1(100, 100, "不显示", "第2步"); });
    PumpClassLibraryFor(200);
    EXPECT_EQ(before, WindowRectOf(bubble.GetHWND()));
    EXPECT_EQ(100, ReadTipRectIni().x);
    g_HintsEnabled = 1;
    ShowWindow(bubble.GetHWND(), SW_HIDE);
    DetachUiThread();
}

TEST_F(WritersOnScreen, GuideWindowHiddenFromAWorker)
{
    // The main guide window is hidden for a demonstration.
    WNDCLASSA cls = {};
    cls.lpfnWndProc = DefWindowProcA;
    cls.hInstance = GetModuleHandleA(nullptr);
    cls.lpszClassName = "MainWnd";
    RegisterClassA(&cls);
    HWND mainWnd = CreateWindowExA(WS_EX_TOOLWINDOW, "MainWnd", "Lumora", WS_POPUP, 0, 0, 100, 40, nullptr, nullptr,
                                   cls.hInstance, nullptr);
    ASSERT_TRUE(mainWnd);
    ShowWindow(mainWnd, SW_SHOWNOACTIVATE);
    ASSERT_TRUE(IsWindowVisible(mainWnd));
    OnWorkerThread([] { HideGuideWindow(); });
    EXPECT_FALSE(IsWindowVisible(mainWnd));
    DestroyWindow(mainWnd);
}
