// The first chain of "M" actions over the stand-in editor, run through the
// per-step preamble and the dispatch on a thread of their own, with the real
// overlays, the mouse hook and the learner's mouse:
//  - "WHEEL", "LB_OWL", "MOVE_DI_OWL": the demonstration's notches, click and
//    drag at their places in the floating History panel (a "PSFloatC" found
//    by its marker), nothing guided, nothing without the marker;
//  - "LB_DI": the filter dialog's OK button the learner presses (the bubble
//    goes when the dialog closes), the Texturizer's Invert option framed, the
//    hand-over to a following "LJ_S";
//  - "LJ_S": the filter dialog's drop-down framed until the learner opens
//    it, then the item's row of the open list (read back whole);
//  - "M_LISHI": the History panel's source box of the snapshot or of a state
//    framed until the learner clicks it, in both modes; the panel too short
//    or the state scrolled away; a redo request;
//  - records they refuse, and the benchmarks.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdio.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "bubble_placers.h"
#include "client_log.h"
#include "idioms/step_idioms.h"
#include "menu_frame/menu_rect_ini.h"
#include "overlay_access.h"
#include "picture_click_scene.h"
#include "screen_capture.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

const char kFont[] = "WenQuanYi Micro Hei";
const char kDictionaryChars[] = "确定美女图片画笔工具橡皮擦砖形布纹理粗麻砂岩誠";
const char kDocument[] = "美女图片.psd";

// The floating History panel: its marker inside its top-left corner, the
// snapshot row (the document's name, its source box 50 px left of the name
// and 3 px above its top), and state rows whose boxes lie 24 px below their
// text, one row down, as the step looks for them.
const CRect kPanel(900, 300, 1200, 560);
const POINT kPanelMarker = {904, 304};
const POINT kHistoryIcon = {1170, 306};  // 27_1, where the wheel turns for "Middle"
const POINT kNameAt = {960, 340};
const POINT kSnapshotBox = {902, 337};
struct StateRow {
    const char* text;
    int y;  // the text's top; its box at (900, y + 24)
};
const StateRow kStates[] = {{"画笔工具", 400}, {"誠", 450}, {"橡皮擦工具", 500}};  // 誠 ends in the byte 0x5C
const int kBoxSize = 16;
// The snapshot record: the novice tip point 20, 60 inside the panel; the box
// 50 px left of and 5 px below the name's found top-left.
const char kSnapshotRecord[] = "M,M_LISHI,TOP,20,60,-50,5";
std::string StateRecord(const std::string& state) { return "M,M_LISHI,S,8,0," + state; }

// The filter dialog: "确定" at its top right; the Texturizer's Invert
// option 250 px left of its right edge and 292 px below its top.
const CRect kFilter(300, 150, 800, 570);
const POINT kOkText = {720, 165};
// The short filter dialog of the drop-down, its list (a real combo box) below
// it where the record puts it: 250 px left of the dialog's right edge, 60 px
// wide less, at y 420 + 10.
const CRect kShortFilter(300, 150, 800, 400);
const char kListRecord[] = "M,LJ_S,,画布,250,420,60";
const CRect kCombo(552, 430, 752, 630);
// "画布纹理" above "画布": the first match reads otherwise, the row below is the item.
const char kEntries[] = "砖形|画布纹理|粗麻布|画布|砂岩";

std::string Number(long n) { return std::to_string(n); }
std::string Window(const char* cls, const char* title, const CRect& r, const char* flags = "535353")
{
    return std::string(cls) + "," + title + "," + Number(r.left) + "," + Number(r.top) + "," + Number(r.Width()) +
           "," + Number(r.Height()) + "," + flags;
}
std::string TextLine(int index, POINT at, const std::string& text)
{
    return Number(index) + "=" + Number(at.x) + "," + Number(at.y) + ",c5c5c5,16," + kFont + "," + text + "\n";
}

// The log's lines "<kind> <n> <x> <y>" ("mousewheel") or "<kind> <x> <y>".
struct Wheel {
    int delta;
    POINT at;
};

}  // namespace

