// The geometry steps over the stand-in editor, run through the per-step
// preamble and the dispatch on a thread of their own, with the real
// overlays, the mouse hook and the learner's mouse and keys:
//  - "DIALOG_EDIT": a pop-up found by a label's template (its real "Edit"
//    children where each type code reads them) or the dialog in front;
//    guided, the bubble beside it until the learner's typing puts the values
//    in; the demonstration's clicks, keys and text per type; the closed
//    pop-up, the redo request, the bare type 2 that does not wait;
//  - "DIALOG_EDIT_2": the dialog in front that already holds the values
//    skips the step; guided and demonstrated radius and sides;
//  - the tip records around both: the during tip that turns the lesson into
//    a demonstration or counts as absent, the novice after tip's bubble and
//    its wait;
//  - a takeover in a floating dialog: nothing stepped back, the rerun types;
//  - records they refuse, a template never on the screen, and the benchmarks.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bubble_placers.h"
#include "client_log.h"
#include "demo_takeover.h"  // ForgetTakeovers
#include "dialogs/dialog_edit_step.h"
#include "idioms/step_idioms.h"
#include "loop/step_outcomes.h"
#include "picture_click_scene.h"
#include "screen_capture.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

const int kLeft = 300, kTop = 200;            // the pop-up's or dialog's top-left
const int kWidth = 320, kHeight = 220;
const int kPictureDx = 150, kPictureDy = 150;  // the label's template inside the pop-up

std::string Number(long n) { return std::to_string(n); }

// A field's point (relative to the window's top-left) and its text at first.
struct FieldAt {
    int dx, dy;
    std::string text;
};

// The pop-up or dialog of a scene: the template that finds it ("" none) at
// its place inside the window, its fields, and an OK button for a dialog.
struct Layout {
    const char* title;
    const char* picture;
    int pictureDx;
    std::vector<FieldAt> fields;
    bool okButton;
    bool closesOnOk = false;  // OK (and so Enter) hides the window
    // A modal dialog's class; the editor's floating dialogs ("PSFloatC")
    // leave its main window enabled.
    const char* windowClass = "#32770";
};

// The fields a type code reads, with their first texts.
std::vector<FieldAt> FieldsOf(const std::string& code, const std::vector<std::string>& texts)
{
    std::vector<POINT> at;
    if (code == "2|1") at = {{130, 60}, {210, 60}};
    if (code == "2|2" || code == "6" || code == "2") at = {{130, 81}, {220, 80}};
    if (code == "3") at = {{90, 53}, {210, 53}};
    if (code == "4") at = {{70, 20}, {110, 90}};
    if (code == "5") at = {{70, 70}, {70, 90}, {70, 120}};
    if (code == "77" || code == "79") at = {{80, 90}, {136, 183}};
    std::vector<FieldAt> fields;
    for (size_t i = 0; i < at.size(); ++i) fields.push_back({(int)at[i].x, (int)at[i].y, i < texts.size() ? texts[i] : ""});
    return fields;
}

Layout LayoutOf(const std::string& code, const std::vector<std::string>& texts)
{
    Layout l = {"几何选项", "", 0, FieldsOf(code, texts), false};
    if (code[0] == '2' || code == "6") {
        l.picture = "不受约束";
        l.pictureDx = kPictureDx;  // the pop-up's point 24 px left of it
    } else if (code == "4") {
        l.picture = "半径";
        l.pictureDx = 20;  // the point 110 px right of it
    } else if (code == "5") {
        l.picture = "箭头";
        l.pictureDx = kPictureDx;
    } else {
        l.title = code == "3" ? "创建矩形" : "创建多边形";
        l.okButton = true;
    }
    return l;
}

// A field's screen point.
POINT ScreenPoint(const FieldAt& f) { return {kLeft + f.dx, kTop + f.dy}; }

// The digits of a value as xdotool key names, each after a space.
std::string Keys(const std::string& digits)
{
    std::string keys;
    for (char d : digits) keys += std::string(" ") + d;
    return keys;
}

std::string EditLog(int id, const std::string& text) { return "edit " + Number(200 + id) + " " + text; }

}  // namespace

class DialogEditSteps : public PictureClickScene {
protected:
    static void SetUpTestSuite()
    {
        PictureClickScene::SetUpTestSuite();
        WriteTemplateBmp("findpic\\不受约束.bmp", 24, 14, 381);
        WriteTemplateBmp("findpic\\半径.bmp", 26, 14, 382);
        WriteTemplateBmp("findpic\\箭头.bmp", 22, 14, 383);
    }
    void SetUp() override
    {
        PictureClickScene::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        g_NewbieMode = 0;
        g_RedoStepRequest = 0;
        g_KeepTipOnClick = 0;
        g_GuidedVoiceOn = 0;
    }
    void TearDown() override
    {
        PictureClickScene::TearDown();  // the step's thread has ended when it returns
        g_NewbieMode = 0;
        g_RedoStepRequest = 0;
        g_KeepTipOnClick = 0;
        g_TipAwaitsNext = 0;
        g_GuidedVoiceOn = 0;
    }

