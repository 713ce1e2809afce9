// The value steps over the stand-in editor, with the options bar's marker
// painted from a template picture, real Edit fields of the editor's main
// window where the options bar's field and the Layers panel's value are, a
// real drop-down list for the Layers panel's blend mode, the real overlays
// and the learner's mouse and keyboard:
//  - guided, the learner's value typed into the real field ends the step (a
//    value beside it does not), the blend-mode list opened by the learner's
//    click and its mode chosen by the next click;
//  - demonstrated, what the fields hold afterwards and the keys and presses
//    the editor received;
//  - a demonstration taken over in its field: nothing stepped back, no key
//    of the rewind typed into the field;
//  - the option replay types a recorded value step again;
//  - bad records end through the common tail, logged with their record; a
//    hidden options bar or Layers panel is reported and its step retreats a
//    bounded number of times;
//  - the benchmarks of the handlers' own cost.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdio.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client_log.h"
#include "demo_takeover.h"  // ForgetTakeovers
#include "loop/step_outcomes.h"
#include "option_replay_run.h"
#include "options_bar/field_value_step.h"
#include "picture_click_scene.h"
#include "screen_capture.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

const int kBarY = 40;                 // the options bar's marker
POINT MarkerAt() { return {4, kBarY}; }
POINT CommitTickAt() { return {700, kBarY}; }  // 88: no tool is selected first
// The options-bar fields of the records below, inside the frames the
// records give them: "…,200,260,…" frames 220..280 as drawn from 211.
const RECT kWidthField = {212, kBarY + 3, 268, kBarY + 23};
const RECT kFontField = {412, kBarY + 3, 508, kBarY + 23};  // "…,400,500,…"
const char kWidthStep[] = "M,RECT_E,250,12,200,260,宽度";
const char kFontStep[] = "M,RECT_E,Arial,6,400,500,所需字体";
const char kTrailByteName[] = "\x81\x5C";  // a GBK character whose trail byte is '\'

// The Layers panel's controls from its anchor: the blend-mode list and the
// opacity field of the records below.
POINT Anchor() { return {ScreenWidth() - 400, 500}; }
RECT FromAnchor(int x, int y, int w, int h) { return {Anchor().x + x, Anchor().y + y, Anchor().x + x + w, Anchor().y + y + h}; }
RECT BlendList() { return FromAnchor(28, 14, 96, 22); }
RECT OpacityField() { return FromAnchor(146, 45, 48, 20); }
const char kBlendStep[] = "M,RECT_TC_S,20,10,100,22";
const char kOpacityStep[] = "M,RECT_TC_E,140,40,50,22";
const char kOpacityValue[] = "M,S,不透明度,60";
const char* const kModes = "正常|溶解|变暗|正片叠底";

std::string WindowLine(int index, const char* cls, const std::string& title, const RECT& r)
{
    return std::to_string(index) + "=" + cls + "," + title + "," + std::to_string(r.left) + "," +
           std::to_string(r.top) + "," + std::to_string(r.right - r.left) + "," + std::to_string(r.bottom - r.top) +
           "\n";
}

}  // namespace

class FieldValueSteps : public PictureClickScene {
protected:
    static void SetUpTestSuite()
    {
        PictureClickScene::SetUpTestSuite();
        WriteTemplateBmp("findpic\\小工具栏左边标识0.bmp", 20, 16, 371);
        WriteTemplateBmp("findpic\\88.bmp", 20, 16, 372);
        WriteTemplateBmp("findpic\\锁定透明像素.bmp", 20, 16, 373);
    }
    void SetUp() override
    {
        PictureClickScene::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        g_NewbieMode = 0;
        g_KeepTipOnClick = 0;
    }
    void TearDown() override
    {
        g_NewbieMode = 0;
        g_KeepTipOnClick = 0;
        g_ReplayActive = 0;
        g_ReplayEntered = 0;
        DeleteFileA(".//SetPropertyList.ini");
        PictureClickScene::TearDown();
    }