class PeripheryActions : public PictureClickScene {
protected:
    static void SetUpTestSuite()
    {
        PictureClickScene::SetUpTestSuite();
        WriteTemplateBmp("findpic\\面板表标志.bmp", 24, 14, 421);
        WriteTemplateBmp("findpic\\历史记录画笔标识.bmp", kBoxSize, kBoxSize, 422);
        WriteTemplateBmp("findpic\\27_1.bmp", 20, 20, 423);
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
        g_file_name_wenjian = kDocument;
        g_RollbackWatcherPaused = 1;  // as the History panel's picture click leaves it
    }
    void TearDown() override
    {
        PictureClickScene::TearDown();  // the step's thread has ended when it returns
        g_NewbieMode = 0;
        g_RedoStepRequest = 0;
        g_TipAwaitsNext = 0;
        g_KeepTipOnClick = 0;
        g_file_name_wenjian = "";
        g_RollbackWatcherPaused = 0;
    }

    // The editor with the floating History panel (marker, icon, snapshot and
    // state rows with their boxes); extra reactions, pictures hidden at first
    // (indices: 0 marker, 1 icon, 2 snapshot box, 3.. the states' boxes) and
    // texts hidden at first (0 the name, 1.. the states).
    bool StartPanel(const char* name, const std::vector<std::string>& reactions = {}, const std::string& hiddenPictures = "",
                    const std::string& hiddenTexts = "", bool withPanel = true)
    {
        std::string scenario = MainSection();
        if (withPanel) {
            std::vector<std::string> pictures = {Picture(0, "面板表标志", kPanelMarker), Picture(1, "27_1", kHistoryIcon),
                                                 Picture(2, "历史记录画笔标识", kSnapshotBox)};
            for (size_t i = 0; i < 3; ++i)
                pictures.push_back(Picture((int)i + 3, "历史记录画笔标识", {900, kStates[i].y + 24}));
            for (char id : hiddenPictures) {
                std::string& line = pictures[id - '0'];
                line.insert(line.size() - 1, ",hidden");
            }
            scenario += Pictures(pictures);
            scenario += "[texts]\ncount=4\n" + TextLine(0, kNameAt, kDocument);
            for (int i = 0; i < 3; ++i) scenario += TextLine(i + 1, {960, kStates[i].y}, kStates[i].text);
            if (!hiddenTexts.empty()) scenario += "hidden=" + hiddenTexts + "\n";
            scenario += "[windows]\ncount=1\n0=" + Window("PSFloatC", "历史记录", kPanel) + "\n";
        }
        if (!reactions.empty()) scenario += Reactions(reactions);
        return StartEditor(name, scenario);
    }
    // The editor with the filter dialog in front: "确定" pressed hides it.
    bool StartFilter(const char* name, const CRect& dialog = kFilter, std::vector<std::string> reactions = {},
                     const std::string& extraWindow = "")
    {
        std::string scenario = MainSection() + "listfont=" + kFont + "\nlistfontsize=16\nlistrowheight=22\n";
        // The Texturizer's Invert option where the step frames it, in a dialog that tall.
        const bool invert = dialog.Height() > 300;
        scenario += "[texts]\ncount=" + Number(invert ? 2 : 1) + "\n" + TextLine(0, kOkText, "确定") +
                    (invert ? TextLine(1, {dialog.right - 244, dialog.top + 295}, "反相") : "");
        scenario += "[windows]\ncount=" + std::string(extraWindow.empty() ? "1" : "2") + "\n0=" +
                    Window("PSFilter_WindowClass", "纹理化", dialog) + "\n" +
                    (extraWindow.empty() ? "" : "1=" + extraWindow + "\n");
        reactions.push_back("click 710 155 770 190: hidewin 0");
        scenario += Reactions(reactions);
        if (!StartEditor(name, scenario)) return false;
        filter_ = FindWindowA("PSFilter_WindowClass", "纹理化");
        if (!filter_) return false;
        SetForegroundWindow(filter_);
        return PumpClassLibraryUntil([&] { return GetForegroundWindow() == filter_; }, 5000);
    }
    bool StartListScene(const char* name)
    {
        return StartFilter(name, kShortFilter, {},
                           std::string("ComboBox,") + kEntries + "," + Number(kCombo.left) + "," + Number(kCombo.top) +
                               "," + Number(kCombo.Width()) + "," + Number(kCombo.Height()));
    }

