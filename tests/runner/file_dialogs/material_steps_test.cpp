// The material steps over the stand-in editor, with the learner's real mouse:
//  - "S_INSERT": a picture of the course's material folder placed from the
//    Explorer window (demonstrated, and dragged by the learner into the
//    green frame, a click elsewhere not counting), or through the Place
//    dialog, whose list the runner reads across processes, typing the
//    folder only once per run; the placed layer recorded in the model;
//  - "S_DRAG": the layer's content dragged onto the other document's tab
//    and let go in its canvas (the learner, and the demonstration, which
//    asks nothing after its drag); a release over the tab is told and the
//    step runs again in the first document;
//  - broken records, names leaving the material folder and a tab strip that
//    never shows end their step logged, the flags and the lock free;
//  - the benchmark of both handlers' own cost beyond their pauses.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "arrow/jiantou_wnd.h"
#include "bubble/line_tip_wnd.h"
#include "client_log.h"
#include "globals.h"
#include "layer_records.h"
#include "layers_panel_scene.h"
#include "file_dialogs/material_steps.h"
#include "explorer_scene.h"
#include "material_folder_scene.h"
#include "picture_click_scene.h"
#include "press_takeover.h"
#include "screen_capture.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

const char kCourse[] = "课程A";
const char kPicture[] = "海滩.jpg";
const char kTrailByteName[] = "\x81\x5C";  // "乗": its second byte is that of '\'
const RECT kPlaceDialog = {320, 120, 940, 640};
const char kDictionary[] = "背景海滩图层报课程置入素材乗";

std::string Pt(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

}  // namespace

class MaterialSteps : public PictureClickScene {
protected:
    static void SetUpTestSuite()
    {
        PictureClickScene::SetUpTestSuite();
        CreateDirectoryA("findpic", nullptr);
        WriteLayerRowTemplates();
        // Dark: text recognition over the Layers panel reads no part of it.
        WriteTemplateBmp("findpic\\被选中图层状态.bmp", 30, 16, 71, 0x3f3f3f);
        WriteTemplateBmp("findpic\\选中的文件标识.bmp", 20, 20, 73);
        WriteTemplateBmp("findpic\\88.bmp", 24, 24, 74);
        // Bright: a dark pattern would match the dark tabs within the marks' tolerance.
        WriteTemplateBmp("findpic\\2.bmp", 6, 26, 75);
        WriteTemplateBmp("findpic\\2_1.bmp", 40, 8, 76);
        WriteTemplateBmp("findpic\\关闭按钮活动.bmp", 14, 14, 77);
        WriteTemplateBmp("findpic\\关闭按钮非活动.bmp", 14, 14, 78);
    }
    void SetUp() override
    {
        PictureClickScene::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        root_ = folder_ + "\\data";
        material_ = UseCourseMaterial(root_, kCourse, kPicture);
        g_CurrentLessonName = "合成";
        g_NewbieMode = 0;
        g_RedoStepRequest = 0;
        g_TipAwaitsNext = 0;
        g_PlaceFolderTyped = 0;
        g_CurrentToolId = "60";
        UseOneDocument("海报", {Layer("背景", 0)});
        g_SelectedLayers = CLayerInfoArray();
        g_doing_layer = "背景";
        G_NUM = 0;
        UseLayersPanelGeometry(ScreenWidth() - 300, 500);
        DeleteFileA(".//open_pic.ini");
        RunnerServices services = GetRunnerServices();
        services.openExplorer = [this](const CString& parameters) {
            explorerParameters_.push_back(parameters.GetString());
            if (HWND explorer = FindWindowA("CabinetWClass", "素材")) ShowWindow(explorer, SW_SHOWNOACTIVATE);
        };
        services.showTitledMessage = [this](const char* title, const char* text) {
            messages_.push_back(std::string(title) + "#" + text);
            return messageAnswer_;
        };
        SetRunnerServices(services);
        ASSERT_TRUE(UseDictionary(kDictionary));
    }
    void TearDown() override
    {
        g_bRadio = 0;
        if (CJiantouWnd* arrow = CJiantouWnd::Instance())
            if (arrow->GetHWND()) ShowWindow(arrow->GetHWND(), SW_HIDE);
        PictureClickScene::TearDown();
        DeleteFileA(".//open_pic.ini");
    }