    // The editor with the pop-up or dialog of the layout (a dialog in front);
    // withPopUp false: the main window only.
    bool StartScene(const Layout& l, bool withPopUp = true)
    {
        std::string scenario = MainScenario();
        if (!withPopUp) return StartEditor("dialog_edit", scenario);
        if (*l.picture)
            scenario += Pictures({Picture(0, l.picture, {kLeft + l.pictureDx, kTop + kPictureDy})});
        scenario += "[windows]\ncount=1\n0=" + std::string(l.windowClass) + "," + l.title + "," + Number(kLeft) + "," +
                    Number(kTop) + "," + Number(kWidth) + "," + Number(kHeight) + "\n";
        scenario += "[window0]\nlook=editor\nscene=1\nedits=" + Number((long)l.fields.size()) + "\n";
        if (l.okButton) scenario += "buttons=确定\n";
        if (l.closesOnOk) scenario += "closeon=确定\n";
        for (size_t i = 0; i < l.fields.size(); ++i) {
            // The field's point 20 px inside the box's left and 8 px below its top
            // (the border takes one).
            const FieldAt& f = l.fields[i];
            scenario += "editat" + Number((long)i) + "=" + Number(f.dx - 21) + "," + Number(f.dy - 9) + ",50,18\n";
            scenario += "edit" + Number((long)i) + "=" + f.text + "\n";
        }
        if (!StartEditor("dialog_edit", scenario)) return false;
        dialog_ = FindWindowA(l.windowClass, l.title);
        if (!dialog_) return false;
        if (l.okButton) {
            SetForegroundWindow(dialog_);
            return PumpClassLibraryUntil([&] { return GetForegroundWindow() == dialog_; }, 5000);
        }
        return PumpClassLibraryUntil([&] { return IsWindowVisible(dialog_) != FALSE; }, 5000);
    }
    static std::string MainScenario()
    {
        return "[main]\nleft=0\ntop=0\nwidth=" + Number(ScreenWidth()) + "\nheight=" + Number(ScreenHeight()) +
               "\ncolour=282828\n";
    }
    // The editor's main window alone, in front, showing the layout's template
    // where its pop-up would: a label the options bar may show as well.
    bool StartTemplateOnMain(const Layout& l)
    {
        return StartEditor("dialog_edit", MainScenario() + Pictures({Picture(0, l.picture, {kLeft + l.pictureDx,
                                                                                            kTop + kPictureDy})}));
    }
    // The text a field of the scene shows now.
    std::string FieldText(const FieldAt& f) const
    {
        HWND w = WindowFromPoint(ScreenPoint(f));
        char text[100] = "";
        SendMessageTimeoutA(w, WM_GETTEXT, sizeof text, (LPARAM)text, SMTO_ABORTIFHUNG, 2000, nullptr);
        return text;
    }
    // The learner clicks into a field; true once the caret is there.
    bool ClickInto(const FieldAt& f)
    {
        const POINT p = ScreenPoint(f);
        if (!ClickAt(p.x, p.y)) return false;
        HWND field = WindowFromPoint(p);
        return PumpClassLibraryUntil([&] {
            GUITHREADINFO info = {sizeof info};
            return GetGUIThreadInfo(GetWindowThreadProcessId(field, nullptr), &info) && info.hwndFocus == field;
        }, 5000);
    }
    // The learner clicks into a field and types the text over what it holds.
    bool TypeInto(const FieldAt& f, const std::string& text)
    {
        // The keys follow once the click has put the caret into the field.
        ClickInto(f);
        return LearnerKeysTo(dialog_, "key End BackSpace BackSpace BackSpace BackSpace BackSpace type --delay 40 \"" +
                                          text + "\"") &&
               PumpClassLibraryUntil([&] { return FieldText(f) == text; }, 5000);
    }
    // (A novice lesson plays its prompts, a second each without their files.)
    ::testing::AssertionResult WaitBubble(const std::string& text, DWORD timeoutMs = 20000)
    {
        if (PumpClassLibraryUntil([&] { return ReadTipRectIni().str == CString(text.c_str()) && BubbleShown(); },
                                  timeoutMs))
            return ::testing::AssertionSuccess();
        const std::string log = ClientLogSince();
        return ::testing::AssertionFailure() << "the bubble's record says \"" << ReadTipRectIni().str.GetString()
                                             << "\", shown " << BubbleShown() << "; the log ends\n"
                                             << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
    }
    void RunStep(int index, DWORD timeoutMs = 60000)
    {
        StartStep(index);
        ASSERT_TRUE(Finished(timeoutMs)) << EditorLog();
    }

    // The guided two-field step (width 100, height 50) over the layout, its
    // bubble up.
    ::testing::AssertionResult StartGuidedWidthAndHeight(const Layout& l)
    {
        if (!StartScene(l)) return ::testing::AssertionFailure() << "the dialog's scene did not start";
        WriteLesson({"M,DIALOG_EDIT,2|1,100,50"});
        StartStep(0);
        return WaitBubble("分别设置宽度为100，高度为50");
    }

    HWND dialog_ = nullptr;
};

// ---- DIALOG_EDIT, guided ----------------------------------------------------------------