    std::vector<Wheel> Wheels() const
    {
        std::vector<Wheel> wheels;
        for (const std::string& line : editor_.LogLines()) {
            Wheel w;
            if (sscanf(line.c_str(), "mousewheel %d %ld %ld", &w.delta, &w.at.x, &w.at.y) == 3) wheels.push_back(w);
        }
        return wheels;
    }
    void RunStep(int index, DWORD timeoutMs = 60000)
    {
        StartStep(index);
        ASSERT_TRUE(Finished(timeoutMs)) << EditorLog();
    }
    // The open list of the drop-down.
    static HWND OpenList()
    {
        HWND list = FindWindowA("ComboLBox", nullptr);
        return list && IsWindowVisible(list) ? list : nullptr;
    }

    HWND filter_ = nullptr;
};

// ---- The demonstration's input ------------------------------------------------------------

TEST_F(PeripheryActions, DemonstrationTurnsTheWheelClicksAndDragsWhereTheRecordsSayAndGuidedNothing)
{
    ASSERT_TRUE(StartPanel("periphery_demo"));
    // Guided, the three hand their step on at once, touching nothing.
    for (const char* record : {"M,WHEEL,,-3,Left", "M,LB_OWL,,40,80", "M,MOVE_DI_OWL,,40,80,200,90"}) {
        SCOPED_TRACE(record);
        WriteLesson({record});
        editor_.ClearLog();
        RunStep(0, 15000);
        EXPECT_EQ(RunnerState::CommonStepTail, end_);
        PumpClassLibraryFor(300);
        EXPECT_TRUE(Presses().empty()) << EditorLog();
        EXPECT_TRUE(Wheels().empty()) << EditorLog();
    }

    const int right = ScreenWidth() - 100;
    struct WheelCase {
        const char* record;
        int notches;  // signed
        POINT at;
    } wheels[] = {
        {"M,WHEEL,,-3,Left", -3, {156, 232}},
        {"M,WHEEL,,2,Right", 2, {right, 515}},
        {"M,WHEEL,,1,Middle", 1, {kHistoryIcon.x - 100, 166}},
        {"M,WHEEL,,0,Left", 0, {0, 0}},
    };
    for (const WheelCase& c : wheels) {
        SCOPED_TRACE(c.record);
        DemonstrateRecord(c.record);
        EXPECT_EQ(RunnerState::CommonStepTail, end_) << "handed on to the further action tests";
        PumpClassLibraryUntil([&] { return Wheels().size() >= (size_t)abs(c.notches); }, 5000);
        const std::vector<Wheel> turned = Wheels();
        ASSERT_EQ((size_t)abs(c.notches), turned.size()) << EditorLog();
        for (const Wheel& w : turned) {
            EXPECT_EQ(c.notches > 0 ? 120 : -120, w.delta);
            // (The last of the humanlike move's relative steps may land a pixel off under Wine.)
            EXPECT_LE(abs(c.at.x - w.at.x) + abs(c.at.y - w.at.y), 2) << Text(w.at);
        }
        EXPECT_TRUE(Presses().empty());
    }

    struct PanelCase {
        const char* record;
        POINT down, up;  // up {0, 0}: a click's own release
        bool jitter;
    } panels[] = {
        {"M,LB_OWL,,40,80", {kPanel.left + 40, kPanel.top + 80}, {0, 0}, false},
        {"M,MOVE_DI_OWL,,40,80,200,90", {kPanel.left + 40, kPanel.top + 80}, {kPanel.left + 200, kPanel.top + 90}, false},
        // Starting 40 px below the panel: 5 px below its bottom edge; 200 px up: with jitter.
        {"M,MOVE_DI_OWL,,40,300,200,100", {kPanel.left + 40, kPanel.bottom + 5}, {kPanel.left + 200, kPanel.top + 100},
         true},
    };
    for (const PanelCase& c : panels) {
        SCOPED_TRACE(c.record);
        DemonstrateRecord(c.record);
        EXPECT_EQ(RunnerState::CommonStepTail, end_);
        const std::vector<POINT> downs = AwaitPresses(1);
        ASSERT_EQ(1u, downs.size()) << EditorLog();
        EXPECT_TRUE(SamePoint(c.down, downs[0])) << Text(downs[0]);
        const std::vector<POINT> ups = AwaitPresses(1, "lbuttonup");
        ASSERT_EQ(1u, ups.size()) << EditorLog();
        EXPECT_TRUE(SamePoint(c.up.x ? c.up : c.down, ups[0])) << Text(ups[0]);
        if (!c.jitter) {
            EXPECT_TRUE(editor_.LogHas("lbuttondown " + Number(c.down.x) + " " + Number(c.down.y) + " PSFloatC"))
                << "pressed in the panel: " << EditorLog();
        }
        EXPECT_TRUE(Wheels().empty());
    }
}

