// The property steps of the Character and Paragraph panels and of the brush
// settings panel's pages over the stand-in editor: a brush settings panel
// (window "OWL.FrameDrawer") and a Character panel (its group's sign painted
// from a template at the header's right end) with real edit fields where
// the records put their values, the real overlays and the learner's mouse
// and keyboard:
//  - guided, the learner's typed value ends the step when it shows the
//    number (a value beside it does not; a word in the field ends the step,
//    logged); a redo request ends the wait;
//  - demonstrated, what the fields hold afterwards and the presses and keys
//    the editor received;
//  - a panel not on the screen is reported and the step runs again;
//  - bad records end through the common tail, logged with their record;
//  - the benchmarks of the handlers' own cost.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdio.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client_log.h"
#include "demo_takeover.h"
#include "loop/step_outcomes.h"
#include "picture_click_scene.h"
#include "press_takeover.h"
#include "screen_capture.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

// The brush settings panel and its hardness field (client coordinates of
// the panel); the record's box 60..170 x 30..50 holds the point 50 px right
// of and 10 px below its top-left corner.
const RECT kBrushPanel = {600, 200, 1000, 600};
const RECT kHardness = {kBrushPanel.left + 63, kBrushPanel.top + 33, kBrushPanel.left + 162, kBrushPanel.top + 51};
const char kHardnessStep[] = "HUABI_EDIT_PROPER_1,7,50,60,170,30,50";
const POINT kHardnessPoint = {kBrushPanel.left + 110, kBrushPanel.top + 40};

// The Character panel (docked: a child of the main window), its sign at the header's right end and its size box.
const RECT kCharPanel = {100, 300, 400, 600};
POINT SignAt() { return {kCharPanel.right - 40, kCharPanel.top + 2}; }
const RECT kSizeBox = {kCharPanel.left + 16, kCharPanel.top + 31, kCharPanel.left + 112, kCharPanel.top + 49};
const char kSizeStep[] = "TEXT_EDIT_PROPER,24,3,10,120,30,50";
const POINT kSizePoint = {kCharPanel.left + 60, kCharPanel.top + 40};

std::string WindowLine(int index, const char* cls, const std::string& title, const RECT& r, const char* flags = "")
{
    return std::to_string(index) + "=" + cls + "," + title + "," + std::to_string(r.left) + "," +
           std::to_string(r.top) + "," + std::to_string(r.right - r.left) + "," + std::to_string(r.bottom - r.top) +
           ",535353" + flags + "\n";
}
std::string EditAt(const RECT& field, const RECT& panel)
{
    return std::to_string(field.left - panel.left) + "," + std::to_string(field.top - panel.top) + "," +
           std::to_string(field.right - field.left) + "," + std::to_string(field.bottom - field.top);
}

}  // namespace

class PropertySteps : public PictureClickScene {
protected:
    static void SetUpTestSuite()
    {
        PictureClickScene::SetUpTestSuite();
        WriteTemplateBmp("findpic\\面板表标志.bmp", 30, 14, 391);
    }
    void TearDown() override
    {
        g_NewbieMode = 0;
        g_KeepTipOnClick = 0;
        PictureClickScene::TearDown();
    }

    // The brush settings panel (window 0) and the Character panel (window
    // 1), each with its field holding these texts; either may be left out.
    bool StartPanels(const char* name, bool brushPanel = true, bool charPanel = true, const std::string& hardness = "25",
                     const std::string& size = "12 点")
    {
        std::string scenario = MainSection() + "[windows]\ncount=2\n";
        scenario += brushPanel ? WindowLine(0, "OWL.FrameDrawer", "", kBrushPanel) : "0=\n";
        scenario += charPanel ? WindowLine(1, "PSPanelC", "字符", kCharPanel, ",child") : "1=\n";
        scenario += "[window0]\nedits=1\nedit0=" + hardness + "\neditat0=" + EditAt(kHardness, kBrushPanel) + "\n";
        scenario += "[window1]\nedits=1\nedit0=" + size + "\neditat0=" + EditAt(kSizeBox, kCharPanel) + "\n";
        scenario += Pictures(charPanel ? std::vector<std::string>{Picture(0, "面板表标志", SignAt())}
                                       : std::vector<std::string>{});
        if (!StartEditor(name, scenario)) return false;
        // The panels are mapped a little after the main window: until then
        // the main window lies under the sign.
        const auto fieldShown = [](const RECT& field) {
            char cls[32] = "";
            GetClassNameA(WindowFromPoint({field.left + 5, field.top + 5}), cls, sizeof cls);
            return lstrcmpiA(cls, "Edit") == 0;
        };
        if (PumpClassLibraryUntil([&] { return (!brushPanel || fieldShown(kHardness)) && (!charPanel || fieldShown(kSizeBox)); },
                                  5000))
            return true;
        for (const RECT& field : {kHardness, kSizeBox}) {
            HWND at = WindowFromPoint({field.left + 5, field.top + 5});
            char cls[64] = "", title[64] = "";
            GetClassNameA(at, cls, sizeof cls);
            GetWindowTextA(at, title, sizeof title);
            RECT r = {};
            GetWindowRect(at, &r);
            ADD_FAILURE() << "under " << field.left + 5 << "," << field.top + 5 << ": " << cls << " \"" << title << "\" "
                          << r.left << "," << r.top << "," << r.right << "," << r.bottom;
        }
        return false;
    }