TEST_F(DialogEditSteps, GuidedTheLearnersTypingCompletesEachTypeAndAWrongValueDoesNot)
{
    struct Case {
        const char* code;
        std::vector<std::string> values;   // the record's values 1 to 3
        std::vector<std::string> first;    // the fields' texts at first
        std::vector<std::string> wrong;    // the learner's first try
        std::vector<std::string> right;    // then
        const char* bubble;
    } cases[] = {
        {"2|1", {"100", "50"}, {"", ""}, {"100", "5"}, {"100", "50"}, "分别设置宽度为100，高度为50"},
        {"2|2", {"100", "50"}, {"", ""}, {"10", "50"}, {"100", "50"}, "分别设置宽度为100，高度为50"},
        // A unit after the number counts as the number.
        {"3", {"640", "480"}, {"", ""}, {"64", "480"}, {"640px", "480"}, "分别设置宽度为640，高度为480"},
        // Only the radius given: the indent must read 0 as well.
        {"4", {"12", ""}, {"", "30"}, {"12", "30"}, {"12", "0"}, "设置半径为12"},
        {"5", {"10", "20", "30"}, {"", "", ""}, {"10", "20", "3"}, {"10", "20", "30%"},
         "分别设置宽度为10，长度为20，凹度为30"},
    };
    bool shot = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const Layout l = LayoutOf(c.code, c.first);
        ASSERT_TRUE(StartScene(l));
        std::string record = std::string("M,DIALOG_EDIT,") + c.code;
        for (const std::string& v : c.values) record += "," + v;
        WriteLesson({record});
        StartStep(0);
        ASSERT_TRUE(WaitBubble(c.bubble));
        const TipRecord tip = ReadTipRectIni();
        EXPECT_EQ(kLeft + kWidth, tip.x) << "beside the pop-up's right edge";
        EXPECT_EQ(kTop + 60, tip.y);
        EXPECT_EQ(1, g_KeepTipOnClick.load());
        if (!shot) SaveScreenshot(std::string("dialog_edit_guided_") + (c.code[0] == '3' ? "3" : "popup"),
                                  CRect(kLeft - 40, kTop - 40, kLeft + kWidth + 520, kTop + kHeight + 200));

        for (size_t i = 0; i < l.fields.size(); ++i) ASSERT_TRUE(TypeInto(l.fields[i], c.wrong[i])) << i;
        EXPECT_FALSE(Finished(2500)) << "a wrong value does not end the step";
        EXPECT_TRUE(BubbleShown()) << "the clicks into the fields leave the bubble up";
        for (size_t i = 0; i < l.fields.size(); ++i)
            if (c.wrong[i] != c.right[i]) {
                ASSERT_TRUE(TypeInto(l.fields[i], c.right[i])) << i;
            }
        ASSERT_TRUE(Finished(15000)) << EditorLog();
        EXPECT_EQ(RunnerState::NextStep, end_);
        EXPECT_EQ(0, runner_.step_index);
        EXPECT_EQ(0, g_KeepTipOnClick.load());
        EXPECT_FALSE(BubbleShown());
        if (c.code[0] == '3') {
            EXPECT_FALSE(editor_.LogHas("button 确定")) << "it ends before the OK button";
        }
        shot = shot || c.code[0] != '3';
    }
}

TEST_F(DialogEditSteps, GuidedNoInputOrARedoRequestDoNotAdvance)
{
    const Layout l = LayoutOf("2|1", {"", ""});
    ASSERT_TRUE(StartScene(l));
    WriteLesson({"M,DIALOG_EDIT,2|1,100,50"});

    // No input: the step waits; a redo request ends the wait.
    StartStep(0);
    ASSERT_TRUE(WaitBubble("分别设置宽度为100，高度为50"));
    EXPECT_FALSE(Finished(3000));
    g_RedoStepRequest = 1;
    ASSERT_TRUE(Finished(10000));
    EXPECT_EQ(RunnerState::RedoStep, end_);
    g_RedoStepRequest = 0;
}

TEST_F(DialogEditSteps, GuidedAPopUpClosedBeforeItsValuesRunsTheStepAgain)
{
    const Layout l = LayoutOf("2|1", {"", ""});
    const std::streamoff logFrom = ClientLogSize();
    ASSERT_TRUE(StartGuidedWidthAndHeight(l));
    PostMessageA(dialog_, WM_CLOSE, 0, 0);  // the stand-in hides it
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return !IsWindowVisible(dialog_); }, 5000));
    ASSERT_TRUE(Finished(10000)) << ClientLogSince(logFrom);
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(-1, runner_.step_index) << "the same step again";
    EXPECT_NE(std::string::npos, ClientLogSince(logFrom).find("is gone before it holds 100"));
}

// The learner's last key and the OK close together: the values land as the
// pop-up closes, and the editor, busy hiding it, answers late.
TEST_F(DialogEditSteps, GuidedValuesThatLandAsThePopUpClosesCount)
{
    const Layout l = LayoutOf("2|1", {"", ""});
    const std::streamoff logFrom = ClientLogSize();
    ASSERT_TRUE(StartGuidedWidthAndHeight(l));
    const char* values[] = {"100", "50"};
    for (int i = 0; i < 2; ++i) {
        HWND field = FieldWindowOf(dialog_, ScreenPoint(l.fields[i]));
        ASSERT_TRUE(field != nullptr) << i;
        SendMessageA(field, WM_SETTEXT, 0, (LPARAM)values[i]);
    }
    PostMessageA(dialog_, WM_CLOSE, 0, 0);  // the stand-in hides it
    ASSERT_TRUE(Finished(10000)) << ClientLogSince(logFrom);
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(0, runner_.step_index) << ClientLogSince(logFrom);
    EXPECT_NE(std::string::npos, ClientLogSince(logFrom).find("the dialog closed holding the step's values"))
        << ClientLogSince(logFrom);
}