// ---- LB_DI ----------------------------------------------------------------------------------

TEST_F(PeripheryActions, TheLearnerPressesTheFilterDialogsOkButtonInBothModes)
{
    // F1 brings the dialog back in front.
    ASSERT_TRUE(StartFilter("filter_ok", kFilter, {"key 112: front 0"}));
    WriteLesson({"M,LB_DI,,确定"});

    // A redo request ends the wait.
    StartStep(0);
    ASSERT_TRUE(WaitTip("点击确定按钮"));
    g_RedoStepRequest = 1;
    ASSERT_TRUE(Finished(10000));
    EXPECT_EQ(RunnerState::RedoStep, end_);
    g_RedoStepRequest = 0;

    for (bool demonstration : {false, true}) {
        SCOPED_TRACE(demonstration ? "demonstration" : "guided");
        if (demonstration) {
            ASSERT_TRUE(editor_.Trigger(VK_F1));
            ASSERT_TRUE(PumpClassLibraryUntil([&] { return IsWindowVisible(filter_) != FALSE; }, 5000));
            SetForegroundWindow(filter_);
            ASSERT_TRUE(PumpClassLibraryUntil([&] { return GetForegroundWindow() == filter_; }, 5000));
            Demonstrate();
        }
        WritePrivateProfileStringA("init_ps", "init_ps", "1", ".//init_ps.ini");
        editor_.ClearLog();
        StartStep(0);
        ASSERT_TRUE(WaitTip("点击确定按钮"));
        const TipRecord tip = ReadTipRectIni();
        EXPECT_NEAR(kOkText.x, tip.x, 4) << "at the button's caption";
        EXPECT_NEAR(kOkText.y, tip.y, 6);
        if (!demonstration) {
            PumpClassLibraryFor(300);
            SaveScreenshot("periphery_filter_ok", CRect(0, 100, 900, 600));
        }
        // A press beside the button leaves the dialog and the bubble up.
        ASSERT_TRUE(ClickAt(450, 400));
        EXPECT_TRUE(StillWaiting());
        EXPECT_TRUE(BubbleShown());
        EXPECT_EQ(1u, Presses().size()) << "no press of the runner's: " << EditorLog();
        ASSERT_TRUE(ClickAt(kOkText.x + 20, kOkText.y + 8));
        ASSERT_TRUE(Finished(15000)) << EditorLog();
        EXPECT_EQ(RunnerState::NextStep, end_);
        EXPECT_EQ(0, runner_.step_index);
        EXPECT_FALSE(PumpClassLibraryUntil([&] { return BubbleShown(); }, 300)) << "gone with the dialog";
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(".//init_ps.ini"));
        EXPECT_EQ(2u, AwaitPresses(2).size()) << EditorLog();
        g_bRadio = 0;
    }
}

TEST_F(PeripheryActions, TheTexturizersInvertOptionIsFramedUntilTheLearnerClicksIt)
{
    ASSERT_TRUE(StartFilter("filter_invert"));
    WriteLesson({"M,LB_DI,,纹理化,,-300"});
    StartStep(0);
    ASSERT_TRUE(WaitFramedAt(kFilter.right - 250, kFilter.top + 292, 85, 22));
    EXPECT_EQ(8, ReadMenuRectIni().bmp);
    ASSERT_TRUE(WaitTip("点击反相", ""));
    EXPECT_EQ(kFilter.right - 300, ReadTipRectIni().x);
    EXPECT_EQ(300, ReadTipRectIni().y) << "the record's negated y";
    EXPECT_EQ(1, g_KeepTipOnClick.load());
    PumpClassLibraryFor(300);
    SaveScreenshot("periphery_filter_invert", CRect(0, 100, 900, 620));
    ASSERT_TRUE(ClickAt(450, 250)) << "a press elsewhere in the dialog";
    EXPECT_TRUE(StillWaiting());
    EXPECT_TRUE(FrameShown());
    EXPECT_TRUE(BubbleShown()) << "the step holds its bubble";
    ASSERT_TRUE(ClickFrame(Frame()));
    ASSERT_TRUE(Finished(15000));
    EXPECT_EQ(RunnerState::CommonStepTail, end_) << "handed on to the further action tests";
    EXPECT_FALSE(PumpClassLibraryUntil([&] { return FrameShown() || BubbleShown(); }, 500));
}