    // The options bar (its marker, the commit tick) with the width field
    // (window 0) and the font field (window 1) holding these texts.
    bool StartOptionsBar(const char* name, const std::string& width = "100", const std::string& font = "宋体",
                         bool withMarker = true)
    {
        std::vector<std::string> pictures = {Picture(0, "88", CommitTickAt())};
        if (withMarker) pictures.push_back(Picture(1, "小工具栏左边标识0", MarkerAt()));
        const std::string scenario = MainSection() + "[windows]\ncount=2\n" + WindowLine(0, "Edit", width, kWidthField) +
                                     WindowLine(1, "Edit", font, kFontField) + Pictures(pictures);
        return StartEditor(name, scenario);
    }
    // The Layers panel's blend-mode list (window 0) and opacity field (window
    // 1); withLockButton paints the button the anchor is found from.
    bool StartLayersPanel(const char* name, bool withLockButton = false)
    {
        std::string scenario = MainSection() + "listfontsize=14\nlistrowheight=22\n[windows]\ncount=2\n" +
                               WindowLine(0, "ComboBox", kModes, {BlendList().left, BlendList().top, BlendList().right,
                                                               BlendList().top + 200}) +
                               WindowLine(1, "Edit", "100", OpacityField());
        scenario += Pictures(withLockButton ? std::vector<std::string>{Picture(0, "锁定透明像素",
                                                                               {Anchor().x + 15, Anchor().y - 22})}
                                            : std::vector<std::string>{});
        return StartEditor(name, scenario);
    }

    // The text of window `index` as the editor logged it last ("" when it did not change).
    std::string FieldLogged(int index) const
    {
        std::string text;
        const std::string head = "field " + std::to_string(index) + " ";
        for (const std::string& line : editor_.LogLines())
            if (line.compare(0, head.size(), head) == 0) text = line.substr(head.size());
        return text;
    }
    // The field's text read back from the editor's real control.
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
    // The learner's keys to the editor (its focused field gets them).
    bool LearnerTypes(const std::string& keys) { return LearnerKeysTo(editor_.MainWindow(), keys); }

    // The frame's record: the rectangle it stands around (shape 0).
    static bool AroundField(const RECT& r)
    {
        const RectIni f = ReadMenuRectIni();
        return f.bmp == 0 && f.x == r.left && f.y == r.top && f.width == r.right - r.left && f.height == r.bottom - r.top;
    }
    static std::string FrameText()
    {
        const RectIni f = ReadMenuRectIni();
        return "frame record " + std::to_string(f.x) + "," + std::to_string(f.y) + " " + std::to_string(f.width) + "x" +
               std::to_string(f.height) + " shape " + std::to_string(f.bmp);
    }
    std::string Tip() { return ReadTipRectIni().str.GetString(); }
    std::string TipTitle() { return ReadTipRectIni().title.GetString(); }
};

// ---- Guided --------------------------------------------------------------------------------