TEST_F(DialogEditSteps, ABareTypeTwoSpeaksAndEndsAtOnceLeavingTheBubbleUp)
{
    ASSERT_TRUE(StartScene(LayoutOf("2", {"", ""})));
    WriteLesson({"M,DIALOG_EDIT,2,100,50"});
    RunStep(0, 15000);
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ("分别设置宽度为100，高度为50", std::string(ReadTipRectIni().str.GetString()));
    EXPECT_TRUE(BubbleShown());
    EXPECT_EQ(1, g_KeepTipOnClick.load()) << "until the next step's preamble";
    EXPECT_TRUE(Presses().empty());
}

// The learner types the values and confirms them with Enter at once, the
// dialog closing on it (as the editor's do): the step is judged by what the
// fields held when it closed, at a person's speed and far faster.
TEST_F(DialogEditSteps, GuidedValuesConfirmedAtOnceAreJudgedAsTheDialogClosed)
{
    struct Case {
        const char* code;
        std::vector<std::string> typed;  // into the two empty fields, then Enter
        int keyDelayMs;
        bool held;
    } cases[] = {
        {"2|1", {"100", "50"}, 120, true},
        {"2|1", {"100", "50"}, 5, true},
        {"3", {"640", "480"}, 5, true},
        {"3", {"640", "48"}, 5, false},  // a wrong value confirmed: the step asks again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " at " + Number(c.keyDelayMs) + " ms a key");
        Layout l = LayoutOf(c.code, {"", ""});
        l.okButton = l.closesOnOk = true;
        ASSERT_TRUE(StartScene(l));
        const bool three = c.code[0] == '3';
        WriteLesson({std::string("M,DIALOG_EDIT,") + c.code + (three ? ",640,480" : ",100,50")});
        const std::streamoff logFrom = ClientLogSize();
        StartStep(0);
        ASSERT_TRUE(WaitBubble(three ? "分别设置宽度为640，高度为480" : "分别设置宽度为100，高度为50"));
        ASSERT_TRUE(ClickInto(l.fields[0]));
        const POINT second = ScreenPoint(l.fields[1]);
        // Key by key (xdotool's "type" would take the rest of the line as text).
        const std::string keys = "key --delay " + Number(c.keyDelayMs);
        ASSERT_TRUE(LearnerKeysTo(dialog_, keys + Keys(c.typed[0]) + " mousemove " + Number(second.x) + " " +
                                               Number(second.y) + " click 1 " + keys + Keys(c.typed[1]) + " Return"));
        ASSERT_TRUE(Finished(20000)) << EditorLog();
        EXPECT_FALSE(IsWindowVisible(dialog_)) << "Enter closed it";
        EXPECT_EQ(RunnerState::NextStep, end_);
        const std::string log = ClientLogSince(logFrom);
        if (c.held) {
            // (At a person's speed the values may be seen before Enter.)
            EXPECT_EQ(0, runner_.step_index) << log << EditorLog();
            EXPECT_FALSE(BubbleShown());
        } else {
            EXPECT_EQ(-1, runner_.step_index) << "the same step again";
            EXPECT_NE(std::string::npos, log.find("is gone before it holds 480 (it read \"48\")")) << log << EditorLog();
        }
    }
}

// Guided, the step's dialog never opens: the step looks a while, then ends
// with its log line, showing nothing.
TEST_F(DialogEditSteps, GuidedADialogThatNeverOpensEndsTheStepBounded)
{
    ASSERT_TRUE(StartScene(LayoutOf("3", {}), false));
    WriteLesson({"M,DIALOG_EDIT,3,640,480"});
    DeleteFileA(kTipRectIniPath);
    g_bRadio = 0;
    const std::streamoff logFrom = ClientLogSize();
    const DWORD start = GetTickCount();
    StartStep(0);
    ASSERT_TRUE(Finished(30000));
    printf("[ bench    ] a missing dialog ended the step after %lu ms\n", (unsigned long)(GetTickCount() - start));
    EXPECT_EQ(RunnerState::NextStep, end_);
    const std::string log = ClientLogSince(logFrom);
    EXPECT_NE(std::string::npos, log.find("record vesk1: no dialog of the editor is in front")) << log;
    EXPECT_EQ(GetFileAttributesA(kTipRectIniPath), INVALID_FILE_ATTRIBUTES) << "nothing shown";
}

// ---- DIALOG_EDIT, demonstrated ------------------------------------------------------------