TEST_F(PeripheryActions, AButtonStepBeforeAListStepLeavesTheDialogToIt)
{
    // The main window in front (no filter dialog): the OK button is not looked
    // for, and the list step after it guides the dialog.
    ASSERT_TRUE(StartPanel("filter_before_list"));
    DeleteFileA(kTipRectIniPath);
    WriteLesson({"M,LB_DI,,确定", kListRecord});
    RunStep(0, 10000);
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(0, runner_.step_index);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(kTipRectIniPath)) << "no bubble";
    EXPECT_FALSE(FrameShown());
}

// ---- LJ_S -----------------------------------------------------------------------------------

TEST_F(PeripheryActions, GuidedTheLearnerOpensTheFilterListAndChoosesTheItem)
{
    ASSERT_TRUE(StartListScene("filter_list"));
    WriteLesson({kListRecord});
    StartStep(0);
    ASSERT_TRUE(WaitFramedAt(kCombo.left, kCombo.top, 200, 20)) << "over the list control";
    ASSERT_TRUE(WaitTip("点击红框提示位置，选择画布", ""));
    EXPECT_EQ(kShortFilter.right - 300, ReadTipRectIni().x);
    EXPECT_EQ(420, ReadTipRectIni().y);
    PumpClassLibraryFor(300);
    SaveScreenshot("periphery_filter_list", CRect(0, 100, 900, 700));
    ASSERT_TRUE(ClickAt(450, 300)) << "a press in the dialog beside the list";
    EXPECT_TRUE(StillWaiting());
    ASSERT_TRUE(ClickFrame(Frame()));
    HWND list = nullptr;
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return (list = OpenList()) != nullptr; }, 15000)) << EditorLog();
    // The frame on the row reading exactly 画布 (row 3), 15 px high.
    CRect l;
    GetWindowRect(list, &l);
    ASSERT_TRUE(PumpClassLibraryUntil(
        [&] {
            const RectIni r = ReadMenuRectIni();
            return r.height == 15 && FramePlaced();
        },
        15000))
        << FrameText();
    const RectIni r = ReadMenuRectIni();
    EXPECT_EQ(3, (r.y + 4 - l.top) / 22) << FrameText() << " list top " << l.top;
    EXPECT_EQ(l.Width() + 10, r.width);
    SaveScreenshot("periphery_filter_list_item", CRect(0, 100, 900, 700));
    ASSERT_TRUE(ClickFrame(Frame()));
    EXPECT_TRUE(editor_.WaitForLog("list 3 画布", 15000)) << EditorLog();
    ASSERT_TRUE(Finished(15000));
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_FALSE(PumpClassLibraryUntil([&] { return BubbleShown(); }, 300));
}

// ---- M_LISHI --------------------------------------------------------------------------------