// The learner clicks the framed width field and types; 246 is within 4 of
// 250 but the width is an exact field, so only 250 ends the step.
TEST_F(FieldValueSteps, TheLearnersTypedValueEndsTheStepAndAValueBesideItDoesNot)
{
    ASSERT_TRUE(StartOptionsBar("field_value_guided", ""));
    WriteLesson({kWidthStep});
    StartStep(0);
    ASSERT_TRUE(WaitForFrame());
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return BubbleShown(); }, 10000));
    EXPECT_EQ("点击红框提示位置，设置宽度为250", Tip());
    EXPECT_EQ("设置宽度为250", TipTitle());
    EXPECT_TRUE(AroundField({220, kBarY + 5, 280, kBarY + 32})) << FrameText();
    PumpClassLibraryFor(300);
    SaveScreenshot("field_value_guided", WholeScreen());
    ASSERT_TRUE(ClickFrame(Frame()));  // the click goes on to the field, which takes the caret
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return !FrameShown(); }, 5000));
    ASSERT_TRUE(editor_.WaitForLog("lbuttonup"));
    ASSERT_TRUE(LearnerTypes("type --delay 60 246"));
    ASSERT_TRUE(editor_.WaitForLog("field 0 246"));
    EXPECT_FALSE(Finished(2500)) << "246 is not the width 250";
    ASSERT_TRUE(LearnerTypes("key BackSpace BackSpace type --delay 60 50"));
    ASSERT_TRUE(editor_.WaitForLog("field 0 250"));
    ASSERT_TRUE(Finished(10000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(0, g_KeepTipOnClick.load());
    EXPECT_FALSE(BubbleShown());
}

// A redo request ends the wait for the value; the step runs again.
TEST_F(FieldValueSteps, ARedoRequestEndsTheWaitForTheValue)
{
    ASSERT_TRUE(StartOptionsBar("field_value_redo", ""));
    WriteLesson({kWidthStep});
    StartStep(0);
    ASSERT_TRUE(WaitForFrame());
    ASSERT_TRUE(ClickFrame(Frame()));
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return !FrameShown(); }, 5000));
    EXPECT_FALSE(Finished(1500));
    g_RedoStepRequest = 1;
    ASSERT_TRUE(Finished(5000));
    g_RedoStepRequest = 0;
    EXPECT_EQ(RunnerState::RedoStep, end_);
    EXPECT_EQ(0, g_KeepTipOnClick.load()) << "the hook hides the bubble on clicks again";
}

// The blend-mode list framed; the learner's click opens it and ends the
// step, and the next click chooses the mode in the editor's real list.
TEST_F(FieldValueSteps, TheLearnersClicksOpenTheBlendModeListAndChooseTheMode)
{
    ASSERT_TRUE(StartLayersPanel("blend_mode_guided"));
    WriteLesson({kBlendStep, "M,S,正片叠底,-1,,,,正片叠底"});
    g_ListJustOpened = 0;
    StartStep(0);
    ASSERT_TRUE(WaitForFrame());
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return BubbleShown(); }, 10000));
    EXPECT_EQ("点击红框提示位置，设置图层混合模式", Tip());
    EXPECT_EQ("设置混合模式", TipTitle());
    EXPECT_TRUE(AroundField(FromAnchor(36, 18, 100, 22))) << FrameText();
    EXPECT_EQ(1, g_ListJustOpened.load()) << "the next step frames its mode as an entry of the open list";
    PumpClassLibraryFor(300);
    SaveScreenshot("blend_mode_guided", WholeScreen());
    ASSERT_TRUE(ClickFrame(Frame()));
    ASSERT_TRUE(Finished(10000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return FindWindowA("ComboLBox", nullptr) &&
                                                   IsWindowVisible(FindWindowA("ComboLBox", nullptr)); }, 5000))
        << "the learner's click has opened the list";
    PumpClassLibraryFor(500);  // its entries drawn
    // Under Wine on X the release of the click that opened the list goes to
    // the frame's X window, which the press has hidden, so the list may take
    // the next press for that release and close: the learner then opens it
    // again and picks the mode.
    const auto pickMode = [&] {
        CRect list;
        GetWindowRect(FindWindowA("ComboLBox", nullptr), &list);
        return ClickAt(list.left + 40, list.top + 3 * 22 + 10) && editor_.WaitForLog("list 3 正片叠底", 1500);
    };
    if (!pickMode()) {
        ASSERT_TRUE(ClickAt(BlendList().left + 40, BlendList().top + 12));
        ASSERT_TRUE(PumpClassLibraryUntil([&] { return IsWindowVisible(FindWindowA("ComboLBox", nullptr)) != FALSE; }, 5000));
        PumpClassLibraryFor(500);
        pickMode();
    }
    EXPECT_TRUE(editor_.WaitForLog("list 3 正片叠底")) << EditorLog();
}

