// The brush panel's value steps ("BOX_NAME_VALUE", "BOX_NAME_VALUE2") and the
// filter gallery's slider value ("LB_MOVE_DI") over the stand-in editor: a
// small brush panel (a dialog of the editor with its sign picture painted
// over it and real Edit boxes in the settings' bands and at the two places
// text recognition reads, their text in panel colours) and a filter dialog
// "玻璃" in front with its real value box, the real overlays and the
// learner's mouse and keyboard:
//  - guided, the learner's typed numbers end each step, a number beside them
//    does not, and a redo request ends the slider's wait;
//  - demonstrated, what the boxes hold afterwards and the presses and keys
//    the editor received;
//  - bad records end through the common tail, logged with their record; a
//    panel that is not on the screen runs its opening step again, or is
//    reported and retried a bounded number of times;
//  - the benchmarks of the handlers' own cost (the demonstration's first rows).
#include <gtest/gtest.h>

#include <windows.h>

#include <stdlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "brush_boxes.h"
#include "client_log.h"
#include "finders.h"
#include "loop/step_outcomes.h"
#include "picture_click_scene.h"
#include "screen_capture.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

// The brush panel (a border of one pixel, no caption) and its boxes, each an
// edit of the dialog with id 200 + its index.
const RECT kPanel = {300, 150, 600, 480};
const POINT kSignAt = {550, 170};  // the window 5 px above and left of it is the panel
enum { kSizeBox, kHardnessBox, kBoxA, kBoxB, kBoxCount };
const RECT kPanelBoxes[kBoxCount] = {
    {361, 161, 421, 181},  // 大小: top 11 below the panel's
    {361, 211, 421, 231},  // 硬度: 61
    {351, 405, 432, 426},  // where box A is read (51, 255)
    {351, 436, 432, 459},  // box B (51, 286)
};
// The filter dialog in front; its value box lies under (right - 67, 190):
// position key -210, the box's top 180 in the band of 玻璃's 平滑度.
const RECT kFilter = {700, 100, 1200, 500};
const RECT kFilterBox = {1110, 180, 1160, 202};
const char kSliderStep[] = "LB_MOVE_DI,玻璃,12,,-210";
const char kBoxesStep[] = "BOX_NAME_VALUE,大小|25,硬度|80";
const char kOcrStep[] = "BOX_NAME_VALUE2,大小|30";

std::string EditAt(int index, const RECT& screen, const RECT& dialog)
{
    const int x = screen.left - dialog.left - 1, y = screen.top - dialog.top - 1;
    return "editat" + std::to_string(index) + "=" + std::to_string(x) + "," + std::to_string(y) + "," +
           std::to_string(screen.right - screen.left) + "," + std::to_string(screen.bottom - screen.top) + "\n";
}

std::string DialogLine(int index, const char* title, const RECT& r)
{
    return std::to_string(index) + "=#32770," + title + "," + std::to_string(r.left) + "," + std::to_string(r.top) +
           "," + std::to_string(r.right - r.left) + "," + std::to_string(r.bottom - r.top) + "\n";
}

POINT Centre(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

}  // namespace

class ValueSteps : public PictureClickScene {
protected:
    static void SetUpTestSuite()
    {
        PictureClickScene::SetUpTestSuite();
        WriteTemplateBmp("findpic\\小面板标志1.bmp", 20, 16, 421);
        WriteTemplateBmp("findpic\\小面板标志2.bmp", 20, 16, 422);
    }
    void SetUp() override
    {
        PictureClickScene::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        g_NewbieMode = 0;
        g_KeepTipOnClick = 0;
        g_CurrentToolId = "";
        ASSERT_TRUE(UseDictionary(""));
    }
    void TearDown() override
    {
        g_NewbieMode = 0;
        g_KeepTipOnClick = 0;
        PictureClickScene::TearDown();
    }