    // The Layers panel at the right with the background selected.
    std::string LayersSection() const
    {
        return "[layers]\nleft=" + std::to_string(ScreenWidth() - 300) +
               "\ntop=500\nwidth=300\nheight=400\nrowheight=36\nfont=WenQuanYi Micro Hei\nfontsize=16\n"
               "rows=背景\nselected=0\nlock=findpic\\锁定透明像素.bmp\neye=findpic\\图层眼睛图标.bmp\n"
               "mark=findpic\\被选中图层状态.bmp\n";
    }
    // The editor with the Place dialog (Ctrl+Shift+comma brings it) and the
    // Explorer window on the material folder; a placed picture shows the
    // transform's sign and its layer, selected.
    bool StartPlaceScene(const std::string& name, bool withArrival = true)
    {
        std::string scenario = MainSection();
        scenario += Pictures({Picture(0, "88", {600, 700}, ",hidden")});
        scenario += LayersSection();
        scenario += "[windows]\ncount=2\n0=#32770,置入," + WindowPlace(kPlaceDialog) + ",hidden\n";
        scenario += ExplorerWindowLine(1);
        scenario += "[window0]\nfiledialog=place\nfolder=" + folder_ + "\n";
        scenario += ExplorerWindowSection(1, material_, kPicture);
        std::vector<std::string> reactions = {"key 188: front 0"};
        if (withArrival) reactions.push_back("opened: show 0; addrow 0 海滩");
        scenario += Reactions(reactions);
        return StartEditor(name, scenario);
    }
    // The editor with two documents' tabs over the canvas and the Layers
    // panel; the drag's content arrives as "图层 1".
    // extraTabs: more lines of the [tabs] section.
    bool StartTabsScene(const std::string& name, bool withTabs = true, const std::string& extraTabs = "")
    {
        const int sw = ScreenWidth(), sh = ScreenHeight();
        std::string scenario = MainSection();
        scenario += LayersSection();
        scenario += "[windows]\ncount=1\n0=PSViewC,,0,100," + std::to_string(sw - 420) + "," + std::to_string(sh - 200) +
                    ",606060\n[canvas]\nwindow=0\n";
        if (withTabs)
            scenario += "[tabs]\nnames=海报.psd|海滩.psd\nleft=0\ntop=58\nwidth=200\nheight=30\nlayer=图层 1\n"
                        "activeclose=findpic\\关闭按钮活动.bmp\ninactiveclose=findpic\\关闭按钮非活动.bmp\n"
                        "divider=findpic\\2.bmp\nsign=findpic\\2_1.bmp\n" + extraTabs;
        return StartEditor(name, scenario);
    }