// The opacity field: the learner's 50 is more than 4 from 60; 58 ends the step.
TEST_F(FieldValueSteps, TheLearnersLayersValueWithinFourEndsTheStep)
{
    ASSERT_TRUE(StartLayersPanel("layers_value_guided"));
    WriteLesson({kOpacityStep, kOpacityValue});
    StartStep(0);
    ASSERT_TRUE(WaitForFrame());
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return BubbleShown(); }, 10000));
    EXPECT_EQ("点击红框提示位置，设置值为60", Tip());
    EXPECT_TRUE(AroundField(FromAnchor(152, 48, 54, 22))) << FrameText();
    PumpClassLibraryFor(300);
    SaveScreenshot("layers_value_guided", WholeScreen());
    ASSERT_TRUE(ClickFrame(Frame()));  // the click goes on to the field, which takes the caret
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return !FrameShown(); }, 5000));
    ASSERT_TRUE(editor_.WaitForLog("lbuttonup"));
    ASSERT_TRUE(LearnerTypes("key End BackSpace BackSpace BackSpace type --delay 60 50"));
    ASSERT_TRUE(editor_.WaitForLog("field 1 50"));
    EXPECT_FALSE(Finished(2500)) << "50 is more than 4 from 60";
    ASSERT_TRUE(LearnerTypes("key BackSpace BackSpace type --delay 60 58"));
    ASSERT_TRUE(editor_.WaitForLog("field 1 58"));
    ASSERT_TRUE(Finished(10000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_FALSE(BubbleShown());
}

// ---- Demonstrated --------------------------------------------------------------------------

// What the editor's fields hold after the demonstration, and what it received:
// the click into the field, eight Backspace and Delete presses, Enter.
TEST_F(FieldValueSteps, TheDemonstrationTypesTheValueIntoTheField)
{
    struct Row {
        std::vector<std::string> lesson;
        bool layers;
        int window;
        RECT field;
        const char* before;
        const char* after;
        POINT press;
    } rows[] = {
        {{kWidthStep}, false, 0, kWidthField, "100", "250", {232, kBarY + 13}},
        {{kFontStep}, false, 1, kFontField, "宋体", "Arial", {472, kBarY + 13}},
        {{"M,RECT_E,12,12,200,260,"}, false, 0, kWidthField, "100", "12", {232, kBarY + 13}},
        {{kOpacityStep, kOpacityValue}, true, 1, OpacityField(), "100", "60",
         {Anchor().x + 150, Anchor().y + 47}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lesson[0]);
        const bool started = row.layers ? StartLayersPanel("field_value_demo_layers")
                                        : StartOptionsBar("field_value_demo", "100", "宋体");
        ASSERT_TRUE(started);
        WriteLesson(row.lesson);
        Demonstrate();
        editor_.ClearLog();
        StartStep(0);
        ASSERT_TRUE(Finished(60000)) << EditorLog();
        EXPECT_EQ(RunnerState::NextStep, end_);
        EXPECT_TRUE(editor_.WaitForLog(std::string("field ") + std::to_string(row.window) + " " + row.after))
            << EditorLog();
        EXPECT_EQ(row.after, FieldText(row.field));
        EXPECT_EQ(row.after, FieldLogged(row.window));
        const std::vector<POINT> presses = AwaitPresses(1);
        ASSERT_EQ(1u, presses.size()) << EditorLog();
        EXPECT_TRUE(SamePoint(row.press, presses[0])) << Text(presses[0]);
        EXPECT_EQ(8u, KeyDowns(VK_BACK));
        EXPECT_EQ(8u, KeyDowns(VK_DELETE));
        EXPECT_EQ(1u, KeyDowns(VK_RETURN));
        POINT cursor;
        GetCursorPos(&cursor);
        if (!row.layers) {
            EXPECT_GE(cursor.y, 100) << "a click near the top moves the pointer down after Enter";
        }
        editor_.Stop();
    }
}

// The learner takes the demonstration over at its press into the field: a
// value typed there is no History state, so the rewind steps nothing back
// (the learner's own last state), and its deselect is not typed into the
// field that has the keyboard; the step runs again.
TEST_F(FieldValueSteps, ADemonstrationTakenOverInItsFieldStepsNothingBackAndTypesNothingThere)
{
    struct Row {
        std::vector<std::string> lesson;
        bool layers;
        RECT field;
    } rows[] = {
        {{kWidthStep}, false, kWidthField},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lesson[0]);
        ASSERT_TRUE(row.layers ? StartLayersPanel("field_value_taken_over") : StartOptionsBar("field_value_taken_over"));
        WriteLesson(row.lesson);
        Demonstrate();
        editor_.ClearLog();
        const std::streamoff logFrom = ClientLogSize();
        ASSERT_TRUE(StartStepTakenOverAtItsPress(0)) << EditorLog();
        ASSERT_TRUE(Finished(30000));
        EXPECT_EQ(RunnerState::RedoStep, end_) << ClientLogSince(logFrom);
        EXPECT_NE(std::string::npos, ClientLogSince(logFrom).find("rewound (nothing to undo)")) << ClientLogSince(logFrom);
        PumpClassLibraryFor(500);  // the rewind's keys reach the editor
        EXPECT_EQ(0u, KeyDowns('Z')) << "no step back: " << EditorLog();
        EXPECT_EQ(0u, KeyDowns('D')) << "no deselect typed into the field: " << EditorLog();
        EXPECT_EQ("100", FieldText(row.field));
        editor_.Stop();
        ForgetTakeovers();
    }
}