    // The brush panel (window 0) and the filter dialog (window 1), the latter
    // in front; withSign paints the panel's sign, `signs` (pictures and
    // reactions) in its place when given.
    bool StartScene(const char* name, bool withSign = true, const std::string& signs = "")
    {
        std::string scenario = MainSection() + "[windows]\ncount=2\n" + DialogLine(0, "画笔", kPanel) +
                               DialogLine(1, "玻璃", kFilter) +
                               "[window0]\nlook=editor\nscene=1\nedittext=light\nedits=4\n";
        for (int i = 0; i < kBoxCount; ++i) scenario += EditAt(i, kPanelBoxes[i], kPanel);
        scenario += "[window1]\nlook=editor\nedits=1\n" + EditAt(0, kFilterBox, kFilter);
        if (withSign) scenario += signs.empty() ? Pictures({Picture(0, "小面板标志1", kSignAt)}) : signs;
        if (!StartEditor(name, scenario)) return false;
        panel_ = FindWindowA("#32770", "画笔");
        filter_ = FindWindowA("#32770", "玻璃");
        if (!panel_ || !filter_) return false;
        ResetBoxes();
        return FilterInFront();
    }
    bool FilterInFront()
    {
        SetForegroundWindow(filter_);
        return PumpClassLibraryUntil([&] { return GetForegroundWindow() == filter_; }, 3000);
    }
    void ResetBoxes(const char* size = "10", const char* hardness = "0")
    {
        SetBox(panel_, kSizeBox, size);
        SetBox(panel_, kHardnessBox, hardness);
        SetBox(panel_, kBoxA, "1");
        SetBox(panel_, kBoxB, "5");
        SetBox(filter_, 0, "3");
    }
    static void SetBox(HWND dialog, int index, const char* text)
    {
        SendMessageTimeoutA(GetDlgItem(dialog, 200 + index), WM_SETTEXT, 0, (LPARAM)text, SMTO_ABORTIFHUNG, 2000,
                            nullptr);
    }
    static std::string Box(HWND dialog, int index)
    {
        char text[128] = "";
        SendMessageTimeoutA(GetDlgItem(dialog, 200 + index), WM_GETTEXT, sizeof text, (LPARAM)text, SMTO_ABORTIFHUNG,
                            2000, nullptr);
        return text;
    }
    // The learner clicks into the box and types the number over its text.
    bool LearnerSets(HWND dialog, const RECT& box, const std::string& number)
    {
        const POINT at = Centre(box);
        editor_.ClearLog();
        if (!ClickAt(at.x, at.y) || !editor_.WaitForLog("lbuttonup")) return false;
        editor_.ClearLog();
        return LearnerKeysTo(dialog, "key End BackSpace BackSpace BackSpace BackSpace type --delay 60 " + number);
    }
    size_t KeyDowns(int vk) const
    {
        const std::vector<std::string> keys = editor_.KeyEvents();
        return std::count(keys.begin(), keys.end(), "keydown " + std::to_string(vk));
    }
    std::string Tip() { return ReadTipRectIni().str.GetString(); }
    std::string TipTitle() { return ReadTipRectIni().title.GetString(); }
    static std::string FrameText()
    {
        const RectIni f = ReadMenuRectIni();
        return std::to_string(f.x) + "," + std::to_string(f.y) + " " + std::to_string(f.width) + "x" +
               std::to_string(f.height) + " shape " + std::to_string(f.bmp);
    }

    HWND panel_ = nullptr, filter_ = nullptr;
};

// ---- Guided --------------------------------------------------------------------------------