    std::string RunStep(const std::vector<std::string>& lesson, DWORD timeoutMs = 90000)
    {
        WriteLesson(lesson);
        editor_.ClearLog();
        const std::streamoff from = ClientLogSize();
        StartStep(0);
        EXPECT_TRUE(Finished(timeoutMs)) << "the step did not end";
        return ClientLogSince(from);
    }
    bool EditorLogged(const std::string& line, DWORD timeoutMs = 5000) { return editor_.WaitForLog(line, timeoutMs); }
    void Shot(const char* name, const RECT& area) { SaveScreenshot(name, area); }
    std::vector<std::string> Stack() const
    {
        std::vector<std::string> names;
        const CFileInfoArray docs = g_DocumentList.Get();
        if (docs.GetSize())
            for (const Layer_info& l : docs[0].layer_info) names.push_back(l.current_name.GetString());
        return names;
    }
    // The arrow, made hidden as the main bar makes it.
    static void MakeArrow()
    {
        CJiantouWnd* arrow = CJiantouWnd::Instance();
        if (!arrow->GetHWND()) arrow->ShowAt(nullptr, "箭头", "箭头", -400, -400, 0);
        ShowWindow(arrow->GetHWND(), SW_HIDE);
    }
    // The learner presses the announcement's next-step line.
    bool CloseAnnouncement()
    {
        if (!WaitTip("接下来我们将当前图层内容拖动到另外一个文件")) return false;
        PumpClassLibraryFor(500);
        CLineTipWnd* bubble = CLineTipWnd::Instance();
        KiteLib::CControlUI* line = bubble ? bubble->m_Manager.FindControl("next_step_line") : nullptr;
        if (!line || !line->IsVisible()) return false;
        RECT r = line->GetPos();
        MapWindowPoints(bubble->GetHWND(), nullptr, (POINT*)&r, 2);
        Shot("material_drag_announcement", WholeScreen());
        // Closed: hidden, or already showing the drag's text (the step may
        // go on before a look sees it hidden).
        const CString announcement = "接下来我们将当前图层内容拖动到另外一个文件";
        return ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2) &&
               PumpClassLibraryUntil([&] { return !BubbleShown() || ReadTipRectIni().str != announcement; }, 5000);
    }
    // The learner's drag from the canvas onto the other tab, then back and
    // let go at `release`.
    bool DragOntoOtherTab(POINT release)
    {
        const int cx = ScreenWidth() / 2 - 100, cy = ScreenHeight() / 2;
        return LearnerInput("mousemove " + Pt(cx, cy) + " sleep 0.3 mousedown 1 sleep 0.3 mousemove " +
                            Pt(cx - 100, 300) + " sleep 0.3 mousemove " + Pt(260, 74) + " sleep 1.5 mousemove " +
                            Pt(release.x, release.y) + " sleep 1.0 mouseup 1");
    }

    std::string root_, material_;
    UINT messageAnswer_ = 2;
    std::vector<std::string> explorerParameters_;
};

// ---- S_INSERT: Explorer ---------------------------------------------------------------------

TEST_F(MaterialSteps, TheDemonstrationDragsThePictureFromExplorerAndRecordsThePlacedLayer)
{
    ASSERT_TRUE(StartPlaceScene("insert_explorer_demo"));
    Demonstrate();
    const std::string log = RunStep({"M,S_INSERT,0,0,海滩,0,0,置入"});
    ASSERT_EQ(1u, explorerParameters_.size());
    EXPECT_EQ("/select,\"" + material_ + "\\" + kPicture + "\"", explorerParameters_[0]);
    EXPECT_TRUE(EditorLogged(std::string("explorer drag ") + kPicture)) << EditorLog();
    EXPECT_TRUE(EditorLogged(std::string("explorer drop ") + kPicture)) << EditorLog();
    EXPECT_TRUE(editor_.LogHas("editor")) << EditorLog();
    EXPECT_TRUE(EditorLogged("explorer close")) << EditorLog();
    EXPECT_EQ(RunnerState::CommonStepTail, end_) << log;
    EXPECT_EQ((std::vector<std::string>{"背景", "海滩"}), Stack()) << log;
    EXPECT_STREQ("海滩", g_doing_layer.Get());
    EXPECT_EQ(1, G_NUM.load());
    EXPECT_STREQ("60", g_CurrentToolId.Get());
    EXPECT_EQ(0, g_PlacingMaterial.load());
    EXPECT_FALSE(Exists(".//open_pic.ini")) << "a demonstration writes no marker";
}

// The learner's hand arriving while the demonstration's pointer travels to
// the selected picture: nothing is pressed after the hand-over, no layer is
// placed, and the step runs again.
TEST_F(MaterialSteps, ADemonstratedDragTakenOverOnTheWayPressesNothingAndRunsTheStepAgain)
{
    ASSERT_TRUE(StartPlaceScene("insert_explorer_taken_over"));
    Demonstrate();
    PressTakeover takeover(1, PressTakeover::At::Move);
    ASSERT_TRUE(takeover.Installed());
    const std::string log = RunStep({"M,S_INSERT,0,0,海滩,0,0,置入"});
    EXPECT_EQ(RunnerState::RedoStep, end_) << log;
    ExpectNothingPressedAfterTheHandOver(takeover, [&] { return EditorLog(); });
    EXPECT_FALSE(editor_.LogHas(std::string("explorer drag ") + kPicture)) << EditorLog();
    EXPECT_EQ((std::vector<std::string>{"背景"}), Stack()) << log;
    EXPECT_EQ(0, g_PlacingMaterial.load());
    FreeTheNextDemonstration();
}

