// The skinned overlays over the stand-in editor, from skins written here with
// pictures in flat colours: the arrow in both directions at its place and
// size, its voice message and Escape; the multi-line label's rows on the
// screen; the reference picture at its fixed place and at the rulers' origin
// found on the editor, left alone when the rulers are hidden, hidden when it
// loses the focus; the veil's size, place, hit test and dimming. Each window
// is read back with GetWindowRect and from the screen, and kept as a
// screenshot.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "arrow/jiantou_wnd.h"
#include "label/my_label.h"
#include "message_pump.h"
#include "overlay_owner.h"
#include "overlay_pictures.h"
#include "overlay_services.h"
#include "paint_manager.h"
#include "reference_picture/image_wnd.h"
#include "reference_picture/reference_picture_access.h"
#include "scene_fixture.h"
#include "screen_capture.h"
#include "ui_thread.h"
#include "veil/transparent_wnd.h"
#include "window_impl_base.h"
#include "fixture_files.h"

using namespace KiteLib;

// The class only declares this static member, so it needs exactly one definition in the program.
// It starts out null.
IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

// Colours are written 0xRRGGBB. The ones in these three lines differ from each other in some
// channel by far more than the tolerance of 3, so a single screen pixel is enough to tell which
// picture, or the bare editor, is showing.
const DWORD kArrowDownRgb = 0xD02020, kArrowUpRgb = 0x2040D0;
const DWORD kEditorRgb = 0x282828;
const DWORD kPictureRgb = 0x30A060, kSecondPictureRgb = 0xC0A030;