// Two settings: the size typed first does not end the step, a hardness 10
// from 80 neither; 78 (within 4) does.
TEST_F(ValueSteps, TheLearnersNumbersInTheSettingsBoxesEndTheStep)
{
    ASSERT_TRUE(StartScene("brush_boxes_guided"));
    WriteLesson({kBoxesStep});
    StartStep(0);
    ASSERT_TRUE(WaitTip("分别设置大小为25,硬度为80", "设置笔刷"));
    EXPECT_EQ(1, g_KeepTipOnClick.load()) << "clicks into the panel leave the bubble up";
    PumpClassLibraryFor(300);
    SaveScreenshot("brush_boxes_guided", WholeScreen());
    ASSERT_TRUE(LearnerSets(panel_, kPanelBoxes[kSizeBox], "25"));
    ASSERT_TRUE(editor_.WaitForLog("edit 200 25"));
    ASSERT_TRUE(LearnerSets(panel_, kPanelBoxes[kHardnessBox], "70"));
    ASSERT_TRUE(editor_.WaitForLog("edit 201 70"));
    EXPECT_FALSE(Finished(2000)) << "70 is 10 from the hardness 80";
    EXPECT_TRUE(BubbleShown());
    ASSERT_TRUE(LearnerKeysTo(panel_, "key BackSpace type --delay 60 8"));
    ASSERT_TRUE(editor_.WaitForLog("edit 201 78"));
    ASSERT_TRUE(Finished(10000));
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_EQ(0, g_KeepTipOnClick.load());
    EXPECT_FALSE(BubbleShown());
}

// The recognised box B: 31 is not the size 30 (the text is compared as a
// number, exactly); 30 ends the step.
TEST_F(ValueSteps, TheLearnersNumberReadByTextRecognitionEndsTheStep)
{
    ASSERT_TRUE(StartScene("brush_ocr_guided"));
    WriteLesson({kOcrStep});
    StartStep(0);
    ASSERT_TRUE(WaitForFrame());
    const RectIni f = ReadMenuRectIni();
    EXPECT_TRUE(f.x == kPanel.left + 51 && f.y == kPanel.top + 286 && f.width == 81 && f.height == 21 && f.bmp == 0)
        << FrameText();
    ASSERT_TRUE(WaitTip("设置大小为30", "设置笔刷"));
    PumpClassLibraryFor(300);
    SaveScreenshot("brush_ocr_guided", WholeScreen());
    ASSERT_TRUE(LearnerSets(panel_, kPanelBoxes[kBoxB], "31"));
    ASSERT_TRUE(editor_.WaitForLog("edit 203 31"));
    EXPECT_FALSE(Finished(2000)) << "31 is not 30";
    ASSERT_TRUE(LearnerKeysTo(panel_, "key BackSpace type 0"));
    ASSERT_TRUE(editor_.WaitForLog("edit 203 30"));
    ASSERT_TRUE(Finished(10000));
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_EQ(0, g_KeepTipOnClick.load());
}

// The slider's value box framed beside its bubble; 13 does not end the step,
// "12 " does once typed; then a redo request ends the wait of the next run.
TEST_F(ValueSteps, TheLearnersSliderValueEndsTheStepAndARedoEndsTheWait)
{
    ASSERT_TRUE(StartScene("filter_slider_guided"));
    WriteLesson({kSliderStep});
    g_HintsEnabled = 0;  // the step shows its bubble all the same
    StartStep(0);
    ASSERT_TRUE(WaitForFrame());
    const RectIni f = ReadMenuRectIni();
    EXPECT_TRUE(f.x == kFilterBox.left + 2 && f.y == kFilterBox.top + 3 && f.width == 42 && f.height == 20 && f.bmp == 8)
        << FrameText();
    ASSERT_TRUE(WaitTip("设置平滑度为12", ""));
    EXPECT_EQ(1, g_HintsEnabled.load());
    PumpClassLibraryFor(300);
    SaveScreenshot("filter_slider_guided", WholeScreen());
    ASSERT_TRUE(LearnerSets(filter_, kFilterBox, "13"));
    ASSERT_TRUE(editor_.WaitForLog("edit 200 13"));
    EXPECT_FALSE(Finished(1500)) << "13 is not 12";
    ASSERT_TRUE(LearnerKeysTo(filter_, "key BackSpace BackSpace type --delay 60 12"));
    ASSERT_TRUE(Finished(10000));
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_FALSE(FrameShown());
    EXPECT_FALSE(BubbleShown());

    SetBox(filter_, 0, "3");
    ASSERT_TRUE(FilterInFront());
    StartStep(0);
    ASSERT_TRUE(WaitTip("设置平滑度为12", ""));
    EXPECT_FALSE(Finished(1000));
    g_RedoStepRequest = 1;
    ASSERT_TRUE(Finished(5000));
    g_RedoStepRequest = 0;
    EXPECT_EQ(RunnerState::CommonStepTail, end_) << "a redo ends the step as the slider's step always has";
    EXPECT_EQ(0, g_KeepTipOnClick.load());
}