// The learner's hand arriving while the demonstration holds the picture on
// its way from Explorer: the hand-over lets it go where the drag held it
// (still over Explorer, just off the picture's entry), which places
// nothing, so its rewind steps nothing back (that would undo the learner's
// own last state; a drop over the editor would be stepped back); the rerun
// places the picture once: the document holds one copy of it.
TEST_F(MaterialSteps, ADemonstratedDragFromExplorerTakenOverWhileHeldUndoesOnlyWhatItPlaced)
{
    ASSERT_TRUE(StartPlaceScene("insert_explorer_held_taken_over"));
    WriteLesson({"M,S_INSERT,0,0,海滩,0,0,置入"});
    Demonstrate();
    editor_.ClearLog();
    const std::streamoff from = ClientLogSize();
    {
        PressTakeover takeover(1, PressTakeover::At::MoveAfterPress);
        ASSERT_TRUE(takeover.Installed());
        NoteStepStart(0);
        StartStep(0);
        ASSERT_TRUE(Finished(90000));
        EXPECT_EQ(RunnerState::RedoStep, end_) << ClientLogSince(from);
        ExpectNothingPressedAfterTheHandOver(takeover, [&] { return EditorLog(); });
    }
    // Let go where the drag held it: the pointer's last own place, not the drop's.
    const std::vector<std::string> lines = editor_.LogLines();
    const auto drop = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.compare(0, 14, "explorer drop ") == 0;
    });
    ASSERT_NE(lines.end(), drop) << EditorLog();
    EXPECT_EQ(std::string::npos, drop->find(" 750 500 ")) << "let go at the drop's place: " << EditorLog();
    const bool placedByTheDrop = drop->find(" editor") != std::string::npos;
    const std::string rewound = placedByTheDrop ? "rewound (undone)" : "rewound (nothing to undo)";
    EXPECT_NE(std::string::npos, ClientLogSince(from).find("demonstration of step 1 " + rewound))
        << *drop << "\n" << ClientLogSince(from);
    g_DemoMayRun = 1;  // the rerun runs free, as the loop's next start of the step
    NoteStepStart(0);
    StartStep(0);
    ASSERT_TRUE(Finished(90000));
    EXPECT_EQ(RunnerState::CommonStepTail, end_) << ClientLogSince(from);
    int placed = 0;
    for (const std::string& line : editor_.LogLines()) {
        if (line.find("effect addrow 0 海滩") == 0) ++placed;
        if (line.find("explorer undo 海滩") == 0) --placed;
    }
    EXPECT_EQ(1, placed) << EditorLog() << ClientLogSince(from);
    FreeTheNextDemonstration();
}

