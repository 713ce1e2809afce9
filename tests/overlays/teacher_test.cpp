// The teacher pictures: the comparison window run modally on a worker thread
// (as the lesson runner does) while this UI thread pumps, its picture window
// paging through the Layer Style pages by real clicks, its drop shadow, the
// choice of picture for its messages, the spoken hint, the shared picture
// and the gradient-editor picture, over the stand-in editor; and the page
// list opened on this UI thread for a lesson, as the runner asks for it.
#include <gtest/gtest.h>

#include <objidl.h>
#include <gdiplus.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "foreign_sender.h"
#include "globals.h"
#include "image.h"
#include "message_pointers.h"
#include "message_pump.h"
#include "overlay_dialog_set.h"
#include "overlay_pictures.h"
#include "overlay_resource_ids.h"
#include "overlay_services.h"
#include "prerequisite.h"
#include "screen_capture.h"
#include "standin_client.h"
#include "ui_thread.h"
#include "teacher/comparison_request.h"
#include "teacher/map_tzjb.h"
#include "teacher/shadow.h"
#include "teacher/shadow_tiles.h"
#include "teacher/teacher_messages.h"
#include "teacher/teacher_pictures.h"
#include "teacher/the_ture_pic.h"
#include "marks/rect_other.h"
#include "marks/round_wnd.h"
#include "menu_frame/dia_rect_model.h"
#include "shortcut/shortcut_key.h"

namespace {

const DWORD kPageColour[4] = {0xC03030, 0x30C030, 0x3030C0, 0xC0C030};  // pictures 3.<page>, in list order
const DWORD kResultColour = 0x808080;
const char* const kPages[4] = {"混合选项", "斜面和浮雕", "等高线", "纹理"};

CRect At(int left, int top, int width, int height) { return CRect(left, top, left + width, top + height); }

CRect WindowRectOf(HWND wnd)
{
    CRect r;
    GetWindowRect(wnd, &r);
    return r;
}

bool Near(DWORD a, DWORD b)
{
    for (int shift = 0; shift < 24; shift += 8) {
        int d = (int)((a >> shift) & 0xFF) - (int)((b >> shift) & 0xFF);
        if (d < -12 || d > 12) return false;
    }
    return true;
}

std::string ScreenshotFolder() { return "teacher_data\\截图\\vesk\\"; }

void WriteIni(const std::string& path, const char* section, const char* key, const std::string& value)
{
    WritePrivateProfileStringA(section, key, value.c_str(), path.c_str());
}

// Everything the teacher windows read: the lesson script, the style list of
// step 3, the page pictures, the result picture and the buttons' pictures.
void WriteCourse()
{
    g_DataDir = "teacher_data";
    g_CourseIniSection = "vesk";
    g_CourseIniPath = FullPath("teacher_course.ini").c_str();
    g_YangshiIniPath = FullPath("teacher_yangshi.ini").c_str();
    DeleteFileA(g_CourseIniPath.Get());
    DeleteFileA(g_YangshiIniPath.Get());
    const std::string course = g_CourseIniPath.Get().GetString(), list = g_YangshiIniPath.Get().GetString();
    WriteIni(course, "vesk", "veskNUM", "6");
    WriteIni(course, "vesk", "vesk2", "0,S_DI,确定,LB,300,1,0,2.描边");
    WriteIni(course, "vesk", "vesk4", "0,S_DI,确定,LB,3.渐变编辑器,1,9,4.渐变");
    WriteIni(list, "vesk_3", "veskNUM", "4");
    for (int i = 0; i < 4; ++i) {
        WriteIni(list, "vesk_3", ("vesk" + std::to_string(i + 1)).c_str(), std::string("图层样式,3,") + kPages[i]);
        WriteFlatPicture(ScreenshotFolder() + "3." + kPages[i] + "_compare.jpg", 400, 300, kPageColour[i]);
    }
    WriteFlatPicture(ScreenshotFolder() + "xresult.jpg", 300, 200, kResultColour);
    WriteFlatPicture(ScreenshotFolder() + "3.渐变编辑器_compare.jpg", 400, 300, 0x40A0A0);
    WriteTeacherButtonPictures();
    WriteShadowPieces();
}

// The runner's part: a comparison window run modally on its own thread.
class ComparisonRun {
public:
    template <class Setup>
    explicit ComparisonRun(Setup setup)
    {
        thread_ = std::thread([this, setup] {
            CShadow shadow;
            shadow.m_strTitle = "老师参数截屏";
            setup(shadow);
            result_ = shadow.DoModal();
            pageName_ = shadow.m_strPageName;
            done_ = true;
        });
    }
    ~ComparisonRun()
    {
        if (HWND wnd = Shadow()) PostMessageA(wnd, WM_CLOSE, 0, 0);
        PumpClassLibraryUntil([&] { return done_.load(); }, 10000);
        if (thread_.joinable()) thread_.join();
    }
    static HWND Shadow() { return FindWindowA("#32770", kShadowWndTitle); }
    static HWND Picture() { return FindWindowA("#32770", "参考"); }
    bool Done() const { return done_; }
    INT_PTR Result() const { return result_; }
    CString PageName() const { return pageName_; }

private:
    std::thread thread_;
    std::atomic<bool> done_{false};
    INT_PTR result_ = -1;
    CString pageName_;
};

}  // namespace

