// The Layers-panel clicks over the stand-in editor's panel, each step run
// through the per-step preamble with the plug-in's searches, the real
// overlays and the learner's keys and mouse (xdotool):
//  - a run of Ctrl clicks: the key-cap hint from the run's first step to its
//    last, the frame on each label, the learner's Ctrl-clicks selecting the
//    rows in the editor and in the lesson's model, a click beside the frame
//    not ending the step; the demonstration Ctrl-clicks itself;
//  - the Shift click's range and the Alt click on a mask in a demonstration;
//  - the rename: the learner double-clicks the framed name, types and
//    presses Enter (held, tapped, or typed with the name at once); the
//    demonstration renames the layer itself;
//  - the picture click on the panel's new-layer button: the learner's one
//    press ends the step, however the editor shows the new row;
//  - the double click on a layer's row opens its layer style dialog; the
//    Background layer's opens the New Layer dialog, set beside the teacher's
//    screenshot until the learner confirms it, and the layer's new name goes
//    into the model;
//  - broken records end through the common tail, logged, the lock free;
//  - the benchmark of a demonstrated Ctrl click's own cost.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "action_s/action_s.h"
#include "client_log.h"
#include "demo_takeover.h"
#include "layer_records.h"
#include "layers_panel_scene.h"
#include "overlay_access.h"
#include "overlay_pictures.h"
#include "picture_click_scene.h"
#include "press_takeover.h"
#include "screen_capture.h"
#include "shortcut/shortcut_key.h"
#include "simulated_input.h"
#include "teacher/shadow.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

const int kTop = 150, kWidth = 300, kRow = 36, kHeader = 30;
int Width() { return GetSystemMetrics(SM_CXSCREEN); }
int PanelLeft() { return Width() - kWidth; }
int LineTop(int line) { return kTop + kHeader + line * kRow; }
// The label of a plain row of depth 0 starts at left + 81 (scenario_format.md).
CRect LabelBox(int line) { return CRect(PanelLeft() + 81, LineTop(line) + 6, PanelLeft() + 160, LineTop(line) + 30); }

std::string Names(const CLayerInfoArray& layers)
{
    std::string names;
    for (int i = 0; i < layers.GetSize(); ++i) names += std::string(i ? "|" : "") + layers[i].current_name.GetString();
    return names;
}
std::string SelectedNames() { return Names(g_SelectedLayers); }

// Top first: rows 0 to 3; row 1 has a mask.
const char kRows[] = "图层 3|图层 2|图层 1|背景";

}  // namespace

class LayerClicks : public PictureClickScene {
protected:
    void SetUp() override
    {
        PictureClickScene::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(UseDictionary("图层背景天空组"));
        ASSERT_EQ(1, SetDict(1, DictionaryPath().c_str()));  // the double click reads with 1
        UseLayersPanelGeometry(PanelLeft(), kTop);
        g_LayerClickTipOn = 1;
        g_LastLayersPanelButton = 0;
        G_select_few_layer = 0;
        CLayerInfoArray one;
        one.Add(Layer("图层 1", 1));
        g_SelectedLayers = one;
        g_doing_layer = "图层 1";
        G_NUM = 1;
        UseOneDocument("海报", {Layer("背景", 0), Layer("图层 1", 1), Layer("图层 2", 2), Layer("图层 3", 3)});
        WriteLayerRowTemplates();
        MakeShortcutHint();
    }
    void TearDown() override
    {
        LearnerInput("keyup ctrl keyup shift keyup alt");
        PictureClickScene::TearDown();
        UseDict(0);
        g_DocumentList = CFileInfoArray();
        g_SelectedLayers = CLayerInfoArray();
        g_file_name_wenjian = "";
        G_NUM = 0;
    }
    bool StartPanel(const std::string& name, const std::string& extra = "")
    {
        const std::string scenario = MainSection("535353") + "[layers]\nleft=" + std::to_string(PanelLeft()) +
                                     "\ntop=" + std::to_string(kTop) + "\nwidth=" + std::to_string(kWidth) +
                                     "\nheight=" + std::to_string(kHeader + 6 * kRow + 4) + "\nrowheight=36\nrows=" +
                                     kRows + "\nselected=2\nmasks=1\nlock=findpic\\锁定透明像素.bmp"
                                     "\neye=findpic\\图层眼睛图标.bmp\n" + extra;
        return StartEditor(name, scenario);
    }
    bool LogHasLine(const std::string& line, DWORD timeoutMs = 10000)
    {
        return PumpClassLibraryUntil([&] { return editor_.LogHas(line); }, timeoutMs);
    }
    // The learner's Ctrl-click on the frame (Ctrl is held already).
    static bool ClickFrameHeld(const CRect& frame) { return ClickFrame(frame); }
};

