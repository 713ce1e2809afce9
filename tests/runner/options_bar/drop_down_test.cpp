// The drop-down and dialog-button steps ("RECT_S", "RECT_DIA_PIC") over the
// stand-in editor, run through the per-step preamble and the dispatch on a
// thread of their own, with the real overlays, the mouse hook and the
// learner's mouse:
//  - guided: the real combo box right of the options bar's marker is framed
//    until the learner opens it, then the item's row in its real list
//    ("ComboLBox") until the learner chooses it; another item or a click
//    beside the list runs the step again; the dialog button is framed until
//    the learner's click opens its dialog; the gradient editor's chain and
//    the shape picker's lead step passed over;
//  - the demonstration's presses and the item chosen;
//  - the after tip at its four positions and with the free-practice bar;
//  - the option replay choosing a drop-down's item again, and an entry it
//    cannot apply left in the list;
//  - records it refuses, the options bar never on the screen;
//  - the benchmarks of the handler's own cost.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "client_log.h"
#include "demo_takeover.h"
#include "loop/step_outcomes.h"
#include "editor_view/options_bar.h"
#include "menu_frame/menu_rect_ini.h"
#include "option_replay_run.h"
#include "options_bar/drop_down_step.h"
#include "picture_click_scene.h"
#include "press_takeover.h"
#include "screen_capture.h"
#include "teacher_bar/teacher_bar.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

const char kFont[] = "WenQuanYi Micro Hei";
const int kBarY = 30;                            // the options bar marker's top
const int kListLeft = 300, kListRight = 420;     // the drop-down's ends in the record
const int kButtonLeft = 520, kButtonRight = 552; // the dialog button's ends
// "变暗一些" above "变暗": the first match reads otherwise, the row below is the item.
const char kEntries[] = "正常|溶解|变暗一些|变暗|正片叠底";
const int kItemRow = 3;
const char kDictionaryChars[] = "正常溶解变暗一些片叠底模式选择线性光渐变编辑器形状誠";

std::string Number(long n) { return std::to_string(n); }

std::string ListRecord(const std::string& item, const std::string& label = "模式")
{
    return "M,RECT_S," + item + ",,"+ Number(kListLeft) + "," + Number(kListRight) + "," + label;
}
std::string ButtonRecord(const std::string& name)
{
    return "M,RECT_DIA_PIC,,," + Number(kButtonLeft) + "," + Number(kButtonRight) + "," + name;
}

HWND OpenList()
{
    HWND list = FindWindowA("ComboLBox", nullptr);
    return list && IsWindowVisible(list) ? list : nullptr;
}
CRect WindowRect(HWND wnd)
{
    CRect r(0, 0, 0, 0);
    if (wnd) GetWindowRect(wnd, &r);
    return r;
}

}  // namespace

class DropDownSteps : public PictureClickScene {
protected:
    static void SetUpTestSuite()
    {
        PictureClickScene::SetUpTestSuite();
        WriteTemplateBmp("findpic\\小工具栏左边标识0.bmp", 20, 16, 361);
        WriteTemplateBmp("findpic\\渐变按钮.bmp", 24, 20, 371);
        WriteTemplateBmp("findpic\\小工具栏左边标识1.bmp", 20, 16, 363);
    }
    void SetUp() override
    {
        PictureClickScene::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(UseDictionary(kDictionaryChars)) << "no dictionary: imagematch_dictgen or the font is missing";
        // The steps read light text with dictionary 1 and dark with 0: the same here.
        ASSERT_EQ(1, SetDict(1, DictionaryPath().c_str()));
        g_NewbieMode = 0;
        g_RedoStepRequest = 0;
        g_TipAwaitsNext = 0;
    }
    void TearDown() override
    {
        PictureClickScene::TearDown();  // the step's thread has ended when it returns
        g_NewbieMode = 0;
        g_RedoStepRequest = 0;
        g_TipAwaitsNext = 0;
        g_ReplayActive = 0;
        g_ReplayEntered = 0;
        HideXBWnd();
        DeleteFileA(".//SetPropertyList.ini");
    }

