// The dialog steps set after the teacher's screenshot and the dialog drags
// over the stand-in editor, run through the per-step preamble and the
// dispatch on a thread of their own, with the real overlays, the comparison
// window, the mouse hook and the learner's mouse:
//  - guided "MOVE_DI|TS" and "MOVE_DI": the teacher's screenshot beside the
//    editor's dialog and the bubble until the learner confirms the dialog
//    (a click elsewhere does not end the step), then the dialog steps that
//    follow passed over;
//  - demonstrated "MOVE_DI" and "MOVE_DI_LEAD": the drag from and to the
//    recorded points in the dialog, a start on the dialog's edge pulled
//    inside, a collapsed panel confirmed with Enter;
//  - demonstrated "MOVE_DI|TS": the New dialog's unit switched to the one the
//    "新建" step chose, and the value typed into its box; taken over there,
//    like a drag, it undoes nothing;
//  - "MOVE_DI_POSITION": the drag by the offset, nothing in guided mode;
//  - the displacement map's file dialog after the displacement filter;
//  - guided, a shape tool's small panel without a dialog: confirmed by the
//    learner's Enter, tapped;
//  - records they refuse, and the benchmarks.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdio.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "client_log.h"
#include "frame_records.h"
#include "idioms/new_document_unit.h"
#include "idioms/step_idioms.h"
#include "overlay_access.h"
#include "overlay_pictures.h"
#include "picture_click_scene.h"
#include "screen_capture.h"
#include "teacher/the_ture_pic.h"
#include "teacher_screenshot/dialog_drag_steps.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

const char kFont[] = "WenQuanYi Micro Hei";
const char kDictionaryChars[] = "厘米像素英寸";
const char kTrailByteLabel[] = "\x81\x5C";  // its second byte is that of '\'

// The editor's dialog ("PSFloatC") and its OK button's picture inside it.
const CRect kDialog(300, 200, 720, 500);
const POINT kOkButton = {600, 450};
const int kOkWidth = 40, kOkHeight = 20;
const int kEditorWidth = 780;

std::string Number(long n) { return std::to_string(n); }
std::string Window(const char* cls, const char* title, const CRect& r, const char* flags = "535353")
{
    return std::string(cls) + "," + title + "," + Number(r.left) + "," + Number(r.top) + "," + Number(r.Width()) +
           "," + Number(r.Height()) + "," + flags;
}

}  // namespace

class DialogShotSteps : public PictureClickScene {
protected:
    static void SetUpTestSuite()
    {
        PictureClickScene::SetUpTestSuite();
        WriteTemplateBmp("findpic\\确定按钮2.bmp", kOkWidth, kOkHeight, 721);
        WriteTemplateBmp("findpic\\确定按钮3.bmp", kOkWidth, kOkHeight, 722);
        WriteTemplateBmp("findpic\\确定按钮4.bmp", kOkWidth, kOkHeight, 723);
        WriteTemplateBmp("findpic\\确定按钮5.bmp", kOkWidth, kOkHeight, 724);
        WriteTemplateBmp("findpic\\关闭按钮.bmp", 14, 14, 725);
        WriteTemplateBmp("findpic\\关闭按钮2.bmp", 14, 14, 726);
    }
    void SetUp() override
    {
        PictureClickScene::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(UseDictionary(kDictionaryChars)) << "no dictionary: imagematch_dictgen or the font is missing";
        g_NewbieMode = 0;
        g_KeepTipOnClick = 0;
        g_DemoTakenOver = 0;
        g_ScreenWidth = GetSystemMetrics(SM_CXFULLSCREEN);
        g_ScreenHeight = GetSystemMetrics(SM_CYFULLSCREEN);
        g_ComparisonOpen = 0;
        // Measured already: the dialog set does not calibrate the panel again.
        g_standard_x = 40;
        g_standard_y = 60;
        g_ps_huabu_width = 800;
        g_ps_huabu_height = 600;
        CreateDirectoryA((folder_ + "\\截图").c_str(), nullptr);
        CreateDirectoryA((folder_ + "\\截图\\vesk").c_str(), nullptr);
    }
    void TearDown() override
    {
        PictureClickScene::TearDown();
        g_KeepTipOnClick = 0;
        g_DemoTakenOver = 0;
        g_standard_x = 0;
        g_standard_y = 0;
        g_ps_huabu_width = 0;
        g_ps_huabu_height = 0;
    }