TEST(ShadowEdges, EdgesAreTiledByFortiesThenTensThenUnits)
{
    struct Case {
        int side;
        std::vector<ShadowPiece> pieces;
    } cases[] = {
        {310, {{20, 40}, {60, 40}, {100, 40}, {140, 40}, {180, 40}, {220, 40}, {260, 30}}},
        {235, {{20, 40}, {60, 40}, {100, 40}, {140, 40}, {180, 30}, {210, 5}}},
        {147, {{20, 40}, {60, 40}, {100, 20}, {120, 7}}},
        {680, {}},
        {45, {{20, 5}}},
        {40, {}},
        {12, {}},
    };
    for (int i = 0; i < 16; ++i) cases[3].pieces.push_back({20 + 40 * i, 40});
    for (const Case& c : cases) {
        std::vector<ShadowPiece> got = ShadowEdgePieces(c.side);
        ASSERT_EQ(c.pieces.size(), got.size()) << c.side;
        int end = 20;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(c.pieces[i].at, got[i].at) << c.side << " piece " << i;
            EXPECT_EQ(c.pieces[i].length, got[i].length) << c.side << " piece " << i;
            end = got[i].at + got[i].length;
        }
        if (c.side > 40) {
            EXPECT_EQ(c.side - 20, end) << "the edge reaches the far corner";
        }
    }
    EXPECT_STREQ("res//阴影//top.png", ShadowPieceFile("top", 40));
    EXPECT_STREQ("res//阴影//left_30.png", ShadowPieceFile("left", 30));
    EXPECT_STREQ("res//阴影//bottom_7.png", ShadowPieceFile("bottom", 7));
}

TEST(ShadowEdges, ComposedShadowFadesOutwardsAndLeavesTheMiddleClear)
{
    WriteShadowPieces();
    ASSERT_TRUE(AfxStartGdiplus());
    const int w = 310, h = 235;
    Gdiplus::Bitmap surface(w, h, PixelFormat32bppPARGB);
    {
        Gdiplus::Graphics graphics(&surface);
        DrawShadowPieces(graphics, w, h);
    }
    auto alpha = [&](int x, int y) {
        Gdiplus::Color c;
        surface.GetPixel(x, y, &c);
        return (int)c.GetA();
    };
    for (int d = 0; d < 20; ++d) {
        EXPECT_NEAR(kShadowProfile[d], alpha(150, d), 1) << "top, depth " << d;
        EXPECT_NEAR(kShadowProfile[d], alpha(150, h - 1 - d), 1) << "bottom, depth " << d;
        EXPECT_NEAR(kShadowProfile[d], alpha(d, 200), 1) << "left over the 5-pixel piece, depth " << d;
        EXPECT_NEAR(kShadowProfile[d], alpha(w - 1 - d, 100), 1) << "right, depth " << d;
        EXPECT_NEAR(kShadowProfile[d], alpha(275, d), 1) << "top over the 30-pixel piece, depth " << d;
    }
    EXPECT_EQ(0, alpha(w / 2, h / 2));
    EXPECT_EQ(0, alpha(15, 15)) << "the corner's inner quarter";
}

class TeacherOnScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        WriteCourse();
        editor_ = new EditorStandin;
        started_ = editor_->Start("teacher_editor",
                                  "[main]\nleft=0\ntop=0\nwidth=1280\nheight=1024\ncolour=282828\n"
                                  "[windows]\ncount=1\n0=PSFloatC,图层样式,600,200,400,500,535353\n");
    }
    static void TearDownTestSuite()
    {
        delete editor_;
        editor_ = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(started_) << "the stand-in editor did not start";
        WriteCourse();
        g_CurrentStep = 3;
        g_StylePageCounter = 1;
        g_ShadowRestoreMainPic = 0;
        g_GradientStopClickX = -1;
        hints_.clear();
        OverlayServices services;
        services.startLayerStylePageHint = [this](const CString& arg) { hints_.push_back(arg.GetString()); };
        SetOverlayServices(services);
    }
    void TearDown() override { SetOverlayServices(OverlayServices()); }

    static EditorStandin* editor_;
    static bool started_;
    std::vector<std::string> hints_;  // written on this thread only (the picture window's clicks)
};

EditorStandin* TeacherOnScreen::editor_ = nullptr;
bool TeacherOnScreen::started_ = false;

TEST_F(TeacherOnScreen, ComparisonWindowPagesThroughTheLayerStylePagesByClicks)
{
    REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool");
    ASSERT_TRUE(LearnerInput("mousemove 1200 1000"));
    ComparisonRun run([](CShadow& s) {
        s.m_strPicPath = TeacherPagePicture(3, "混合选项");
        s.m_strPageName = "混合选项";
        s.m_bStyleList = 1;
        s.m_nStep = 3;
    });
    // Page-list layout: a 400 x 300 picture gives a 560 x 350 window beside the
    // Layer Style dialog (left edge at 600: level with its top).
    const CRect picture = At(0, 200, 560, 350);
    ASSERT_TRUE(PumpClassLibraryUntil([&] {
        HWND p = ComparisonRun::Picture();
        return p && IsWindowVisible(p) && WindowRectOf(p) == picture;
    }, 10000)) << "picture window " << (ComparisonRun::Picture() != nullptr) << " "
                << WindowRectOf(ComparisonRun::Picture()).left << "," << WindowRectOf(ComparisonRun::Picture()).top
                << " " << WindowRectOf(ComparisonRun::Picture()).Width() << "x"
                << WindowRectOf(ComparisonRun::Picture()).Height() << " shadow " << (ComparisonRun::Shadow() != nullptr);
    CRect frame = picture;
    frame.InflateRect(10, 10);
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return WindowRectOf(ComparisonRun::Shadow()) == frame; }, 5000))
        << "the shadow frame 10 pixels around the picture";
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return (GetWindowLongA(ComparisonRun::Shadow(), GWL_EXSTYLE) & WS_EX_LAYERED) != 0; }, 5000))
        << IsWindowVisible(ComparisonRun::Shadow());

    HWND pic = ComparisonRun::Picture();
    const UINT ids[4] = {1613, 1625, 1626, 1627};
    const CRect buttons[4] = {CRect(25, 147, 134, 177), CRect(25, 189, 134, 219), CRect(52, 231, 134, 261),
                              CRect(52, 273, 134, 303)};
    for (int i = 0; i < 4; ++i) {
        HWND b = GetDlgItem(pic, ids[i]);
        ASSERT_TRUE(b) << ids[i];
        CRect r = WindowRectOf(b);
        r.OffsetRect(-picture.left, -picture.top);
        EXPECT_EQ(buttons[i], r) << ids[i];
    }
    PumpClassLibraryFor(600);
    auto colourAt = [&](int x, int y) { return ScreenArea(picture).At(picture.left + x, picture.top + y); };
    EXPECT_TRUE(Near(kPageColour[0], colourAt(300, 200))) << std::hex << colourAt(300, 200);
    EXPECT_EQ(kPageOnColour, colourAt(40, 160)) << "the current page";
    EXPECT_EQ(kPageNotShownColour, colourAt(40, 200)) << "a page not shown yet";

    // The learner clicks the second page's button.
    ASSERT_TRUE(LearnerInput("mousemove 40 400 click 1 mousemove 1200 1000"));
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return Near(kPageColour[1], colourAt(300, 200)); }, 5000));
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return colourAt(40, 200) == kPageOnColour; }, 3000));
    EXPECT_EQ(kPageShownColour, colourAt(40, 160)) << "the page shown before";
    SaveScreenshot("teacher_picture_pages", picture);
    ASSERT_EQ(1u, hints_.size());
    EXPECT_EQ("3,斜面和浮雕", hints_[0]);
    EXPECT_EQ(0, g_AllStylePagesViewed.load()) << "two of four pages seen";

    // Closed from this thread, as the mouse hook and the main window do.
    PostMessageA(ComparisonRun::Shadow(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return run.Done(); }, 5000));
    EXPECT_EQ(IDCANCEL, run.Result());
    EXPECT_STREQ("斜面和浮雕", run.PageName());
    EXPECT_FALSE(ComparisonRun::Picture());
    EXPECT_FALSE(ComparisonRun::Shadow());
}