TEST_F(DialogEditSteps, DemonstrationTypesEachValueIntoItsField)
{
    struct Case {
        const char* code;
        std::vector<std::string> values;
        std::vector<std::string> first;   // the fields' texts before
        std::vector<std::string> after;   // and after the demonstration
    } cases[] = {
        {"2|1", {"100", "50"}, {"1", "1"}, {"100", "50"}},
        {"2|2", {"120", "60"}, {"", ""}, {"120", "60"}},
        {"6", {"120", "60"}, {"9", ""}, {"120", "60"}},
        {"3", {"640", "480"}, {"800", "600"}, {"640", "480"}},
        {"4", {"15", "40%"}, {"", ""}, {"15", "40%"}},
        {"4", {"15", ""}, {"3", "7"}, {"15", "7"}},  // no indent given: its field is left alone
        {"5", {"10", "20", "30"}, {"", "", ""}, {"10", "20", "30"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const Layout l = LayoutOf(c.code, c.first);
        ASSERT_TRUE(StartScene(l));
        std::string record = std::string("M,DIALOG_EDIT,") + c.code;
        for (const std::string& v : c.values) record += "," + v;
        const std::string log = DemonstrateRecord(record);
        EXPECT_EQ(RunnerState::NextStep, end_);
        EXPECT_EQ(0, g_KeepTipOnClick.load()) << "cleared for the demonstration";
        std::vector<POINT> wanted;
        for (size_t i = 0; i < l.fields.size(); ++i) {
            EXPECT_EQ(c.after[i], FieldText(l.fields[i])) << "field " << i;
            if (!c.values[i].empty()) {
                wanted.push_back(ScreenPoint(l.fields[i]));
                EXPECT_TRUE(editor_.LogHas(EditLog((int)i, c.values[i]))) << EditorLog();
            }
        }
        const std::vector<POINT> presses = AwaitPresses(wanted.size());
        ASSERT_EQ(wanted.size(), presses.size()) << EditorLog();
        for (size_t i = 0; i < wanted.size(); ++i)
            EXPECT_TRUE(SamePoint(wanted[i], presses[i])) << Text(presses[i]) << " for " << Text(wanted[i]);
        const std::vector<std::string> keys = editor_.KeyEvents();
        EXPECT_EQ(8 * (long)wanted.size(), std::count(keys.begin(), keys.end(), "keydown 8")) << "Backspace";
        EXPECT_EQ(8 * (long)wanted.size(), std::count(keys.begin(), keys.end(), "keydown 46")) << "Delete";
        // Enter's press goes to the dialog manager, its release to the field.
        EXPECT_EQ(1, std::count(keys.begin(), keys.end(), "keyup 13")) << "Enter after the last value only";
        if (c.code[0] == '3') {
            EXPECT_TRUE(editor_.WaitForLog("button 确定 创建矩形")) << "Enter presses OK";
        }
    }
}

// After a takeover's rewind, or when the step's dialog never opened, the
// editor's main window is in front (and may show the template): the step
// looks a while for its own pop-up or dialog, then ends, logged, having
// pressed and typed nothing there.
TEST_F(DialogEditSteps, WithoutItsPopUpOrDialogTheStepTypesNothingIntoTheMainWindow)
{
    struct Case {
        const char* record;
        const char* code;     // the layout whose template the main window shows; "" none
        const char* why;
    } cases[] = {
        {"M,DIALOG_EDIT,3,640,480", "", "no dialog of the editor is in front"},
        {"M,DIALOG_EDIT,2|1,100,50", "2|1", "the window at the template is no pop-up of the editor"},
        {"M,DIALOG_EDIT,4,10,20", "4", "the window at the template is no pop-up of the editor"},
        {"M,DIALOG_EDIT_2,77,20", "", "no dialog of the editor is in front"},
        {"M,DIALOG_EDIT_2,79,6,50", "", "no dialog of the editor is in front"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        if (*c.code) {
            ASSERT_TRUE(StartTemplateOnMain(LayoutOf(c.code, {})));
        } else {
            ASSERT_TRUE(StartScene(LayoutOf("3", {}), false));
        }
        ASSERT_EQ(editor_.MainWindow(), GetForegroundWindow());
        DeleteFileA(kTipRectIniPath);
        const std::string log = DemonstrateRecord(c.record, 30000);
        EXPECT_EQ(RunnerState::NextStep, end_);
        EXPECT_NE(std::string::npos, log.find(std::string("record vesk1: ") + c.why)) << log;
        EXPECT_TRUE(Presses().empty()) << EditorLog();
        const std::vector<std::string> keys = editor_.KeyEvents();
        EXPECT_TRUE(keys.empty()) << keys.size() << " key events, the first " << keys[0];
        EXPECT_EQ(GetFileAttributesA(kTipRectIniPath), INVALID_FILE_ATTRIBUTES) << "nothing shown";
        EXPECT_EQ(0, g_KeepTipOnClick.load());
    }
}

// The learner takes the demonstration over once the step has found its
// dialog, then closes the dialog: the step's rerun finds the main window in
// front and types nothing into it.
TEST_F(DialogEditSteps, ARerunAfterATakeoverTypesNothingIntoTheMainWindow)
{
    const Layout l = LayoutOf("3", {"800", "600"});
    ASSERT_TRUE(StartScene(l));
    WriteLesson({"M,DIALOG_EDIT,3,640,480"});
    Demonstrate();
    editor_.ClearLog();
    std::streamoff logFrom = ClientLogSize();
    StartStep(0);
    ASSERT_TRUE(PumpClassLibraryUntil(
        [&] { return ClientLogSince(logFrom).find("type 3, the pop-up") != std::string::npos; }, 30000));
    ASSERT_TRUE(LearnerInput("mousemove 700 600"));
    ASSERT_TRUE(Finished(30000));
    EXPECT_EQ(RunnerState::RedoStep, end_) << ClientLogSince(logFrom);
    EXPECT_NE(std::string::npos, ClientLogSince(logFrom).find("the learner took the demonstration over"));

    PostMessageA(dialog_, WM_CLOSE, 0, 0);  // the stand-in hides it
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return !IsWindowVisible(dialog_); }, 5000));
    SetForegroundWindow(editor_.MainWindow());
    ASSERT_TRUE(PumpClassLibraryUntil([&] { return GetForegroundWindow() == editor_.MainWindow(); }, 5000));
    editor_.ClearLog();
    logFrom = ClientLogSize();
    StartStep(0);  // as the redo head runs it
    ASSERT_TRUE(Finished(30000));
    EXPECT_EQ(RunnerState::NextStep, end_);
    const std::string log = ClientLogSince(logFrom);
    EXPECT_NE(std::string::npos, log.find("record vesk1: no dialog of the editor is in front")) << log;
    EXPECT_TRUE(Presses().empty()) << EditorLog();
    const std::vector<std::string> keys = editor_.KeyEvents();
    EXPECT_TRUE(keys.empty()) << keys.size() << " key events, the first " << keys[0];
}

