// The picture move, the press held in a dialog and the filter gallery's steps
// over the stand-in editor, run through the per-step preamble and the
// dispatch on a thread of their own, with the real overlays, the mouse hook
// and the learner's mouse:
//  - "MOVE_PIC": the demonstration's drag from the window under the pointer
//    to the template 2.bmp and into the middle of the window there; guided,
//    the frame and the bubble without a wait; nothing without the template;
//  - "MOVE_DI_STAY": the left button held 8 s at the offset in
//    "OWL.FrameDrawer" (nothing pressed without it); guided, nothing;
//  - "LB_M", "LB_S", "LB_LJK": the gallery's effect-layer buttons, a line of
//    its effect-layer list, a category's folder and a filter's thumbnail
//    framed until the learner clicks inside the frame (a click elsewhere
//    does not end the step), the novice tips, what is not in view;
//  - records they refuse, and the benchmarks.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdio.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bubble_placers.h"
#include "client_log.h"
#include "demo_takeover.h"
#include "idioms/step_idioms.h"
#include "menu_frame/menu_rect_ini.h"
#include "overlay_access.h"
#include "picture_click_scene.h"
#include "press_takeover.h"
#include "screen_capture.h"
#include "simulated_input.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

const char kFont[] = "WenQuanYi Micro Hei";
const char kDictionaryChars[] = "海报边缘干画笔水彩艺术效果素描纹理誠";

// The filter gallery: the effect-layer buttons in its lower right corner,
// the effect-layer list's lines (black) from y 600, and the filter list in
// the band 600 to 300 px left of its right edge: the category "艺术效果"
// (light, its folder sign left of it) and, once it is open, three filters in
// the three thumbnail columns (black names, their thumbnails above them).
const CRect kGallery(200, 100, 1200, 800);
const POINT kNewButton = {1150, 770};
const POINT kDeleteButton = {1175, 770};
const POINT kLayerLine = {950, 600};
const char kLayerName[] = "海报边缘";
const POINT kCategory = {680, 150};
const POINT kFolderSign = {650, 152};
struct Filter {
    const char* name;
    POINT at;
    int column;  // the thumbnail column's left
};
const Filter kFilters[] = {{"素描", {660, 300}, 650}, {"干画笔", {745, 300}, 735}, {"水彩", {830, 300}, 820}};
const Filter kStrayFilter = {"誠", {620, 400}, 0};  // left of the columns; its name ends in the byte 0x5C

// The press held in the floating "OWL.FrameDrawer" panel.
const CRect kDrawer(300, 200, 700, 500);

std::string Number(long n) { return std::to_string(n); }
std::string Window(const char* cls, const char* title, const CRect& r, const char* flags = "535353")
{
    return std::string(cls) + "," + title + "," + Number(r.left) + "," + Number(r.top) + "," + Number(r.Width()) +
           "," + Number(r.Height()) + "," + flags;
}
std::string TextLine(int index, POINT at, const std::string& text, const char* colour)
{
    return Number(index) + "=" + Number(at.x) + "," + Number(at.y) + "," + colour + ",16," + kFont + "," + text + "\n";
}

// The log's lines "<kind> <x> <y> <class> @<tick>" of the editor.
struct Press {
    POINT at;
    std::string cls;
    DWORD tick;
};

}  // namespace

class DialogSteps : public PictureClickScene {
protected:
    static void SetUpTestSuite()
    {
        PictureClickScene::SetUpTestSuite();
        WriteTemplateBmp("findpic\\滤镜库新建图层.bmp", 16, 16, 611);
        WriteTemplateBmp("findpic\\滤镜库删除图层.bmp", 16, 16, 612);
        WriteTemplateBmp("findpic\\滤镜效果2.bmp", 14, 12, 613);
        WriteTemplateBmp("findpic\\2.bmp", 40, 30, 614);
        WriteTemplateBmp("findpic\\缩略图.bmp", 64, 40, 615);
    }
    void SetUp() override
    {
        PictureClickScene::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(UseDictionary(kDictionaryChars)) << "no dictionary: imagematch_dictgen or the font is missing";
        g_NewbieMode = 0;
        g_RedoStepRequest = 0;
        g_TipAwaitsNext = 0;
        g_KeepTipOnClick = 0;
    }
    void TearDown() override
    {
        PictureClickScene::TearDown();
        g_NewbieMode = 0;
        g_RedoStepRequest = 0;
        g_TipAwaitsNext = 0;
    }