// The blend-mode list is clicked open and left open for the next step.
TEST_F(FieldValueSteps, TheDemonstrationOpensTheBlendModeList)
{
    ASSERT_TRUE(StartLayersPanel("blend_mode_demo"));
    const std::string log = DemonstrateRecord(kBlendStep);
    EXPECT_EQ(RunnerState::NextStep, end_) << log;
    POINT cursor;
    GetCursorPos(&cursor);
    EXPECT_TRUE(SamePoint({Anchor().x + 30, Anchor().y + 17}, cursor)) << "clicked there: " << Text(cursor);
    EXPECT_TRUE(editor_.KeyEvents().empty()) << "nothing is typed into the list";
    HWND list = FindWindowA("ComboLBox", nullptr);
    EXPECT_TRUE(list && IsWindowVisible(list)) << "the list stays open";
}

// A known anchor is used as it is; an unknown one is found from the lock button.
TEST_F(FieldValueSteps, TheLayersAnchorIsFoundFromTheLockButton)
{
    ASSERT_TRUE(StartLayersPanel("layers_anchor", true));
    G_tuceng_begin_x = 0;
    G_tuceng_begin_y = 0;
    WriteLesson({kOpacityStep, kOpacityValue});
    Demonstrate();
    StartStep(0);
    ASSERT_TRUE(Finished(60000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(Anchor().x, G_tuceng_begin_x.load());
    EXPECT_EQ(Anchor().y, G_tuceng_begin_y.load());
    EXPECT_EQ("60", FieldText(OpacityField()));
}

// ---- Novice and during tips -------------------------------------------------------------------

// A novice lesson's during tip "引导1" makes a demonstrated value step guided
// (for the rest of the lesson): its bubble with its title in place of the
// handler's, and the learner's value awaited.
TEST_F(FieldValueSteps, ANoviceDuringTipShowsItsBubbleInPlaceOfTheHandlers)
{
    ASSERT_TRUE(StartOptionsBar("field_value_novice", "100"));
    WriteLesson({kWidthStep}, "vesk0_0=小白模式*演示\r\n_vesk1中=引导1*位置1*****设置宽度*把宽度设为250\r\n");
    Demonstrate();
    StartStep(0);
    ASSERT_TRUE(WaitForFrame());
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return BubbleShown() && Tip() == "把宽度设为250"; }, 10000)) << Tip();
    EXPECT_EQ("设置宽度", TipTitle());
    EXPECT_EQ(0, g_bRadio.load()) << "the lesson goes on guided";
    EXPECT_FALSE(Finished(1500)) << "the learner's value is awaited";
    EXPECT_EQ("100", FieldText(kWidthField));
    g_RedoStepRequest = 1;
    ASSERT_TRUE(Finished(5000));
    g_RedoStepRequest = 0;
    EXPECT_EQ(RunnerState::RedoStep, end_);
}