// The learner takes the demonstration over at its press into a field of a
// floating dialog that leaves the main window enabled: what the step did is
// in the dialog, not in the History, so the rewind steps nothing back (that
// would undo the learner's own last state and bring the main window in
// front), and the rerun finds the dialog in front and types the values.
TEST_F(DialogEditSteps, ATakeoverInAFloatingDialogLeavesItInFrontForTheRerun)
{
    struct Case {
        const char* record;
        const char* code;
        std::vector<std::string> after;
    } cases[] = {
        {"M,DIALOG_EDIT,3,640,480", "3", {"640", "480"}},
        {"M,DIALOG_EDIT_2,79,6,50", "79", {"6", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        Layout l = LayoutOf(c.code, {"", ""});
        l.windowClass = "PSFloatC";
        l.okButton = true;  // in front
        ASSERT_TRUE(StartScene(l));
        WriteLesson({c.record});
        Demonstrate();
        editor_.ClearLog();
        std::streamoff logFrom = ClientLogSize();
        ASSERT_TRUE(StartStepTakenOverAtItsPress(0)) << EditorLog();
        ASSERT_TRUE(Finished(30000));
        EXPECT_EQ(RunnerState::RedoStep, end_) << ClientLogSince(logFrom);
        EXPECT_FALSE(editor_.LogHas("keydown 90")) << "no step back: " << EditorLog();
        EXPECT_EQ(dialog_, GetForegroundWindow()) << "the dialog stays in front";

        logFrom = ClientLogSize();
        g_DemoMayRun = 1;
        StartStep(0);  // as the redo head runs it
        ASSERT_TRUE(Finished(60000));
        EXPECT_EQ(RunnerState::NextStep, end_) << ClientLogSince(logFrom);
        for (size_t i = 0; i < l.fields.size(); ++i) EXPECT_EQ(c.after[i], FieldText(l.fields[i])) << "field " << i;
        ForgetTakeovers();
    }
}

// ---- DIALOG_EDIT_2 --------------------------------------------------------------------------

TEST_F(DialogEditSteps, RadiusOrSidesAlreadyInTheDialogSkipTheStep)
{
    struct Case {
        const char* record;
        const char* tool;
        std::vector<std::string> first;
        bool skipped;
    } cases[] = {
        {"M,DIALOG_EDIT_2,77,20", "77", {"20 像素", ""}, true},
        {"M,DIALOG_EDIT_2,79,6,50", "79", {"6", "50%"}, true},
        {"M,DIALOG_EDIT_2,79,6,50", "79", {"6", "40%"}, false},  // both must match
        {"M,DIALOG_EDIT_2,79,6,", "79", {"6", "40%"}, true},      // only the sides
        {"M,DIALOG_EDIT_2,079,6,50", "79", {"6", "40%"}, true},   // not exactly 79: one value
        {"M,DIALOG_EDIT_2,77,20", "77", {"10", ""}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        ASSERT_TRUE(StartScene(LayoutOf(c.tool, c.first)));
        DeleteFileA(kTipRectIniPath);
        // A novice lesson: a skipped step has no after tip either.
        WriteLesson({c.record}, "vesk0_0=小白模式*演示\r\n_vesk1后=引导1*3*完成0*0*0*0*设置完成*已设置\r\n");
        StartStep(0);
        if (c.skipped) {
            ASSERT_TRUE(Finished(10000));
            EXPECT_EQ(RunnerState::NextStep, end_);
            EXPECT_EQ(0, runner_.step_index);
            EXPECT_EQ(GetFileAttributesA(kTipRectIniPath), INVALID_FILE_ATTRIBUTES) << "no bubble";
        } else {
            EXPECT_FALSE(Finished(3000));
            EXPECT_TRUE(BubbleShown());
            RequestGuideStop();
            ASSERT_TRUE(Finished(10000));
            ResetGuideStop();
        }
    }
}

TEST_F(DialogEditSteps, GuidedSidesAndIndentTypedByTheLearnerEndTheStep)
{
    const Layout l = LayoutOf("79", {"5", "50%"});
    ASSERT_TRUE(StartScene(l));
    WriteLesson({"M,DIALOG_EDIT_2,79,8,20"});
    StartStep(0);
    ASSERT_TRUE(WaitBubble("分别设置边数为8，缩进边依据为20"));
    const TipRecord tip = ReadTipRectIni();
    EXPECT_EQ(22, tip.type) << "beside the dialog in front";
    SaveScreenshot("dialog_edit_2_guided", CRect(kLeft - 40, kTop - 40, kLeft + kWidth + 520, kTop + kHeight + 200));
    ASSERT_TRUE(TypeInto(l.fields[0], "8"));
    EXPECT_FALSE(Finished(2500)) << "the indent still reads 50%";
    ASSERT_TRUE(TypeInto(l.fields[1], "20%"));
    ASSERT_TRUE(Finished(15000)) << EditorLog();
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(0, g_KeepTipOnClick.load());
    EXPECT_FALSE(BubbleShown());
    EXPECT_TRUE(IsWindowVisible(dialog_)) << "the dialog waits for its OK button";
}

TEST_F(DialogEditSteps, DemonstrationTypesOnlyTheFirstValue)
{
    struct Case {
        const char* record;
        const char* tool;
        const char* bubble;
        std::vector<std::string> after;
    } cases[] = {
        {"M,DIALOG_EDIT_2,77,25", "77", "设置半径为25", {"25", "3"}},
        {"M,DIALOG_EDIT_2,79,8,20", "79", "分别设置边数为8，缩进边依据为20", {"8", "3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        const Layout l = LayoutOf(c.tool, {"5", "3"});
        ASSERT_TRUE(StartScene(l));
        DemonstrateRecord(c.record);
        EXPECT_EQ(RunnerState::NextStep, end_);
        EXPECT_EQ(c.bubble, std::string(ReadTipRectIni().str.GetString()));
        EXPECT_EQ(c.after[0], FieldText(l.fields[0]));
        EXPECT_EQ(c.after[1], FieldText(l.fields[1])) << "the dialog's other values stay";
        const std::vector<POINT> presses = AwaitPresses(1);
        ASSERT_EQ(1u, presses.size()) << EditorLog();
        EXPECT_TRUE(SamePoint(ScreenPoint(l.fields[0]), presses[0])) << Text(presses[0]);
        EXPECT_TRUE(editor_.LogHas(EditLog(0, c.after[0]))) << EditorLog();
        EXPECT_TRUE(editor_.WaitForLog("button 确定 创建多边形")) << "Enter after the value";
    }
}

// ---- The tip records -------------------------------------------------------------------------

TEST_F(DialogEditSteps, TheDuringTipTurnsTheLessonIntoADemonstrationOrCountsAsAbsent)
{
    const Layout l = LayoutOf("2|1", {"", ""});
    ASSERT_TRUE(StartScene(l));
    // With its text, "引导0": no bubble, the handler demonstrates.
    // Not a novice lesson: the per-step preamble leaves the mode to the tip.
    WriteLesson({"M,DIALOG_EDIT,2|1,100,50"}, "_vesk1中=引导0*位置1*完成0*0*0*0*尺寸*看老师设置宽度和高度\r\n");
    Demonstrate();
    g_bRadio = 0;
    DeleteFileA(kTipRectIniPath);
    StartStep(0);
    ASSERT_TRUE(Finished(60000)) << EditorLog();
    EXPECT_EQ(RunnerState::NextStep, end_);
    EXPECT_EQ(1, g_bRadio.load());
    EXPECT_EQ(GetFileAttributesA(kTipRectIniPath), INVALID_FILE_ATTRIBUTES) << "no bubble in a demonstration";
    EXPECT_EQ("100", FieldText(l.fields[0]));
    EXPECT_EQ("50", FieldText(l.fields[1]));

    // "引导1" with its text: the tip's bubble and title at the handler's point.
    ASSERT_TRUE(StartScene(l));
    WriteLesson({"M,DIALOG_EDIT,2|1,100,50"}, "_vesk1中=引导1*位置3*完成0*0*0*0*尺寸*照老师设置宽度和高度\r\n");
    StartStep(0);
    ASSERT_TRUE(WaitBubble("照老师设置宽度和高度"));
    EXPECT_EQ("尺寸", std::string(ReadTipRectIni().title.GetString()));
    EXPECT_EQ(kLeft + kWidth, ReadTipRectIni().x);
    EXPECT_EQ(0, g_bRadio.load()) << "guided from this step on";
    RequestGuideStop();
    ASSERT_TRUE(Finished(10000));
    ResetGuideStop();

    // Field 7 empty: absent; the handler's own bubble, the mode unchanged.
    ASSERT_TRUE(StartScene(l));
    WriteLesson({"M,DIALOG_EDIT,2|1,100,50"}, "_vesk1中=引导0*位置1*完成0*0*0*0*尺寸*\r\n");
    g_bRadio = 0;
    const std::streamoff logFrom = ClientLogSize();
    StartStep(0);
    ASSERT_TRUE(WaitBubble("分别设置宽度为100，高度为50"));
    EXPECT_EQ(0, g_bRadio.load()) << ClientLogSince(logFrom);
    RequestGuideStop();
    ASSERT_TRUE(Finished(10000));
    ResetGuideStop();
}

TEST_F(DialogEditSteps, TheNoviceAfterTipWaitsForTheLearnerOrARedo)
{
    // A bare type 2 reaches the after tip at once.
    ASSERT_TRUE(StartScene(LayoutOf("2", {"", ""})));
    WriteLesson({"M,DIALOG_EDIT,2,100,50"}, "vesk0_0=小白模式*演示\r\n_vesk1后=引导1*3*完成0*0*0*0*设置完成*尺寸已设置\r\n");
    StartStep(0);
    ASSERT_TRUE(WaitBubble("尺寸已设置", 60000));
    EXPECT_EQ(G_tuceng_begin_x.load(), ReadTipRectIni().x) << "a bare 3: at the Layers panel's anchor";
    EXPECT_EQ(1, g_TipAwaitsNext.load());
    EXPECT_FALSE(Finished(2000)) << "guided: the bubble waits for the learner";
    g_RedoStepRequest = 1;
    ASSERT_TRUE(Finished(60000));  // after the tip's voice, slow on a loaded machine
    EXPECT_EQ(RunnerState::RedoStep, end_);
    EXPECT_FALSE(PumpClassLibraryUntil([&] { return BubbleShown(); }, 500)) << "hidden for the redo";
    EXPECT_EQ(0, g_TipAwaitsNext.load());
    g_RedoStepRequest = 0;

    // The learner closes the bubble: the next step.
    StartStep(0);
    ASSERT_TRUE(WaitBubble("尺寸已设置", 60000));
    // The learner closes it (again, should a late show of this pass bring it back).
    ASSERT_TRUE(PumpClassLibraryUntil(
        [&] {
            if (BubbleShown()) HideStepBubble();
            return done_.load();
        },
        60000));
    EXPECT_EQ(RunnerState::NextStep, end_);

    // Outside a novice lesson the after tip is not read.
    WriteLesson({"M,DIALOG_EDIT,2,100,50"}, "_vesk1后=引导1*3*完成0*0*0*0*设置完成*尺寸已设置\r\n");
    runner_.novice_record.Empty();  // the runner keeps the last one it read
    DeleteFileA(kTipRectIniPath);
    RunStep(0, 60000);
    EXPECT_NE("尺寸已设置", std::string(ReadTipRectIni().str.GetString()));
}

// ---- Records the steps do not follow ------------------------------------------------------------

TEST_F(DialogEditSteps, BadRecordsEndTheStepNamingTheRecord)
{
    const std::string kilobytes(6000, '7');
    struct Case {
        std::string record;
        bool withPopUp;
        const char* why;
    } cases[] = {
        {"M,DIALOG_EDIT", true, "the type code is not 2 to 6"},
        {"M,DIALOG_EDIT,abc,10,20", true, "the type code is not 2 to 6"},
        {"M,DIALOG_EDIT,9,10,20", true, "the type code is not 2 to 6"},
        {"M,DIALOG_EDIT,2|1,宽度,20", true, "a value is not a number"},
        {"M,DIALOG_EDIT,2|1,誠,20", true, "a value is not a number"},  // 誠 ends in the byte 0x5C
        {"M,DIALOG_EDIT,2|1," + kilobytes + ",20", true, "a value is not a number"},
        {"M,DIALOG_EDIT,2|1,100,50", false, "the pop-up's template is not on the screen"},
        {"M,DIALOG_EDIT,4,10,20", false, "the pop-up's template is not on the screen"},
        {"M,DIALOG_EDIT_2", true, "names no value"},
        {"M,DIALOG_EDIT_2,77,abc", true, "a value is not a number"},
        {"M,DIALOG_EDIT_2,79,6,誠", true, "a value is not a number"},
        {"M,DIALOG_EDIT_2,79," + kilobytes, true, "a value is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.substr(0, 40));
        ASSERT_TRUE(StartScene(LayoutOf("2|1", {"", ""}), c.withPopUp));
        DeleteFileA(kTipRectIniPath);
        WriteLesson({c.record});
        const std::streamoff logFrom = ClientLogSize();
        RunStep(0, 15000);
        EXPECT_EQ(RunnerState::NextStep, end_);
        const std::string log = ClientLogSince(logFrom);
        EXPECT_NE(std::string::npos, log.find("record vesk1: ")) << log;
        EXPECT_NE(std::string::npos, log.find(c.why)) << log;
        EXPECT_EQ(GetFileAttributesA(kTipRectIniPath), INVALID_FILE_ATTRIBUTES) << "nothing shown";
        EXPECT_TRUE(Presses().empty()) << EditorLog();
    }
}

// ---- Benchmarks ---------------------------------------------------------------------------------

TEST_F(DialogEditSteps, BenchmarkBothHandlersOwnCost)
{
    const Layout popUp = LayoutOf("2|1", {"", ""});
    WriteLesson({"M,DIALOG_EDIT,2|1,100,50"});
    BenchmarkOwnCost("DIALOG_EDIT 2|1", [&] { ASSERT_TRUE(StartScene(popUp)); });
    const Layout dialog = LayoutOf("79", {"5", "3"});
    WriteLesson({"M,DIALOG_EDIT_2,79,8,20"});
    BenchmarkOwnCost("DIALOG_EDIT_2 79", [&] { ASSERT_TRUE(StartScene(dialog)); });
}