    // The text of panel window `window`'s field as the editor logged it last.
    std::string PanelFieldLogged(int window) const
    {
        std::string text;
        const std::string head = "panelfield " + std::to_string(window) + " 0 ";
        for (const std::string& line : editor_.LogLines())
            if (line.compare(0, head.size(), head) == 0) text = line.substr(head.size());
        return text;
    }
    static std::string FieldText(const RECT& field)
    {
        const POINT at = {(field.left + field.right) / 2, (field.top + field.bottom) / 2};
        char text[256] = "";
        DWORD_PTR copied = 0;
        SendMessageTimeoutA(WindowFromPoint(at), WM_GETTEXT, sizeof text, (LPARAM)text, SMTO_ABORTIFHUNG, 2000, &copied);
        return text;
    }
    size_t KeyDowns(int vk) const
    {
        const std::vector<std::string> keys = editor_.KeyEvents();
        return std::count(keys.begin(), keys.end(), "keydown " + std::to_string(vk));
    }
    // The learner's keys to the panel window under the point (its focused field gets them).
    static bool LearnerTypesAt(POINT at, const std::string& keys)
    {
        return LearnerKeysTo(GetAncestor(WindowFromPoint(at), GA_ROOT), keys);
    }
    static bool FrameRecordIs(int x, int y, int width, int height)
    {
        const RectIni f = ReadMenuRectIni();
        return f.bmp == 8 && f.x == x && f.y == y && f.width == width && f.height == height;
    }
    static std::string FrameText()
    {
        const RectIni f = ReadMenuRectIni();
        return "frame record " + std::to_string(f.x) + "," + std::to_string(f.y) + " " + std::to_string(f.width) + "x" +
               std::to_string(f.height) + " shape " + std::to_string(f.bmp);
    }
    std::string Tip() { return ReadTipRectIni().str.GetString(); }
};

// ---- Guided --------------------------------------------------------------------------------

// The hardness of the brush tip: 45 is more than 4 from 50, 47 is within.
TEST_F(PropertySteps, TheLearnersBrushValueWithinFourEndsTheStep)
{
    ASSERT_TRUE(StartPanels("brush_property_guided"));
    WriteLesson({kHardnessStep});
    StartStep(0);
    ASSERT_TRUE(WaitForFrame());
    ASSERT_TRUE(WaitTip("设置硬度为50"));
    EXPECT_TRUE(FrameRecordIs(kBrushPanel.left + 62, kBrushPanel.top + 32, 114, 20)) << FrameText();
    EXPECT_EQ(1, g_KeepTipOnClick.load());
    PumpClassLibraryFor(300);
    SaveScreenshot("brush_property_guided", WholeScreen());
    ASSERT_TRUE(ClickAt(kHardnessPoint.x, kHardnessPoint.y));
    ASSERT_TRUE(editor_.WaitForLog("lbuttonup"));
    ASSERT_TRUE(LearnerTypesAt(kHardnessPoint, "key End BackSpace BackSpace type --delay 60 45"));
    ASSERT_TRUE(editor_.WaitForLog("panelfield 0 0 45")) << EditorLog();
    EXPECT_FALSE(Finished(1500)) << "45 is more than 4 from 50";
    ASSERT_TRUE(LearnerTypesAt(kHardnessPoint, "key BackSpace type --delay 60 7"));
    ASSERT_TRUE(editor_.WaitForLog("panelfield 0 0 47"));
    ASSERT_TRUE(Finished(10000));
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_EQ(0, g_KeepTipOnClick.load());
    EXPECT_FALSE(BubbleShown());
    EXPECT_FALSE(FrameShown());
}