// The Layers panel's during tip shows in any lesson and does not switch the
// mode: the guided step waits for the learner under the tip's bubble.
TEST_F(FieldValueSteps, TheLayersDuringTipShowsInAnyLessonAndKeepsTheMode)
{
    ASSERT_TRUE(StartLayersPanel("layers_during_tip"));
    WriteLesson({kBlendStep}, "_vesk1中=引导0*位置1*****选混合模式*打开混合模式列表\r\n");
    StartStep(0);
    ASSERT_TRUE(WaitForFrame());
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return BubbleShown(); }, 10000));
    EXPECT_EQ("打开混合模式列表", Tip());
    EXPECT_EQ("选混合模式", TipTitle());
    EXPECT_EQ(0, g_bRadio.load());
    EXPECT_FALSE(Finished(1500)) << "the learner's click is awaited";
    g_RedoStepRequest = 1;
    ASSERT_TRUE(Finished(5000));
    g_RedoStepRequest = 0;
    EXPECT_EQ(RunnerState::RedoStep, end_);
}

// ---- The option replay ---------------------------------------------------------------------

// After a rollback the recorded value step is typed again: the field shows
// its value once more.
TEST_F(FieldValueSteps, TheOptionReplayTypesARecordedValueAgain)
{
    ASSERT_TRUE(StartOptionsBar("field_value_replay", "100"));
    WriteLesson({kWidthStep, "K,K,13", "K,K,13"});
    Demonstrate();
    editor_.ClearLog();
    const OptionReplayRun replay = ReplayEntriesAfterRange("0=1,RECT_E,250\r\n");
    ASSERT_TRUE(replay.finished);
    EXPECT_FALSE(replay.again);
    EXPECT_EQ("250", FieldText(kWidthField));
    EXPECT_EQ("250", FieldLogged(0));
    EXPECT_EQ(0, g_ReplayActive.load());
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(".//SetPropertyList.ini")) << "the entry was consumed";

    // A record that is no value step is not applied, and says so.
    const std::streamoff from = ClientLogSize();
    EXPECT_FALSE(ApplyValueStep(2));
    EXPECT_NE(std::string::npos, ClientLogSince(from).find("record vesk2 is no value step"));
}

// ---- Bad records ----------------------------------------------------------------------------