// ---- Demonstrated --------------------------------------------------------------------------

// What the boxes hold after the demonstration, and what the editor received:
// a click into each box and eight Backspace and Delete presses (then the
// number and Enter). The first rows run as the benchmarks of the handlers'
// own cost beyond their pauses.
TEST_F(ValueSteps, TheDemonstrationTypesTheNumbersIntoTheBoxes)
{
    struct BoxAfter {
        bool filter;
        int index;
        const char* after;
    };
    struct Row {
        const char* record;
        const char* benchmark;  // null: not a benchmark
        std::vector<BoxAfter> boxes;
        RunnerState ends;
    } rows[] = {
        {kBoxesStep, "brush boxes (two settings)", {{false, kSizeBox, "25"}, {false, kHardnessBox, "80"}},
         RunnerState::CommonStepTail},
        {kOcrStep, "recognised brush box", {{false, kBoxB, "30"}}, RunnerState::CommonStepTail},
        {kSliderStep, "filter slider value", {{true, 0, "12"}}, RunnerState::CommonStepTail},
        {"BOX_NAME_VALUE2,大小|40,硬度|60", nullptr, {{false, kBoxA, "40"}, {false, kBoxB, "60"}},
         RunnerState::CommonStepTail},
        // Boxes that already hold the values: the next step, nothing typed.
        {"BOX_NAME_VALUE,大小|10,硬度|2", nullptr, {}, RunnerState::NextStep},
    };
    ASSERT_TRUE(StartScene("value_steps_demo"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.record);
        const auto prepare = [this] {
            ResetBoxes();
            FilterInFront();
            editor_.ClearLog();
        };
        if (row.benchmark) {
            WriteLesson({row.record});
            BenchmarkOwnCost(row.benchmark, prepare, row.ends);
        } else {
            prepare();
            const std::string log = DemonstrateRecord(row.record);
            EXPECT_EQ(row.ends, end_) << log;
        }
        const std::vector<POINT> presses = AwaitPresses(row.boxes.size());
        ASSERT_EQ(row.boxes.size(), presses.size()) << EditorLog();
        for (size_t i = 0; i < row.boxes.size(); ++i) {
            const BoxAfter& b = row.boxes[i];
            HWND dialog = b.filter ? filter_ : panel_;
            EXPECT_EQ(b.after, Box(dialog, b.index));
            const POINT centre = Centre(b.filter ? kFilterBox : kPanelBoxes[b.index]);
            EXPECT_LE(abs(presses[i].x - centre.x) + abs(presses[i].y - centre.y), 1) << Text(presses[i]);
        }
        EXPECT_EQ(8 * row.boxes.size(), KeyDowns(VK_BACK));
        EXPECT_EQ(8 * row.boxes.size(), KeyDowns(VK_DELETE));
        // Enter follows each number; the dialog takes it for its default
        // button, so the editor logs no key for it.
    }
}