// The font size: the learner clicks the framed box, then only 24 (with the
// box's unit after it) ends the step.
TEST_F(PropertySteps, TheLearnersFontSizeEndsTheStepAfterTheFramesClick)
{
    ASSERT_TRUE(StartPanels("type_property_guided"));
    WriteLesson({kSizeStep});
    StartStep(0);
    ASSERT_TRUE(WaitForFrame());
    ASSERT_TRUE(WaitTip("设置字体大小为24"));
    EXPECT_TRUE(FrameRecordIs(kCharPanel.left + 15, kCharPanel.top + 30, 110, 20)) << FrameText();
    PumpClassLibraryFor(300);
    SaveScreenshot("type_property_guided", WholeScreen());
    ASSERT_TRUE(ClickFrame(Frame()));  // the click goes on to the box, which takes the caret
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return !FrameShown(); }, 5000));
    ASSERT_TRUE(editor_.WaitForLog("lbuttonup"));
    ASSERT_TRUE(LearnerTypesAt(kSizePoint, "key End BackSpace BackSpace BackSpace BackSpace type --delay 60 25"));
    ASSERT_TRUE(editor_.WaitForLog("panelfield 1 0 25")) << EditorLog();
    EXPECT_FALSE(Finished(1500)) << "a font size is exact";
    ASSERT_TRUE(LearnerTypesAt(kSizePoint, "key BackSpace type --delay 60 4"));
    ASSERT_TRUE(editor_.WaitForLog("panelfield 1 0 24"));
    ASSERT_TRUE(Finished(10000));
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_FALSE(BubbleShown());
}

// The other page types and the paragraph's indent take the learner's value
// the same way: the field clicked, the value typed.
TEST_F(PropertySteps, TheLearnersValueEndsTheOtherPagesAndTheParagraphsSteps)
{
    struct Row {
        const char* record;
        const char* bubble;
        POINT at;
        int window;
        const char* typed;
    } rows[] = {
        {"HUABI_EDIT_PROPER_6,2,30,60,170,30,50", "设置色相抖动为30", kHardnessPoint, 0, "30"},
        {"TEXT_EDIT_PROPER_DUAN,-12,1,10,120,30,50", "设置左缩进为-12", kSizePoint, 1, "-12"},
    };
    ASSERT_TRUE(StartPanels("property_guided_pages"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.record);
        WriteLesson({row.record});
        editor_.ClearLog();
        StartStep(0);
        ASSERT_TRUE(WaitForFrame());
        ASSERT_TRUE(WaitTip(row.bubble));
        ASSERT_TRUE(ClickAt(row.at.x, row.at.y));
        ASSERT_TRUE(editor_.WaitForLog("lbuttonup"));
        ASSERT_TRUE(LearnerTypesAt(row.at, std::string("key End BackSpace BackSpace BackSpace BackSpace type --delay 60 -- ") +
                                               row.typed));
        ASSERT_TRUE(editor_.WaitForLog("panelfield " + std::to_string(row.window) + " 0 " + row.typed)) << EditorLog();
        ASSERT_TRUE(Finished(10000));
        EXPECT_EQ(RunnerState::CommonStepTail, end_);
    }
}

// The collapse button: framed at the panel's right end; a click elsewhere
// does not end the step, the click inside the frame does.
TEST_F(PropertySteps, TheLearnersClickOnTheFramedCollapseButtonEndsTheStep)
{
    ASSERT_TRUE(StartPanels("brush_property_collapse"));
    WriteLesson({"HUABI_EDIT_PROPER_3,-1,,0,0,0,0"});
    StartStep(0);
    ASSERT_TRUE(WaitForFrame());
    ASSERT_TRUE(WaitTip("点击缩进按钮"));
    EXPECT_TRUE(FrameRecordIs(kBrushPanel.right - 45, kBrushPanel.top + 5, 35, 20)) << FrameText();
    ASSERT_TRUE(ClickAt(800, 450));
    ASSERT_TRUE(editor_.WaitForLog("lbuttonup"));
    EXPECT_FALSE(Finished(1500)) << "the click was not on the button";
    EXPECT_TRUE(BubbleShown()) << "the step holds its bubble on clicks";
    ASSERT_TRUE(ClickFrame(Frame()));
    ASSERT_TRUE(Finished(10000));
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    EXPECT_FALSE(BubbleShown());
}