TEST_F(PeripheryActions, TheSourceBoxOfTheSnapshotOrAStateIsFramedUntilTheLearnerClicksIt)
{
    struct Case {
        std::string record;
        POINT box;
        bool demonstration;
        const char* shot;
    } cases[] = {
        {kSnapshotRecord, kSnapshotBox, false, "periphery_history_snapshot"},
        {kSnapshotRecord, kSnapshotBox, true, nullptr},  // no demonstration: the learner clicks
        {StateRecord(kStates[0].text), {900, kStates[0].y + 24}, false, nullptr},
        {StateRecord(kStates[1].text), {900, kStates[1].y + 24}, false, nullptr},
    };
    ASSERT_TRUE(StartPanel("history_source"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record + (c.demonstration ? " demonstrated" : ""));
        WriteLesson({c.record});
        if (c.demonstration) Demonstrate();
        g_RollbackWatcherPaused = 1;
        editor_.ClearLog();
        StartStep(0);
        ASSERT_TRUE(WaitFramedAt(c.box.x + 8, c.box.y, 20, 5));
        ASSERT_TRUE(WaitTip("点击红框提示位置，设置历史记录画笔的源", "选择历史记录画笔"));
        EXPECT_EQ(0, ReadMenuRectIni().bmp);
        if (c.shot) {
            PumpClassLibraryFor(300);
            SaveScreenshot(c.shot, CRect(400, 250, 1280, 620));
        }
        if (c.shot) {
            ASSERT_TRUE(ClickAt(1050, 530)) << "a press beside the box";
            EXPECT_TRUE(StillWaiting(1000));
        }
        EXPECT_EQ(c.shot ? 1u : 0u, Presses().size()) << "no press of the runner's: " << EditorLog();
        ASSERT_TRUE(ClickFrame(Frame()));
        ASSERT_TRUE(Finished(15000)) << EditorLog();
        EXPECT_EQ(RunnerState::CommonStepTail, end_) << "handed on to the further action tests";
        EXPECT_EQ(0, g_RollbackWatcherPaused.load()) << "the rollback watcher is back";
        if (c.demonstration)
            EXPECT_EQ(1, g_DemoMayRun.load()) << "the learner's click is no takeover of the next demonstrated step";
        // The learner's click reaches the panel (the frame hid on its press, a while before).
        EXPECT_EQ(c.shot ? 2u : 1u, AwaitPresses(c.shot ? 2 : 1).size()) << EditorLog();
        g_bRadio = 0;
    }

    // A redo request ends the wait.
    WriteLesson({kSnapshotRecord});
    StartStep(0);
    ASSERT_TRUE(WaitFramedAt(kSnapshotBox.x + 8, kSnapshotBox.y, 20, 5));
    g_RedoStepRequest = 1;
    ASSERT_TRUE(Finished(10000));
    EXPECT_EQ(RunnerState::RedoStep, end_);
    g_RedoStepRequest = 0;

    // Neither TOP nor S: nothing shown, handed on.
    DeleteFileA(kTipRectIniPath);
    WriteLesson({"M,M_LISHI,X,8,0"});
    RunStep(0, 10000);
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(kTipRectIniPath));
}

// The History panel drawn a while after the step starts (opened by the step
// before, say): the step waits for its marker and frames the source box.
TEST_F(PeripheryActions, TheHistoryPanelShownAWhileAfterTheStepStartsIsFound)
{
    ASSERT_TRUE(StartPanel("history_late", {"key 65: after 2000; show 0"}, "0"));
    WriteLesson({kSnapshotRecord});
    ASSERT_TRUE(editor_.Trigger('A'));
    const std::streamoff logFrom = ClientLogSize();
    StartStep(0);
    ASSERT_TRUE(WaitFramedAt(kSnapshotBox.x + 8, kSnapshotBox.y, 20, 5)) << ClientLogSince(logFrom);
    ASSERT_TRUE(ClickFrame(Frame()));
    ASSERT_TRUE(Finished(15000)) << EditorLog();
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_EQ(std::string::npos, ClientLogSince(logFrom).find("is not on the screen"));
}