// A benchmark of the guided boxes' own cost: while the learner types, the
// wait looks for the panel and reads its boxes twice a second.
TEST_F(ValueSteps, BenchmarkTheGuidedBoxesOwnCost)
{
    ASSERT_TRUE(StartScene("brush_boxes_bench"));
    WriteLesson({kBoxesStep});
    BenchmarkGuidedOwnCost(
        "brush boxes (two settings)",
        [&] {
            ResetBoxes();
            FilterInFront();
        },
        [&] {
            ASSERT_TRUE(PumpClassLibraryUntil([] { return BubbleShown(); }, 15000));
            ASSERT_TRUE(LearnerSets(panel_, kPanelBoxes[kSizeBox], "25"));
            ASSERT_TRUE(LearnerSets(panel_, kPanelBoxes[kHardnessBox], "80"));
        });
}

// A panel moved up and left between two steps, its sign shown at its new
// place and the old place still showing one: the second step finds the
// panel where it is now, the first sign on the screen, as the first step
// found it, and types into its box there.
TEST_F(ValueSteps, APanelMovedSinceTheLastStepIsFoundWhereItIsNow)
{
    const int shift = 100;
    const POINT signNow = {kSignAt.x - shift, kSignAt.y - shift};
    ASSERT_TRUE(StartScene("brush_panel_moved", true,
                           Pictures({Picture(0, "小面板标志1", kSignAt), Picture(1, "小面板标志1", signNow, ",hidden")}) +
                               Reactions({"key 120: show 1"})));
    DemonstrateRecord(kOcrStep);
    ASSERT_EQ("30", Box(panel_, kBoxB));

    SetWindowPos(panel_, nullptr, kPanel.left - shift, kPanel.top - shift, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT moved = {};
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return GetWindowRect(panel_, &moved) && moved.left == kPanel.left - shift; },
                                      5000));
    ASSERT_TRUE(LearnerKeysTo(panel_, "key F9"));
    const CString sign = AppFindpicList({"小面板标志1.bmp"});
    ASSERT_TRUE(PumpClassLibraryUntil(
        [&] {
            VARIANT x, y;
            return FindPic(signNow.x, signNow.y, signNow.x + 40, signNow.y + 40, sign, "000000", 1.0, 0, &x, &y) >= 0;
        },
        5000))
        << "the sign at the panel's new place";
    ResetBoxes();
    FilterInFront();
    const std::string log = DemonstrateRecord(kOcrStep);
    EXPECT_EQ(RunnerState::CommonStepTail, end_) << log;
    EXPECT_EQ("30", Box(panel_, kBoxB)) << log;
    const std::vector<POINT> presses = AwaitPresses(1);
    ASSERT_EQ(1u, presses.size()) << EditorLog();
    const POINT centre = Centre(kPanelBoxes[kBoxB]);
    EXPECT_LE(abs(presses[0].x - (centre.x - shift)) + abs(presses[0].y - (centre.y - shift)), 1) << Text(presses[0]);
}

// ---- Bad records ----------------------------------------------------------------------------