// Opened for a lesson thread, the comparison window lives on the UI thread,
// where the page list repaints every 50 ms while its hint bobs: the thread's
// queue must still run empty between the paints, or every loop that drains
// it before it looks at anything else never comes out. The drain here is
// bounded in time, so that a queue never empty fails instead of hanging.
TEST_F(TeacherOnScreen, PageListOpenedForALessonLetsTheUiThreadsQueueRunEmpty)
{
    ASSERT_TRUE(AttachUiThread());
    SetCursorPos(1200, 1000);  // off the window: the hint keeps bobbing
    g_GuidedVoiceOn = 1;
    ComparisonRequest request;
    request.picture = TeacherPagePicture(3, "混合选项");
    request.pageName = "混合选项";
    request.styleList = 1;
    request.recordNo = 3;
    ASSERT_TRUE(OpenComparisonWindow(request));
    // Pumps for ms; gives how often the queue was found empty.
    auto pumpCountingEmpties = [](DWORD ms) {
        int emptied = 0;
        const DWORD start = GetTickCount();
        while (GetTickCount() - start < ms) {
            MSG msg;
            if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                if (!AfxPreTranslateMessage(&msg)) {
                    TranslateMessage(&msg);
                    DispatchMessageA(&msg);
                }
                continue;
            }
            ++emptied;
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        }
        return emptied;
    };
    pumpCountingEmpties(1500);
    EXPECT_TRUE(ComparisonRun::Picture() && IsWindowVisible(ComparisonRun::Picture()));
    EXPECT_EQ(560, WindowRectOf(ComparisonRun::Picture()).Width()) << "the page-list layout";
    const int emptied = pumpCountingEmpties(3000);
    EXPECT_GE(emptied, 5) << "the queue ran empty between the page list's paints";
    DestroyComparisonWindow();
    EXPECT_TRUE(PumpClassLibraryUntil([] { return !ComparisonRun::Shadow() && !ComparisonRun::Picture(); }, 5000));
    g_GuidedVoiceOn = 0;
    DetachUiThread();
}

// With no teacher's picture at all (not the one asked for, not the label's,
// no course result) the comparison window is not shown: it would stand blank
// over the editor's dialog whose button the step asks for.
TEST_F(TeacherOnScreen, NoTeacherPictureAtAllShowsNoBlankWindow)
{
    ASSERT_TRUE(AttachUiThread());
    ASSERT_TRUE(DeleteFileA((ScreenshotFolder() + "xresult.jpg").c_str()));
    ComparisonRequest request;
    request.picture = TeacherPagePicture(9, "图像大小");
    request.recordNo = 3;
    ASSERT_TRUE(OpenComparisonWindow(request));
    std::atomic<bool> handled{false};
    ASSERT_TRUE(PostToUiThread([&] { handled = true; }));
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return handled.load(); }, 10000));
    EXPECT_FALSE(ComparisonRun::Shadow());
    EXPECT_FALSE(ComparisonRun::Picture());
    EXPECT_EQ(nullptr, g_ComparisonWnd.load());

    // A picture that loads is shown as before.
    WriteCourse();
    request.picture = ScreenshotFolder().c_str() + CString("xresult.jpg");
    ASSERT_TRUE(OpenComparisonWindow(request));
    EXPECT_TRUE(PumpClassLibraryUntil([] { return ComparisonRun::Picture() && IsWindowVisible(ComparisonRun::Picture()); }, 10000));
    DestroyComparisonWindow();
    EXPECT_TRUE(PumpClassLibraryUntil([] { return !ComparisonRun::Shadow() && !ComparisonRun::Picture(); }, 5000));
    DetachUiThread();
}