TEST_F(MaterialSteps, TheLearnerDragsThePictureIntoTheGreenFrameAndAClickElsewhereDoesNotEndTheStep)
{
    ASSERT_TRUE(StartPlaceScene("insert_explorer_guided"));
    WriteLesson({"M,S_INSERT,0,0,海滩,0,0,置入"});
    editor_.ClearLog();
    StartStep(0);
    ASSERT_TRUE(WaitTip(std::string("拖动文件夹中选中图片-") + kPicture + " 到绿框提示位置", "置入智能对象"));
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return OtherFrameShown(); }, 10000)) << "the green frame";
    VARIANT vx, vy;
    VariantInit(&vx);
    VariantInit(&vy);
    ASSERT_TRUE(PumpClassLibraryUntil(
        [&] { return FindPic(0, 0, ScreenWidth(), ScreenHeight(), ".\\findpic\\选中的文件标识.bmp", "303030", 1.0, 0,
                             &vx, &vy) >= 0; },
        10000));
    const POINT sign = {PluginCoord(vx) + 10, PluginCoord(vy) + 10};
    PumpClassLibraryFor(800);
    Shot("material_insert_explorer", WholeScreen());
    // A click on the canvas places nothing.
    ClickAt(900, 800);
    EXPECT_FALSE(PumpClassLibraryUntil([&] { return done_.load(); }, 3000)) << "a click does not end the step";
    EXPECT_EQ(1, g_PlacingMaterial.load());
    const CRect zone = OtherFrame();
    ASSERT_TRUE(LearnerInput("mousemove " + Pt(sign.x, sign.y) + " sleep 0.3 mousedown 1 sleep 0.2 mousemove " +
                             Pt(sign.x + 40, sign.y + 20) + " sleep 0.2 mousemove 400 600 sleep 0.2 mousemove " +
                             Pt(zone.CenterPoint().x, zone.CenterPoint().y + 100) + " sleep 0.3 mouseup 1"));
    ASSERT_TRUE(Finished(60000));
    EXPECT_TRUE(editor_.LogHas("explorer open " + material_ + "\\" + kPicture)) << EditorLog();
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_EQ((std::vector<std::string>{"背景", "海滩"}), Stack());
    EXPECT_FALSE(OtherFrameShown());
    EXPECT_EQ(0, g_PlacingMaterial.load());
}

// ---- S_INSERT: the Place dialog ---------------------------------------------------------------

TEST_F(MaterialSteps, ThePlaceDialogIsPointedAtTheFolderOnceAndTheLearnerPlacesThePicture)
{
    ASSERT_TRUE(StartPlaceScene("insert_place_dialog"));
    WritePrivateProfileStringA("open_pic", "open_pic", "1", ".//open_pic.ini");
    HWND dialog = FindWindowA("#32770", "置入");
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass ? "the second placing" : "the first placing");
        WriteLesson({"M,S_INSERT,0,0,海滩,0,0,置入"});
        editor_.ClearLog();
        const std::streamoff from = ClientLogSize();
        StartStep(0);
        ASSERT_TRUE(EditorLogged("keydown 188", 15000)) << EditorLog();
        EXPECT_TRUE(editor_.LogHas("keydown 17")) << "Ctrl+Shift+comma: " << EditorLog();
        EXPECT_TRUE(editor_.LogHas("keydown 16")) << EditorLog();
        ASSERT_TRUE(WaitTip("单击红框提示图片", "置入智能对象"));
        ASSERT_TRUE(WaitForFrame());
        if (pass == 0) {
            EXPECT_TRUE(editor_.LogHas("opendialog name " + material_)) << "the folder typed: " << EditorLog();
            EXPECT_TRUE(editor_.LogHas("opendialog folder " + material_)) << EditorLog();
            // The dialog itself gets the folder's characters, in order.
            std::vector<std::string> typed, expected;
            for (unsigned char c : material_) expected.push_back("opendialog char " + std::to_string(c));
            for (const std::string& line : editor_.LogLines())
                if (line.compare(0, 16, "opendialog char ") == 0) typed.push_back(line);
            EXPECT_EQ(expected, typed) << EditorLog();
            Shot("material_insert_place_dialog", kPlaceDialog);
        } else {
            EXPECT_FALSE(editor_.LogHas("opendialog name " + material_)) << "typed only once: " << EditorLog();
        }
        ClickFrame(Frame());
        ASSERT_TRUE(WaitTip("点击【置入】按钮", "置入智能对象"));
        RECT place;
        GetWindowRect(FindWindowExA(dialog, nullptr, "Button", "置入(&P)"), &place);
        ClickCentreOf(CRect(place));
        ASSERT_TRUE(Finished(60000));
        EXPECT_TRUE(editor_.LogHas("placedialog open " + material_ + "\\" + kPicture + " 13")) << EditorLog();
        EXPECT_EQ(RunnerState::CommonStepTail, end_) << ClientLogSince(from);
        EXPECT_TRUE(explorerParameters_.empty()) << "no Explorer while the marker is there";
        EXPECT_EQ(1, g_PlaceFolderTyped.load());
    }
    // The second placing finds the layer already named so: no second record.
    EXPECT_EQ((std::vector<std::string>{"背景", "海滩"}), Stack());
}