TEST_F(ValueSteps, BadRecordsEndThroughTheCommonTailLogged)
{
    const std::string longText(4000, '7');
    struct Row {
        std::string record;
        const char* logged;
        const char* boxText;  // the filter's box before the step
    } rows[] = {
        // (A record without field 1 is passed over by the preamble.)
        {"BOX_NAME_VALUE,|25", "setting 1 has no usable name", "3"},
        {"BOX_NAME_VALUE,大小|abc", "is no whole number", "3"},
        {"BOX_NAME_VALUE,大小|1,硬度|2,间距|3,角度|4,圆度|5,大小|6", "more than the 5", "3"},
        {"BOX_NAME_VALUE2,硬度|200", "lies outside 0..100", "3"},
        {"BOX_NAME_VALUE2,大小|1,硬度|2,间距|3", "more than the 2", "3"},
        {"BOX_NAME_VALUE,\x81\x5C|20", "the panel has no box for the setting", "3"},
        {"BOX_NAME_VALUE,大小|" + longText, "is no whole number", "3"},
        {"LB_MOVE_DI,玻璃", "the value (field 2) \"\" is no whole number", "3"},
        {"LB_MOVE_DI,玻璃,abc,,-210", "is no whole number from 0 to 9999", "3"},
        {"LB_MOVE_DI,玻璃,12,,x", "is no number", "3"},
        {"LB_MOVE_DI,玻璃,12,,-5000", "off the screen", "3"},
        {"LB_MOVE_DI,玻璃,12,,-600", "no value box lies at", "3"},
        {"LB_MOVE_DI," + longText + ",12,,-210", "longer than any filter's", "3"},
        {kSliderStep, "no value box lies at", "平滑"},  // a box showing a word
    };
    ASSERT_TRUE(StartScene("value_steps_bad"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.record.substr(0, 60));
        SetBox(filter_, 0, row.boxText);
        ASSERT_TRUE(FilterInFront());
        const std::string log = DemonstrateRecord(row.record);
        EXPECT_EQ(RunnerState::CommonStepTail, end_) << log;
        EXPECT_NE(std::string::npos, log.find("record vesk1: ")) << log;
        EXPECT_NE(std::string::npos, log.find(row.logged)) << log;
        EXPECT_TRUE(Presses().empty()) << EditorLog();
        EXPECT_EQ(0, g_KeepTipOnClick.load());
        EXPECT_TRUE(LayerLockFree());
    }
    EXPECT_TRUE(messages_.empty());
}

// The panel's sign never on the screen: the step that opens the panel runs
// again, once when other steps lie between (each time they all run again);
// without one the learner is told and the step runs again, ten times at
// most, then the lesson goes on.
TEST_F(ValueSteps, AMissingPanelRunsItsOpeningStepAgainOrIsReportedABoundedNumberOfTimes)
{
    ASSERT_TRUE(StartScene("brush_panel_missing", false));
    WriteLesson({"M,RECT_DIA_PIC,1,,10,20,画笔", kBoxesStep});
    Demonstrate();
    StartStep(1);
    ASSERT_TRUE(Finished(20000));
    EXPECT_EQ(RunnerState::RedoStep, end_);
    EXPECT_EQ(0, runner_.step_index);
    EXPECT_EQ(0, g_CurrentStep.load());
    EXPECT_TRUE(messages_.empty());

    // Through the loop, the opener two steps further back (records its
    // handler refuses: they end through the common tail at once).
    WriteLesson({"M,RECT_DIA_PIC,1", "BOX_NAME_VALUE,|25", "BOX_NAME_VALUE,|25", kBoxesStep});
    runner_.retreats.clear();
    std::streamoff logFrom = ClientLogSize();
    StartLessonAt(0);
    ASSERT_TRUE(Finished(60000)) << ClientLogSince(logFrom);
    EXPECT_EQ(RunnerState::LessonEnd, end_);
    std::string log = ClientLogSince(logFrom);
    const std::string rerun = "step 4: the brush panel is not on the screen; step 1, which opens it, runs again";
    const size_t first = log.find(rerun);
    EXPECT_NE(std::string::npos, first) << log;
    EXPECT_EQ(std::string::npos, log.find(rerun, first + 1)) << log;
    EXPECT_NE(std::string::npos,
              log.find("record vesk4: the brush panel's sign pictures are not on the screen, 2 times; the step ends"))
        << log;
    EXPECT_TRUE(runner_.retreats.empty());

    WriteLesson({kOcrStep});
    logFrom = ClientLogSize();
    StartLessonAt(0);
    ASSERT_TRUE(Finished(120000));
    EXPECT_EQ(RunnerState::LessonEnd, end_);
    // A demonstration waits on no box: what the learner would be asked is logged.
    EXPECT_TRUE(messages_.empty());
    EXPECT_NE(std::string::npos, ClientLogSince(logFrom).find("in a demonstration no message is shown: Vesk要引导点击画笔面板"))
        << ClientLogSince(logFrom);
    EXPECT_EQ("5", Box(panel_, kBoxB)) << "nothing was typed";
}