// A word where the field's number belongs ends the step, logged; a redo
// request ends the wait and the step runs again.
TEST_F(PropertySteps, AWordInTheFieldEndsTheStepAndARedoRequestEndsTheWait)
{
    ASSERT_TRUE(StartPanels("brush_property_word"));
    WriteLesson({kHardnessStep});
    StartStep(0);
    ASSERT_TRUE(WaitTip("设置硬度为50"));
    EXPECT_FALSE(Finished(500));
    g_RedoStepRequest = 1;
    ASSERT_TRUE(Finished(5000));
    g_RedoStepRequest = 0;
    EXPECT_EQ(RunnerState::RedoStep, end_);
    EXPECT_EQ(0, g_KeepTipOnClick.load()) << "the hook hides the bubble on clicks again";

    const std::streamoff from = ClientLogSize();
    StartStep(0);
    ASSERT_TRUE(WaitTip("设置硬度为50"));
    ASSERT_TRUE(ClickAt(kHardnessPoint.x, kHardnessPoint.y));
    ASSERT_TRUE(editor_.WaitForLog("lbuttonup"));
    ASSERT_TRUE(LearnerTypesAt(kHardnessPoint, "key End BackSpace BackSpace type --delay 60 ab"));
    ASSERT_TRUE(Finished(10000));
    EXPECT_EQ(RunnerState::CommonStepTail, end_);
    const std::string log = ClientLogSince(from);
    EXPECT_NE(std::string::npos, log.find("record vesk1: the field at 710,240 reads \"a")) << log;
}

// ---- Demonstrated --------------------------------------------------------------------------

// What the fields hold after the demonstration and what the editor received:
// the click at the control, and for a number or a list's entry eight
// Backspace and Delete presses and Enter; a page entry and a button are only
// clicked.
TEST_F(PropertySteps, TheDemonstrationClicksTheControlAndTypesANumber)
{
    struct Row {
        const char* record;
        int window;     // the field typed into, -1 for none
        const char* after;
        POINT press;
    } rows[] = {
        {kHardnessStep, 0, "50", kHardnessPoint},
        {"HUABI_EDIT_PROPER_3,2,钢笔压力,60,170,30,50", 0, "钢笔压力", kHardnessPoint},  // a list's entry, whole
        {kSizeStep, 1, "24", kSizePoint},
        {"TEXT_EDIT_PROPER_DUAN,-12,1,10,120,30,50", 1, "-12", kSizePoint},
        {"HUABI_EDIT_PROPER_2,0,,10,120,100,120", -1, "", {kBrushPanel.left + 60, kBrushPanel.top + 110}},
        {"TEXT_EDIT_PROPER,0,-1,200,0,60,0", -1, "", {kCharPanel.left + 250, kCharPanel.top + 70}},
    };
    ASSERT_TRUE(StartPanels("property_demo"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.record);
        const std::string log = DemonstrateRecord(row.record);
        EXPECT_EQ(RunnerState::CommonStepTail, end_) << log;
        const std::vector<POINT> presses = AwaitPresses(1);
        ASSERT_EQ(1u, presses.size()) << EditorLog();
        EXPECT_TRUE(SamePoint(row.press, presses[0])) << Text(presses[0]);
        if (row.window >= 0) {
            EXPECT_TRUE(editor_.WaitForLog("panelfield " + std::to_string(row.window) + " 0 " + row.after)) << EditorLog();
            EXPECT_EQ(row.after, FieldText(row.window == 0 ? kHardness : kSizeBox));
            EXPECT_EQ(row.after, PanelFieldLogged(row.window));
            EXPECT_EQ(8u, KeyDowns(VK_BACK));
            EXPECT_EQ(8u, KeyDowns(VK_DELETE));
            EXPECT_EQ(1u, KeyDowns(VK_RETURN));
        } else {
            EXPECT_TRUE(editor_.KeyEvents().empty()) << "a click-kind control gets no keys";
        }
    }
}

// The learner's hand arriving as the demonstration presses the field or the
// control: the step runs again, and nothing is typed or pressed after the
// hand-over (the rewind's keys aside).
TEST_F(PropertySteps, ADemonstratedPressTakenOverRunsTheStepAgainAndTypesNothing)
{
    const char* records[] = {kHardnessStep, kSizeStep, "HUABI_EDIT_PROPER_2,0,,10,120,100,120",
                             "TEXT_EDIT_PROPER,0,-1,200,0,60,0"};
    ASSERT_TRUE(StartPanels("property_taken_over"));
    for (const char* record : records) {
        SCOPED_TRACE(record);
        PressTakeover takeover;
        ASSERT_TRUE(takeover.Installed());
        const std::string log = DemonstrateRecord(record);
        EXPECT_EQ(RunnerState::RedoStep, end_) << log;
        ExpectNothingPressedAfterTheHandOver(takeover, [&] { return EditorLog(); });
        EXPECT_EQ("", KeyBesidesTheRewind(editor_.LogLines())) << EditorLog();
        FreeTheNextDemonstration();
    }
}