TEST_F(TeacherOnScreen, PictureMessagesFromTheWatcherChooseThePicture)
{
    ComparisonRun run([](CShadow& s) {
        s.m_strPicPath = TeacherPagePicture(3, "纹理");
        s.m_nStep = 3;
    });
    // Plain layout: 410 x 335.
    ASSERT_TRUE(PumpClassLibraryUntil([&] {
        HWND p = ComparisonRun::Picture();
        return p && IsWindowVisible(p) && WindowRectOf(p).Width() == 410 && WindowRectOf(p).Height() == 335;
    }, 10000)) << (ComparisonRun::Picture() != nullptr) << " " << WindowRectOf(ComparisonRun::Picture()).Width() << "x"
               << WindowRectOf(ComparisonRun::Picture()).Height();
    HWND shadow = ComparisonRun::Shadow();
    auto shown = [&] {
        CRect r = WindowRectOf(ComparisonRun::Picture());
        return ScreenArea(r).At(r.left + 200, r.top + 150);
    };
    // The watcher's thread sends and waits, as the dialog watcher does.
    auto send = [&](UINT message, WPARAM wParam = 0) {
        LRESULT answer = 0;
        std::atomic<bool> done{false};
        std::thread watcher([&] {
            answer = SendMessageA(shadow, message, wParam, 0);
            done = true;
        });
        PumpClassLibraryUntil([&] { return done.load(); }, 10000);
        watcher.join();
        PumpClassLibraryFor(500);
        return answer;
    };
    // The picture is drawn by the window's first paint, which may come later.
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return Near(kPageColour[3], shown()); }, 5000)) << std::hex << shown();

    // A colour picker with no matching step names no picture: the picture stays.
    EXPECT_EQ(1, send(WM_SHADOW_COLOR_PICKER));
    EXPECT_TRUE(Near(kPageColour[3], shown())) << std::hex << shown();

    // The next page of the list: the first message reads record 2.
    EXPECT_EQ(1, send(WM_SHADOW_LAYER_STYLE_PAGE));
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return Near(kPageColour[1], shown()); }, 3000));
    EXPECT_EQ(1, g_AllStylePagesViewed.load());
    EXPECT_EQ(1, send(WM_SHADOW_LAYER_STYLE_PAGE));
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return Near(kPageColour[2], shown()); }, 3000));

    // A page chosen on the picture window changes the main picture without a repaint...
    char page[100] = "混合选项";
    {
        RegisteredMessagePointer ticket(WM_SHADOW_SELECT_PAGE, page);  // as the picture window hands it over
        EXPECT_EQ(1, send(WM_SHADOW_SELECT_PAGE, (WPARAM)page));
    }
    EXPECT_TRUE(Near(kPageColour[2], shown()));
    // Another program sends a "page name" that points anywhere: not read.
    ForeignMessage foreign(false, shadow, WM_SHADOW_SELECT_PAGE, 0x41414141, 0);
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return foreign.Ended(); }, 60000));
    EXPECT_TRUE(foreign.Delivered());
    // A page name of ours that is no longer handed over is not read either.
    EXPECT_EQ(0, send(WM_SHADOW_SELECT_PAGE, (WPARAM)page));
    // ...which the end of a sub-dialog brings back.
    EXPECT_EQ(1, send(WM_SHADOW_APPLY_PICTURE));
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return Near(kPageColour[0], shown()); }, 3000));
    // The colour picker's restore request also returns to the main picture.
    g_ShadowRestoreMainPic = 1;
    EXPECT_EQ(1, send(WM_SHADOW_COLOR_PICKER));
    EXPECT_EQ(0, g_ShadowRestoreMainPic.load());
    EXPECT_TRUE(Near(kPageColour[0], shown()));
}

TEST(ComparisonPicture, MissingPictureFallsBackToTheNearestLabelThenTheResult)
{
    WriteCourse();
    g_CurrentStep = 3;
    WriteFlatPicture(ScreenshotFolder() + "3.描边_compare.jpg", 40, 30, 0x123456);
    struct Case {
        const char* given;
        std::string expected;
    } cases[] = {
        {"", ScreenshotFolder() + "xresult.jpg"},
        {"teacher_data\\nothing.jpg", ScreenshotFolder() + "3.描边_compare.jpg"},  // label "2.描边" of step 2, + 1
    };
    for (const Case& c : cases) {
        CShadow shadow;
        shadow.m_strPicPath = c.given;
        shadow.ResolvePicPath();
        EXPECT_EQ(FullPath(c.expected), FullPath(shadow.m_strPicPath.GetString())) << c.given;
    }
    DeleteFileA((ScreenshotFolder() + "3.描边_compare.jpg").c_str());
    WriteFlatPicture(ScreenshotFolder() + "2.描边_compare.jpg", 40, 30, 0x123456);
    CShadow shadow;
    shadow.m_strPicPath = "teacher_data\\nothing.jpg";
    shadow.ResolvePicPath();
    EXPECT_EQ(FullPath(ScreenshotFolder() + "2.描边_compare.jpg"), FullPath(shadow.m_strPicPath.GetString()));
    DeleteFileA((ScreenshotFolder() + "2.描边_compare.jpg").c_str());
    shadow.m_strPicPath = "teacher_data\\nothing.jpg";
    shadow.ResolvePicPath();
    EXPECT_EQ(FullPath(ScreenshotFolder() + "xresult.jpg"), FullPath(shadow.m_strPicPath.GetString()));
}