    // The editor with its dialog "PSFloatC" (title, rectangle), the OK
    // button's picture inside it when withOk, the texts given, and a press
    // on the OK button closing the dialog.
    bool StartDialog(const char* name, const char* title, const CRect& dialog, bool withOk,
                     const std::vector<std::string>& texts = {}, const std::string& more = "")
    {
        // The editor's window leaves the screen's right part free: the bubble
        // beside the editor in front stands at its right edge.
        std::string scenario = "[main]\nleft=0\ntop=0\nwidth=" + Number(kEditorWidth) + "\nheight=" +
                               Number(GetSystemMetrics(SM_CYSCREEN)) + "\ncolour=282828\nlogtimes=1\n";
        // The first of the OK pictures the step searches: a whole-screen search
        // at 0.9 may spend the plug-in's work budget before the later ones.
        scenario += Pictures({Picture(0, withOk ? "确定按钮5" : "missing", kOkButton)});
        scenario += "[texts]\ncount=" + Number((long)texts.size()) + "\n";
        for (size_t i = 0; i < texts.size(); ++i) scenario += Number((long)i) + "=" + texts[i] + "\n";
        scenario += "[windows]\ncount=1\n0=" + Window("PSFloatC", title, dialog) + "\n" + more;
        scenario += Reactions({"click " + Number(kOkButton.x) + " " + Number(kOkButton.y) + " " +
                               Number(kOkButton.x + kOkWidth) + " " + Number(kOkButton.y + kOkHeight) + ": hidewin 0"});
        if (!StartEditor(name, scenario)) return false;
        dialog_ = FindWindowA("PSFloatC", title);
        return dialog_ != nullptr;
    }
    std::string Screenshots() const { return folder_ + "\\截图\\vesk\\"; }

    // The editor's presses and releases ("lbuttondown x y class").
    std::vector<POINT> Releases() const { return Presses("lbuttonup"); }
    bool LogHas(const std::string& line) const
    {
        for (const std::string& l : editor_.LogLines())
            if (l.compare(0, line.size(), line) == 0) return true;
        return false;
    }

    HWND dialog_ = nullptr;
};

// ---- Guided: the teacher's screenshot beside the dialog ------------------------------