TEST_F(PeripheryActions, AShortPanelIsEnlargedAndAStateOutOfSightScrolledIntoView)
{
    struct Case {
        std::string record;
        const char* bubble;
        POINT press, box;   // the learner's press on the panel's bottom edge or its scroll bar
        int loopTipType;    // the bubble of the search: type 3 (430 px left of the target) or 22
        const char* shot;
    } cases[] = {
        {kSnapshotRecord, "缓慢拖动窗口底部使窗口变大，点击红框提示位置", {1050, 556}, kSnapshotBox, 3,
         "periphery_history_enlarge"},
        {StateRecord(kStates[2].text), "缓慢拖动滚动条，点击红框提示位置", {1192, 450}, {900, kStates[2].y + 24}, 22,
         "periphery_history_scroll"},
    };
    // The snapshot's box below the panel's edge, the last state scrolled away.
    ASSERT_TRUE(StartPanel("history_search", {"click 900 550 1180 562: show 2", "click 1184 320 1200 560: showtext 3"},
                           "2", "3"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        WriteLesson({c.record});
        StartStep(0);
        ASSERT_TRUE(WaitTip(c.bubble, "选择历史记录画笔"));
        EXPECT_EQ(kPanel.left, ReadTipRectIni().x);
        EXPECT_EQ(kPanel.top + 100, ReadTipRectIni().y);
        PumpClassLibraryFor(300);
        SaveScreenshot(c.shot, CRect(400, 250, 1280, 620));
        EXPECT_TRUE(StillWaiting(1000)) << "the step keeps looking";
        EXPECT_FALSE(FrameShown());
        ASSERT_TRUE(ClickAt(c.press.x, c.press.y));
        ASSERT_TRUE(WaitFramedAt(c.box.x + 8, c.box.y, 20, 5)) << EditorLog();
        ASSERT_TRUE(WaitTip("点击红框提示位置，设置历史记录画笔的源"));
        EXPECT_EQ(c.loopTipType, ReadTipRectIni().type);
        EXPECT_TRUE(StillWaiting(800)) << "the learner's press on the panel is no click on the frame";
        ASSERT_TRUE(ClickFrame(Frame()));
        ASSERT_TRUE(Finished(15000)) << EditorLog();
        EXPECT_EQ(RunnerState::CommonStepTail, end_);
    }
}

TEST_F(PeripheryActions, TheNoviceAfterTipStandsAtTheSourceBoxAndWaitsForTheLearner)
{
    ASSERT_TRUE(StartPanel("history_after_tip"));
    WriteLesson({StateRecord(kStates[0].text)},
                "vesk0_0=小白模式*演示\r\n_vesk1后=引导1*位置1*完成0*0*0*0*历史记录画笔*源已设置\r\n");
    StartStep(0);
    ASSERT_TRUE(WaitFramedAt(900 + 8, kStates[0].y + 24, 20, 5));
    ASSERT_TRUE(ClickFrame(Frame()));
    ASSERT_TRUE(WaitTip("源已设置", "历史记录画笔")) << EditorLog();
    EXPECT_EQ(kPanel.left + 8, ReadTipRectIni().x) << "place 1: at the target point";
    EXPECT_EQ(22, ReadTipRectIni().type);
    EXPECT_TRUE(StillWaiting(1500));
    HideStepBubble();  // the learner closes it
    ASSERT_TRUE(Finished(60000));
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
}

// ---- Records the steps do not follow ------------------------------------------------------------

TEST_F(PeripheryActions, BadRecordsAndMissingTemplatesEndTheStepNamingTheRecord)
{
    const std::string kilobytes(6000, 'x');
    struct Case {
        std::string record;
        bool demonstration;
        const char* why;
    } cases[] = {
        {"M,WHEEL", true, "field 3 \"\" is no number"},
        {"M,WHEEL,,abc,Left", true, "field 3 \"abc\" is no number"},
        {"M,WHEEL,,-100,Left", true, "-100 notches are more than 99"},
        {"M,WHEEL,," + kilobytes + ",Left", true, "is no number"},
        {"M,LB_OWL,,40", true, "field 4 \"\" is no number"},
        {"M,LB_OWL,,誠,80", true, "is no number"},
        {"M,MOVE_DI_OWL,,40,80,200", true, "field 6 \"\" is no number"},
        {"M,LB_DI,,纹理化,,高", false, "field 5 \"高\" is no number"},
        {"M,LJ_S", false, "field 3 names nothing"},
        {"M,LJ_S,," + kilobytes + ",250,420,60", false, "field 3 is 6000 bytes long"},
        {"M,LJ_S,,画布,宽,420,60", false, "field 4 \"宽\" is no number"},
        {"M,LJ_S,,画布,50,420,60", false, "leave it no width"},
        {"M,LJ_S,,誠,250,420,60", false, "no filter dialog is open"},
        {"M,M_LISHI,TOP,a,60,-50,5", false, "field 3 \"a\" is no number"},
        {"M,M_LISHI,TOP,20,60,-50", false, "field 6 \"\" is no number"},
        {"M,M_LISHI,S,8,0,", false, "field 5 names nothing"},
        {"M,M_LISHI,S,8,0," + kilobytes, false, "field 5 is 6000 bytes long"},
        // Templates never on the screen: nothing demonstrated, nothing shown.
        {"M,WHEEL,,3,Middle", true, "the History panel's icon 27_1 is not on the screen"},
        {"M,LB_OWL,,40,80", true, "the marker 面板表标志 is not on the screen"},
        {"M,MOVE_DI_OWL,,40,80,200,90", true, "the marker 历史记录画笔标识 is not on the screen"},
        {kSnapshotRecord, false, "marker 面板表标志 is not on the screen"},
    };
    // No panel, no filter dialog: the main window alone.
    ASSERT_TRUE(StartPanel("periphery_bad", {}, "", "", false));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.substr(0, 40));
        DeleteFileA(kTipRectIniPath);
        WriteLesson({c.record});
        if (c.demonstration) Demonstrate();
        editor_.ClearLog();
        const std::streamoff logFrom = ClientLogSize();
        RunStep(0, 15000);
        EXPECT_EQ(RunnerState::CommonStepTail, end_);
        const std::string log = ClientLogSince(logFrom);
        EXPECT_NE(std::string::npos, log.find("record vesk1: ")) << log;
        EXPECT_NE(std::string::npos, log.find(c.why)) << log;
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(kTipRectIniPath)) << "nothing shown";
        EXPECT_FALSE(FrameShown());
        EXPECT_TRUE(Presses().empty()) << EditorLog();
        EXPECT_TRUE(Wheels().empty()) << EditorLog();
        g_bRadio = 0;
    }
    // The snapshot with no document open.
    g_file_name_wenjian = "";
    WriteLesson({kSnapshotRecord});
    const std::streamoff logFrom = ClientLogSize();
    RunStep(0, 15000);
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_NE(std::string::npos, ClientLogSince(logFrom).find("no document is current"));
}