// ---- Ctrl clicks -------------------------------------------------------------------

TEST_F(LayerClicks, ARunOfCtrlClicksKeepsTheHintUpAndSelectsEachRow)
{
    ASSERT_TRUE(StartPanel("layer_ctrl_run"));
    WriteLesson({"M,CTRL+LA,图层 3,,3", "M,CTRL+LA,背景,,0"});
    editor_.ClearLog();
    StartStep(0);
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return HintShown(); }, 20000)) << "the key-cap hint";
    EXPECT_STREQ("一直按住(Ctrl)", CString(hint_->m_strKeyText));
    EXPECT_FALSE(FrameShown()) << "the frame waits for the held key";
    ASSERT_TRUE(LearnerInput("keydown ctrl"));
    ASSERT_TRUE(WaitForFrame());
    PumpClassLibraryFor(300);
    EXPECT_TRUE(Frame().PtInRect(LabelBox(0).CenterPoint()))
        << "frame " << Frame().left << "," << Frame().top << " " << Frame().Width() << "x" << Frame().Height();
    EXPECT_TRUE(WaitTip("然后依次点选红框提示图层", "选取多个图层"));
    SaveScreenshot("layer_clicks_ctrl_first", WholeScreen());
    // Beside the frame: the step goes on waiting.
    ASSERT_TRUE(ClickAt(PanelLeft() + 200, kTop + 10));  // the panel's header
    EXPECT_FALSE(Finished(1500));
    ASSERT_TRUE(ClickFrameHeld(Frame()));
    ASSERT_TRUE(Finished(30000));
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_TRUE(LogHasLine("select 0 ctrl")) << EditorLog();
    EXPECT_EQ("图层 1|图层 3", SelectedNames());
    EXPECT_EQ(1, G_select_few_layer);
    EXPECT_TRUE(HintShown()) << "the run goes on: the hint stays";
    EXPECT_TRUE(LayerLockFree());

    // The run's last step: no hint shown again, its own words, and the hint
    // hidden after the click.
    StartStep(1);
    ASSERT_TRUE(WaitForFrame());
    EXPECT_TRUE(WaitTip("依次点选红框提示图层", "选取多个图层"));
    ASSERT_TRUE(ClickFrameHeld(Frame()));
    ASSERT_TRUE(Finished(30000));
    ASSERT_TRUE(LearnerInput("keyup ctrl"));
    EXPECT_TRUE(LogHasLine("selection 0,2,3")) << EditorLog();
    EXPECT_EQ("图层 1|图层 3|背景", SelectedNames());
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return !HintShown(); }, 5000)) << "the run's end hides the hint";
    EXPECT_TRUE(LayerLockFree());

    // A Ctrl click on a selected layer takes it out; without the tip switch
    // the frame comes alone.
    g_LayerClickTipOn = 0;
    WriteLesson({"M,CTRL+LA,图层 3,,3"});
    DeleteFileA(kTipRectIniPath);
    StartStep(0);
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return HintShown(); }, 20000));
    ASSERT_TRUE(LearnerInput("keydown ctrl"));
    ASSERT_TRUE(WaitForFrame());
    EXPECT_FALSE(BubbleShown());
    ASSERT_TRUE(ClickFrameHeld(Frame()));
    ASSERT_TRUE(Finished(30000));
    ASSERT_TRUE(LearnerInput("keyup ctrl"));
    EXPECT_TRUE(LogHasLine("deselect 0 ctrl")) << EditorLog();
    EXPECT_EQ("图层 1|背景", SelectedNames());
}