    // The editor as Photoshop from psLeft to the screen's right edge: the
    // options bar's marker (unless hidden), the drop-down (a real combo box
    // across the record's ends), the dialog button whose press opens the
    // dialog "渐变编辑器".
    bool StartBar(const char* name, int psLeft = 0, bool withMarker = true)
    {
        // Inside the frame the record's ends give (from left + 2 to right + 12,
        // from the marker's top to 25 px below it).
        const int comboLeft = psLeft + kListLeft + 4, comboWidth = kListRight - kListLeft + 6;
        const POINT button = ButtonAt(psLeft);
        std::vector<std::string> pictures = {Picture(0, "渐变按钮", button)};
        if (withMarker) pictures.push_back(Picture(1, "小工具栏左边标识0", {psLeft + 4, kBarY}));
        const std::string scenario =
            "[main]\nleft=" + Number(psLeft) + "\ntop=0\nwidth=" + Number(ScreenWidth() - psLeft) + "\nheight=" +
            Number(ScreenHeight()) + "\ncolour=282828\nlistfont=" + kFont + "\nlistfontsize=16\nlistrowheight=22\n" +
            Pictures(pictures) +
            "[windows]\ncount=2\n0=ComboBox," + kEntries + "," + Number(comboLeft) + "," + Number(kBarY + 1) + "," +
            Number(comboWidth) + ",200\n1=#32770,渐变编辑器,400,300,400,300,hidden\n[window1]\nbuttons=确定|取消\n"
            "closeon=确定|取消\nlook=editor\n" +
            Reactions({"click " + Number(psLeft + kButtonLeft) + " " + Number(kBarY) + " " +
                       Number(psLeft + kButtonRight + 20) + " " + Number(kBarY + 32) + ": front 1"});
        return StartEditor(name, scenario);
    }
    static POINT ButtonAt(int psLeft) { return {psLeft + kButtonLeft + 5, kBarY + 6}; }
    static HWND Dialog() { return FindWindowA("#32770", "渐变编辑器"); }
    void CloseDialog()
    {
        if (HWND dialog = Dialog()) ShowWindow(dialog, SW_HIDE);
        PumpClassLibraryUntil([&] { return !IsWindowVisible(Dialog()); }, 3000);
    }
    // The list a demonstration left open closed unchosen.
    void CloseList()
    {
        HWND combo = FindWindowExA(editor_.MainWindow(), nullptr, "ComboBox", nullptr);
        if (combo) SendMessageA(combo, CB_SHOWDROPDOWN, FALSE, 0);
        PumpClassLibraryUntil([] { return !OpenList(); }, 3000);
    }
    // The control's frame record: right of the window's left edge by the
    // record's offsets, 5 px below the marker's top.
    static bool ControlFramed(int psLeft, int left, int right)
    {
        const RectIni r = ReadMenuRectIni();
        return r.x == psLeft + left + 17 && r.y == kBarY + 5 && r.width == right - left && r.height == 27 &&
               r.bmp == 0;
    }
    // The learner's click on the framed drop-down; its open list.
    HWND ClickFrameUntilListOpens()
    {
        if (!ClickFrame(Frame())) return nullptr;
        HWND list = nullptr;
        PumpClassLibraryUntil([&] { return (list = OpenList()) != nullptr; }, 15000);
        return list;
    }
    // The frame stands over the list's row of the item: across the list, the row's height.
    ::testing::AssertionResult WaitRowFramed(HWND list, int row)
    {
        const CRect l = WindowRect(list);
        const bool placed = PumpClassLibraryUntil(
            [&] {
                const RectIni r = ReadMenuRectIni();
                return r.height == 20 && FramePlaced();
            },
            15000);
        const RectIni r = ReadMenuRectIni();
        if (!placed) return ::testing::AssertionFailure() << "no row framed; record at " << r.x << "," << r.y;
        if (r.x != l.left + 10 || r.width != l.Width())
            return ::testing::AssertionFailure() << "frame x " << r.x << " width " << r.width << ", list " << l.left
                                                 << " width " << l.Width();
        const int framedRow = (r.y + 2 - l.top) / 22;
        if (framedRow != row) return ::testing::AssertionFailure() << "row " << framedRow << " framed";
        return ::testing::AssertionSuccess();
    }
    // The combo box's chosen entry, as it shows it.
    int ChosenEntry()
    {
        HWND combo = FindWindowExA(editor_.MainWindow(), nullptr, "ComboBox", nullptr);
        return combo ? (int)SendMessageA(combo, CB_GETCURSEL, 0, 0) : -2;
    }
    void RunStep(int index, DWORD timeoutMs = 60000)
    {
        StartStep(index);
        ASSERT_TRUE(Finished(timeoutMs)) << EditorLog();
    }
    bool StillWaiting(DWORD ms = 1500) { return !Finished(ms); }
};