    // The editor with the gallery: its buttons (pictures 0, 1; 1 left out
    // without `withDelete`), the folder sign (2), the thumbnails (3..5,
    // hidden until the category is clicked), the effect-layer line (text 0),
    // the category (1) and the filters (2..4, hidden with the thumbnails;
    // shown at once with `filtersShown`), the stray filter (5).
    bool StartGallery(const char* name, bool withDelete = true, bool filtersShown = false)
    {
        std::string scenario = MainSection() + "logtimes=1\n";
        std::vector<std::string> pictures = {Picture(0, "滤镜库新建图层", kNewButton),
                                             Picture(1, withDelete ? "滤镜库删除图层" : "missing", kDeleteButton),
                                             Picture(2, "滤镜效果2", kFolderSign)};
        for (int i = 0; i < 3; ++i)
            pictures.push_back(Picture(3 + i, "缩略图", {kFilters[i].column + 10, kFilters[i].at.y - 44},
                                       filtersShown ? "" : ",hidden"));
        scenario += Pictures(pictures);
        scenario += "[texts]\ncount=6\n" + TextLine(0, kLayerLine, kLayerName, "000000") +
                    TextLine(1, kCategory, "艺术效果", "c5c5c5");
        for (int i = 0; i < 3; ++i) scenario += TextLine(2 + i, kFilters[i].at, kFilters[i].name, "000000");
        scenario += TextLine(5, kStrayFilter.at, kStrayFilter.name, "000000");
        if (!filtersShown) scenario += "hidden=2,3,4\n";
        scenario += "[windows]\ncount=1\n0=" + Window("PSFilter_WindowClass", "滤镜库", kGallery) + "\n";
        // The category's folder (the frame from 40 px left of its name) opens it.
        scenario += Reactions({"click 640 150 890 174: showtext 2; showtext 3; showtext 4; show 3; show 4; show 5"});
        if (!StartEditor(name, scenario)) return false;
        gallery_ = FindWindowA("PSFilter_WindowClass", "滤镜库");
        return gallery_ != nullptr;
    }
    // The editor with a source window around the screen's middle (where the
    // pointer rests) and a document view holding 2.bmp (without: nothing
    // painted there); or with the "OWL.FrameDrawer" panel.
    bool StartPictureMove(const char* name, bool withTemplate = true)
    {
        source_ = CRect(CPoint(ScreenWidth() / 2 - 150, ScreenHeight() / 2 - 100), CSize(300, 200));
        std::string scenario = MainSection() + "logtimes=1\n";
        if (withTemplate) scenario += Pictures({Picture(0, "2", kTemplateAt)});
        scenario += "[windows]\ncount=2\n0=" + Window("PSFloatC", "素材", source_) + "\n1=" +
                    Window("PSViewC", "", kView) + "\n";
        return StartEditor(name, scenario);
    }
    bool StartDrawer(const char* name, bool withDrawer = true)
    {
        std::string scenario = MainSection() + "logtimes=1\n";
        if (withDrawer) scenario += "[windows]\ncount=1\n0=" + Window("OWL.FrameDrawer", "", kDrawer) + "\n";
        return StartEditor(name, scenario);
    }