TEST_F(LayerClicks, TheDemonstrationCtrlClicksTwoLayersAndRenamesOne)
{
    ASSERT_TRUE(StartPanel("layer_ctrl_demo"));
    WriteLesson({"M,CTRL+LA,图层 3,,3", "M,CTRL+LA,背景,,0", "M,LS|LS,图层 2|sky,图层 2"});
    Demonstrate();
    editor_.ClearLog();
    for (int index : {0, 1, 2}) {
        SCOPED_TRACE(index);
        StartStep(index);
        ASSERT_TRUE(Finished(60000));
        EXPECT_EQ(RunnerState::CommonStepTail, end_);
        EXPECT_TRUE(LayerLockFree());
    }
    EXPECT_TRUE(LogHasLine("select 0 ctrl")) << EditorLog();
    EXPECT_TRUE(LogHasLine("selection 0,2,3")) << EditorLog();
    EXPECT_EQ("图层 1|图层 3|背景", SelectedNames()) << "the demonstration's clicks are in the model too";
    EXPECT_FALSE(HintShown()) << "a demonstration shows no hint";
    EXPECT_TRUE(LogHasLine("rename open 1")) << EditorLog();
    EXPECT_TRUE(LogHasLine("rename 1 sky")) << EditorLog();
    SaveScreenshot("layer_clicks_demo_renamed", WholeScreen());
}

TEST_F(LayerClicks, TheDemonstrationShiftClicksARangeAndAltClicksAMask)
{
    ASSERT_TRUE(StartPanel("layer_shift_alt_demo"));
    WriteLesson({"M,SHIFT+LA,图层 3,,3", "M,ALT+LA,图层 2,,2"});
    Demonstrate();
    editor_.ClearLog();
    StartStep(0);
    ASSERT_TRUE(Finished(60000));
    EXPECT_TRUE(LogHasLine("selection 0,1,2")) << EditorLog();
    EXPECT_EQ("图层 1|图层 2|图层 3", SelectedNames());
    EXPECT_EQ(3, G_NUM);
    EXPECT_TRUE(LayerLockFree());

    StartStep(1);
    ASSERT_TRUE(Finished(60000));
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_TRUE(LogHasLine("maskview 1")) << EditorLog();
    EXPECT_TRUE(LogHasLine("select 1 mask")) << EditorLog();
    EXPECT_FALSE(HintShown()) << "the Alt hint goes with its step";
}

// ---- The rename and the double click ---------------------------------------------------