TEST(LayerStyleHint, SpeaksTheHintThatFitsThePicture)
{
    WriteCourse();
    std::vector<std::string> said;
    int cutAfter = -1;
    OverlayServices services;
    services.playVoicePromptCc = [&](const CString& prompt) {
        said.push_back(prompt.GetString());
        if ((int)said.size() == cutAfter) g_VoiceCutShort = 1;
    };
    SetOverlayServices(services);
    struct Case {
        const char* name;
        int styleList, styleCount;
        const char* picture;
        int width;
        const char* confirm;  // field 5 of the step
        int cut;
        std::vector<std::string> expected;
    } cases[] = {
        {"pages", 1, 4, "x.jpg", 560, "1", -1, {"此步骤需要设置如下样式", "点击下面按钮", "可以切换至对应截屏"}},
        {"one page is a dialog", 1, 1, "x.jpg", 560, "1", -1,
         {"参照屏幕左侧老师截屏", "设置红框标注参数", "然后点确定按钮"}},
        {"no OK for 3", 0, 0, "x.jpg", 560, "3", -1, {"参照屏幕左侧老师截屏", "设置红框标注参数"}},
        {"small colour picker", 0, 0, "5.拾色器_compare.jpg", 280, "1", -1,
         {"参照老师缩略图", "在画布相应位置", "点击", "吸取与缩略图中相近的颜色"}},
        {"cut short", 0, 0, "x.jpg", 560, "1", 1, {"参照屏幕左侧老师截屏"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        said.clear();
        cutAfter = c.cut;
        g_VoiceCutShort = 0;
        g_CurrentStep = 5;
        WritePrivateProfileStringA("vesk", "vesk5", (std::string("0,S_DI,确定,LB,0,") + c.confirm).c_str(),
                                   g_CourseIniPath.Get());
        g_TeacherPicStyleList = c.styleList;
        g_TeacherPicStyleCount = c.styleCount;
        g_ComparePicturePath = c.picture;
        g_TeacherPicInitWidth = c.width;
        LayerStyleHintThread(nullptr);
        EXPECT_EQ(c.expected, said);
        EXPECT_EQ(0, g_VoiceCutShort.load());
    }
    SetOverlayServices(OverlayServices());
}

TEST_F(TeacherOnScreen, SharedPictureIsPinnedAndHidesOnItsCloseMessage)
{
    CTheTurePic shared;
    shared.m_strPicPath = TeacherResultPicture();
    shared.m_strTitle = "原图";
    shared.m_bPinTopLeft = 1;
    ASSERT_TRUE(shared.Create(IDD_THE_TURE_PIC));
    shared.ShowWindow(SW_HIDE);
    CString title;
    shared.GetWindowText(title);
    EXPECT_STREQ("3", title);

    // The runner fills it from its thread and shows it.
    std::thread runner([&] {
        shared.m_strPicPath = TeacherPagePicture(3, "纹理");
        shared.m_strTitle = "老师截屏";
        shared.m_bPinTopLeft = 0;
        shared.m_bFixedPos = 1;
        shared.m_nFixedX = 300;
        shared.m_nFixedY = 250;
        ShowWindow(shared.m_hWnd, SW_SHOWNOACTIVATE);
    });
    PumpClassLibraryUntil([&] { return shared.IsWindowVisible(); });
    runner.join();
    shared.Invalidate(TRUE);
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return WindowRectOf(shared.m_hWnd) == At(300, 250, 410, 335); }, 5000));
    PumpClassLibraryFor(400);
    SaveScreenshot("teacher_picture_shared", At(290, 240, 430, 355));
    EXPECT_TRUE(Near(kPageColour[3], ScreenArea(At(300, 250, 410, 335)).At(500, 400)));
    EXPECT_EQ(1, shared.SendMessage(WM_TEACHER_PICTURE_CLOSE));
    EXPECT_FALSE(shared.IsWindowVisible());
}