TEST_F(FieldValueSteps, BadRecordsEndThroughTheCommonTailLogged)
{
    const std::string longText(4000, 'a');
    struct Row {
        std::vector<std::string> lesson;
        const char* logged;
        RunnerState ends;
    } rows[] = {
        {{"M,RECT_E"}, "the value is missing", RunnerState::CommonStepTail},
        {{"M,RECT_E,250,12,abc,260,宽度"}, "are no numbers", RunnerState::CommonStepTail},
        {{"M,RECT_E,250,pen,200,260,宽度"}, "is no tool number", RunnerState::CommonStepTail},
        {{"M,RECT_E,x0,12,200,260,宽度"}, "holds a 0 but is no number", RunnerState::CommonStepTail},
        {{"M,RECT_E,250,12,200,99999,宽度"}, "lie off the screen", RunnerState::CommonStepTail},
        {{"M,RECT_E," + longText + ",12,200,260,"}, "longer than a field holds", RunnerState::CommonStepTail},
        {{"M,RECT_E,250,12,200,260," + longText}, "longer than a bubble's title", RunnerState::CommonStepTail},
        {{kOpacityStep}, "the lesson's last", RunnerState::CommonStepTail},
        {{kOpacityStep, "M,S,不透明度,正常"}, "is no number", RunnerState::CommonStepTail},
        {{"M,RECT_TC_S,20,10,100"}, "field 5 \"\" is no number", RunnerState::CommonStepTail},
        {{"M,RECT_TC_S,5000,10,100,22"}, "lies off the screen", RunnerState::CommonStepTail},
        // A field name holding the trail byte '\' is only a name: the value is typed.
        {{std::string("M,RECT_E,250,12,200,260,") + kTrailByteName}, "", RunnerState::NextStep},
    };
    ASSERT_TRUE(StartOptionsBar("field_value_bad"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lesson[0].substr(0, 60));
        WriteLesson(row.lesson);
        Demonstrate();
        const std::streamoff from = ClientLogSize();
        StartStep(0);
        ASSERT_TRUE(Finished(60000));
        EXPECT_EQ(row.ends, end_);
        const std::string log = ClientLogSince(from);
        if (*row.logged) {
            EXPECT_NE(std::string::npos, log.find("record vesk1: ")) << log;
            EXPECT_NE(std::string::npos, log.find(row.logged)) << log;
        }
        EXPECT_TRUE(LayerLockFree());
    }
    EXPECT_TRUE(messages_.empty());
}

// The options bar or the Layers panel not on the screen: the learner is told
// and the step runs again, ten times at most, then the lesson goes on.
TEST_F(FieldValueSteps, AHiddenOptionsBarOrLayersPanelIsReportedAndRetriedABoundedNumberOfTimes)
{
    ASSERT_TRUE(StartOptionsBar("field_value_hidden", "100", "宋体", false));
    WriteLesson({kWidthStep});
    Demonstrate();
    std::streamoff logFrom = ClientLogSize();
    StartLessonAt(0);
    ASSERT_TRUE(Finished(120000));
    EXPECT_EQ(RunnerState::LessonEnd, end_);
    // A demonstration waits on no box: what the learner would be asked is logged.
    EXPECT_TRUE(messages_.empty());
    EXPECT_NE(std::string::npos,
              ClientLogSince(logFrom).find("in a demonstration no message is shown: Vesk要引导点击宽度，查看是否有东西"))
        << ClientLogSince(logFrom);
    EXPECT_EQ("100", FieldText(kWidthField)) << "nothing was typed";

    messages_.clear();
    G_tuceng_begin_x = 0;
    G_tuceng_begin_y = 0;
    WriteLesson({kBlendStep});
    through_loop_ = false;
    logFrom = ClientLogSize();
    StartStep(0);
    ASSERT_TRUE(Finished(60000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(-1, runner_.step_index) << "the same step again";
    EXPECT_TRUE(messages_.empty());
    EXPECT_NE(std::string::npos, ClientLogSince(logFrom).find("in a demonstration no message is shown: Vesk要引导点击图层面板"))
        << ClientLogSince(logFrom);
    EXPECT_FALSE(FrameShown());
}

// ---- The cost of a step beyond its pauses ------------------------------------------------

TEST_F(FieldValueSteps, BenchmarkDemonstratedStepsOwnCost)
{
    ASSERT_TRUE(StartOptionsBar("field_value_bench"));
    WriteLesson({kWidthStep});
    BenchmarkOwnCost("options-bar field value");
    editor_.Stop();
    ASSERT_TRUE(StartLayersPanel("layers_value_bench"));
    WriteLesson({kBlendStep});
    BenchmarkOwnCost("blend-mode list", [] { keybd_event(VK_ESCAPE, 0, 0, 0); keybd_event(VK_ESCAPE, 0, KEYEVENTF_KEYUP, 0); });
    WriteLesson({kOpacityStep, kOpacityValue});
    BenchmarkOwnCost("Layers-panel value");
}