TEST_F(LayerClicks, TheLearnerRenamesTheFramedLayer)
{
    // The learner's Enter as a person holds it, tapped (xdotool's own press
    // ends within a few milliseconds, between two looks at the key), and
    // typed with the name in one go; each case over a fresh panel. The
    // quickest learner double-clicks, types and taps Enter within 200 ms of
    // the frame's showing, while the step still speaks its words.
    const struct {
        const char* how;
        const char* typed;  // xdotool, after the double click has opened the edit
        const char* enter;  // xdotool, the Enter; "" when typed with the name
        bool whole = false; // the double click, the name and Enter as soon as the frame shows
    } cases[] = {
        {"Enter held", "type abc", "keydown Return sleep 0.1 keyup Return"},
        {"Enter tapped", "type abc", "key Return"},
        {"typed at once", "key --delay 20 a b c Return", ""},
        {"all at once as the frame shows", "click --repeat 2 --delay 30 1 key --delay 10 a b c Return", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        ASSERT_TRUE(StartPanel("layer_rename"));
        WriteLesson({"M,LS|LS,图层 3|abc,图层 3"});
        editor_.ClearLog();
        g_PromptPauseMs = c.whole ? 500 : 0;  // the words' pauses as spoken: the learner acts during them
        StartStep(0);
        ASSERT_TRUE(WaitForFrame());
        if (c.whole) {
            const CPoint at = LabelBox(0).CenterPoint();
            ASSERT_TRUE(LearnerInput("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " " + c.typed));
            ASSERT_TRUE(LogHasLine("rename 0 abc")) << EditorLog();
            ASSERT_TRUE(Finished(30000)) << "the Enter typed with the name before the words ended ends the step";
            EXPECT_EQ(RunnerState::CommonStepTail, end_);
            EXPECT_TRUE(LayerLockFree());
            continue;
        }
        PumpClassLibraryFor(300);
        EXPECT_TRUE(Frame().PtInRect(LabelBox(0).CenterPoint()))
            << "frame " << Frame().left << "," << Frame().top << " " << Frame().Width() << "x" << Frame().Height();
        // The dashed line is drawn 6 px inside the frame's window and is 2 px wide.
        EXPECT_LE(Frame().left + 6 + 2, LabelBox(0).left) << "the frame's line does not cross the name's first character";
        EXPECT_TRUE(WaitTip("双击红框提示图层，修改图层名称为abc，然后按Enter键提交修改", "修改图层名"));
        if (!*c.enter) SaveScreenshot("layer_clicks_rename", WholeScreen());
        EXPECT_FALSE(LayerLockFree()) << "the lock is held while the name is edited";
        const CPoint at = LabelBox(0).CenterPoint();
        ASSERT_TRUE(LearnerInput("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) +
                                 " sleep 0.3 click --repeat 2 --delay 80 1"));
        ASSERT_TRUE(LogHasLine("rename open 0")) << EditorLog();
        if (*c.enter) {
            EXPECT_FALSE(Finished(800)) << "typing: the step waits for Enter";
            ASSERT_TRUE(LearnerInput(c.typed));
            ASSERT_TRUE(LogHasLine("rename text abc")) << EditorLog();
            ASSERT_TRUE(LearnerInput(c.enter));
        } else {
            ASSERT_TRUE(LearnerInput(c.typed));
        }
        ASSERT_TRUE(LogHasLine("rename 0 abc")) << EditorLog();
        ASSERT_TRUE(Finished(30000)) << "the Enter that renamed the layer ends the step";
        EXPECT_EQ(RunnerState::CommonStepTail, end_);
        EXPECT_TRUE(LayerLockFree());
    }
}

// The learner's hand arriving while the demonstration's cursor travels to the
// row, from the screen's far side so that it moves in paced steps: the rename
// (Ctrl held on the way) and the double click run their step again, nothing
// is pressed after the hand-over and the name's edit never opens.
TEST_F(LayerClicks, ADemonstrationTakenOverOnItsWayToTheRowRunsTheStepAgain)
{
    ASSERT_TRUE(StartPanel("layer_move_taken_over"));
    for (const char* record : {"M,LS|LS,图层 2|sky,图层 2", "M,LS,图层 2,图层 2,,-20,L|LBD|TC|YS"}) {
        SCOPED_TRACE(record);
        WriteLesson({record});
        Demonstrate();
        editor_.ClearLog();
        WarpCursor(100, 600);
        PressTakeover takeover(1, PressTakeover::At::Move);
        ASSERT_TRUE(takeover.Installed());
        StartStep(0);
        ASSERT_TRUE(Finished(60000));
        EXPECT_EQ(RunnerState::RedoStep, end_);
        ExpectNothingPressedAfterTheHandOver(takeover, [&] { return EditorLog(); });
        EXPECT_FALSE(editor_.LogHas("rename open 1")) << EditorLog();
        EXPECT_FALSE(editor_.LogHas("dblclick 1")) << EditorLog();
        EXPECT_EQ(0, GetAsyncKeyState(VK_CONTROL) & 0x8000) << "Ctrl is let go at the hand-over";
        EXPECT_TRUE(LayerLockFree());
        FreeTheNextDemonstration();
    }
}

// The learner's hand arriving at the click a held key goes with: the key
// is let go, the click rewound, and the step runs again.
TEST_F(LayerClicks, AHeldKeyClickTakenOverAtItsPressRunsTheStepAgain)
{
    ASSERT_TRUE(StartPanel("layer_held_key_taken_over"));
    const struct {
        const char* record;
        int vk;
    } cases[] = {{"M,SHIFT+LA,图层 3,,3", VK_SHIFT}, {"M,CTRL+LA,图层 3,,3", VK_CONTROL}, {"M,ALT+LA,图层 2,,2", VK_MENU}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        WriteLesson({c.record});
        RunTakenOverStep(1, PressTakeover::At::Press);
        EXPECT_EQ(0, GetAsyncKeyState(c.vk) & 0x8000) << "the key is let go at the hand-over";
        EXPECT_TRUE(LayerLockFree());
        FreeTheNextDemonstration();
    }
}

TEST_F(LayerClicks, ADoubleClickOnALayerOpensItsStyleDialog)
{
    // The thumbnail's double click opens the layer style dialog.
    const int x = PanelLeft() + 42;
    ASSERT_TRUE(StartPanel("layer_style_dblclick",
                           "[windows]\ncount=1\n0=#32770,图层样式,200,200,400,300,hidden\n[window0]\nbuttons=确定\n"
                           "closeon=确定\n[reactions]\ncount=1\n0=dblclick " + std::to_string(x) + " " +
                               std::to_string(LineTop(1)) + " " + std::to_string(x + 35) + " " +
                               std::to_string(LineTop(2)) + ": front 0\n"));
    WriteLesson({"M,LS,图层 2,图层 2,,-20,L|LBD|TC|YS"});
    editor_.ClearLog();
    StartStep(0);
    ASSERT_TRUE(WaitForFrame());
    PumpClassLibraryFor(300);
    EXPECT_TRUE(WaitTip("双击红框提示图层，设置填充颜色", "设置填充颜色"));
    SaveScreenshot("layer_clicks_double_click", WholeScreen());
    const CPoint at = Frame().CenterPoint();
    ASSERT_TRUE(ClickAt(PanelLeft() + 200, LineTop(3) + 18));
    EXPECT_FALSE(Finished(1000)) << "a click on another row does not end the step";
    ASSERT_TRUE(LearnerInput("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) +
                             " sleep 0.3 click --repeat 2 --delay 80 1"));
    ASSERT_TRUE(Finished(30000));
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_TRUE(LogHasLine("dblclick 1")) << EditorLog();
    EXPECT_TRUE(PumpClassLibraryUntil([] { return FindWindowA("#32770", "图层样式") &&
                                                  IsWindowVisible(FindWindowA("#32770", "图层样式")); }, 5000));
    EXPECT_TRUE(LayerLockFree());
}

// A redo asked for while the learner's double click is awaited ends the
// wait: the step runs again with nothing double-clicked.
TEST_F(LayerClicks, ARedoEndsTheWaitForTheDoubleClick)
{
    ASSERT_TRUE(StartPanel("layer_dblclick_redo"));
    WriteLesson({"M,LS,图层 2,图层 2,,-20,L|LBD|TC|YS"});
    editor_.ClearLog();
    StartStep(0);
    ASSERT_TRUE(WaitForFrame());
    EXPECT_FALSE(Finished(800)) << "the step waits for the double click";
    g_RedoStepRequest = 1;
    ASSERT_TRUE(Finished(10000)) << "a redo request ends the wait";
    g_RedoStepRequest = 0;
    EXPECT_EQ(RunnerState::RedoStep, end_);
    EXPECT_FALSE(editor_.LogHas("dblclick")) << EditorLog();
    EXPECT_TRUE(LayerLockFree());
}

namespace {

// The teacher's screenshot of the New Layer dialog: a light dialog with the
// name field framed in red.
const DWORD kTeacherDialogColour = 0xDCE4EE, kTeacherFrameColour = 0xE02020;
bool WriteTeacherScreenshot(const std::string& path)
{
    return WritePicture(path, 360, 220, [](int x, int y) -> DWORD {
        const bool frame = x >= 30 && x < 330 && y >= 80 && y < 130 && (x < 34 || x >= 326 || y < 84 || y >= 126);
        return 0xFF000000 | (frame ? kTeacherFrameColour : y < 24 ? 0x505050 : kTeacherDialogColour);
    });
}

// The share of a grid of screen points in the rectangle that show the colour
// (within a JPEG's loss).
double ShareOfColour(const CRect& r, DWORD rgb)
{
    HDC screen = GetDC(nullptr);
    int points = 0, hits = 0;
    for (int y = r.top + 2; y < r.bottom; y += 8) {
        for (int x = r.left + 2; x < r.right; x += 8, ++points) {
            const COLORREF c = GetPixel(screen, x, y);
            hits += abs((int)GetRValue(c) - (int)(rgb >> 16 & 0xFF)) <= 12 &&
                    abs((int)GetGValue(c) - (int)(rgb >> 8 & 0xFF)) <= 12 && abs((int)GetBValue(c) - (int)(rgb & 0xFF)) <= 12;
        }
    }
    ReleaseDC(nullptr, screen);
    return points ? (double)hits / points : 0;
}

bool Shown(HWND wnd) { return wnd && IsWindowVisible(wnd); }

}  // namespace

TEST_F(LayerClicks, TheBackgroundsNewLayerDialogIsSetBesideTheTeachersScreenshot)
{
    // The double click on the Background layer's name opens the editor's New
    // Layer dialog (its OK button a picture); the row shows its new name at
    // once, as after the learner's OK.
    WriteShadowPieces();
    WriteTeacherButtonPictures();
    const std::string teacher = folder_ + "\\截图\\vesk\\1.新建图层_compare.jpg";
    ASSERT_TRUE(WriteTeacherScreenshot(teacher));
    WriteTemplateBmp("findpic\\确定按钮2.bmp", 60, 22, 43, 0x3f3f3f);
    const POINT ok = {560, 400};
    const CRect row = LabelBox(3);
    ASSERT_TRUE(StartPanel("layer_background_dialog",
                           "[windows]\ncount=1\n0=PSFloatC,新建图层,300,250,360,200,535353,hidden\n" +
                               Pictures({Picture(0, "确定按钮2", ok, ",hidden")}) +
                               Reactions({"dblclick " + std::to_string(row.left) + " " + std::to_string(row.top) + " " +
                                              std::to_string(row.right) + " " + std::to_string(row.bottom) +
                                              ": front 0; show 0; rowname 3 天空",
                                          "click " + Around(ok) + ": hide 0; hidewin 0"})));
    WriteLesson({"M,LS,0|天空,背景,,,L|LBD", "M,LB,确定,,,,,1.新建图层"});
    g_ComparisonOpen = 1;
    editor_.ClearLog();
    StartStep(0);
    ASSERT_TRUE(WaitForFrame());
    EXPECT_TRUE(WaitTip("双击背景图层，转换为普通图层", "修改图层名"));
    const CPoint at = row.CenterPoint();
    ASSERT_TRUE(LearnerInput("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) +
                             " sleep 0.3 click --repeat 2 --delay 80 1"));

    // The teacher's screenshot beside the dialog, the learner pointed at it.
    // The editor's pointer is not busy: the step goes on about a second later.
    ASSERT_TRUE(PumpClassLibraryUntil([] { return Shown(FindComparisonWindow()) && Shown(FindReferencePicture()); },
                                      15000)) << EditorLog();
    const HWND comparison = FindComparisonWindow();
    auto* shadow = static_cast<CShadow*>(CWnd::FromHandlePermanent(comparison));
    ASSERT_NE(nullptr, shadow) << "made on the UI thread";
    EXPECT_EQ(comparison, g_ComparisonWnd.load()) << "the next teacher picture docks beside it";
    EXPECT_EQ(0, g_ComparisonOpen);
    EXPECT_STREQ("老师参数截屏", shadow->m_strTitle);
    EXPECT_STREQ(teacher.c_str(), shadow->m_strPicPath);
    EXPECT_STREQ("天空", shadow->m_strPageName) << "the row's new name";
    ASSERT_NE(nullptr, shadow->PictureWindow());
    EXPECT_STREQ("老师参数截屏", CString(shadow->PictureWindow()->m_strTitle));
    // Shown first, painted a moment later (later still on a busy machine).
    const auto teacherDialogShare = [] {
        CRect picture;
        GetWindowRect(FindReferencePicture(), &picture);
        return ShareOfColour(picture, kTeacherDialogColour);
    };
    PumpClassLibraryUntil([&] { return teacherDialogShare() > 0.4; }, 5000);
    EXPECT_GT(teacherDialogShare(), 0.4) << "the teacher's dialog on the screen";
    SaveScreenshot("layer_clicks_background_comparison", WholeScreen());
    EXPECT_TRUE(WaitTip("参照左侧老师截屏，设置红框标注参数，然后点确定按钮", "参考老师对话框"));

    ASSERT_TRUE(Finished(30000));
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_TRUE(PumpClassLibraryUntil([] { return !FindComparisonWindow() && !FindReferencePicture(); }, 5000))
        << "destroyed, not only hidden";
    EXPECT_EQ(nullptr, g_ComparisonWnd.load());
    EXPECT_EQ(0, G_NUM);
    EXPECT_STREQ("天空", CString(g_doing_layer));
    EXPECT_EQ("天空", SelectedNames());
    File_info document;
    ASSERT_TRUE(CurrentDocumentCopy(document));
    EXPECT_EQ("天空|图层 1|图层 2|图层 3", Names(document.layer_info));
    EXPECT_TRUE(LayerLockFree());
    ASSERT_TRUE(ClickAt(ok.x + 20, ok.y + 10));  // the dialog goes
}

// ---- The panel's new-layer button --------------------------------------------------------

TEST_F(LayerClicks, TheLearnersPressOfTheNewLayerButtonEndsTheStepOnce)
{
    // The editor as it shows itself after the press: the new row above the
    // one selected, selected itself (with the selection's mark, or only its
    // colour), at once or after a slow redraw. The learner presses once, at a
    // person's pace or at once; the step must not ask again.
    WriteTemplateBmp("findpic\\0.bmp", 20, 16, 61);
    WriteTemplateBmp("findpic\\被选中图层状态.bmp", 14, 12, 62, 0x3f3f3f);
    const POINT button = {PanelLeft() + 70, GetSystemMetrics(SM_CYSCREEN) - 22};  // the editor's bottom band
    const struct {
        const char* how;
        const char* press;   // xdotool after the pointer is on the frame
        const char* mark;    // the panel's selection mark ("" none)
        const char* effect;  // the editor's answer to the press
    } cases[] = {
        {"at a person's pace", "sleep 0.3 click 1", "mark=findpic\\被选中图层状态.bmp\n", "addrow 2 图层 4"},
        {"at once, the editor slow to redraw", "click 1", "mark=findpic\\被选中图层状态.bmp\n", "after 2500; addrow 2 图层 4"},
        {"the selection shown by its colour alone", "sleep 0.3 click 1", "", "addrow 2 图层 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        ASSERT_TRUE(StartPanel("layer_new_button", std::string(c.mark) + Pictures({Picture(0, "0", button)}) +
                                                       Reactions({"click " + Around(button) + ": " + c.effect})));
        UseOneDocument("海报", {Layer("背景", 0), Layer("图层 1", 1), Layer("图层 2", 2), Layer("图层 3", 3)});
        g_doing_layer = "图层 1";
        G_NUM = 1;
        g_PanelTab = 0;
        WriteLesson({"M,M,0,LB,,,1"});
        const std::streamoff from = ClientLogSize();
        StartLessonAt(0);
        ASSERT_TRUE(WaitForFrame());
        PumpClassLibraryFor(300);
        if (*c.press == 's' && *c.mark) SaveScreenshot("layer_clicks_new_layer_button", WholeScreen());
        const CPoint at = Frame().CenterPoint();
        ASSERT_TRUE(LearnerInput("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " " + c.press));
        ASSERT_TRUE(Finished(30000)) << "the press made its layer: the step is not asked again\n" << ClientLogSince(from);
        EXPECT_EQ(RunnerState::LessonEnd, end_);
        EXPECT_EQ(std::string::npos, ClientLogSince(from).find("does not show what its button does"));
        File_info document;
        ASSERT_TRUE(CurrentDocumentCopy(document));
        EXPECT_EQ(5, (int)document.layer_info.GetSize()) << Names(document.layer_info);
        EXPECT_EQ(2, G_NUM) << "the new layer is worked on, above the one that was";
    }
}

// ---- Broken records ------------------------------------------------------------------

TEST_F(LayerClicks, BrokenRecordsEndThroughTheTailLoggedWithTheLockFree)
{
    ASSERT_TRUE(StartPanel("layer_clicks_broken"));
    const std::string longName(5000, 'x');
    struct Case {
        std::string record;
        const char* logged;
    } cases[] = {
        {"M,CTRL+LA", "record vesk1"},
        {"M,CTRL+LA,图层 7,word", "record vesk1"},                   // not there, field 4 no number
        {"M,SHIFT+LA,图层 8,,99", "record vesk1"},                   // a number past the model
        {"M,CTRL+LA,天空\\,,99", "record vesk1"},                     // a name with the trail byte 0x5C
        {"M,ALT+LA," + longName + ",,1", "record vesk1"},            // several KB
        {"M,LS|LS,图层 2,图层 7", "record vesk1"},                   // no new name; name not there
        {"M,LS,x,图层 2,,,L|LBD|QQ", "record vesk1"},                // an unknown row kind
    };
    Demonstrate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.substr(0, 40));
        WriteLesson({c.record});
        const std::streamoff from = ClientLogSize();
        editor_.ClearLog();
        StartStep(0);
        ASSERT_TRUE(Finished(60000));
        EXPECT_EQ(RunnerState::CommonStepTail, end_);
        EXPECT_NE(std::string::npos, ClientLogSince(from).find(c.logged)) << ClientLogSince(from);
        EXPECT_FALSE(editor_.LogHas("lbuttondown")) << "nothing clicked";
        EXPECT_TRUE(LayerLockFree());
    }
    EXPECT_EQ("图层 1", SelectedNames()) << "the selection is kept";
}

TEST_F(LayerClicks, BenchmarkOfADemonstratedCtrlClick)
{
    ASSERT_TRUE(StartPanel("layer_clicks_bench"));
    WriteLesson({"M,CTRL+LA,图层 3,,3"});
    BenchmarkOwnCost("Ctrl click on a layer", [] {
        CLayerInfoArray one;
        one.Add(Layer("图层 1", 1));
        g_SelectedLayers = one;
    }, RunnerState::CommonStepTail);
}