// The skin asks for 124 by 144, while the down picture is 52 by 144 and the up picture 124 by 133.
// A window that kept the skin's size would therefore fail the size checks for either direction.
const char kArrowSkin[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<Window size=\"124,144\" caption=\"0,0,0,42\" mininfo=\"124,144\" bktrans=\"true\" gdiplustext=\"true\">\n"
    "  <VerticalLayout name=\"root_name\">\n"
    "    <HorizontalLayout>\n"
    "      <Button name=\"picbtn\" bkimage=\"res='imgs/jiantou.png'\" />\n"
    "      <Control />\n"
    "    </HorizontalLayout>\n"
    "  </VerticalLayout>\n"
    "</Window>\n";

// The 330 by 218 given here is only the starting size: the tests expect the window to end up
// exactly as large as the picture, for example 400 by 300. They sample the picture at its middle,
// far from the border and the close button.
const char kImageSkin[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<Window size=\"330,218\" caption=\"0,0,0,24\" showshadow=\"true\" shadowimage=\"imgs/main/yinying.png\""
    " shadowsize=\"10\" shadowcorner=\"11,11,11,11\">\n"
    "  <VerticalLayout name=\"root\" bkcolor=\"#FFF1F7FD\" bordersize=\"5,5,5,5\" bordercolor=\"#FF0065E2\""
    " inset=\"5,5,5,5\">\n"
    "    <Control name=\"btn_pic\" bkimage=\"\" />\n"
    "    <AniImage name=\"gif_pic\" width=\"51\" height=\"51\" float=\"true\""
    " beginimage=\"res='imgs/dot_ani.png' source='0,0,51,51'\" endimage=\"imgs/dot_ani.png\""
    " aniimage=\"imgs/dot_ani.png\" anisize=\"51,51\" anicount=\"10\" />\n"
    "    <VerticalLayout float=\"0,0,1,1\" childalign=\"right\" inset=\"0,6,6,0\">\n"
    "      <Button name=\"closebtn\" width=\"20\" height=\"20\" bkcolor=\"#FFFF0000\" />\n"
    "      <Control />\n"
    "    </VerticalLayout>\n"
    "  </VerticalLayout>\n"
    "</Window>\n";

// The caption covers the top 220 pixels, which in a skinned window is normally the part to drag it
// by. The veil test probes a point in that band to prove that the window overrides it.
const char kVeilSkin[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<Window size=\"357,320\" caption=\"0,0,0,220\" bktrans=\"true\">\n"
    "  <VerticalLayout name=\"vlayout_background\" bkimage=\"res='imgs/heise.png'  xtiled='true' ytiled='true' \">\n"
    "    <HorizontalLayout>\n"
    "      <Control />\n"
    "      <VerticalLayout>\n"
    "        <Control />\n"
    "        <Label width=\"265\" height=\"35\" bkimage=\"res='imgs/shijing.png'dest='0,200,265,35 \" />\n"
    "        <Control />\n"
    "      </VerticalLayout>\n"
    "      <Control />\n"
    "    </HorizontalLayout>\n"
    "  </VerticalLayout>\n"
    "</Window>\n";

// The attribute names are deliberately in mixed case, and the label test reads both values back.
// The label is 100 high, which makes four bands of 25 pixels.
const char kLabelSkin[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<Window size=\"320,120\">\n"
    "  <VerticalLayout bkcolor=\"#FFFFFFFF\">\n"
    "    <MyLabel name=\"MessageText\" height=\"100\" LineCount=\"24\" LINEHEIGHT=\"25\" textcolor=\"#FF000000\" />\n"
    "  </VerticalLayout>\n"
    "</Window>\n";

RECT WindowRect(HWND wnd)
{
    // Zeroed first, so a dead window handle gives 0,0,0,0 and a failed comparison instead of
    // leftover stack values.
    RECT r = {};
    GetWindowRect(wnd, &r);
    return r;
}

// RECT has no equality operator and gtest would print it as raw bytes. As text, two rectangles can
// be compared and a failure reads like "312,83,712,383".
std::string Text(const RECT& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

// Compares blue, green and red one by one and ignores the top byte. Against 0x282828, 0x2B2828 is
// near (3 apart) and 0x2C2828 is not. The casts to int come before the subtraction because DWORD
// is unsigned and a negative difference would wrap.
bool Near(DWORD a, DWORD b, int tolerance = 3)
{
    for (int shift = 0; shift <= 16; shift += 8)
        if (abs((int)((a >> shift) & 0xFF) - (int)((b >> shift) & 0xFF)) > tolerance) return false;
    return true;
}

// Waits until the screen shows the colour at the point.
bool ScreenShows(int x, int y, DWORD rgb, int tolerance = 3)
{
    // The capture sits inside the condition, so every try reads the screen afresh. A colour that
    // never comes uses up the whole wait before this returns false.
    return PumpUntil([&] { return Near(ScreenArea(RECT{x, y, x + 1, y + 1}).At(x, y), rgb, tolerance); }, 8000);
}

// One reading without waiting, for failure messages and for conditions that are already being
// retried by PumpUntil.
DWORD ScreenAt(int x, int y) { return ScreenArea(RECT{x, y, x + 1, y + 1}).At(x, y); }

// A window with only a multi-line label, made by the label's own factory.
class LabelWindow : public WindowImplBase {
public:
    CControlUI* CreateControl(LPCSTR pstrClass) override { return CreateMyLabelControl(pstrClass); }
    // The cast is unchecked: it holds because the control named MessageText in the label skin is a
    // MyLabel. A control that was not found stays null through the cast, which the test checks
    // before using it.
    CMyLabelUI* Label() { return static_cast<CMyLabelUI*>(m_Manager.FindControl("MessageText")); }

protected:
    LPCSTR GetWindowClassName() const override { return "LumoraTestLabel"; }
    CKiteString GetSkinFile() override { return "label.xml"; }
};

// The files are written once for the suite, while the overlay services are replaced for each test
// and put back after it. The overlay objects outlive a test, so it is their native windows that
// are cleaned up in between.
class SkinnedOverlays : public PhotoshopScene {
protected:
    static void SetUpTestSuite()
    {
        PhotoshopScene::SetUpTestSuite();
        // The result is ignored because the call also fails when the folder is already there from
        // an earlier run.
        CreateDirectoryA("skin", nullptr);
        WriteFileBytes("skin\\jiantouwnd.xml", kArrowSkin);
        WriteFileBytes("skin\\imagewnd.xml", kImageSkin);
        WriteFileBytes("skin\\TransparentWnd.xml", kVeilSkin);
        WriteFileBytes("skin\\label.xml", kLabelSkin);
        WriteFlatPicture("skin\\imgs\\jiantou.png", 52, 144, kArrowDownRgb);
        WriteFlatPicture("skin\\imgs\\jiantou_up.png", 124, 133, kArrowUpRgb);
        // The top byte is the alpha, 0x66 or 102, and the colour below it is black. The expected
        // dimmed grey in the veil test is worked out from this value, so the two must change
        // together.
        WritePicture("skin\\imgs\\heise.png", 800, 600, [](int, int) { return (DWORD)0x66000000; });
        WriteFlatPicture("skin\\imgs\\shijing.png", 265, 35, 0xE0E0E0);
        WriteFlatPicture("skin\\imgs\\dot_ani.png", 510, 51, 0x0065E2);
        WritePicture("skin\\imgs\\main\\yinying.png", 30, 30, [](int, int) { return (DWORD)0x20000000; });
        // The two pictures differ in both size and colour, so a test can tell a replaced picture
        // from a kept one by the window's rectangle as well as by a pixel.
        WriteFlatPicture("pictures\\result.png", 400, 300, kPictureRgb);
        WriteFlatPicture("pictures\\small.png", 200, 100, kSecondPictureRgb);
        CPaintManagerUI::SetResourcePath(FullPath("skin\\").c_str());
    }

    void SetUp() override
    {
        PhotoshopScene::SetUp();
        // Kept so that TearDown can put them back. The replacement's callback captures this
        // fixture and must not stay installed once the test object is gone.
        savedServices_ = GetOverlayServices();
        OverlayServices services;
        services.playVoicePrompt = [this](const CString& prompt) {
            // The voice callback may run on another thread than the test, so the list is changed
            // only under the lock.
            std::lock_guard<std::mutex> hold(lock_);
            prompts_.push_back(prompt.GetString());
        };
        SetOverlayServices(services);
        g_PhotoshopRect = CRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
        // Parks the pointer in the bottom left corner, away from the points whose colours the
        // tests read and from windows that could react to it.
        SetCursorPos(5, GetSystemMetrics(SM_CYSCREEN) - 5);
    }
    void TearDown() override
    {
        // Existing may give null when a test never used that overlay. Hwnd turns this into a null
        // handle, which IsWindow rejects. DestroyWindow works only on the thread that made the
        // window, so the overlays' windows have to belong to the test's thread.
        for (HWND wnd : {Hwnd(CJiantouWnd::Existing()), Hwnd(CImageWnd::Existing()), Hwnd(KiteTransparentWnd::Existing())})
            if (IsWindow(wnd)) DestroyWindow(wnd);
        SetOverlayServices(savedServices_);
        PhotoshopScene::TearDown();
    }
    template <class W>
    static HWND Hwnd(W* window)
    {
        return window ? window->GetHWND() : nullptr;
    }
    bool StartEditor(const std::string& name, const std::string& pictures = "")
    {
        // The extra text is appended to the main section as a further ini section, such as
        // "[pictures]" with a count and one "file,x,y" entry per picture to paint.
        return editor_.Start(name, MainSection() + pictures);
    }
    std::vector<std::string> Prompts()
    {
        // Hands out a copy made under the lock, so the caller can index it while further prompts
        // arrive.
        std::lock_guard<std::mutex> hold(lock_);
        return prompts_;
    }

    OverlayServices savedServices_;
    // Guards prompts_, which the voice callback fills and Prompts reads.
    std::mutex lock_;
    std::vector<std::string> prompts_;
};

}  // namespace

TEST_F(SkinnedOverlays, ArrowPointsDownAndUpAtItsPlace)
{
    ASSERT_TRUE(StartEditor("arrow"));
    CJiantouWnd* arrow = CJiantouWnd::Instance();
    struct Case {
        int x, y, direction;
        int pictureWidth, pictureHeight;
        DWORD rgb;
        const char* shot;
    };
    // The order matters because all cases share one window. The third passes a direction that is
    // neither 0 nor 1 and expects the picture loaded by the second, so it must come directly after
    // an up arrow.
    const Case cases[] = {
        {300, 200, 0, 52, 144, kArrowDownRgb, "arrow_down"},
        {520, 160, 1, 124, 133, kArrowUpRgb, "arrow_up"},
        {700, 300, 2, 124, 133, kArrowUpRgb, "arrow_other_direction_keeps_picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        arrow->ShowAt(nullptr, "箭头", "箭头", c.x, c.y, c.direction);
        HWND wnd = arrow->GetHWND();
        ASSERT_TRUE(IsWindowVisible(wnd));
        char title[32] = "";
        GetWindowTextA(wnd, title, sizeof(title));
        // The title is fixed and does not come from the texts passed to ShowAt.
        EXPECT_STREQ("LishiWnd", title);
        // The window takes the picture's size: the arrow alone in the shipped skin.
        const RECT expected = {c.x, c.y, c.x + c.pictureWidth, c.y + c.pictureHeight};
        EXPECT_EQ(Text(expected), Text(WindowRect(wnd)));
        EXPECT_TRUE(GetWindowLong(wnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
        CControlUI* picture = arrow->m_Manager.FindControl("picbtn");
        ASSERT_NE(nullptr, picture);
        // The control may get its new place later than the window gets its size, so the width is
        // waited for. Once it is right the layout has run, and the height can be checked at once.
        ASSERT_TRUE(PumpUntil([&] { return picture->GetPos().right - picture->GetPos().left == c.pictureWidth; }, 5000));
        EXPECT_EQ(c.pictureHeight, picture->GetPos().bottom - picture->GetPos().top);
        // The learner sees the arrow and, beside and below it, the editor.
        EXPECT_TRUE(ScreenShows(c.x + c.pictureWidth / 2, c.y + 10, c.rgb)) << std::hex << ScreenAt(c.x + c.pictureWidth / 2, c.y + 10);
        // The down arrow at x 300 ends at 352, so x 400 must already show the editor. The check
        // below does the same downwards: an up arrow at y 160 ends at 293, and 300 is below it.
        if (c.pictureWidth < 124) {
            EXPECT_TRUE(ScreenShows(c.x + 100, c.y + 10, kEditorRgb));
        }
        if (c.pictureHeight < 144) {
            EXPECT_TRUE(ScreenShows(c.x + 60, c.y + 140, kEditorRgb));
        }
        SaveScreenshot(c.shot, RECT{c.x - 20, c.y - 20, c.x + 144, c.y + 164});
    }
    // An empty text changes nothing.
    arrow->ShowAt(nullptr, "", "", 300, 200, 0);
    // The last case left the window at 700,300, so this expects the up picture at the new place. A
    // down arrow at x 300 would end at 352, and the point read is at 360.
    EXPECT_TRUE(ScreenShows(300 + 60, 200 + 10, kArrowUpRgb));
}

// Near the screen's edges the arrow stays whole inside the work area: where
// only the window beside the down arrow would be cut it stays where asked,
// a cut arrow moves inside; one parked off the screen stays there.
TEST_F(SkinnedOverlays, ArrowNearTheScreensEdgesStaysWholeUnlessParked)
{
    ASSERT_TRUE(StartEditor("arrow_edges"));
    CJiantouWnd* arrow = CJiantouWnd::Instance();
    MONITORINFO monitor = {};
    // GetMonitorInfo fails unless the structure's size is filled in beforehand.
    monitor.cbSize = sizeof monitor;
    ASSERT_TRUE(GetMonitorInfoA(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor));
    const RECT work = monitor.rcWork;
    // The down arrow is 52 wide. At 60 from the right edge it ends 8 pixels inside and stays,
    // though a 124 wide window would be cut. At 30 it would reach 22 pixels past the edge, so it
    // moves to 52 from it. At 100 above the bottom, its 144 pixels of height move it up to 144
    // above.
    const struct {
        const char* what;
        int x, y, direction;
        int wantX, wantY;
    } cases[] = {
        {"down, by the right edge: where asked", work.right - 60, 300, 0, work.right - 60, 300},
        {"down, cut at the right edge: moved inside", work.right - 30, 300, 0, work.right - 52, 300},
        {"up, cut at the left edge: moved inside", work.left - 40, 200, 1, work.left, 200},
        {"down, cut at the bottom: moved up", 400, work.bottom - 100, 0, 400, work.bottom - 144},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        arrow->ShowAt(nullptr, "箭头", "箭头", c.x, c.y, c.direction);
        const HWND wnd = arrow->GetHWND();
        ASSERT_TRUE(IsWindowVisible(wnd));
        const RECT r = WindowRect(wnd);
        RECT inside;
        // The intersection equals the window's rectangle only when the whole window lies in the
        // work area. With no overlap at all it is empty and the comparison fails.
        IntersectRect(&inside, &r, &work);
        EXPECT_EQ(Text(r), Text(inside)) << "whole inside the work area";
        EXPECT_EQ(c.wantX, r.left);
        EXPECT_EQ(c.wantY, r.top);
        const int pictureWidth = c.direction == 0 ? 52 : 124;
        EXPECT_TRUE(PumpUntil([&] { return ScreenShows(r.left + pictureWidth / 2, r.top + 10,
                                                       c.direction == 0 ? kArrowDownRgb : kArrowUpRgb); }, 5000));
        // Taken inside the screen: a picture reaching past it comes out black.
        const RECT around = {r.left - 40, r.top - 20, r.right + 40, r.bottom + 20}, screen = {
            0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        RECT shot;
        IntersectRect(&shot, &around, &screen);
        SaveScreenshot(std::string("arrow_edge_") + std::to_string(&c - cases), shot);
    }
    arrow->ShowAt(nullptr, "箭头", "箭头", 5000, 5000, 0);
    EXPECT_EQ(5000, WindowRect(arrow->GetHWND()).left) << "parked off the screen, as the main bar does";
    EXPECT_EQ(5000, WindowRect(arrow->GetHWND()).top);
}

// Both also have the one hidden owner of the UI thread (no task-bar button in
// Wine's desktop); a worker is given none: an owner of its own would tie its
// input to the overlays'.
TEST_F(SkinnedOverlays, ArrowAndVeilAskedFromAWorkerAreBuiltOnTheUiThread)
{
    ASSERT_TRUE(StartEditor("worker_shows"));
    ASSERT_TRUE(AttachUiThread());
    // A value that is not null to begin with, so finding null afterwards proves that the worker
    // really stored its answer.
    HWND workersOwner = HWND_BROADCAST;
    // This thread has to keep handling messages while the worker runs, because the windows are to
    // be built here. The check is an EXPECT and not an ASSERT, so a failure still reaches the
    // detaching below.
    EXPECT_TRUE(RunOnWorkerWhilePumping([&workersOwner] {
        CJiantouWnd::Instance()->ShowAt(nullptr, "箭头", "", 400, 250, 0);
        KiteTransparentWnd::Instance()->ShowAt(nullptr, 600, 500, 300, 120);
        workersOwner = OverlayOwner();
    }, 15000));
    DetachUiThread();
    EXPECT_EQ(nullptr, workersOwner) << "no owner for a worker";
    const HWND owner = GetWindow(Hwnd(CJiantouWnd::Existing()), GW_OWNER);
    for (HWND wnd : {Hwnd(CJiantouWnd::Existing()), Hwnd(KiteTransparentWnd::Existing())}) {
        ASSERT_TRUE(IsWindowVisible(wnd));
        EXPECT_EQ(GetCurrentThreadId(), GetWindowThreadProcessId(wnd, nullptr)) << "born on the UI thread";
        EXPECT_EQ(owner, GetWindow(wnd, GW_OWNER)) << "one owner for both";
    }
    // Two windows without an owner would also compare as equal above, so the owner must be shown
    // to exist.
    ASSERT_TRUE(owner && !IsWindowVisible(owner)) << "a hidden owner";
    EXPECT_EQ(GetCurrentThreadId(), GetWindowThreadProcessId(owner, nullptr)) << "the owner of the UI thread";
    EXPECT_EQ(Text(RECT{400, 250, 452, 394}), Text(WindowRect(CJiantouWnd::Existing()->GetHWND())));
    EXPECT_EQ(Text(RECT{600, 500, 900, 620}), Text(WindowRect(KiteTransparentWnd::Existing()->GetHWND())));
    EXPECT_TRUE(ScreenShows(400 + 26, 250 + 10, kArrowDownRgb));
}

TEST_F(SkinnedOverlays, ArrowSpeaksOnDialogOkAndEscapeMakesANewWindowNextTime)
{
    ASSERT_TRUE(StartEditor("arrow_message"));
    CJiantouWnd* arrow = CJiantouWnd::Instance();
    arrow->ShowAt(nullptr, "箭头", "箭头", 400, 300, 0);
    HWND first = arrow->GetHWND();
    // SendMessage returns after the window has handled the message, so the prompt can be counted
    // without waiting. The count is asserted because the next line indexes the list.
    SendMessageA(first, WM_POINT_AT_DIALOG_OK, 0, 0);
    ASSERT_EQ(1u, Prompts().size());
    EXPECT_EQ("点击确定按钮", Prompts()[0]);
    EXPECT_EQ(Text(RECT{400, 300, 452, 444}), Text(WindowRect(first))) << "the message does not move the arrow";
    EXPECT_TRUE(IsWindowVisible(first));
    EXPECT_TRUE(PumpUntil([&] { return GetForegroundWindow() == editor_.MainWindow(); }, 5000))
        << "the editor is brought to the front";

    // Posted, not sent: a sent message goes straight to the window procedure and never passes
    // through the message loop, where a real key press would arrive.
    PostMessageA(first, WM_KEYDOWN, VK_ESCAPE, 0);
    ASSERT_TRUE(PumpFrameworkUntil([&] { return !IsWindow(first); }, 5000)) << "Escape closes the native window";
    EXPECT_EQ(arrow, CJiantouWnd::Instance()) << "the object stays";
    arrow->ShowAt(nullptr, "箭头", "箭头", 420, 310, 1);
    ASSERT_TRUE(IsWindowVisible(arrow->GetHWND()));
    EXPECT_EQ(Text(RECT{420, 310, 544, 443}), Text(WindowRect(arrow->GetHWND())));
    EXPECT_TRUE(ScreenShows(420 + 60, 310 + 10, kArrowUpRgb));
}

TEST_F(SkinnedOverlays, LabelPaintsItsTextInRowsOfTheLineHeight)
{
    ASSERT_TRUE(StartEditor("label"));
    LabelWindow window;
    // Closes the window on every way out, including a failed ASSERT, which returns from the test.
    // It is declared after the LabelWindow and so destroyed before it, while the object still
    // exists to receive the closing messages.
    struct Closer {
        HWND wnd;
        ~Closer() { if (IsWindow(wnd)) DestroyWindow(wnd); }
    } closer{window.Create(nullptr, "label", WS_POPUP, WS_EX_TOOLWINDOW | WS_EX_TOPMOST, 600, 500, 0, 0)};
    ASSERT_NE(nullptr, closer.wnd);
    ::ShowWindow(window.GetHWND(), SW_SHOWNOACTIVATE);
    CMyLabelUI* label = window.Label();
    ASSERT_NE(nullptr, label);
    EXPECT_EQ(24, label->GetLineCount()) << "attribute names in any case";
    EXPECT_EQ(25, label->GetLineHeight());

    // Dark pixels in each 25-pixel band of the label.
    auto inkPerRow = [&] {
        // One capture serves all four bands, so the counts of a call belong to the same moment.
        RECT area = WindowRect(window.GetHWND());
        ScreenArea screen(area);
        std::vector<int> rows;
        for (int band = 0; band < 4; ++band)
            rows.push_back(screen.Count(0x000000, RECT{area.left, area.top + band * 25, area.right,
                                                       area.top + (band + 1) * 25}));
        return rows;
    };
    label->SetText("在画布里面按住鼠标,拖动当前图层内容到黄框提示位置不放");
    ASSERT_TRUE(PumpUntil([&] { auto ink = inkPerRow(); return ink[0] > 0 && ink[1] > 0 && ink[2] > 0; }, 8000));
    EXPECT_EQ(0, inkPerRow()[3]) << "three rows, nothing below them";
    SaveScreenshot("my_label_rows", WindowRect(window.GetHWND()));

    // Without a line count the text is one centred line, like a plain label.
    label->SetLineCount(0);
    // A single line centred in 100 pixels lies around y 50, across the second and third bands. An
    // empty first band therefore shows that the rows are gone. The result is kept so that the
    // screenshot is taken whether or not the wait succeeded.
    const bool plain = PumpUntil([&] { return inkPerRow()[0] == 0; }, 8000);
    SaveScreenshot("my_label_plain", WindowRect(window.GetHWND()));
    EXPECT_TRUE(plain);
    EXPECT_GT(inkPerRow()[1] + inkPerRow()[2], 0);
}

TEST_F(SkinnedOverlays, ReferencePictureAtItsFixedPlaceHidesOnFocusLoss)
{
    ASSERT_TRUE(StartEditor("picture_fixed"));
    CImageWnd* picture = CImageWnd::Instance();
    // With 2 as the last argument the 100 and 200 have no effect: the window goes to 312,83. Its
    // far corner follows from the 400 by 300 picture: 312 + 400 = 712 and 83 + 300 = 383.
    picture->ShowAt(100, 200, FullPath("pictures\\result.png").c_str(), "", 2);
    HWND wnd = picture->GetHWND();
    ASSERT_TRUE(IsWindowVisible(wnd));
    EXPECT_EQ(Text(RECT{312, 83, 712, 383}), Text(WindowRect(wnd)));
    EXPECT_TRUE(ScreenShows(312 + 200, 83 + 150, kPictureRgb)) << std::hex << ScreenAt(512, 233);
    SaveScreenshot("reference_picture_fixed", RECT{292, 63, 732, 403});

    // A picture that cannot be loaded changes nothing and is no success.
    EXPECT_EQ(0, picture->ShowImage(0, 0, FullPath("pictures\\missing.png").c_str()));
    EXPECT_EQ(Text(RECT{312, 83, 712, 383}), Text(WindowRect(wnd)));

    // A click into the editor takes the focus away: the picture goes.
    if (LearnerInputAvailable()) {
        ::SetForegroundWindow(wnd);
        ::SetFocus(wnd);
        // The window must hold the focus first or it has none to lose. The click at 900,700 lies
        // well outside the picture, which ends at 712,383.
        LearnerInput("mousemove 900 700 click 1");
    } else {
        ::SetForegroundWindow(editor_.MainWindow());
    }
    EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(wnd); }, 8000));
}

TEST_F(SkinnedOverlays, ReferencePictureIsOneObjectWhoseWindowIsBornOnTheUiThreadAndRebuiltAfterClosing)
{
    CImageWnd* picture = CImageWnd::Instance();
    EXPECT_EQ(picture, CImageWnd::Instance());
    // A window left over from before would make the birth checks below meaningless, so it is
    // closed first and the next show has to build one.
    if (HWND old = picture->GetHWND(); old && IsWindow(old)) {
        PostMessageA(old, WM_CLOSE, 0, 0);
        ASSERT_TRUE(PumpUntil([&] { return !IsWindow(old); }, 8000));
    }
    ASSERT_TRUE(AttachUiThread());
    UseImageWndForReferencePictures();
    // The lighting picture asks from the runner's thread.
    const std::string path = FullPath("pictures\\result.png");
    // The worker is joined before this thread handles any messages. The call must therefore return
    // without waiting for the UI thread, and the window appears only in the pumping that follows.
    std::thread([&] { ShowReferencePicture(path.c_str(), 2); }).join();
    ASSERT_TRUE(PumpUntil([&] { return IsWindow(picture->GetHWND()) && IsWindowVisible(picture->GetHWND()); }, 8000));
    const HWND first = picture->GetHWND();
    EXPECT_EQ(GetCurrentThreadId(), GetWindowThreadProcessId(first, nullptr));
    EXPECT_EQ(Text(RECT{312, 83, 712, 383}), Text(WindowRect(first)));
    // x and y change nothing.
    picture->ShowAt(5, 600, path.c_str(), "ignored", 2);
    EXPECT_EQ(Text(RECT{312, 83, 712, 383}), Text(WindowRect(first)));
    std::thread([] { HideReferencePicture(); }).join();
    EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(first); }, 8000));

    // Escape closes the native window only; the next show builds a new one for the same object.
    picture->ShowAt(100, 200, path.c_str(), "", 2);
    // Hiding kept the native window, so the show above brought the same handle back and Escape
    // goes to it.
    PostMessageA(first, WM_KEYDOWN, VK_ESCAPE, 0);
    ASSERT_TRUE(PumpFrameworkUntil([&] { return !IsWindow(first); }, 8000));
    picture->ShowAt(100, 200, path.c_str(), "", 2);
    EXPECT_TRUE(IsWindow(picture->GetHWND()) && picture->GetHWND() != first);
    EXPECT_EQ(picture, CImageWnd::Instance());
    // Undoes UseImageWndForReferencePictures, which set a target shared by the whole program, so
    // later tests do not inherit this one.
    SetReferencePictureWindow(nullptr);
    DetachUiThread();
}

TEST_F(SkinnedOverlays, ReferencePictureAtTheRulersOrigin)
{
    SKIP_WITHOUT_PLUGIN();
    // The program's own marks (its findpic folder has them), painted by the editor.
    ASSERT_TRUE(CopyProgramFiles("findpic", {"x坐标.bmp", "y坐标.bmp", "标尺起始点.bmp", "y坐标起始位置.bmp"}));
    struct Case {
        const char* name;
        const char* pictures;
        POINT xMark, yMark;  // where the editor paints the rulers' marks
        POINT expected;
    };
    // The x comes from the first mark and the y from the second. Zero points are shifted by 2
    // pixels: 240 + 2 = 242 and 170 + 2 = 172. Ruler starts are taken as they are: 70 and 120.
    const Case cases[] = {
        {"zero_points", "[pictures]\ncount=2\n0=findpic\\x坐标.bmp,240,92\n1=findpic\\y坐标.bmp,42,170\n", {240, 92},
         {42, 170}, {242, 172}},
        {"ruler_starts", "[pictures]\ncount=2\n0=findpic\\标尺起始点.bmp,70,88\n1=findpic\\y坐标起始位置.bmp,44,120\n",
         {70, 88}, {44, 120}, {70, 120}},
    };
    CImageWnd* picture = CImageWnd::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(StartEditor(std::string("picture_") + c.name, c.pictures));
        // The marks are painted after the editor's window shows (later on a loaded machine).
        ASSERT_TRUE(PumpUntil(
            [&] {
                // Anything but the editor's grey at a mark's top left corner counts as painted.
                // Without this wait the search could run on a screen that has no marks yet.
                return !Near(ScreenAt(c.xMark.x, c.xMark.y), kEditorRgb, 3) &&
                       !Near(ScreenAt(c.yMark.x, c.yMark.y), kEditorRgb, 3);
            },
            8000));
        picture->ShowAt(100, 200, FullPath("pictures\\result.png").c_str(), "", 1);
        HWND wnd = picture->GetHWND();
        ASSERT_TRUE(IsWindowVisible(wnd));
        EXPECT_EQ(Text(RECT{c.expected.x, c.expected.y, c.expected.x + 400, c.expected.y + 300}),
                  Text(WindowRect(wnd)));
        EXPECT_TRUE(ScreenShows(c.expected.x + 200, c.expected.y + 150, kPictureRgb));
        SaveScreenshot(std::string("reference_picture_") + c.name, RECT{0, 0, 700, 500});
        // Each case starts its own editor with other marks. Closing the window and stopping the
        // editor keeps the old picture and old marks off the screen in the next round.
        DestroyWindow(wnd);
        editor_.Stop();
    }
}

TEST_F(SkinnedOverlays, ReferencePictureStaysAsItWasWhenTheRulersAreHidden)
{
    SKIP_WITHOUT_PLUGIN();
    ASSERT_TRUE(StartEditor("picture_no_rulers"));
    CImageWnd* picture = CImageWnd::Instance();
    picture->ShowAt(100, 200, FullPath("pictures\\result.png").c_str(), "", 2);
    HWND wnd = picture->GetHWND();
    ASSERT_TRUE(ScreenShows(312 + 200, 83 + 150, kPictureRgb));

    // Switches to placing by the rulers' origin while the editor paints no marks. The search
    // fails, and the call must then leave the picture alone too, which is why a second picture of
    // another colour is offered.
    picture->SetPlacementMode(1);
    EXPECT_EQ(0, picture->ShowImage(0, 0, FullPath("pictures\\small.png").c_str()));
    EXPECT_EQ(0, picture->PlaceAtCanvasOrigin(0, 0));
    EXPECT_EQ(Text(RECT{312, 83, 712, 383}), Text(WindowRect(wnd))) << "neither moved nor resized";
    EXPECT_TRUE(ScreenShows(312 + 200, 83 + 150, kPictureRgb)) << "the picture is the one it was";

    // Back at the fixed place a second picture replaces the first and sizes the window.
    picture->SetPlacementMode(0);
    // Success is 1 here, against 0 above. The 200 by 100 picture gives 312 + 200 = 512 and 83 +
    // 100 = 183.
    EXPECT_EQ(1, picture->ShowImage(0, 0, FullPath("pictures\\small.png").c_str()));
    EXPECT_EQ(Text(RECT{312, 83, 512, 183}), Text(WindowRect(wnd)));
    EXPECT_TRUE(ScreenShows(312 + 100, 83 + 50, kSecondPictureRgb));
    SaveScreenshot("reference_picture_second", RECT{292, 63, 732, 403});
}

TEST_F(SkinnedOverlays, VeilDimsTheAreaAndIsNeitherDraggedNorSized)
{
    ASSERT_TRUE(StartEditor("veil"));
    KiteTransparentWnd* veil = KiteTransparentWnd::Instance();
    veil->ShowAt(nullptr, 200, 150, 500, 300);
    HWND wnd = veil->GetHWND();
    ASSERT_TRUE(IsWindowVisible(wnd));
    EXPECT_EQ(Text(RECT{200, 150, 700, 450}), Text(WindowRect(wnd)));
    EXPECT_TRUE(GetWindowLong(wnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
    // Black at 102 of 255 over the editor's grey: 0x28 * 153 / 255 = 0x18
    // where the screen blends; a screen without a compositor (the test
    // screen) shows the translucent veil as plain black.
    auto dimmed = [](int x, int y) {
        // The tolerance of 4 accepts 0x14 to 0x1C in each channel, so the undimmed 0x28 cannot
        // pass as a veil.
        return PumpUntil([&] { DWORD c = ScreenAt(x, y); return Near(c, 0x181818, 4) || c == 0; }, 8000);
    };
    // Ten pixels inside two opposite corners, which shows that the background covers the whole 500
    // by 300 window and not just a part of it.
    EXPECT_TRUE(dimmed(210, 160)) << std::hex << ScreenAt(210, 160);
    EXPECT_TRUE(dimmed(690, 440)) << std::hex << ScreenAt(690, 440);
    EXPECT_TRUE(ScreenShows(450, 300, 0xE0E0E0)) << "the picture label in the middle";
    EXPECT_TRUE(ScreenShows(710, 460, kEditorRgb)) << "nothing outside";
    SaveScreenshot("veil", RECT{180, 130, 720, 470});

    // The hit test takes screen coordinates. The points lie just inside the corners (699,449 is
    // the last pixel, as 700 and 450 are exclusive), within the skin's caption band, and on the
    // bottom edge. HTCLIENT at each means Windows starts neither a move nor a resize there.
    for (POINT p : {POINT{201, 151}, POINT{450, 200}, POINT{699, 449}, POINT{450, 449}})
        EXPECT_EQ(HTCLIENT, SendMessageA(wnd, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y))) << p.x << "," << p.y;

    // The size changes where the window is: x and y do not move it.
    SetWindowPos(wnd, nullptr, 5000, 5000, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_TRUE(veil->SetTopmostSize(100, 100, 600, 400));
    EXPECT_EQ(Text(RECT{5000, 5000, 5600, 5400}), Text(WindowRect(wnd)));
}