TEST_F(MaterialSteps, APlaceDialogThatDoesNotOpenRunsTheSameStepAgain)
{
    ASSERT_TRUE(StartTabsScene("insert_place_missing", false));
    WritePrivateProfileStringA("open_pic", "open_pic", "1", ".//open_pic.ini");
    Demonstrate();
    RunStep({"M,S_INSERT,0,0,海滩,0,0,置入"}, 30000);
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(-1, runner_.step_index) << "the same step runs next";
    EXPECT_EQ(0, g_PlacingMaterial.load());
    EXPECT_TRUE(LayerLockFree());
}

// ---- S_DRAG --------------------------------------------------------------------------------

TEST_F(MaterialSteps, TheLearnerDragsTheLayerOntoTheOtherTabAndLetsGoInItsCanvas)
{
    // The editor makes the dropped layer a moment after the release, as a
    // loaded machine or a big document does.
    ASSERT_TRUE(StartTabsScene("drag_guided", true, "dropdelay=700\n"));
    MakeArrow();
    WriteLesson({"M,S_DRAG,0,0,0,0,0,拖移"});
    editor_.ClearLog();
    StartStep(0);
    ASSERT_TRUE(CloseAnnouncement());
    ASSERT_TRUE(WaitTip("在画布里面按住鼠标,拖动当前图层内容到黄框提示位置不放", "拖移路径"));
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return OtherFrameShown(); }, 10000)) << "the yellow frame";
    // From the active tab's close button to the other one's and 20 px on, at y 58.
    const CRect yellow = OtherFrame();
    PumpClassLibraryFor(800);
    Shot("material_drag_tabs", CRect(0, 0, 900, 500));
    EXPECT_LE(yellow.left, 172);
    EXPECT_GE(yellow.right, 390);
    EXPECT_FALSE(HintShown()) << "the move tool is current: no Ctrl key cap";
    EXPECT_EQ(1, g_DragToOtherDocActive.load());
    ASSERT_TRUE(DragOntoOtherTab(POINT{ScreenWidth() / 2, ScreenHeight() / 2 + 100}));
    ASSERT_TRUE(Finished(60000));
    EXPECT_TRUE(editor_.LogHas("tabs front 1 海滩.psd drag")) << EditorLog();
    EXPECT_TRUE(editor_.LogHas("tabs drop")) << EditorLog();
    EXPECT_TRUE(editor_.LogHas("into 1")) << EditorLog();
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(0, g_DragToOtherDocActive.load());
    EXPECT_EQ(0, g_bRadio.load());
}

TEST_F(MaterialSteps, ALetGoOverTheTabIsToldAndTheStepRunsAgainInTheFirstDocument)
{
    ASSERT_TRUE(StartTabsScene("drag_released_on_tab"));
    MakeShortcutHint();
    g_CurrentToolId = "0";
    messageAnswer_ = 1;
    WriteLesson({"M,S_DRAG,0,0,0,0,0,拖移"});
    editor_.ClearLog();
    StartStep(0);
    ASSERT_TRUE(CloseAnnouncement());
    // Not the move tool: the learner holds Ctrl first.
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return HintShown(); }, 15000)) << "the Ctrl key cap";
    Shot("material_drag_ctrl_cap", WholeScreen());
    ASSERT_TRUE(LearnerKeysTo(editor_.MainWindow(), "keydown ctrl"));
    ASSERT_TRUE(WaitTip("在画布里面按住鼠标,拖动当前图层内容到黄框提示位置不放", "拖移路径"));
    ASSERT_TRUE(DragOntoOtherTab(POINT{300, 74}));
    LearnerKeysTo(editor_.MainWindow(), "keyup ctrl");
    ASSERT_TRUE(Finished(60000));
    ASSERT_FALSE(messages_.empty());
    EXPECT_EQ("Vesk提示#操作错误，因为没有拖动图片到画布里面，Vesk将重新引导你操作一遍", messages_.back());
    EXPECT_TRUE(editor_.LogHas("tabs drop")) << EditorLog();
    EXPECT_TRUE(editor_.LogHas("nowhere")) << EditorLog();
    EXPECT_TRUE(EditorLogged("tabs front 0 海报.psd ctrl+tab")) << "back in the first document: " << EditorLog();
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(-1, runner_.step_index) << "the same step runs next";
    EXPECT_EQ(0, g_DragToOtherDocActive.load());
}

