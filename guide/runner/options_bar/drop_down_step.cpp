// The drop-down and dialog-button step: the records checked, the tool made
// current, the control framed below the options bar's marker, the during tip
// or the step's own bubble and prompt, the demonstration's click or the
// learner's, the list's item, and the after tip.
#include "drop_down_step.h"

#include <stdlib.h>

#include "bubble_placers.h"
#include "click_guidance.h"
#include "demo_takeover.h"
#include "editor_view/options_bar.h"
#include "focus.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "idioms/demo_pointer.h"
#include "idioms/record_text.h"
#include "idioms/step_idioms.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "loop/step_outcomes.h"
#include "overlay_access.h"
#include "plugin_wrappers.h"
#include "simulated_input.h"

namespace {

const int kGradientChainLength = 28;  // records looked at after a gradient-editor button
const DWORD kControlOpensMs = 1000;   // after the demonstration's click, before the list is read
const DWORD kAfterLearnerClickMs = 500;

CString CheckDropDownName(const CString& value, const char* what, bool required)
{
    if (required && value.IsEmpty()) return FormatString("%s is empty", what);
    if (value.GetLength() > kMaxDropDownNameBytes) return FormatString("%s is %d bytes long", what, value.GetLength());
    return CString();
}

void ReadDropDownFields(int number, CString fields[7])
{
    for (int i = 1; i < 7; ++i) fields[i] = StepField(number, i);
}

RunnerState RefuseDropDownRecord(int number, const CString& why)
{
    g_LogFile.Log("step %d: record %s: %s; the step ends through the common tail", number,
                  StepRecordKey(number).GetString(), why.GetString());
    return RunnerState::CommonStepTail;
}

// The tool of the step made current, unless the commit tick shows (a
// transform waits for its Enter: a tool click would end it).
void MakeDropDownToolCurrent(const DropDownStep& s)
{
    if (s.tool.IsEmpty() || TransformOnScreen()) return;
    GuideClickElement(s.tool);
}

// The during tip's bubble: where the step's own bubble goes.
POINT s_DuringAnchor;
void PlaceDropDownDuringTip(int, const CString& text, const CString& title)
{
    ShowLineTipType1(s_DuringAnchor.x, s_DuringAnchor.y, text, title);
}

// The novice during tip (a novice lesson with one), else the step's own
// bubble and prompt; a guided novice tip without a title has both.
void ShowBubbleAndSpeak(const DropDownStep& s, int number, POINT bubble)
{
    s_DuringAnchor = bubble;
    if (g_NewbieMode && PlayDuringTip(number, PlaceDropDownDuringTip, PositionParse::WordsOnly)) {
        if (g_bRadio || !TipField(TipKind::During, number, 6).IsEmpty()) return;
    }
    if (s.list) {
        ShowLineTipType1(bubble.x, bubble.y,
                         FormatString("点击%s下拉列表，选择%s", s.name.GetString(), s.item.GetString()),
                         FormatString("%s选择%s", s.name.GetString(), s.item.GetString()));
        SpeakPhrases({"点击", s.name, "下拉列表"});
        StepPause(g_PromptPauseMs);
        SpeakPhrases({"选择", s.item});
    } else {
        ShowLineTipType1(bubble.x, bubble.y, FormatString("点击红框提示位置，弹出%s对话框", s.name.GetString()),
                         s.name);
        SpeakPhrases({"点击", "红框提示位置"});
        StepPause(g_PromptPauseMs);
        SpeakPhrases({"弹出", s.name, "对话框"});
    }
}

// The demonstration's click on the control; true when the learner took the
// demonstration over (the lesson was rolled back).
bool DemonstrateControlClick(POINT at)
{
    // Opening the list makes no state: the item chosen in it does.
    const NoHistoryInput opening;
    WaitOverlaysSettled();
    if (!DemoMoveTo(at.x, at.y)) return true;
    if (SimulateLeftClick(0) == 2) return true;
    StepPause(kControlOpensMs);
    return TakenOver();
}

// The replay of a record stops where the learner took the demonstration
// over: the lesson was rolled back, so nothing more of it is pressed.
bool TakenOverReplay(const CString& key)
{
    g_LogFile.Log("option replay: record %s: the learner took the demonstration over; nothing more is replayed",
                  key.GetString());
    return false;
}

// The options bar's marker below Photoshop's top; false (logged) when it is
// not on the screen.
bool FindDropDownMarker(int number, int& markerY)
{
    const CRect photoshop = g_PhotoshopRect;
    const RECT area = {photoshop.left, photoshop.top, g_ScreenWidth, g_ScreenHeight + 20};
    int markerX = 0;
    if (FindOptionsBarMarker(area, markerX, markerY)) return true;
    g_LogFile.Log("step %d: record %s: the options bar's marker is not on the screen", number,
                  StepRecordKey(number).GetString());
    return false;
}

RunnerState DropDownDone(LessonRunner& r)
{
    ForgetRetreats(r);
    return RunnerState::NextStep;
}

}  // namespace