// ---- Panels not on the screen, bad records --------------------------------------------------

// Without the brush settings panel (or the Character panel's sign) the
// learner is told and the same step runs again.
TEST_F(PropertySteps, AMissingPanelIsReportedAndTheStepRunsAgain)
{
    ASSERT_TRUE(StartPanels("property_no_panel", false, false));
    for (const char* record : {kHardnessStep, kSizeStep}) {
        SCOPED_TRACE(record);
        messages_.clear();
        WriteLesson({record});
        StartStep(0);
        ASSERT_TRUE(Finished(20000));
        EXPECT_EQ(RunnerState::NextStep, end_);
        EXPECT_EQ(-1, runner_.step_index) << "the same step again";
        ASSERT_EQ(1u, messages_.size());
        EXPECT_NE(std::string::npos, messages_[0].find(std::string("Vesk提示#Vesk要引导点击") +
                                                        (record == kSizeStep ? "字体大小" : "硬度") + "，查看是否有东西"))
            << messages_[0];
        EXPECT_FALSE(FrameShown());
        EXPECT_EQ(0, g_KeepTipOnClick.load());
    }
}

TEST_F(PropertySteps, BadRecordsEndThroughTheCommonTailLogged)
{
    const std::string kilobytes(4000, '7');
    struct Row {
        std::string record;
        const char* logged;
    } rows[] = {
        {"HUABI_EDIT_PROPER_1,7", "the value is missing"},
        {"HUABI_EDIT_PROPER_1,seven,50,60,170,30,50", "field 1 \"seven\" is no selector"},
        {"HUABI_EDIT_PROPER_1,7,fifty,60,170,30,50", "the value \"fifty\" is no number"},
        {"HUABI_EDIT_PROPER_1,7,150,60,170,30,50", "outside the field's range 0..100"},
        {"HUABI_EDIT_PROPER_3,3," + kilobytes + ",60,170,30,50", "longer than a field holds"},
        {"HUABI_EDIT_PROPER_1,7,50,60,170,30", "are no numbers"},
        {"HUABI_EDIT_PROPER_1,7,50,3000,3100,30,50", "the control lies off the screen"},
        {"TEXT_EDIT_PROPER,24,big,10,120,30,50", "field 2 \"big\" is no property number"},
        {"TEXT_EDIT_PROPER,2000,3,10,120,30,50", "outside the field's range 0..1296"},
        {"TEXT_EDIT_PROPER,24", "field 2 \"\" is no property number"},
        // A list entry holding the trail byte '\' is only a text: it is typed.
        {"HUABI_EDIT_PROPER_2,2,\x81\x5C,60,170,30,50", ""},
    };
    ASSERT_TRUE(StartPanels("property_bad"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.record.substr(0, 60));
        if (FILE* marker = fopen(".//init_ps.ini", "w")) fclose(marker);
        const std::string log = DemonstrateRecord(row.record);
        EXPECT_EQ(RunnerState::CommonStepTail, end_);
        EXPECT_EQ(*row.logged != 0, GetFileAttributesA(".//init_ps.ini") != INVALID_FILE_ATTRIBUTES)
            << "only a step that changes Photoshop's settings deletes the marker";
        if (*row.logged) {
            EXPECT_NE(std::string::npos, log.find("record vesk1: ")) << log;
            EXPECT_NE(std::string::npos, log.find(row.logged)) << log;
            EXPECT_TRUE(editor_.LogLines().empty() || Presses().empty()) << "nothing is clicked";
        } else {
            EXPECT_EQ(std::string::npos, log.find("record vesk1: ")) << log;
        }
        EXPECT_EQ(0, g_KeepTipOnClick.load());
        EXPECT_TRUE(LayerLockFree());
    }
    EXPECT_TRUE(messages_.empty());
    DeleteFileA(".//init_ps.ini");
}

// ---- The cost of a step beyond its pauses ------------------------------------------------

TEST_F(PropertySteps, BenchmarkDemonstratedStepsOwnCost)
{
    ASSERT_TRUE(StartPanels("property_bench"));
    WriteLesson({kHardnessStep});
    BenchmarkOwnCost("brush property", [] {}, RunnerState::CommonStepTail);
    WriteLesson({kSizeStep});
    BenchmarkOwnCost("character property", [] {}, RunnerState::CommonStepTail);
}