// A drag let go in the canvas it started in never brought the other
// document to the front: its content stayed where it was, whatever layer is
// selected there. The step frames the tabs again and waits for the next drag.
TEST_F(MaterialSteps, ADragThatStaysInItsDocumentIsNoMoveAndTheStepWaitsForTheNext)
{
    ASSERT_TRUE(StartTabsScene("drag_stays"));
    MakeArrow();
    WriteLesson({"M,S_DRAG,0,0,0,0,0,拖移"});
    editor_.ClearLog();
    const std::streamoff from = ClientLogSize();
    StartStep(0);
    ASSERT_TRUE(CloseAnnouncement());
    ASSERT_TRUE(WaitTip("在画布里面按住鼠标,拖动当前图层内容到黄框提示位置不放", "拖移路径"));
    const int cx = ScreenWidth() / 2 - 100, cy = ScreenHeight() / 2;
    ASSERT_TRUE(LearnerInput("mousemove " + Pt(cx, cy) + " sleep 0.3 mousedown 1 sleep 0.3 mousemove " +
                             Pt(cx + 120, cy + 60) + " sleep 0.3 mouseup 1"));
    const auto refused = [&] {
        return ClientLogSince(from).find("never brought the other document to the front") != std::string::npos;
    };
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return refused() || done_.load(); }, 20000)) << ClientLogSince(from);
    ASSERT_FALSE(done_.load()) << "a drag that stayed in its document ended the step: " << ClientLogSince(from);
    ASSERT_TRUE(WaitTip("在画布里面按住鼠标,拖动当前图层内容到黄框提示位置不放", "拖移路径"));
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return OtherFrameShown(); }, 10000)) << "the yellow frame again";
    ASSERT_TRUE(DragOntoOtherTab(POINT{ScreenWidth() / 2, ScreenHeight() / 2 + 100}));
    ASSERT_TRUE(Finished(60000));
    EXPECT_TRUE(editor_.LogHas("into 1")) << EditorLog();
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_TRUE(messages_.empty());
}

TEST_F(MaterialSteps, TheDemonstrationDragsAsksNothingAndKeepsTheDrag)
{
    ASSERT_TRUE(StartTabsScene("drag_demo"));
    messageAnswer_ = 1;  // a learner who would ask for a go, were they asked
    Demonstrate();
    const std::string log = RunStep({"M,S_DRAG,0,0,0,0,0,拖移"});
    EXPECT_TRUE(editor_.LogHas("tabs front 1 海滩.psd drag")) << EditorLog();
    EXPECT_TRUE(editor_.LogHas("into 1")) << EditorLog();
    EXPECT_TRUE(messages_.empty()) << "a demonstration waits on no box: " << messages_.front();
    EXPECT_NE(std::string::npos, log.find("step 1: record vesk1: the drag was demonstrated; in a demonstration the "
                                          "learner is not asked for a go of their own"))
        << log;
    EXPECT_FALSE(editor_.LogHas("tabs undo")) << "the demonstrated drag stays done: " << EditorLog();
    EXPECT_EQ(RunnerState::CommonStepTail, end_) << log;
    EXPECT_EQ(0, runner_.step_index) << "the lesson goes on from the next step";
    EXPECT_EQ(0, g_bRadio.load());
    EXPECT_EQ(0, g_DragToOtherDocActive.load());
}