DropDownStep ReadDropDownStep(const CString fields[7])
{
    DropDownStep s;
    s.list = fields[1] == "RECT_S";
    s.item = s.list ? fields[2] : CString();
    s.tool = s.list ? fields[3] : fields[2];
    s.name = fields[6];
    if (!IsDecimalNumber(fields[4], 6, true) || !IsDecimalNumber(fields[5], 6, true)) {
        s.refusal = FormatString("the control's ends (fields 4 and 5) are \"%s\" and \"%s\", not numbers",
                                 fields[4].Left(20).GetString(), fields[5].Left(20).GetString());
        return s;
    }
    s.left = atoi(fields[4]);
    s.right = atoi(fields[5]);
    if (s.right <= s.left) {
        s.refusal = FormatString("the control's right end %d is not right of its left end %d", s.right, s.left);
        return s;
    }
    s.refusal = CheckDropDownName(s.name, "the control's name (field 6)", true);
    if (s.refusal.IsEmpty() && s.list) s.refusal = CheckDropDownName(s.item, "the list's item (field 2)", true);
    if (s.refusal.IsEmpty()) s.refusal = CheckDropDownName(s.tool, s.list ? "the tool (field 3)" : "the tool (field 2)", false);
    return s;
}

DropDownPlaces PlaceDropDown(const DropDownStep& s, int photoshopLeft, int markerY)
{
    DropDownPlaces at;
    const int x = photoshopLeft + s.left;
    at.frame = {x + 17, markerY + 5, x + 17 + (s.right - s.left), markerY + 5 + 27};
    at.bubble = {photoshopLeft + s.right + 13, markerY + 32};
    // The press and the after tip on the window's own offset, as the frame.
    at.demoClick = {x + 13, markerY + 13};
    at.afterAnchor = at.bubble;
    return at;
}

int GradientEditorChainEnd(int number, int lastRecord, const std::function<CString(int)>& action,
                           const std::function<CString(int)>& name)
{
    for (int m = number + 1; m <= number + kGradientChainLength && m <= lastRecord; ++m) {
        const CString a = action(m);
        if (a == "RECT_DIA_PIC" && name(m) == "渐变编辑器") return m;
        if (a != "DI_LEAD" && a != "MOVE_DI_LEAD" && a != "S_DI" && a != "RECT_DIA_PIC") return 0;
    }
    return 0;
}