// Where the picture is asked to stand low on the screen (below a dialog at
// the left edge, or at a fixed place) it moves up and left to stay whole.
TEST_F(TeacherOnScreen, PictureAskedPastTheScreensEdgesMovesInsideTheWorkArea)
{
    const int screenW = GetSystemMetrics(SM_CXSCREEN), screenH = GetSystemMetrics(SM_CYSCREEN);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const CRect work = monitor.rcWork;
    HWND dialog = FindWindowA("PSFloatC", "图层样式");
    ASSERT_TRUE(dialog) << "the stand-in's dialog";
    const CRect dialogWas = WindowRectOf(dialog);
    const struct {
        const char* what;
        bool fixed;
        int x, y;  // the fixed place
        CRect want;
    } cases[] = {
        {"below a dialog at the left edge", false, 0, 0, At(0, work.bottom - 335, 410, 335)},
        {"at a fixed place past the bottom-right corner", true, screenW - 200, screenH - 100,
         At(work.right - 410, work.bottom - 335, 410, 335)},
    };
    // The dialog's bottom edge 24 pixels above the screen's.
    SetWindowPos(dialog, nullptr, 0, screenH - 524, 400, 500, SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return WindowRectOf(dialog).top == screenH - 524; }, 5000));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CTheTurePic picture;
        picture.m_strPicPath = TeacherPagePicture(3, "纹理");
        picture.m_strTitle = "老师截屏";
        picture.m_bFixedPos = c.fixed ? 1 : 0;
        picture.m_nFixedX = c.x;
        picture.m_nFixedY = c.y;
        ASSERT_TRUE(picture.Create(IDD_THE_TURE_PIC));
        picture.ShowWindow(SW_SHOWNOACTIVATE);
        picture.Invalidate(TRUE);
        EXPECT_TRUE(PumpClassLibraryUntil([&] { return WindowRectOf(picture.m_hWnd) == c.want; }, 5000))
            << WindowRectOf(picture.m_hWnd).left << "," << WindowRectOf(picture.m_hWnd).top;
        if (!c.fixed) {
            PumpClassLibraryFor(400);
            SaveScreenshot("teacher_picture_below_low_dialog", At(0, screenH - 560, 640, 560));
        }
        picture.DestroyWindow();
    }
    SetWindowPos(dialog, nullptr, dialogWas.left, dialogWas.top, dialogWas.Width(), dialogWas.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

TEST_F(TeacherOnScreen, GradientPictureDocksAndSlidesAside)
{
    g_CurrentStep = 1;
    CMapTZJB gradient;
    ASSERT_TRUE(gradient.Create(IDD_MAP_TZJB));
    gradient.ShowWindow(SW_HIDE);
    EXPECT_STREQ((ScreenshotFolder() + "3.渐变编辑器_compare.jpg").c_str(), gradient.m_strPicPath.Get());
    ASSERT_TRUE(gradient.ShowForCurrentStep());
    const CRect docked = At(0, GetSystemMetrics(SM_CYFULLSCREEN) / 3, 430, 340);
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return gradient.IsWindowVisible() && WindowRectOf(gradient.m_hWnd) == docked; }));
    CRect button = WindowRectOf(gradient.m_btnExpand.m_hWnd);
    button.OffsetRect(-docked.left, -docked.top);
    EXPECT_EQ(CRect(410, 149, 428, 170), button);
    PumpClassLibraryFor(300);
    SaveScreenshot("teacher_gradient_picture", docked);
    EXPECT_TRUE(Near(0x40A0A0, ScreenArea(docked).At(docked.left + 200, docked.top + 150)));

    // The slide button: out to a strip of 16 to 20 pixels, then back.
    gradient.SendMessage(WM_COMMAND, MAKEWPARAM(CMapTZJB::kExpandButtonId, BN_CLICKED),
                         (LPARAM)gradient.m_btnExpand.m_hWnd);
    CRect out = WindowRectOf(gradient.m_hWnd);
    EXPECT_GT(out.right, 15);
    EXPECT_LE(out.right, 20);
    gradient.m_btnExpand.m_bFirstSet = 0;
    gradient.SendMessage(WM_COMMAND, MAKEWPARAM(CMapTZJB::kExpandButtonId, BN_CLICKED),
                         (LPARAM)gradient.m_btnExpand.m_hWnd);
    CRect in = WindowRectOf(gradient.m_hWnd);
    EXPECT_GE(in.left, 0);
    EXPECT_LE(in.left, 4);

    EXPECT_EQ(1, gradient.SendMessage(WM_GRADIENT_PICTURE_HIDE));
    EXPECT_FALSE(gradient.IsWindowVisible());

    // No gradient-editor step ahead: nothing to show.
    g_CurrentStep = 5;
    EXPECT_FALSE(gradient.ShowForCurrentStep());
    EXPECT_FALSE(gradient.IsWindowVisible());
}