// The learner's hand arriving while the demonstrated drag holds the layer on
// its way to the other tab: the hand-over lets the button go where the drag
// held it, and the step sends nothing more before it runs again (a second
// release would land where the learner's hand is, ending the learner's own
// drag).
TEST_F(MaterialSteps, ADemonstratedDragTakenOverOnItsWayIsLetGoOnceAndRunsAgain)
{
    ASSERT_TRUE(StartTabsScene("drag_demo_taken_over"));
    WriteLesson({"M,S_DRAG,0,0,0,0,0,拖移"});
    Demonstrate();
    editor_.ClearLog();
    const std::streamoff from = ClientLogSize();
    ASSERT_TRUE(StartStepTakenOverAtItsPress(0)) << EditorLog();
    ASSERT_TRUE(Finished(60000));
    const std::string log = ClientLogSince(from);
    EXPECT_EQ(RunnerState::RedoStep, end_) << log;
    EXPECT_NE(std::string::npos, log.find("demonstration of step 1 rewound")) << log;
    std::vector<std::string> releases;
    for (const std::string& line : editor_.LogLines())
        if (line.compare(0, 10, "lbuttonup ") == 0) releases.push_back(line);
    EXPECT_EQ(1u, releases.size()) << EditorLog();
    EXPECT_EQ(0, g_DragToOtherDocActive.load());
    FreeTheNextDemonstration();
}

// ---- Broken records ---------------------------------------------------------------------------

TEST_F(MaterialSteps, BrokenRecordsAndNamesLeavingTheFolderEndTheStepLogged)
{
    ASSERT_TRUE(StartTabsScene("material_refused", false));
    WriteFileBytes(material_ + "\\" + kTrailByteName + ".jpg", "trail byte picture");
    struct Case {
        const char* what;
        std::string record;
        const char* course;
        const char* logged;
    } cases[] = {
        {"no field 4", "M,S_INSERT", kCourse, "names no file"},
        {"a name that climbs out", "M,S_INSERT,0,0,..\\..\\lesson,0,0,", kCourse, "no plain file name"},
        {"a name with a drive", "M,S_INSERT,0,0,C:\\x,0,0,", kCourse, "no plain file name"},
        {"a name of several KB", "M,S_INSERT,0,0," + std::string(5000, 'a') + ",0,0,", kCourse, "bytes long"},
        {"a name the folder does not hold", "M,S_INSERT,0,0,无,0,0,", kCourse, "holds no file"},
        {"a course that climbs out", "M,S_INSERT,0,0,海滩,0,0,", "..\\..", "leaves"},
        {"no tab strip on the screen", "M,S_DRAG,0,0,abc,0,0,", kCourse, "no other document's tab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_CourseName = c.course;
        Demonstrate();
        const std::string log = RunStep({c.record}, 30000);
        EXPECT_NE(std::string::npos, log.find(c.logged)) << log;
        EXPECT_NE(std::string::npos, log.find("record vesk1")) << log;
        EXPECT_EQ(RunnerState::CommonStepTail, end_);
        EXPECT_TRUE(explorerParameters_.empty()) << explorerParameters_.front();
        EXPECT_EQ(0, g_PlacingMaterial.load());
        EXPECT_EQ(0, g_DragToOtherDocActive.load());
        EXPECT_TRUE(LayerLockFree());
    }
    // A name with the trail byte 0x5C is one name inside the folder: Explorer
    // is asked to select that file.
    g_CourseName = kCourse;
    Demonstrate();
    RunStep({std::string("M,S_INSERT,0,0,") + kTrailByteName + ",0,0,"}, 30000);
    ASSERT_EQ(1u, explorerParameters_.size());
    EXPECT_EQ("/select,\"" + material_ + "\\" + kTrailByteName + ".jpg\"", explorerParameters_[0]);
}

// ---- Benchmark ----------------------------------------------------------------------------------

TEST_F(MaterialSteps, BenchmarkOfThePlacingAndTheDragOwnCost)
{
    ASSERT_TRUE(StartPlaceScene("material_bench"));
    WriteLesson({"M,S_INSERT,0,0,海滩,0,0,置入"});
    BenchmarkOwnCost("S_INSERT from Explorer", [] {}, RunnerState::CommonStepTail, 0);
    ASSERT_TRUE(StartTabsScene("material_bench_drag"));
    WriteLesson({"M,S_DRAG,0,0,0,0,0,拖移"});
    BenchmarkOwnCost("S_DRAG", [] {}, RunnerState::CommonStepTail, 0);
}