namespace {

RunnerState DropDownStepBody(LessonRunner& r)
{
    const int number = r.step_index + 1;
    UseDict(0);
    CString fields[7];
    ReadDropDownFields(number, fields);
    const DropDownStep s = ReadDropDownStep(fields);
    if (!s.refusal.IsEmpty()) return RefuseDropDownRecord(number, s.refusal);

    MakeDropDownToolCurrent(s);
    if (RedoOrStop()) return RunnerState::RedoStep;

    if (!g_bRadio && s.name == "渐变编辑器") {
        const int m = GradientEditorChainEnd(
            number, r.step_count, [](int n) { return StepField(n, 1); }, [](int n) { return StepField(n, 6); });
        if (m > 0) {
            g_LogFile.Log("step %d: the gradient editor's steps up to record %d are passed over", number, m);
            r.step_index = m - 2;  // the next-step head goes on with record m
            return DropDownDone(r);
        }
    }

    int markerY = 0;
    if (!FindDropDownMarker(number, markerY)) {
        ReportTargetHidden(s.name, false);
        return RetreatOrEnd(r, RepeatStep, "the options bar's marker is not on the screen");
    }
    const DropDownPlaces at = PlaceDropDown(s, CRect(g_PhotoshopRect).left, markerY);
    WriteMenuRect(at.frame.left, at.frame.top, at.frame.right - at.frame.left, at.frame.bottom - at.frame.top, 0);
    g_GuidedVoiceOn = 1;
    ShowBubbleAndSpeak(s, number, at.bubble);

    if (g_bRadio) {
        if (DemonstrateControlClick(at.demoClick)) return RunnerState::RedoStep;
        if (s.list && ChooseDropDownItem(s, number, markerY, true) == ItemChoice::Redo) return RunnerState::RedoStep;
    } else {
        const bool redo = WaitFrameHidden(FrameWait::RedoCheckOnly);
        HideStepBubble();
        if (redo) return RunnerState::RedoStep;
        StepPause(kAfterLearnerClickMs);
        if (s.list) {
            switch (ChooseDropDownItem(s, number, markerY, false)) {
            case ItemChoice::Chosen:
            case ItemChoice::NotFound: break;
            case ItemChoice::Redo: return RunnerState::RedoStep;
            case ItemChoice::ListClosed:
                g_LogFile.Log("step %d: the list of \"%s\" closed without \"%s\"; the step runs again", number,
                              s.name.GetString(), s.item.GetString());
                HideWnd(FindMenuFrame());
                return RetreatOrEnd(r, RepeatStep, "the list closed without its item");
            }
        } else if (s.name == "形状") {
            const CString next = number < r.step_count ? StepField(number + 1, 1) : CString();
            if (next == "MOVE_DI_LEAD" || next == "DI_LEAD") {
                ++r.step_index;  // the shape picker is open: its lead step is done
                return DropDownDone(r);
            }
        }
    }

    if (ShowDropDownAfterStepTip(number, at.afterAnchor)) return RunnerState::RedoStep;
    return DropDownDone(r);
}

}  // namespace

// The step reads the dark list text with dictionary 0; however it ends (a
// redo, a retreat, a record refused, the item chosen), the steps after it
// read the panels' light text with dictionary 1 again.
RunnerState RunDropDownStep(LessonRunner& r)
{
    const RunnerState next = DropDownStepBody(r);
    UseDict(1);
    return next;
}

bool ApplyDropDownStep(int number)
{
    const CString key = StepRecordKey(number);
    CString fields[7];
    ReadDropDownFields(number, fields);
    // A dialog button opens its dialog again for the replay range of the
    // dialog's own steps that follows it in the list.
    const bool dialogButton = fields[1] == "RECT_DIA_PIC";
    if (!dialogButton && fields[1] != "RECT_S") {
        g_LogFile.Log("option replay: record %s is no drop-down step", key.GetString());
        return false;
    }
    const DropDownStep s = ReadDropDownStep(fields);
    if (!s.refusal.IsEmpty()) {
        g_LogFile.Log("option replay: record %s: %s", key.GetString(), s.refusal.GetString());
        return false;
    }
    MakeDropDownToolCurrent(s);
    if (RedoOrStop()) return false;
    int markerY = 0;
    if (!FindDropDownMarker(number, markerY)) return false;
    const DropDownPlaces at = PlaceDropDown(s, CRect(g_PhotoshopRect).left, markerY);
    // The runner presses the control and chooses the item itself, in either
    // mode; a learner taking a demonstration over ends the replay of it.
    if (!DemoMoveTo(at.demoClick.x, at.demoClick.y)) return TakenOverReplay(key);
    if (SimulateLeftClick(0) == 2) return TakenOverReplay(key);
    StepPause(kControlOpensMs);
    if (dialogButton) {
        g_LogFile.Log("option replay: the dialog button of step %d is pressed again (\"%s\")", number,
                      s.name.GetString());
        return true;
    }
    const ItemChoice choice = ChooseDropDownItem(s, number, markerY, true);
    HideWnd(FindMenuFrame());
    if (choice != ItemChoice::Chosen) {
        g_LogFile.Log("option replay: record %s: the item \"%s\" of \"%s\" was not chosen", key.GetString(),
                      s.item.GetString(), s.name.GetString());
        // The list the click opened is closed unchosen, before the next entry's click.
        HWND list = FindWindowA("ComboLBox", nullptr);
        if (list && IsWindowVisible(list)) {
            KeyPress(VK_ESCAPE);
            for (int i = 0; i < 20 && IsWindowVisible(list); ++i) StepPause(50);
        }
        return false;
    }
    g_LogFile.Log("option replay: the drop-down step %d is applied again (\"%s\")", number, s.item.GetString());
    return true;
}