TEST_F(DialogShotSteps, GuidedTheScreenshotStandsBesideTheDialogUntilTheLearnerConfirmsIt)
{
    ASSERT_TRUE(StartDialog("shot_guided", "新建", kDialog, true));
    ASSERT_TRUE(WriteFlatPicture(Screenshots() + "3_compare.jpg", 320, 240, 0x3070B0));
    struct Case {
        const char* record;
        const char* action;
        const char* screenshot;
    } cases[] = {
        {"M,MOVE_DI|TS,宽度|800,100,130,60,20,3", "the dialog set", "dialog_shot_guided_set"},
        {"M,MOVE_DI,0,100,130,200,130,3", "the dialog drag", "dialog_shot_guided_drag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        ShowWindow(dialog_, SW_SHOWNOACTIVATE);
        WriteLesson({c.record, "M,LB,DI,10,10,0,0,", "M,S,DI|确定,0,0,0,0,", "M,S,图层,0,0,0,0,"});
        g_bRadio = 0;
        editor_.ClearLog();
        const std::streamoff logFrom = ClientLogSize();
        StartStep(0);
        EXPECT_TRUE(WaitTip("参照左侧老师截屏，设置红框标注参数，然后点确定按钮", "参考老师对话框"))
            << ClientLogSince(logFrom);
        ASSERT_TRUE(PumpClassLibraryUntil([] { return FindComparisonWindow() && IsWindowVisible(FindComparisonWindow()); },
                                          10000))
            << "the comparison window stands beside the dialog";
        PumpClassLibraryFor(800);
        SaveScreenshot(c.screenshot, WholeScreen());
        EXPECT_TRUE(BubbleShown()) << "the bubble stays up beside the comparison: " << ClientLogSince(logFrom);
        CRect bubble;
        GetWindowRect(FindStepBubble(), &bubble);
        EXPECT_TRUE(WholeScreen().PtInRect(bubble.TopLeft())) << "the bubble is on the screen";
        // A press inside the dialog but off its OK button does not end the step.
        ASSERT_TRUE(ClickAt(kDialog.left + 40, kDialog.top + 60));
        EXPECT_TRUE(StillWaiting(1500)) << "a click that leaves the dialog open does not end the step";
        EXPECT_TRUE(IsWindowVisible(dialog_));
        ASSERT_TRUE(ClickAt(kOkButton.x + kOkWidth / 2, kOkButton.y + kOkHeight / 2));
        ASSERT_TRUE(Finished(20000)) << "the dialog closed: the step ends";
        EXPECT_FALSE(IsWindowVisible(dialog_));
        EXPECT_EQ(RunnerState::NextStep, end_);
        EXPECT_EQ(2, runner_.step_index) << "the runner goes on with step 4, past the two dialog steps";
        const std::string log = ClientLogSince(logFrom);
        EXPECT_NE(std::string::npos, log.find("3_compare.jpg")) << log;
        EXPECT_TRUE(PumpClassLibraryUntil([] { return !FindComparisonWindow(); }, 5000))
            << "the comparison window does not outlive the step";
        HideStepBubble();
    }
}

// The screenshot a dialog kind is compared with, and how its step ends.
TEST_F(DialogShotSteps, GuidedEachDialogKindIsComparedWithItsOwnScreenshot)
{
    struct Case {
        const char* what;
        const char* title;  // the dialog's
        std::vector<std::string> lesson;
        int step;           // index of the step run
        const char* picture;
        bool bubble;
        int nextIndex;      // the runner's step index at the end
        int pickerSet;      // g_shisheqi_exist
    } cases[] = {
        // No screenshot of its own: the colour picker a later step confirms.
        {"the colour picker", "拾色器 (前景色)",
         {"M,MOVE_DI|TS,0|5,100,130,0,0,5", "M,S,图层,0,0,0,0,", "M,S_DI,确定,0,0,0,10,"}, 0,
         "3.拾色器_compare.jpg", true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(StartDialog("shot_kinds", c.title, kDialog, true));
        ASSERT_TRUE(WriteFlatPicture(Screenshots() + c.picture, 300, 200, 0x40A060));
        WriteLesson(c.lesson);
        g_bRadio = 0;
        g_shisheqi_exist = 0;
        const std::streamoff logFrom = ClientLogSize();
        StartStep(c.step);
        ASSERT_TRUE(PumpClassLibraryUntil([] { return FindComparisonWindow() && IsWindowVisible(FindComparisonWindow()); },
                                          15000))
            << ClientLogSince(logFrom);
        PumpClassLibraryFor(500);
        EXPECT_EQ(c.bubble, BubbleShown());
        ASSERT_TRUE(ClickAt(kOkButton.x + kOkWidth / 2, kOkButton.y + kOkHeight / 2));
        ASSERT_TRUE(Finished(20000));
        const std::string log = ClientLogSince(logFrom);
        EXPECT_NE(std::string::npos, log.find(c.picture)) << log;
        EXPECT_EQ(RunnerState::NextStep, end_);
        EXPECT_EQ(c.nextIndex, runner_.step_index) << log;
        EXPECT_EQ(c.pickerSet, g_shisheqi_exist.load());
        HideStepBubble();
        editor_.Stop();
    }
    g_shisheqi_exist = 0;
}

// The Layer Style dialog whose teacher set two pages: the comparison window
// lists the pages beside the first page's screenshot. A dialog confirmed
// with a page not seen ends with the next step (which shows the next page);
// with both seen the dialog steps that follow are passed over.
TEST_F(DialogShotSteps, GuidedLayerStyleOfTwoPagesListsThePagesBesideTheDialog)
{
    ASSERT_TRUE(StartDialog("shot_style_pages", "图层样式", kDialog, true));
    WriteTeacherButtonPictures();
    WriteShadowPieces();
    const CString styleRecords = g_YangshiIniPath.Get();
    g_YangshiIniPath = (folder_ + "\\shot_yangshi.ini").c_str();
    const std::string styles = g_YangshiIniPath.Get().GetString();
    DeleteFileA(styles.c_str());
    WritePrivateProfileStringA("vesk_3", "veskNUM", "2", styles.c_str());
    WritePrivateProfileStringA("vesk_3", "vesk1", "图层样式,3,投影", styles.c_str());
    WritePrivateProfileStringA("vesk_3", "vesk2", "图层样式,3,描边", styles.c_str());
    ASSERT_TRUE(WriteFlatPicture(Screenshots() + "3.投影_compare.jpg", 240, 240, 0x3070B0));
    ASSERT_TRUE(WriteFlatPicture(Screenshots() + "3.描边_compare.jpg", 240, 240, 0xB07030));
    struct Case {
        const char* what;
        bool secondPage;  // the learner shows the second page's screenshot first
        int nextIndex;
    } cases[] = {
        {"the second page not seen", false, 1},
        {"both pages seen", true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShowWindow(dialog_, SW_SHOWNOACTIVATE);
        WriteLesson({"M,LS,0,投影,0,0,L|LBD|YS,", "M,MOVE_DI|TS,0|5,100,130,0,0,3", "M,S,DI|确定,0,0,0,0,",
                     "M,S,图层,0,0,0,0,"});
        g_bRadio = 0;
        const std::streamoff logFrom = ClientLogSize();
        StartStep(1);
        ASSERT_TRUE(PumpClassLibraryUntil([] { return FindReferencePicture() && IsWindowVisible(FindReferencePicture()); },
                                          15000))
            << ClientLogSince(logFrom);
        // The page list: the picture 160 px wider for the page buttons, below
        // the dialog at the screen's left edge (its left edge at 300 leaves
        // too little room left of it: the picture would cover it).
        const CRect picture(0, kDialog.bottom, 240 + 160, kDialog.bottom + 240 + 50);
        EXPECT_TRUE(PumpClassLibraryUntil([&] { return WindowRectOf(FindReferencePicture()) == picture; }, 5000))
            << WindowRectOf(FindReferencePicture()).Width() << "x" << WindowRectOf(FindReferencePicture()).Height();
        PumpClassLibraryFor(600);
        EXPECT_FALSE(BubbleShown()) << "the page list speaks for itself";
        // The middle of the page's screenshot, right of the page buttons.
        auto shows = [&](DWORD rgb) {
            const DWORD got = ScreenArea(picture).At(picture.left + 146 + 120, picture.top + 30 + 120);
            for (int shift : {0, 8, 16})
                if (abs((int)((got >> shift) & 0xFF) - (int)((rgb >> shift) & 0xFF)) > 24) return false;
            return true;
        };
        EXPECT_TRUE(PumpClassLibraryUntil([&] { return shows(0x3070B0); }, 5000)) << "the first page's screenshot";
        SaveScreenshot("dialog_shot_style_pages", WholeScreen());
        if (c.secondPage) {
            HWND second = GetDlgItem(FindReferencePicture(), 1628);
            ASSERT_TRUE(second) << "the second page's button";
            ASSERT_TRUE(ClickCentreOf(WindowRectOf(second)));
            EXPECT_TRUE(PumpClassLibraryUntil([&] { return shows(0xB07030); }, 5000)) << "the second page's screenshot";
            EXPECT_TRUE(PumpClassLibraryUntil([] { return g_AllStylePagesViewed.load() != 0; }, 5000));
            SaveScreenshot("dialog_shot_style_pages_second", WholeScreen());
        }
        EXPECT_TRUE(StillWaiting(800)) << "the step waits for the dialog";
        ASSERT_TRUE(ClickAt(kOkButton.x + kOkWidth / 2, kOkButton.y + kOkHeight / 2));
        ASSERT_TRUE(Finished(20000)) << ClientLogSince(logFrom);
        const std::string log = ClientLogSince(logFrom);
        EXPECT_NE(std::string::npos, log.find("3.投影_compare.jpg")) << log;
        EXPECT_EQ(RunnerState::NextStep, end_);
        EXPECT_EQ(c.nextIndex, runner_.step_index) << log;
        EXPECT_TRUE(PumpClassLibraryUntil([] { return !FindComparisonWindow() && !FindReferencePicture(); }, 5000))
            << "the comparison window does not outlive the step";
    }
    g_YangshiIniPath = styleRecords;
}

// ---- Demonstration: the drag in the dialog -------------------------------------------

TEST_F(DialogShotSteps, TheDemonstrationDragsBetweenTheRecordedPointsInTheDialog)
{
    const CRect collapsed(300, 200, 720, 224);
    struct Case {
        const char* what;
        const char* record;
        CRect dialog;
        POINT press, release;
        bool enter;  // the collapsed panel is confirmed with Enter
        bool closedPanels = false;  // the editor's closed panels stay as hidden windows before it
    } cases[] = {
        {"a slider", "M,MOVE_DI,0,50,100,150,60,", kDialog, {350, 300}, {450, 260}, false},
        {"closed panels elsewhere", "M,MOVE_DI,0,50,100,150,60,", kDialog, {350, 300}, {450, 260}, false, true},
        {"the lead form", "M,MOVE_DI_LEAD,0,200,250,120,250,", kDialog, {500, 450}, {420, 450}, false},
        // A start on the right edge is pulled 3 px inside.
        {"a start on the right edge", "M,MOVE_DI,0,419,100,300,100,", kDialog, {717, 300}, {600, 300}, false},
        {"a collapsed panel", "M,MOVE_DI,0,100,12,200,12,", collapsed, {400, 212}, {500, 212}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A collapsed panel is found through its close button's picture.
        const bool isCollapsed = c.dialog.Height() < 30;
        const std::string closed = c.closedPanels ? "0=PSFloatC,,600,200,300,300,535353,hidden\n"
                                                    "1=OWL.FrameDrawer,,600,200,400,400,535353,hidden\n"
                                                  : "";
        const std::string scenario = MainSection() + "logtimes=1\n" +
                                     Pictures({Picture(0, isCollapsed ? "关闭按钮" : "missing", {700, 205})}) +
                                     "[windows]\ncount=" + (c.closedPanels ? "3" : "1") + "\n" + closed +
                                     (c.closedPanels ? "2=" : "0=") + Window("PSFloatC", "曲线", c.dialog) + "\n";
        ASSERT_TRUE(StartEditor(std::string("shot_drag") + (isCollapsed ? "_collapsed" : ""), scenario));
        const std::string log = DemonstrateRecord(c.record);
        EXPECT_EQ(RunnerState::NextStep, end_) << log;
        const std::vector<POINT> presses = AwaitPresses(1), releases = Releases();
        ASSERT_EQ(1u, presses.size()) << EditorLog();
        ASSERT_EQ(1u, releases.size()) << EditorLog();
        EXPECT_EQ(Text(c.press), Text(presses[0])) << EditorLog();
        EXPECT_EQ(Text(c.release), Text(releases[0])) << EditorLog();
        EXPECT_EQ(c.enter, LogHas("keydown 13")) << EditorLog();
        editor_.Stop();
    }
}

// The learner's hand on a drag in a floating dialog that leaves the main
// window enabled, at its press (the button let go there, not dragged on)
// or on its way to the end, or on the demonstration's click into the
// dialog's value box: the step runs again, and its rewind steps the History
// back for none of it (the dialog's change is its own until it is
// confirmed; one step back would undo the learner's own last state).
TEST_F(DialogShotSteps, ADialogDragTakenOverIsLetGoAndUndoesNothing)
{
    const struct {
        const char* record;
        PressTakeover::At at;
        bool atThePress;  // let go where it was pressed
        const char* box;  // the dialog's value box, or ""
    } cases[] = {{"M,MOVE_DI,0,50,100,150,60,", PressTakeover::At::Press, true, ""},
                 {"M,MOVE_DI_LEAD,0,200,250,120,250,", PressTakeover::At::MoveAfterPress, false, ""},
                 {"M,MOVE_DI|TS,宽度|800,120,135,0,0,", PressTakeover::At::Press, true,
                  "[window0]\nedits=1\nedit0=100\neditat0=100,125,80,22\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        const std::string scenario = MainSection() + "logtimes=1\n[windows]\ncount=1\n0=" +
                                     Window("PSFloatC", "曲线", kDialog) + "\n" + c.box;
        ASSERT_TRUE(StartEditor("shot_drag_taken_over", scenario));
        WriteLesson({c.record});
        const std::string log = RunTakenOverStep(1, c.at);
        EXPECT_NE(std::string::npos, log.find("demonstration of step 1 rewound (")) << log;
        EXPECT_EQ(std::string::npos, log.find("rewound (undone)")) << log;
        const std::vector<POINT> presses = AwaitPresses(1), releases = Releases();
        ASSERT_EQ(1u, presses.size()) << EditorLog();
        ASSERT_EQ(1u, releases.size()) << EditorLog();
        if (c.atThePress) EXPECT_EQ(Text(presses[0]), Text(releases[0])) << "let go where it was held, not dragged on";
        FreeTheNextDemonstration();
        editor_.Stop();
    }
}

// ---- Demonstration: the dialog set as a whole ----------------------------------------

TEST_F(DialogShotSteps, TheDemonstrationSwitchesTheNewDialogsUnitAndTypesTheValue)
{
    struct Case {
        const char* shown;  // the unit the dialog shows
        const char* wanted; // the unit the "新建" step chose
        int itemY;          // the unit list's item clicked, from the dialog's top; 0: none
        int y;              // the value box's recorded y
        bool typed;
    } cases[] = {
        {"厘米", "像素", 159, 135, true},
        {"像素", "像素", 0, 135, true},
        {"像素", "英寸", 175, 165, true},
        {"像素", "像素", 0, 150, false},  // between the two value rows: nothing typed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shown) + " -> " + c.wanted + " y " + Number(c.y));
        const std::string more = "[window0]\nedits=1\nedit0=100\neditat0=100," + Number(c.y - 10) + ",80,22\n";
        ASSERT_TRUE(StartDialog("shot_set", "新建", kDialog, false,
                                {Number(kDialog.left + 250) + "," + Number(kDialog.top + 128) + ",000000,16," + kFont +
                                 "," + c.shown},
                                more));
        WriteLesson({std::string("M,S_DI,确定,0,0,0,") + c.wanted + ",新建", "M,MOVE_DI|TS,宽度|800,120," + Number(c.y) + ",0,0,",
                     "M,LB,DI,10,10,0,0,", "M,S,图层,0,0,0,0,"});
        Demonstrate();
        editor_.ClearLog();
        const std::streamoff logFrom = ClientLogSize();
        g_NewDocUnitChosen = 0;
        StartStep(1);
        ASSERT_TRUE(Finished(60000));
        const std::string log = ClientLogSince(logFrom);
        EXPECT_EQ(RunnerState::NextStep, end_) << log;
        EXPECT_EQ(2, runner_.step_index) << "the dialog click after it is passed over";
        const std::vector<POINT> presses = AwaitPresses(c.typed ? 1 : 0);
        std::vector<POINT> expected;
        if (c.itemY) expected = {{kDialog.left + 340, kDialog.top + 139}, {kDialog.left + 340, kDialog.top + c.itemY}};
        if (c.typed) expected.push_back({kDialog.left + 120, kDialog.top + c.y});
        ASSERT_EQ(expected.size(), presses.size()) << EditorLog();
        for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(Text(expected[i]), Text(presses[i])) << EditorLog();
        EXPECT_EQ(c.itemY != 0, g_NewDocUnitChosen.load() != 0);
        if (c.typed) {
            EXPECT_TRUE(PumpClassLibraryUntil([&] { return LogHas("panelfield 0 0 800"); }, 5000)) << EditorLog();
        } else {
            EXPECT_FALSE(LogHas("panelfield 0 0 800")) << EditorLog();
        }
        editor_.Stop();
    }
}

// ---- The drag by an offset -------------------------------------------------------------

TEST_F(DialogShotSteps, TheDialogIsDraggedByItsOffsetFromWhereThePointerStands)
{
    ASSERT_TRUE(StartDialog("shot_offset", "图层样式", kDialog, false));
    struct Case {
        const char* record;
        bool demonstrate;
        bool takenOver;
        bool dragged;
        RunnerState end;
        POINT release;
    } cases[] = {
        {"M,MOVE_DI_POSITION,0,50,30", true, false, true, RunnerState::CommonStepTail, {450, 240}},
        {"M,MOVE_DI_POSITION,0,-60,40", true, false, true, RunnerState::CommonStepTail, {340, 250}},
        {"M,MOVE_DI_POSITION,0,-30,-10", true, false, true, RunnerState::CommonStepTail, {370, 200}},
        // After a takeover rewound the lesson, a short drag of the Layer Style dialog is left out.
        {"M,MOVE_DI_POSITION,0,20,10", true, true, false, RunnerState::NextStep, {0, 0}},
        {"M,MOVE_DI_POSITION,0,50,30", false, false, false, RunnerState::CommonStepTail, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.record) + (c.demonstrate ? " shown" : " guided") + (c.takenOver ? " after a takeover" : ""));
        WriteLesson({c.record});
        if (c.demonstrate) Demonstrate();
        else g_bRadio = 0;
        WarpCursor(400, 210);  // on the dialog's caption, where the step before left it
        PumpClassLibraryFor(200);
        g_DemoTakenOver = c.takenOver ? 1 : 0;
        editor_.ClearLog();
        StartStep(0);
        ASSERT_TRUE(Finished(20000));
        EXPECT_EQ(c.end, end_);
        const std::vector<POINT> presses = AwaitPresses(c.dragged ? 1 : 0), releases = Releases();
        if (!c.dragged) {
            EXPECT_TRUE(presses.empty()) << EditorLog();
            continue;
        }
        ASSERT_EQ(1u, presses.size()) << EditorLog();
        ASSERT_EQ(1u, releases.size()) << EditorLog();
        EXPECT_EQ("400,210", Text(presses[0])) << "the drag starts where the pointer stands";
        EXPECT_EQ(Text(c.release), Text(releases[0])) << EditorLog();
    }
    g_DemoTakenOver = 0;
}

// ---- The displacement map's file dialog ------------------------------------------------

TEST_F(DialogShotSteps, TheDisplacementMapsDialogIsPointedAtTheMaterialFolder)
{
    const CRect dialog(300, 150, 800, 550);
    std::string scenario = MainSection() + "logtimes=1\n[windows]\ncount=1\n0=" +
                           Window("#32770", "选取一个置换图", dialog) + "\n[window0]\nbuttons=打开(&O)|取消\ncloseon=打开(&O)\nedits=1\n";
    ASSERT_TRUE(StartEditor("shot_displacement", scenario));
    g_CourseDataRoot = folder_.c_str();
    g_CourseName = "置换课";
    const std::string material = folder_ + "\\Vesk\\PS\\置换课\\素材";
    WriteLesson({"M,S,滤镜,0,0,0,0,置换", "M,MOVE_DI,0,0,0,0,0,", "M,S,扭曲,0,0,0,0,", "M,S_ZHIHUAN,置换,0,0,0,0,",
                 "M,S,图层,0,0,0,0,"});
    g_bRadio = 0;
    editor_.ClearLog();
    const std::streamoff logFrom = ClientLogSize();
    StartStep(1);
    EXPECT_TRUE(WaitTip("选择刚刚保存的PSD文件，然后点击【打开】按钮"));
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return LogHas("edit 200 " + material); }, 5000))
        << "the file name box gets the material folder: " << EditorLog();
    // The dialog's manager takes the key's press for its own; its release
    // shows that the Enter reached the dialog.
    EXPECT_TRUE(LogHas("keyup 13")) << "Enter moves the dialog there: " << EditorLog() << ClientLogSince(logFrom);
    const TipRecord tip = ReadTipRectIni();
    EXPECT_EQ(dialog.right, tip.x) << "the bubble stands at the dialog's right edge";
    EXPECT_EQ(dialog.bottom - 200, tip.y) << "200 px above its bottom";
    PumpClassLibraryFor(500);
    SaveScreenshot("dialog_shot_displacement", WholeScreen());
    EXPECT_TRUE(StillWaiting(800)) << "the step waits for the learner";
    HWND open = FindWindowExA(FindWindowA("#32770", "选取一个置换图"), nullptr, "Button", "打开(&O)");
    ASSERT_NE(nullptr, open);
    CRect button;
    GetWindowRect(open, &button);
    ASSERT_TRUE(ClickCentreOf(button));
    ASSERT_TRUE(Finished(20000)) << ClientLogSince(logFrom);
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(3, runner_.step_index) << "the runner resumes after the displacement file step (4)";
    g_CourseDataRoot = "";
    g_CourseName = "";
}

// ---- Guided: a tool's small panel ------------------------------------------------------------

// No dialog with its OK button: the shape tool's small panel is set after the
// teacher's picture and confirmed with Enter, which the learner taps (down
// and up between two looks of the step); the editor closes the panel on it.
TEST_F(DialogShotSteps, GuidedAToolsSmallPanelEndsOnATappedEnter)
{
    WriteTemplateBmp("findpic\\小面板标志2.bmp", 20, 16, 727);
    const POINT sign = {360, 120};  // the panel's sign, in the band the step looks at
    const std::string scenario = "[main]\nleft=0\ntop=0\nwidth=" + Number(kEditorWidth) + "\nheight=" +
                                 Number(GetSystemMetrics(SM_CYSCREEN)) + "\ncolour=282828\n" +
                                 Pictures({Picture(0, "小面板标志2", sign)}) + Reactions({"key 13: hide 0"});
    ASSERT_TRUE(StartEditor("shot_small_panel", scenario));
    // Label 8: the refused records' panel without its picture is label 4.
    const std::string picture = Screenshots() + "8.矩形工具渐变_compare.jpg";
    ASSERT_TRUE(WriteFlatPicture(picture, 320, 240, 0x3070B0));
    WriteLesson({"M,MOVE_DI_LEAD,21,1,1,2,2,8", "M,LB,DI,10,10,0,0,", "M,S,图层,0,0,0,0,"});
    g_bRadio = 0;
    const std::streamoff logFrom = ClientLogSize();
    StartStep(0);
    ASSERT_TRUE(WaitTip("参照左侧老师截屏，设置对话框参数")) << ClientLogSince(logFrom);
    ASSERT_TRUE(ClickAt(100, 600));  // the learner closes the bubble
    ASSERT_TRUE(WaitTip("设置完成后，按Enter键(回车键)，提交编辑", "按Enter键(回车键)")) << ClientLogSince(logFrom);
    PumpClassLibraryFor(500);
    SaveScreenshot("dialog_shot_small_panel", WholeScreen());
    ASSERT_TRUE(LearnerKeysTo(editor_.MainWindow(), "key Return"));
    ASSERT_TRUE(editor_.WaitForLog("keydown 13"));
    ASSERT_TRUE(Finished(15000)) << "the tapped Enter closed the panel: the step ends\n" << ClientLogSince(logFrom);
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_FALSE(BubbleShown());
    DeleteFileA(picture.c_str());
}

// ---- Records they refuse -----------------------------------------------------------------

TEST_F(DialogShotSteps, BrokenRecordsEndTheirStepLoggedWithoutAHang)
{
    ASSERT_TRUE(StartDialog("shot_broken", "新建", kDialog, false));
    const std::string longLabel(5000, '7');
    struct Case {
        const char* what;
        std::string record;
        bool demonstrate;
        const char* logged;
    } cases[] = {
        {"a drag without fields", "M,MOVE_DI", true, "is no number"},
        {"a word for the start", "M,MOVE_DI,0,左,上,1,1,", true, "is no number"},
        {"a word for the end", "M,MOVE_DI_LEAD,0,1,1,右,1,", true, "is no number"},
        {"a number past int", "M,MOVE_DI,0,99999999999,1,1,1,", true, "is no number"},
        {"a dialog set without its point", "M,MOVE_DI|TS,宽度|800", true, "is no number"},
        {"a word for the offset", "M,MOVE_DI_POSITION,0,左,10", true, "is no number"},
        // Guided without the OK button on the screen: no dialog to compare.
        {"the OK button never on the screen", "M,MOVE_DI|TS,宽度|800,100,130,0,0,3", false, "nothing to compare"},
        {"a label with the trail byte 0x5C", std::string("M,MOVE_DI,0,1,1,2,2,") + kTrailByteLabel, false,
         "nothing to compare"},
        {"a label of 5000 bytes", "M,MOVE_DI|TS,0|5,100,130,0,0," + longLabel, false, "nothing to compare"},
        {"a shape tool's panel without its picture", "M,MOVE_DI_LEAD,21,1,1,2,2,4", false, "the tool's small panel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteLesson({c.record});
        if (c.demonstrate) Demonstrate();
        else g_bRadio = 0;
        const std::streamoff logFrom = ClientLogSize();
        StartStep(0);
        ASSERT_TRUE(Finished(30000)) << "the step does not hang";
        const std::string log = ClientLogSince(logFrom);
        EXPECT_NE(std::string::npos, log.find(c.logged)) << log;
        EXPECT_NE(std::string::npos, log.find("record vesk1")) << "the log names the record: " << log;
        EXPECT_TRUE(end_ == RunnerState::CommonStepTail || end_ == RunnerState::NextStep) << (int)end_;
        EXPECT_TRUE(LayerLockFree());
    }
}

// ---- Benchmarks (reported, not checked) ---------------------------------------------------

TEST_F(DialogShotSteps, BenchmarkTheDialogStepsOwnCost)
{
    ASSERT_TRUE(StartDialog("shot_bench", "曲线", kDialog, false));
    WriteLesson({"M,MOVE_DI_LEAD,0,50,100,150,60,"});
    BenchmarkOwnCost("dialog drag (MOVE_DI_LEAD)");
    WriteLesson({"M,MOVE_DI_POSITION,0,20,20"});
    BenchmarkOwnCost("dialog drag by an offset", [] { WarpCursor(400, 210); }, RunnerState::CommonStepTail);
    WriteLesson({"M,MOVE_DI|TS,宽度|800,120,135,0,0,", "M,S,图层,0,0,0,0,"});
    BenchmarkOwnCost("dialog set after the screenshot");
}

TEST_F(DialogShotSteps, BenchmarkTheGuidedDialogSetOwnCost)
{
    ASSERT_TRUE(StartDialog("shot_bench_guided", "新建", kDialog, true));
    ASSERT_TRUE(WriteFlatPicture(Screenshots() + "3_compare.jpg", 320, 240, 0x3070B0));
    WriteLesson({"M,MOVE_DI|TS,宽度|800,100,130,60,20,3"});
    BenchmarkGuidedOwnCost(
        "dialog set after the screenshot", [&] { ShowWindow(dialog_, SW_SHOWNOACTIVATE); },
        [&] {
            ASSERT_TRUE(PumpClassLibraryUntil(
                [] { return FindComparisonWindow() && IsWindowVisible(FindComparisonWindow()) && BubbleShown(); },
                15000));
            ASSERT_TRUE(ClickAt(kOkButton.x + kOkWidth / 2, kOkButton.y + kOkHeight / 2));
        });
    HideStepBubble();
}