    std::vector<Press> Logged(const char* kind) const
    {
        std::vector<Press> presses;
        const std::string format = std::string(kind) + " %ld %ld %63s @%lu";
        for (const std::string& line : editor_.LogLines()) {
            Press p;
            char cls[64] = "";
            unsigned long tick = 0;
            if (sscanf(line.c_str(), format.c_str(), &p.at.x, &p.at.y, cls, &tick) == 4) {
                p.cls = cls;
                p.tick = tick;
                presses.push_back(p);
            }
        }
        return presses;
    }
    // The frame stays up, the step waits: a click elsewhere is not the one.
    void WrongClickLeavesTheStepWaiting(POINT elsewhere)
    {
        ASSERT_TRUE(ClickAt(elsewhere.x, elsewhere.y));
        EXPECT_TRUE(StillWaiting(1500)) << "a click outside the frame ends nothing";
        EXPECT_TRUE(FrameShown());
    }
    // The learner's click inside the frame ends its wait.
    void ClickTheFrame()
    {
        const CRect frame = Frame();
        ASSERT_TRUE(ClickFrame(frame));
        ASSERT_TRUE(PumpClassLibraryUntil([&] { return !FrameShown(); }, 5000)) << "the click hid the frame";
    }
    // A frame at a found text: the search gives the glyphs' corner, a pixel or
    // two from where the editor drew the line.
    ::testing::AssertionResult WaitFramedNear(int x, int y, int width, int height)
    {
        const auto landed = [&] {
            const RectIni r = ReadMenuRectIni();
            return abs(r.x - x) <= 3 && abs(r.y - y) <= 3 && r.width == width && r.height == height && FramePlaced();
        };
        if (PumpClassLibraryUntil(landed, 20000)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "framed " << FrameText() << ", shown " << FrameShown();
    }
    std::string RunLogged(const std::vector<std::string>& steps, const std::string& extra = "", DWORD timeoutMs = 30000)
    {
        WriteLesson(steps, extra);
        const std::streamoff from = ClientLogSize();
        StartStep(0);
        EXPECT_TRUE(Finished(timeoutMs)) << "the step did not end";
        return ClientLogSince(from);
    }

    const POINT kTemplateAt = {100, 150};
    const CRect kView = CRect(60, 100, 360, 400);  // the document view under the template
    CRect source_;
    HWND gallery_ = nullptr;
};

// ---- MOVE_PIC ---------------------------------------------------------------------------------

TEST_F(DialogSteps, ThePictureMoveDragsFromTheWindowUnderThePointerToTheTemplatesWindow)
{
    ASSERT_TRUE(StartPictureMove("picture_move"));
    const std::string log = DemonstrateRecord("M,MOVE_PIC,,,,,,3.拖入素材");
    EXPECT_EQ(RunnerState::NextStep, end_) << "never the common tail";
    const std::vector<Press> downs = Logged("lbuttondown"), ups = Logged("lbuttonup");
    ASSERT_EQ(1u, downs.size()) << EditorLog();
    ASSERT_EQ(1u, ups.size()) << EditorLog();
    EXPECT_EQ("PSFloatC", downs[0].cls) << "pressed in the window under the pointer";
    EXPECT_LE(abs(downs[0].at.x - source_.CenterPoint().x) + abs(downs[0].at.y - source_.CenterPoint().y), 2);
    EXPECT_EQ("PSViewC", ups[0].cls) << "released over the template's window";
    EXPECT_LE(abs(ups[0].at.x - kView.CenterPoint().x) + abs(ups[0].at.y - kView.CenterPoint().y), 2)
        << "in its middle";
    EXPECT_GE(ups[0].tick - downs[0].tick, 1300u) << "the press settles, the pointer rests on the template";
    const RectIni frame = ReadMenuRectIni();
    EXPECT_EQ(source_.CenterPoint().x - 5, frame.x) << "the start framed";
    EXPECT_EQ(source_.CenterPoint().y, frame.y);
    EXPECT_EQ(40 + 26, frame.width) << "the template's size and 26 by 8";
    EXPECT_EQ(30 + 8, frame.height);

    // Guided: the frame and the bubble with the label's name; no wait, no input.
    WarpCursor(source_.CenterPoint().x, source_.CenterPoint().y);
    g_bRadio = 0;
    editor_.ClearLog();
    RunLogged({"M,MOVE_PIC,,,,,,3.拖入素材"});
    EXPECT_EQ(RunnerState::NextStep, end_);
    // (The record reads back without the text's outer blanks.)
    EXPECT_TRUE(WaitTip("参照右侧的缩略图，按住 Atl 和 Ctrl 键，拖动鼠标完成“拖入素材”操作"));
    ASSERT_TRUE(WaitForFrame());
    PumpClassLibraryFor(300);
    SaveScreenshot("dialog_steps_picture_move", WholeScreen());
    EXPECT_TRUE(Logged("lbuttondown").empty()) << EditorLog();
}

TEST_F(DialogSteps, APictureMoveWithoutItsTemplateOnTheScreenDoesNothing)
{
    ASSERT_TRUE(StartPictureMove("picture_move_none", false));
    WritePrivateProfileStringA("RECT", "x", "-1", ".//menu_rect.ini");
    const std::string log = DemonstrateRecord("M,MOVE_PIC,,,,,,3.拖入素材");
    EXPECT_EQ(RunnerState::NextStep, end_);
    PumpClassLibraryFor(500);
    EXPECT_TRUE(Logged("lbuttondown").empty()) << EditorLog();
    EXPECT_EQ(-1, ReadMenuRectIni().x) << "nothing framed";
    EXPECT_FALSE(FrameShown());
    EXPECT_NE(std::string::npos, log.find("record vesk1")) << log;
}

// ---- MOVE_DI_STAY -----------------------------------------------------------------------------

TEST_F(DialogSteps, ThePressIsHeldEightSecondsInTheFrameDrawerAndGuidedNothingHappens)
{
    ASSERT_TRUE(StartDrawer("press_hold"));
    DemonstrateRecord("M,MOVE_DI_STAY,,40,30,0,0,按住");
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    std::vector<Press> downs = Logged("lbuttondown"), ups = Logged("lbuttonup");
    ASSERT_EQ(1u, downs.size()) << EditorLog();
    ASSERT_EQ(1u, ups.size()) << EditorLog();
    EXPECT_EQ("OWL.FrameDrawer", downs[0].cls);
    EXPECT_LE(abs(downs[0].at.x - (kDrawer.left + 40)) + abs(downs[0].at.y - (kDrawer.top + 30)), 2);
    EXPECT_GE(ups[0].tick - downs[0].tick, 7900u) << "held eight seconds";
    EXPECT_LE(ups[0].tick - downs[0].tick, 9500u);

    g_bRadio = 0;
    editor_.ClearLog();
    RunLogged({"M,MOVE_DI_STAY,,40,30,0,0,按住"}, "", 3000);
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    PumpClassLibraryFor(300);
    EXPECT_TRUE(Logged("lbuttondown").empty());
}

// The learner's hand arriving while the demonstration's cursor travels to the
// panel, from the screen's far side so that it moves in paced steps: the step
// runs again and the button is never pressed.
TEST_F(DialogSteps, AHeldPressTakenOverOnItsWayRunsTheStepAgain)
{
    ASSERT_TRUE(StartDrawer("press_hold_taken_over"));
    WarpCursor(kDrawer.left > 640 ? 40 : 1240, 980);
    PressTakeover takeover(1, PressTakeover::At::Move);
    ASSERT_TRUE(takeover.Installed());
    DemonstrateRecord("M,MOVE_DI_STAY,,40,30,0,0,按住");
    EXPECT_EQ(RunnerState::RedoStep, end_) << EditorLog();
    ExpectNothingPressedAfterTheHandOver(takeover, [&] { return EditorLog(); });
    EXPECT_TRUE(Logged("lbuttondown").empty()) << EditorLog();
    FreeTheNextDemonstration();
}

// The learner's hand arriving while the button is held, or the learner's
// replay asked then: it is let go at once where it was pressed, not at the
// hold's end, before the rewind's keys, and the step runs again.
TEST_F(DialogSteps, AHeldPressTakenOverWhileHeldIsLetGoAtOnceWhereItWasPressed)
{
    ASSERT_TRUE(StartDrawer("press_hold_taken_over_held"));
    for (const bool replay : {false, true}) {
        SCOPED_TRACE(replay ? "the learner's replay" : "the learner's hand");
        PressTakeover takeover(1, PressTakeover::At::Press);
        ASSERT_TRUE(takeover.Installed());
        if (replay) takeover.AsReplay();
        DemonstrateRecord("M,MOVE_DI_STAY,,40,30,0,0,按住");
        EXPECT_EQ(RunnerState::RedoStep, end_) << EditorLog();
        ExpectNothingPressedAfterTheHandOver(takeover, [&] { return EditorLog(); });
        const std::vector<Press> downs = Logged("lbuttondown"), ups = Logged("lbuttonup");
        ASSERT_EQ(1u, downs.size()) << EditorLog();
        ASSERT_EQ(1u, ups.size()) << EditorLog();
        EXPECT_EQ(downs[0].at.x, ups[0].at.x) << EditorLog();
        EXPECT_EQ(downs[0].at.y, ups[0].at.y) << EditorLog();
        EXPECT_LT(ups[0].tick - downs[0].tick, 4000u) << "let go at the hand-over, not after the whole hold";
        const std::vector<std::string> lines = editor_.LogLines();
        const auto first = [&lines](const std::string& prefix) {
            return std::find_if(lines.begin(), lines.end(),
                                [&prefix](const std::string& l) { return l.compare(0, prefix.size(), prefix) == 0; });
        };
        EXPECT_TRUE(first("lbuttonup ") < first("keydown 17 ")) << "let go before the rewind's Ctrl\n" << EditorLog();
        FreeTheNextDemonstration();
    }
}

// Without the window each step names, nothing is pressed on whatever the
// screen shows instead: the panel of the held press, or the editor's window
// under the pointer that the picture move drags from (here one of ours).
TEST_F(DialogSteps, WithoutTheWindowItNamesTheStepPressesNothing)
{
    ASSERT_TRUE(StartDrawer("press_hold_screen", false));
    std::string log = DemonstrateRecord("M,MOVE_DI_STAY,,400,300");
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_NE(std::string::npos, log.find("record vesk1: the \"OWL.FrameDrawer\" panel is not shown")) << log;
    PumpClassLibraryFor(300);
    EXPECT_TRUE(Logged("lbuttondown").empty()) << EditorLog();
    EXPECT_TRUE(Logged("lbuttonup").empty()) << EditorLog();

    ASSERT_TRUE(StartPictureMove("picture_move_foreign"));
    HWND ours = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, "Static", "", WS_POPUP | WS_VISIBLE, source_.left,
                                source_.top, source_.Width(), source_.Height(), nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(ours);
    WritePrivateProfileStringA("RECT", "x", "-1", ".//menu_rect.ini");
    log = DemonstrateRecord("M,MOVE_PIC,,,,,,3.拖入素材");  // the pointer rests mid-screen, on ours
    DestroyWindow(ours);
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_NE(std::string::npos, log.find("record vesk1: the pointer is over no window of the editor")) << log;
    PumpClassLibraryFor(300);
    EXPECT_TRUE(Logged("lbuttondown").empty()) << EditorLog();
    EXPECT_TRUE(Logged("lbuttonup").empty()) << EditorLog();
    EXPECT_EQ(-1, ReadMenuRectIni().x) << "nothing framed";
}

// ---- LB_M -------------------------------------------------------------------------------------

TEST_F(DialogSteps, TheLearnerClicksTheFramedEffectLayerButtonInBothModes)
{
    ASSERT_TRUE(StartGallery("gallery_buttons"));
    struct Case {
        const char* record;
        POINT button, frame;
        const char* bubble;
        bool demonstration;
    } cases[] = {
        {"M,LB_M,,新建", kNewButton, {kNewButton.x + 2, kNewButton.y}, "点击新建效果图层", false},
        {"M,LB_M,,滤镜库删除", kDeleteButton, {kDeleteButton.x + 4, kDeleteButton.y + 2}, "点击删除效果图层", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        WriteLesson({c.record});
        if (c.demonstration) Demonstrate();
        editor_.ClearLog();
        StartStep(0);
        ASSERT_TRUE(WaitFramedAt(c.frame.x, c.frame.y, 25, 18));
        ASSERT_TRUE(WaitTip(c.bubble, ""));
        const TipRecord tip = ReadTipRectIni();
        EXPECT_EQ(c.button.x, tip.x) << "the bubble written at the found button";
        EXPECT_EQ(c.button.y, tip.y);
        if (!c.demonstration) {
            PumpClassLibraryFor(300);
            SaveScreenshot("dialog_steps_gallery_button", WholeScreen());
            WrongClickLeavesTheStepWaiting({kGallery.left + 100, kGallery.top + 500});
        }
        EXPECT_TRUE(StillWaiting(800)) << "the demonstration clicks nothing either";
        ClickTheFrame();
        ASSERT_TRUE(Finished(10000));
        EXPECT_EQ(RunnerState::CommonStepTail, end_);
        EXPECT_FALSE(BubbleShown()) << "hidden after the click";
        EXPECT_TRUE(editor_.WaitForLog("PSFilter_WindowClass")) << "the learner's press reached the gallery";
        if (c.demonstration)
            EXPECT_TRUE(g_DemoMayRun) << "the learner's click is no takeover of the next demonstrated step";
        g_bRadio = 0;
    }
}

TEST_F(DialogSteps, AnEffectLayerButtonNotInViewIsReportedAndTheStepSkipped)
{
    ASSERT_TRUE(StartGallery("gallery_no_button", false));
    RunLogged({"M,LB_M,,滤镜库删除"});
    EXPECT_EQ(RunnerState::NextStep, end_);
    ASSERT_EQ(1u, messages_.size());
    EXPECT_EQ("Vesk提示#Vesk要引导点击删除效果图层，查看是否有东西(360、输入法等)把它遮挡。 如果有请将它移开，否则截屏反馈给我们",
              messages_[0]);
    EXPECT_FALSE(FrameShown());

    // No gallery at all: the search region lies off the screen, the same message.
    editor_.Stop();
    ASSERT_TRUE(StartDrawer("gallery_closed", false));
    messages_.clear();
    RunLogged({"M,LB_M,,新建"});
    EXPECT_EQ(RunnerState::NextStep, end_);
    ASSERT_EQ(1u, messages_.size());
    EXPECT_NE(std::string::npos, messages_[0].find("新建效果图层"));
}

TEST_F(DialogSteps, ANoviceTipTurnsTheButtonStepIntoADemonstrationAndItsAfterTipWaits)
{
    ASSERT_TRUE(StartGallery("gallery_novice"));
    g_NewbieMode = 1;
    WriteLesson({"M,LB_M,,新建"}, "vesk0_0=新手\r\n_vesk1中=引导0*位置3*****标题*点右下角的按钮\r\n_vesk1后=*位置3*完成1*****\r\n");
    StartStep(0);
    ASSERT_TRUE(WaitFramedAt(kNewButton.x + 2, kNewButton.y, 25, 18));
    PumpClassLibraryFor(500);
    EXPECT_EQ(1, g_bRadio.load()) << "\"引导0\" made it a demonstration";
    EXPECT_FALSE(BubbleShown()) << "a demonstration's tip is only spoken";
    ClickTheFrame();
    // "完成1" without a text: an empty bubble at the Layers-panel anchor, spoken; a demonstration does not wait.
    ASSERT_TRUE(Finished(15000));
    EXPECT_EQ(RunnerState::CommonStepTail, end_);

    g_bRadio = 0;
    WriteLesson({"M,LB_M,,新建"}, "vesk0_0=新手\r\n_vesk1中=引导1*位置3*****标题*点右下角的按钮\r\n_vesk1后=*位置3*完成1*****\r\n");
    StartStep(0);
    ASSERT_TRUE(WaitTip("点右下角的按钮", ""));
    ClickTheFrame();
    ASSERT_TRUE(WaitTip("", ""));
    const TipRecord after = ReadTipRectIni();
    EXPECT_EQ(G_tuceng_begin_x.load(), after.x) << "position 3: at the anchor";
    g_RedoStepRequest = 1;
    EXPECT_TRUE(StillWaiting(800)) << "a redo request does not end the after tip's wait";
    g_RedoStepRequest = 0;
    ShowWindow(FindStepBubble(), SW_HIDE);  // the learner closes the bubble
    ASSERT_TRUE(Finished(10000));
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
}

// ---- LB_S -------------------------------------------------------------------------------------

TEST_F(DialogSteps, TheLearnerClicksTheFramedLineOfTheEffectLayerList)
{
    ASSERT_TRUE(StartGallery("gallery_text"));
    WriteLesson({std::string("M,LB_S,,") + kLayerName});
    StartStep(0);
    ASSERT_TRUE(WaitFramedNear(kLayerLine.x, kLayerLine.y - 3, 210, 22));
    ASSERT_TRUE(WaitTip("点击红框提示位置"));
    PumpClassLibraryFor(300);
    SaveScreenshot("dialog_steps_gallery_text", WholeScreen());
    WrongClickLeavesTheStepWaiting({kLayerLine.x, kLayerLine.y + 60});
    // A redo request ends the wait early; the step still takes its tail.
    g_RedoStepRequest = 1;
    ASSERT_TRUE(Finished(5000));
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    g_RedoStepRequest = 0;

    editor_.ClearLog();
    StartStep(0);
    ASSERT_TRUE(WaitFramedNear(kLayerLine.x, kLayerLine.y - 3, 210, 22));
    ClickTheFrame();
    ASSERT_TRUE(Finished(10000));
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    const std::vector<Press> downs = Logged("lbuttondown");
    ASSERT_FALSE(downs.empty());
    EXPECT_EQ("PSFilter_WindowClass", downs.back().cls);

    // A text not in view: no frame, no message; the step ends.
    ShowWindow(FindStepBubble(), SW_HIDE);
    WritePrivateProfileStringA("RECT", "x", "-1", ".//menu_rect.ini");
    RunLogged({"M,LB_S,,水彩"});  // only in the filter list, left of the searched region
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_EQ(-1, ReadMenuRectIni().x);
    EXPECT_TRUE(messages_.empty());
}

// ---- LB_LJK -----------------------------------------------------------------------------------

TEST_F(DialogSteps, TheLearnerOpensTheCategoryThenChoosesTheFiltersThumbnail)
{
    ASSERT_TRUE(StartGallery("gallery_filter"));
    WriteLesson({"M,LB_LJK,,艺术效果,干画笔"});
    editor_.ClearLog();
    StartStep(0);
    ASSERT_TRUE(WaitFramedNear(kCategory.x - 40, kCategory.y, 250, 24)) << "the category first";
    ASSERT_TRUE(WaitTip("点击红框提示位置", ""));
    WrongClickLeavesTheStepWaiting({kGallery.left + 100, kGallery.top + 500});
    ClickTheFrame();
    const Filter& f = kFilters[1];
    ASSERT_TRUE(WaitFramedNear(f.column, f.at.y - 46, 85, 74)) << "then the thumbnail above the filter's name";
    PumpClassLibraryFor(300);
    SaveScreenshot("dialog_steps_gallery_filter", WholeScreen());
    EXPECT_TRUE(StillWaiting(800));
    ClickTheFrame();
    ASSERT_TRUE(Finished(10000));
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_FALSE(BubbleShown());
    EXPECT_EQ(3u, Logged("lbuttondown").size()) << EditorLog();  // the wrong click reached the gallery too
}

TEST_F(DialogSteps, AFilterInViewIsFramedAtOnceInItsColumn)
{
    ASSERT_TRUE(StartGallery("gallery_filter_shown", true, true));
    struct Case {
        const Filter& filter;
    } cases[] = {{kFilters[0]}, {kFilters[2]}, {kStrayFilter}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter.name);
        WriteLesson({std::string("M,LB_LJK,,艺术效果,") + c.filter.name});
        StartStep(0);
        ASSERT_TRUE(WaitFramedNear(c.filter.column, c.filter.at.y - 46, 85, 74));
        EXPECT_EQ(c.filter.column, ReadTipRectIni().x) << "the bubble at the column";
        ClickTheFrame();
        ASSERT_TRUE(Finished(10000));
        EXPECT_EQ(RunnerState::CommonStepTail, end_);
    }
}

TEST_F(DialogSteps, TheCategoryFormFramesTheFolderSignAndHandsOn)
{
    ASSERT_TRUE(StartGallery("gallery_category"));
    WriteLesson({"M,LB_LJK,LEFT_S,艺术效果"});
    StartStep(0);
    ASSERT_TRUE(WaitFramedAt(kFolderSign.x, kFolderSign.y, 250, 24));
    ClickTheFrame();
    ASSERT_TRUE(Finished(10000));
    EXPECT_EQ(RunnerState::NextStep, end_) << "no after tip, not the common tail";

    // Opened right before another category: nothing shown, the next step at once.
    WritePrivateProfileStringA("RECT", "x", "-1", ".//menu_rect.ini");
    RunLogged({"M,LB_LJK,LEFT_S,艺术效果", "M,LB_LJK,LEFT_S,素描"});
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(-1, ReadMenuRectIni().x);

    // A category not in view: the record is taken as a filter choice (its filter in view).
    editor_.Stop();
    ASSERT_TRUE(StartGallery("gallery_category_filter", true, true));
    WriteLesson({"M,LB_LJK,LEFT_S,纹理,水彩"});
    StartStep(0);
    ASSERT_TRUE(WaitFramedNear(kFilters[2].column, kFilters[2].at.y - 46, 85, 74));
    ClickTheFrame();
    ASSERT_TRUE(Finished(10000));
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
}

// ---- Records they refuse ----------------------------------------------------------------------

TEST_F(DialogSteps, RecordsTheyCannotFollowEndThroughTheTailNamingTheRecord)
{
    ASSERT_TRUE(StartGallery("gallery_bad"));
    std::string long_name(5000, 'x');
    struct Case {
        std::string record;
        RunnerState end;
    } cases[] = {
        {"M,MOVE_DI_STAY,,左边,30", RunnerState::CommonStepTail},
        {"M,MOVE_DI_STAY,,40", RunnerState::CommonStepTail},
        {"M,LB_S", RunnerState::CommonStepTail},
        {"M,LB_S,," + long_name, RunnerState::CommonStepTail},
        {"M,LB_S,,\x95\x5c", RunnerState::CommonStepTail},  // a name ending in the byte 0x5C, not in view
        {"M,LB_LJK,,艺术效果", RunnerState::CommonStepTail},
        {"M,LB_LJK,LEFT_S," + long_name, RunnerState::CommonStepTail},
        {"M,LB_LJK,,艺术效果,干画笔" + long_name, RunnerState::CommonStepTail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.substr(0, 40));
        WriteLesson({c.record});
        Demonstrate();
        const std::streamoff from = ClientLogSize();
        StartStep(0);
        ASSERT_TRUE(Finished(15000)) << "no hang";
        EXPECT_EQ(c.end, end_);
        const std::string log = ClientLogSince(from);
        EXPECT_NE(std::string::npos, log.find("record vesk1")) << log.substr(0, 400);
        EXPECT_TRUE(LayerLockFree());
        EXPECT_TRUE(Logged("lbuttondown").empty()) << EditorLog();
        editor_.ClearLog();
        g_bRadio = 0;
    }
}

// ---- Benchmarks -------------------------------------------------------------------------------

TEST_F(DialogSteps, BenchmarkTheDemonstratedPictureMoveAndPressHold)
{
    ASSERT_TRUE(StartPictureMove("bench_picture_move"));
    WriteLesson({"M,MOVE_PIC,,,,,,3.拖入素材"});
    BenchmarkOwnCost("picture move");
    editor_.Stop();
    ASSERT_TRUE(StartDrawer("bench_press_hold"));
    WriteLesson({"M,MOVE_DI_STAY,,40,30"});
    BenchmarkOwnCost("press and hold", [] {}, RunnerState::CommonStepTail);
}

TEST_F(DialogSteps, BenchmarkTheGalleryStepsUpToTheirFrame)
{
    // The time from the step's start until its frame is placed (the waits for
    // the learner excluded; the filter list's settling second included).
    ASSERT_TRUE(StartGallery("bench_gallery", true, true));
    const char* records[] = {"M,LB_M,,新建", "M,LB_S,,海报边缘", "M,LB_LJK,,艺术效果,水彩"};
    for (const char* record : records) {
        WriteLesson({record});
        LARGE_INTEGER frequency, start, framed;
        QueryPerformanceFrequency(&frequency);
        QueryPerformanceCounter(&start);
        StartStep(0);
        ASSERT_TRUE(PumpClassLibraryUntil([&] { return FrameShown(); }, 20000));
        QueryPerformanceCounter(&framed);
        printf("[ bench    ] %s: %.0f ms to its frame\n", record,
               (framed.QuadPart - start.QuadPart) * 1000.0 / frequency.QuadPart);
        ClickTheFrame();
        ASSERT_TRUE(Finished(10000));
    }
}