// ---- Guided -------------------------------------------------------------------------------

TEST_F(DropDownSteps, GuidedTheLearnerOpensTheListAndChoosesTheItem)
{
    ASSERT_TRUE(StartBar("drop_down_guided"));
    WriteLesson({ListRecord("变暗")});
    StartStep(0);
    ASSERT_TRUE(WaitForFrame());
    EXPECT_TRUE(ControlFramed(0, kListLeft, kListRight));
    ASSERT_TRUE(WaitTip("点击模式下拉列表，选择变暗", "模式选择变暗"));
    const TipRecord tip = ReadTipRectIni();
    EXPECT_EQ(kListRight + 13, tip.x) << "at the control's right end";
    EXPECT_EQ(kBarY + 32, tip.y);
    PumpClassLibraryFor(300);
    SaveScreenshot("drop_down_control", CRect(0, 0, 900, 300));

    ASSERT_TRUE(ClickAt(700, 600)) << "a click beside the frame is no click on the drop-down";
    EXPECT_TRUE(StillWaiting());
    EXPECT_TRUE(FrameShown());

    HWND list = ClickFrameUntilListOpens();
    ASSERT_TRUE(list) << EditorLog();
    ASSERT_TRUE(WaitRowFramed(list, kItemRow)) << "the row reading exactly 变暗, not 变暗一些";
    EXPECT_FALSE(BubbleShown()) << "the step bubble is hidden before the item";
    EXPECT_TRUE(OpenList()) << "the list stays open under its frame";
    SaveScreenshot("drop_down_item", CRect(0, 0, 900, 400));
    ASSERT_TRUE(ClickFrame(Frame()));
    EXPECT_TRUE(editor_.WaitForLog("list 3 变暗", 15000)) << EditorLog();
    ASSERT_TRUE(Finished(30000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(0, runner_.step_index);
    EXPECT_EQ(kItemRow, ChosenEntry());
}

TEST_F(DropDownSteps, GuidedAnotherItemOrAClickBesideTheListRunsTheStepAgain)
{
    ASSERT_TRUE(StartBar("drop_down_wrong"));
    WriteLesson({ListRecord("变暗")});
    struct Case {
        const char* what;
        bool otherItem;  // else a click beside the list
    } cases[] = {{"another item", true}, {"beside the list", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::streamoff logFrom = ClientLogSize();
        const int chosenBefore = ChosenEntry();
        StartStep(0);
        ASSERT_TRUE(WaitForFrame());
        HWND list = ClickFrameUntilListOpens();
        ASSERT_TRUE(list) << EditorLog();
        ASSERT_TRUE(WaitRowFramed(list, kItemRow));
        const CRect l = WindowRect(list);
        if (c.otherItem)
            ASSERT_TRUE(ClickAt(l.left + 30, l.top + 11));  // 正常
        else
            ASSERT_TRUE(ClickAt(900, 800));
        ASSERT_TRUE(Finished(30000));
        EXPECT_EQ(RunnerState::NextStep, end_);
        EXPECT_EQ(-1, runner_.step_index) << "the same step runs again";
        EXPECT_FALSE(editor_.LogHas("list 3")) << EditorLog();
        EXPECT_EQ(c.otherItem ? 0 : chosenBefore, ChosenEntry());
        EXPECT_NE(std::string::npos, ClientLogSince(logFrom).find("the list of \"模式\" closed without \"变暗\""));
        EXPECT_FALSE(PumpClassLibraryUntil([&] { return FrameShown(); }, 500)) << "no frame over a closed list";
    }

    // A redo request ends the wait for the drop-down.
    StartStep(0);
    ASSERT_TRUE(WaitForFrame());
    g_RedoStepRequest = 1;
    ASSERT_TRUE(Finished(10000));
    EXPECT_EQ(RunnerState::RedoStep, end_);
    EXPECT_FALSE(PumpClassLibraryUntil([&] { return BubbleShown(); }, 500));
}

TEST_F(DropDownSteps, GuidedTheLearnersClickOnTheButtonOpensItsDialog)
{
    ASSERT_TRUE(StartBar("drop_down_dialog"));
    WriteLesson({ButtonRecord("渐变编辑器")});
    StartStep(0);
    ASSERT_TRUE(WaitForFrame());
    EXPECT_TRUE(ControlFramed(0, kButtonLeft, kButtonRight));
    ASSERT_TRUE(WaitTip("点击红框提示位置，弹出渐变编辑器对话框", "渐变编辑器"));
    EXPECT_EQ(kButtonRight + 13, ReadTipRectIni().x);
    PumpClassLibraryFor(300);
    SaveScreenshot("drop_down_dialog_button", CRect(0, 0, 900, 300));
    ASSERT_TRUE(ClickAt(200, 600));
    EXPECT_TRUE(StillWaiting());
    EXPECT_FALSE(IsWindowVisible(Dialog()));
    ASSERT_TRUE(ClickFrame(Frame()));
    ASSERT_TRUE(Finished(30000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(0, runner_.step_index);
    EXPECT_TRUE(PumpClassLibraryUntil([&] { return IsWindowVisible(Dialog()) != FALSE; }, 5000)) << EditorLog();
}

TEST_F(DropDownSteps, GuidedTheGradientEditorsChainAndTheShapePickersLeadArePassedOver)
{
    ASSERT_TRUE(StartBar("drop_down_skips"));
    struct Case {
        std::vector<std::string> records;
        bool learnerClicks;  // the button is framed and clicked first
        int stepIndex;       // left for the next-step head
    } cases[] = {
        {{ButtonRecord("渐变编辑器"), "M,DI_LEAD", "M,S_DI", ButtonRecord("渐变编辑器")}, false, 2},
        {{ButtonRecord("形状"), "M,MOVE_DI_LEAD"}, true, 1},
        {{ButtonRecord("形状"), "M,M,5"}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.records[0] + " " + c.records[1]);
        WriteLesson(c.records, "_vesk1后=引导1*位置3*完成0*0*0*0*好了*形状选好了\r\n");
        DeleteFileA(kTipRectIniPath);
        StartStep(0);
        if (c.learnerClicks) {
            ASSERT_TRUE(WaitForFrame());
            ASSERT_TRUE(ClickFrame(Frame()));
        }
        if (c.stepIndex == 0) {  // the after tip waits for the learner's press on it
            ASSERT_TRUE(PumpClassLibraryUntil([&] { return ReadTipRectIni().str == "形状选好了" && BubbleShown(); },
                                              15000));
            ASSERT_TRUE(ClickAt(700, 600, 3));
        }
        ASSERT_TRUE(Finished(30000));
        EXPECT_EQ(RunnerState::NextStep, end_);
        EXPECT_EQ(c.stepIndex, runner_.step_index);
        if (c.stepIndex) {
            EXPECT_NE("形状选好了", std::string(ReadTipRectIni().str.GetString())) << "no after tip";
        }
        CloseDialog();
    }
}

// ---- Demonstrated ---------------------------------------------------------------------------

TEST_F(DropDownSteps, DemonstrationPressesTheControlAndTheItem)
{
    struct Case {
        int psLeft;
        std::string record;
        size_t presses;       // on the editor
        const char* chosen;   // the editor's log line of the item chosen; null: none
    } cases[] = {
        {0, ListRecord("变暗"), 2, "list 3 变暗"},
        {40, ListRecord("正片叠底"), 2, "list 4 正片叠底"},  // the window 40 px from the screen's edge
        {0, ListRecord("线性光"), 1, nullptr},               // not in the list
        {0, ButtonRecord("渐变编辑器"), 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        ASSERT_TRUE(StartBar("drop_down_demo", c.psLeft));
        const std::string log = DemonstrateRecord(c.record);
        EXPECT_EQ(RunnerState::NextStep, end_);
        EXPECT_EQ(0, runner_.step_index);
        const std::vector<POINT> presses = AwaitPresses(c.presses);
        ASSERT_EQ(c.presses, presses.size()) << EditorLog();
        const int left = c.record.find("RECT_S") != std::string::npos ? kListLeft : kButtonLeft;
        EXPECT_TRUE(SamePoint({c.psLeft + left + 13, kBarY + 13}, presses[0])) << Text(presses[0]);
        if (c.chosen) {
            EXPECT_TRUE(editor_.WaitForLog(c.chosen, 5000)) << EditorLog();
            EXPECT_EQ(c.psLeft + kListLeft + 19, presses[1].x) << "the item's row, from the control's left end";
        } else if (left == kListLeft) {
            EXPECT_FALSE(editor_.LogHas("list ")) << EditorLog();
            EXPECT_NE(std::string::npos, log.find("the item \"线性光\" is not on the screen")) << log;
            CloseList();
        } else {
            EXPECT_TRUE(PumpClassLibraryUntil([&] { return IsWindowVisible(Dialog()) != FALSE; }, 5000));
        }
    }
}

// The learner's hand arriving while the list the demonstration opened waits
// for its item: opening the list made no state, so nothing is stepped back
// (the keys went into the list, and one step back would have undone the
// learner's own last state), and the list is closed for the rerun to open.
TEST_F(DropDownSteps, ADemonstrationTakenOverWithItsListOpenStepsNothingBackAndClosesIt)
{
    ASSERT_TRUE(StartBar("drop_down_list_taken_over"));
    WriteLesson({ListRecord("变暗")});
    Demonstrate();
    editor_.ClearLog();
    const std::streamoff from = ClientLogSize();
    // As the loop does at the step's start: what the cases before did in
    // this step's runs is no work of this run's.
    NoteStepStart(0);
    StartStep(0);
    ASSERT_TRUE(PumpClassLibraryUntil([] { return OpenList() != nullptr; }, 15000)) << EditorLog();
    g_DemoMayRun = 0;  // the learner's hand, as the guide's hook notes it
    ASSERT_TRUE(Finished(30000)) << EditorLog();
    const std::string log = ClientLogSince(from);
    EXPECT_EQ(RunnerState::RedoStep, end_) << log;
    EXPECT_NE(std::string::npos, log.find("demonstration of step 1 rewound (nothing to undo)")) << log;
    EXPECT_FALSE(OpenList()) << log;
    EXPECT_FALSE(editor_.LogHas("list ")) << "an item was chosen: " << EditorLog();
    CloseList();
    FreeTheNextDemonstration();
}

// ---- The after tip --------------------------------------------------------------------------

TEST_F(DropDownSteps, TheAfterTipStandsAtItsPosition)
{
    ASSERT_TRUE(StartBar("drop_down_after", 40));
    struct Case {
        const char* position;
        bool bubble;
    } cases[] = {{"位置1", true}, {"位置2", true}, {"位置3", true}, {"位置4", true}, {"位置9", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        WriteLesson({ButtonRecord("渐变编辑器")},
                    std::string("_vesk1后=引导1*") + c.position + "*完成0*0*0*0*编辑渐变*在对话框中编辑渐变\r\n");
        DeleteFileA(kTipRectIniPath);
        Demonstrate();
        RunStep(0);
        EXPECT_EQ(RunnerState::NextStep, end_);
        const TipRecord tip = ReadTipRectIni();
        if (!c.bubble) {
            EXPECT_NE("在对话框中编辑渐变", std::string(tip.str.GetString()));
            continue;
        }
        EXPECT_EQ("在对话框中编辑渐变", std::string(tip.str.GetString()));
        EXPECT_EQ("编辑渐变", std::string(tip.title.GetString()));
        const bool atAnchor = tip.x == 40 + kButtonRight + 13 && tip.y == kBarY + 32;
        const std::string position = c.position;
        if (position == "位置1") {
            EXPECT_TRUE(atAnchor) << tip.x << "," << tip.y;
        } else if (position == "位置3") {
            EXPECT_EQ(G_tuceng_begin_x.load(), tip.x);
        } else {
            EXPECT_FALSE(atAnchor) << "the anchor is not used";
        }
        EXPECT_FALSE(PumpClassLibraryUntil([&] { return BubbleShown(); }, 500)) << "hidden after the voice";
        CloseDialog();
    }
}

TEST_F(DropDownSteps, GuidedTheAfterTipWaitsForTheLearnerAndOffersTheFreePracticeBar)
{
    ASSERT_TRUE(StartBar("drop_down_after_guided"));
    WriteLesson({ListRecord("溶解")}, "_vesk1后=引导1*位置1*完成1*0*0*0*模式已设置*自由练习一下再点完成\r\n");
    g_FinishRequest = 1;
    const std::streamoff logFrom = ClientLogSize();
    StartStep(0);
    ASSERT_TRUE(WaitForFrame());
    HWND list = ClickFrameUntilListOpens();
    ASSERT_TRUE(list) << EditorLog();
    ASSERT_TRUE(WaitRowFramed(list, 1)) << ClientLogSince(logFrom);
    ASSERT_TRUE(ClickFrame(Frame()));
    ASSERT_TRUE(PumpClassLibraryUntil(
        [&] { return ReadTipRectIni().str == "自由练习一下再点完成" && BubbleShown(); }, 15000));
    EXPECT_TRUE(editor_.WaitForLog("list 1 溶解", 5000)) << EditorLog();
    const TipRecord tip = ReadTipRectIni();
    EXPECT_EQ(kListRight + 13, tip.x);
    EXPECT_EQ(kBarY + 32, tip.y);
    EXPECT_TRUE(PumpClassLibraryUntil([] { return g_TeacherBarShown != 0; }, 5000)) << "the free-practice bar";
    EXPECT_EQ(0, g_FinishRequest.load());
    EXPECT_EQ(1, g_TipAwaitsNext.load());
    PumpClassLibraryFor(300);
    SaveScreenshot("drop_down_after_tip", WholeScreen());
    ASSERT_TRUE(ClickAt(700, 600)) << "a left click elsewhere leaves the bubble up";
    EXPECT_TRUE(StillWaiting());
    ASSERT_TRUE(ClickAt(700, 600, 3));  // the bubble closed
    ASSERT_TRUE(Finished(15000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(0, g_TipAwaitsNext.load());
}

// ---- The option replay ------------------------------------------------------------------------

class DropDownReplay : public DropDownSteps {
protected:
    // The entries of SetPropertyList.ini applied after a replay range that is
    // behind, as the per-step preamble does; whether another range began.
    bool ApplyEntries(const std::string& entries)
    {
        const OptionReplayRun replay = ReplayEntriesAfterRange(entries);
        EXPECT_TRUE(replay.finished);
        return replay.again;
    }
    static std::string Entry(const char* key)
    {
        char value[200] = "";
        GetPrivateProfileStringA("SetList", key, "", value, sizeof value, ".//SetPropertyList.ini");
        return value;
    }
};

TEST_F(DropDownReplay, ARolledBackChoiceIsChosenAgain)
{
    ASSERT_TRUE(StartBar("drop_down_replay"));
    WriteLesson({ListRecord("变暗"), "K,K,13", "K,K,13"});
    editor_.ClearLog();
    const std::streamoff logFrom = ClientLogSize();
    EXPECT_FALSE(ApplyEntries("0=1,RECT_S,5,5\r\n"));
    EXPECT_TRUE(editor_.WaitForLog("list 3 变暗", 5000)) << EditorLog();
    EXPECT_EQ(kItemRow, ChosenEntry()) << "the combo box shows the item again";
    EXPECT_NE(std::string::npos, ClientLogSince(logFrom).find("the drop-down step 1 is applied again"));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(".//SetPropertyList.ini")) << "consumed";
    EXPECT_EQ(0, g_ReplayActive.load());
}

// A dialog button is pressed again: its dialog opens for the dialog's own
// steps, which the list replays after it.
TEST_F(DropDownReplay, ARolledBackDialogButtonIsPressedAgain)
{
    ASSERT_TRUE(StartBar("drop_down_replay_dialog"));
    WriteLesson({ButtonRecord("渐变编辑器"), "K,K,13", "K,K,13"});
    editor_.ClearLog();
    const std::streamoff logFrom = ClientLogSize();
    EXPECT_FALSE(ApplyEntries("0=1,RECT_DIA_PIC,,\r\n"));
    EXPECT_TRUE(PumpClassLibraryUntil([] { return Dialog() && IsWindowVisible(Dialog()); }, 5000))
        << EditorLog();
    EXPECT_NE(std::string::npos, ClientLogSince(logFrom).find("the dialog button of step 1 is pressed again"));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(".//SetPropertyList.ini")) << "consumed";
    if (Dialog()) ShowWindow(Dialog(), SW_HIDE);
}

TEST_F(DropDownReplay, AnEntryThatCannotBeAppliedStaysInTheList)
{
    ASSERT_TRUE(StartBar("drop_down_replay_kept"));
    struct Case {
        std::string record;
        const char* why;
    } cases[] = {
        {ListRecord("线性光"), "the item \"线性光\" of \"模式\" was not chosen"},
        {"M,RECT_S,变暗,,abc,420,模式", "not numbers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        WriteLesson({c.record, "K,K,13", "K,K,13"});
        editor_.ClearLog();
        const std::streamoff logFrom = ClientLogSize();
        EXPECT_FALSE(ApplyEntries("0=1,RECT_S,5,5\r\n"));
        const std::string log = ClientLogSince(logFrom);
        EXPECT_NE(std::string::npos, log.find(c.why)) << log;
        EXPECT_NE(std::string::npos, log.find("entry 0 stays in the list")) << log;
        EXPECT_EQ("1,RECT_S,5,5", Entry("0"));
        EXPECT_FALSE(editor_.LogHas("list ")) << EditorLog();
        EXPECT_TRUE(PumpClassLibraryUntil([] { return !OpenList(); }, 3000))
            << "the list the replay opened is closed again";
        EXPECT_FALSE(FrameShown());
    }
}

// The learner's hand arriving as the demonstration presses the control, the
// list's item, or the control again in the replay of a rolled-back choice:
// the step runs again (the replay leaves its entry), and nothing more is
// pressed or typed after the hand-over (the rewind's keys aside).
TEST_F(DropDownReplay, ADemonstratedPressTakenOverStopsThere)
{
    const struct Case {
        const char* what;
        int press;
        bool replay;
    } cases[] = {
        {"the control's press", 1, false},
        {"the item's press", 2, false},
        {"the replay's press on the control", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(StartBar("drop_down_taken_over"));
        WriteLesson({ListRecord("变暗"), "K,K,13", "K,K,13"});
        Demonstrate();
        editor_.ClearLog();
        PressTakeover takeover(c.press);
        ASSERT_TRUE(takeover.Installed());
        if (c.replay) {
            EXPECT_FALSE(ApplyEntries("0=1,RECT_S,5,5\r\n"));
            EXPECT_EQ("1,RECT_S,5,5", Entry("0")) << "the entry stays in the list";
        } else {
            StartStep(0);
            ASSERT_TRUE(Finished(30000));
            EXPECT_EQ(RunnerState::RedoStep, end_) << EditorLog();
        }
        ExpectNothingPressedAfterTheHandOver(takeover, [&] { return EditorLog(); });
        EXPECT_EQ("", KeyBesidesTheRewind(editor_.LogLines())) << EditorLog();
        if (c.press == 1) EXPECT_FALSE(editor_.LogHas("list ")) << EditorLog();
        CloseList();
        FreeTheNextDemonstration();
    }
}

// ---- Records it does not run -----------------------------------------------------------------

TEST_F(DropDownSteps, BadRecordsEndThroughTheCommonTailNamingTheRecord)
{
    ASSERT_TRUE(StartBar("drop_down_bad"));
    const std::string longText(6000, 'x');
    struct Case {
        std::string record;
        const char* why;
    } cases[] = {
        {"M,RECT_S", "not numbers"},
        {"M,RECT_S,变暗,,abc,420,模式", "not numbers"},
        {"M,RECT_S,变暗,,420,300,模式", "not right of"},
        {"M,RECT_S,,,300,420,模式", "item (field 2) is empty"},
        {"M,RECT_S,变暗,,300,420", "name (field 6) is empty"},
        {ListRecord(longText), "6000 bytes"},
        {"M,RECT_S,变暗," + longText + ",300,420,模式", "6000 bytes"},
        {ButtonRecord(longText), "6000 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.substr(0, 40));
        WriteLesson({c.record});
        const std::streamoff logFrom = ClientLogSize();
        editor_.ClearLog();
        RunStep(0, 15000);
        EXPECT_EQ(RunnerState::CommonStepTail, end_);
        const std::string log = ClientLogSince(logFrom);
        EXPECT_NE(std::string::npos, log.find("record vesk1: ")) << log;
        EXPECT_NE(std::string::npos, log.find(c.why)) << log;
        EXPECT_EQ(1, DictionaryInUse()) << "the panels' dictionary is current again for the steps after";
        EXPECT_FALSE(FrameShown());
        EXPECT_TRUE(Presses().empty()) << EditorLog();
    }
}

TEST_F(DropDownSteps, ItemsThatAreNoRowOfTheListAreNotChosen)
{
    ASSERT_TRUE(StartBar("drop_down_items"));
    // The 0x5C trail byte in a name, and an item never on the screen: the
    // step goes on without a choice.
    for (const char* item : {"誠", "线性光"}) {
        SCOPED_TRACE(item);
        const std::string log = DemonstrateRecord(ListRecord(item, "誠方式"));
        EXPECT_EQ(RunnerState::NextStep, end_);
        EXPECT_EQ(std::string("点击誠方式下拉列表，选择") + item, std::string(ReadTipRectIni().str.GetString()));
        EXPECT_NE(std::string::npos, log.find(std::string("the item \"") + item + "\" is not on the screen")) << log;
        EXPECT_FALSE(editor_.LogHas("list ")) << EditorLog();
        CloseList();
    }
}

TEST_F(DropDownSteps, AnOptionsBarNeverOnTheScreenEndsTheStepAfterItsRetreats)
{
    ASSERT_TRUE(StartBar("drop_down_no_bar", 0, false));
    WriteLesson({ListRecord("变暗")});
    const std::streamoff logFrom = ClientLogSize();
    Demonstrate();
    StartLessonAt(0);
    ASSERT_TRUE(Finished(180000));
    EXPECT_EQ(RunnerState::LessonEnd, end_);
    EXPECT_TRUE(messages_.empty()) << "a demonstration waits on no box";
    const std::string log = ClientLogSince(logFrom);
    EXPECT_NE(std::string::npos, log.find("in a demonstration no message is shown: Vesk要引导点击模式，查看是否有东西"))
        << log;
    EXPECT_NE(std::string::npos, log.find("record vesk1: the options bar's marker is not on the screen")) << log;
    // The step read with dictionary 0: a History panel's row read after it
    // with that one is noise.
    EXPECT_EQ(1, DictionaryInUse()) << "the panels' dictionary is current again for the steps after";
    EXPECT_FALSE(FrameShown());
    EXPECT_TRUE(Presses().empty()) << EditorLog();
}

// The options bar's marker looked for in the rows down to where it stood
// last, then over the whole area: wherever the bar went between two
// searches, the answer is the whole area's first match (its first picture
// before its second, the top row first).
TEST_F(DropDownSteps, TheMarkerIsFoundWhereverTheBarWentBetweenTwoSearches)
{
    struct Row {
        const char* what;
        std::vector<std::pair<const char*, int>> markers;  // picture and top, at x 4
        int foundY;                                         // -1: not found
    } rows[] = {
        {"at the top", {{"小工具栏左边标识0", 30}}, 30},
        {"moved down, below the rows looked at first", {{"小工具栏左边标识0", 600}}, 600},
        {"moved up", {{"小工具栏左边标识0", 200}}, 200},
        {"the second picture above the first", {{"小工具栏左边标识1", 100}, {"小工具栏左边标识0", 400}}, 400},
        {"gone", {}, -1},
        {"back at the top", {{"小工具栏左边标识0", 30}}, 30},
    };
    const RECT area = {0, 0, ScreenWidth(), ScreenHeight() + 20};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::vector<std::string> pictures;
        for (const auto& m : row.markers) pictures.push_back(Picture((int)pictures.size(), m.first, {4, m.second}));
        ASSERT_TRUE(StartEditor("drop_down_marker", "[main]\nleft=0\ntop=0\nwidth=" + Number(ScreenWidth()) +
                                                        "\nheight=" + Number(ScreenHeight()) + "\ncolour=282828\n" +
                                                        Pictures(pictures)));
        // The scene is painted a moment after the window shows.
        int x = -1, y = -1;
        EXPECT_TRUE(PumpClassLibraryUntil(
            [&] {
                x = y = -1;
                return FindOptionsBarMarker(area, x, y) ? y == row.foundY : row.foundY < 0;
            },
            5000))
            << "found at " << x << "," << y;
        if (row.foundY >= 0) EXPECT_EQ(4, x);
    }
}

// ---- Benchmarks ---------------------------------------------------------------------------------

TEST_F(DropDownSteps, BenchmarkTheHandlersOwnCost)
{
    ASSERT_TRUE(StartBar("drop_down_bench"));
    WriteLesson({ListRecord("变暗")});
    BenchmarkOwnCost("drop-down choice", [&] {
        HWND combo = FindWindowExA(editor_.MainWindow(), nullptr, "ComboBox", nullptr);
        SendMessageA(combo, CB_SETCURSEL, (WPARAM)-1, 0);
    });
    WriteLesson({ButtonRecord("渐变编辑器")});
    BenchmarkOwnCost("dialog button", [&] {
        CloseDialog();
    });
}