// ---- Benchmarks ---------------------------------------------------------------------------------

// The learner's part in a benchmark's runs, off the step's thread: the red
// frame clicked (hidden, noted as clicked) as soon as it shows, with the
// drop-down's list opened under it, and the filter dialog closed once the
// bubble points at its OK button.
class BenchLearner {
public:
    explicit BenchLearner(HWND combo = nullptr) : combo_(combo), thread_([this] { Run(); }) {}
    ~BenchLearner()
    {
        stop_ = true;
        thread_.join();
    }

private:
    void Run()
    {
        while (!stop_) {
            HWND frame = FindMenuFrame();
            if (OverlayShown(frame)) {
                if (combo_) PostMessageA(combo_, CB_SHOWDROPDOWN, TRUE, 0);
                g_FrameClicked = 1;
                HideOverlay(frame);
            }
            HWND filter = FindWindowA("PSFilter_WindowClass", "纹理化");
            if (filter && IsWindowVisible(filter) && OverlayShown(FindStepBubble()) &&
                ReadTipRectIni().str == "点击确定按钮")
                PostMessageA(filter, WM_CLOSE, 0, 0);
            Sleep(20);
        }
    }
    HWND combo_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

TEST_F(PeripheryActions, BenchmarkEachHandlersOwnCost)
{
    ASSERT_TRUE(StartPanel("periphery_bench"));
    WriteLesson({"M,WHEEL,,-3,Left"});
    BenchmarkOwnCost("WHEEL -3", [] {}, RunnerState::CommonStepTail);
    WriteLesson({"M,LB_OWL,,40,80"});
    BenchmarkOwnCost("LB_OWL", [] {}, RunnerState::CommonStepTail);
    WriteLesson({"M,MOVE_DI_OWL,,40,80,200,90"});
    BenchmarkOwnCost("MOVE_DI_OWL", [] {}, RunnerState::CommonStepTail);
    {
        BenchLearner learner;
        WriteLesson({kSnapshotRecord});
        BenchmarkOwnCost("M_LISHI TOP", [] {}, RunnerState::CommonStepTail);
    }
    // The drop-down's scene for both filter-dialog handlers: F1 brings the
    // dialog the learner closed back in front.
    ASSERT_TRUE(StartFilter("filter_bench", kShortFilter, {"key 112: front 0"},
                            std::string("ComboBox,") + kEntries + "," + Number(kCombo.left) + "," +
                                Number(kCombo.top) + "," + Number(kCombo.Width()) + "," + Number(kCombo.Height())));
    BenchLearner learner(FindWindowExA(editor_.MainWindow(), nullptr, "ComboBox", nullptr));
    WriteLesson({"M,LB_DI,,确定"});
    BenchmarkOwnCost("LB_DI 确定", [&] {
        if (!IsWindowVisible(filter_)) ASSERT_TRUE(editor_.Trigger(VK_F1));
        SetForegroundWindow(filter_);
        ASSERT_TRUE(PumpClassLibraryUntil([&] { return GetForegroundWindow() == filter_; }, 5000));
    }, RunnerState::NextStep);
    WriteLesson({kListRecord});
    BenchmarkOwnCost("LJ_S", [&] { ASSERT_TRUE(editor_.Trigger(VK_F1)); }, RunnerState::CommonStepTail);
}