// Docked at the top of the editor's gradient editor, and moved up where the
// editor stands so low that the picture would be cut off.
TEST_F(TeacherOnScreen, GradientPictureDocksAtTheGradientEditorAndStaysWhole)
{
    g_CurrentStep = 1;
    const int screenH = GetSystemMetrics(SM_CYSCREEN);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const CRect work = monitor.rcWork;
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "PSFloatC";  // the editor's floating dialogs
    ASSERT_TRUE(RegisterClassA(&wc));
    HWND editor = CreateWindowExA(0, wc.lpszClassName, "渐变编辑器", WS_POPUP | WS_VISIBLE, 0, 300, 400, 300,
                                  nullptr, nullptr, wc.hInstance, nullptr);
    ASSERT_TRUE(editor);
    CMapTZJB gradient;
    ASSERT_TRUE(gradient.Create(IDD_MAP_TZJB));
    gradient.ShowWindow(SW_HIDE);
    const struct {
        const char* what;
        int editorTop;
        CRect want;
    } cases[] = {
        {"at the editor's top", 300, At(0, 300, 430, 340)},
        {"moved up from a low editor", screenH - 100, At(0, work.bottom - 340, 430, 340)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetWindowPos(editor, nullptr, 0, c.editorTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        ASSERT_TRUE(gradient.ShowForCurrentStep());
        EXPECT_TRUE(PumpClassLibraryUntil([&] { return gradient.IsWindowVisible() && WindowRectOf(gradient.m_hWnd) == c.want; }))
            << WindowRectOf(gradient.m_hWnd).left << "," << WindowRectOf(gradient.m_hWnd).top;
    }
    gradient.DestroyWindow();
    DestroyWindow(editor);
    UnregisterClassA(wc.lpszClassName, wc.hInstance);
}

// The main window's start-up: every overlay dialog exists, hidden, on the UI
// thread, before the first lesson asks for one.
TEST(OverlayDialogs, CreatedHiddenOnTheUiThreadAndDestroyedOnce)
{
    WriteCourse();
    ASSERT_TRUE(CreateOverlayDialogs());
    const HWND windows[] = {g_DiaRectModelWnd.load()->m_hWnd, g_RectOtherWnd.load()->m_hWnd, g_MapTZJBWnd.load()->m_hWnd, g_RoundWnd.load()->m_hWnd,
                            g_ShortcutKeyWnd.load()->m_hWnd, g_TheTurePicWnd.load()->m_hWnd};
    for (HWND w : windows) {
        ASSERT_TRUE(IsWindow(w));
        EXPECT_FALSE(IsWindowVisible(w));
        EXPECT_EQ(GetCurrentThreadId(), GetWindowThreadProcessId(w, nullptr));
    }
    // The shared layer-style picture: found by its title, showing the result.
    EXPECT_EQ(g_TheTurePicWnd.load()->m_hWnd, FindWindowA("#32770", "3"));
    EXPECT_EQ(1, g_TheTurePicWnd.load()->m_bPinTopLeft.load());
    EXPECT_STREQ("原图", g_TheTurePicWnd.load()->m_strTitle.Get().GetString());
    EXPECT_NE(-1, g_TheTurePicWnd.load()->m_strPicPath.Get().Find("xresult.jpg"));

    // A second start-up keeps the windows it has.
    CShortcutKey* hint = g_ShortcutKeyWnd;
    ASSERT_TRUE(CreateOverlayDialogs());
    EXPECT_EQ(hint, g_ShortcutKeyWnd.load());

    DestroyOverlayDialogs();
    for (HWND w : windows) EXPECT_FALSE(IsWindow(w));
    EXPECT_FALSE(g_DiaRectModelWnd.load() || g_RectOtherWnd.load() || g_MapTZJBWnd.load() || g_RoundWnd.load() || g_ShortcutKeyWnd.load() ||
                 g_TheTurePicWnd.load());
    DestroyOverlayDialogs();  // nothing left to destroy
}
