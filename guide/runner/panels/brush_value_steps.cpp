// The brush panel's value steps: the record's pairs, the panel found by its
// sign, the instruction, then the boxes read (guided) or typed into (in a
// demonstration).
#include "brush_value_steps.h"

#include "brush_boxes.h"
#include "bubble_placers.h"
#include "finders.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "idioms/field_value_check.h"
#include "idioms/record_text.h"
#include "idioms/sign_search.h"
#include "idioms/step_idioms.h"
#include "idioms/value_fields.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "loop/step_outcomes.h"
#include "number_speech.h"
#include "overlay_access.h"
#include "plugin_wrappers.h"
#include "voice_playback.h"
#include "window_answers.h"

namespace {

const int kBrushNameBytes = 20;  // the longest setting name a record may hold

struct BrushRangeRow {
    const char* name;
    int low, high;
};
const BrushRangeRow kBrushRanges[] = {
    {"大小", 1, 5000}, {"硬度", 0, 100}, {"间距", 1, 1000}, {"角度", -180, 180}, {"圆度", 0, 100}};

BrushValueRecord RefusedBrushRecord(const CString& why)
{
    BrushValueRecord r;
    r.refusal = why;
    return r;
}

CString BrushRecordField(const CString& record, int index)
{
    int start = 0;
    for (int i = 0; i < index; ++i) {
        start = record.Find(',', start);
        if (start < 0) return "";
        ++start;
    }
    const int comma = record.Find(',', start);
    return comma < 0 ? record.Mid(start) : record.Mid(start, comma - start);
}

bool LogBrushRefusal(int number, const CString& why)
{
    g_LogFile.Log("step %d: record %s: %s; the step ends through the common tail", number,
                  StepRecordKey(number).GetString(), why.GetString());
    return false;
}

FieldValueRule BrushExactRule(const BrushValuePair& pair)
{
    FieldValueRule rule;
    rule.valid = true;
    rule.match = ValueMatch::Exact;
    rule.value = pair.value;
    rule.number = pair.number;
    return rule;
}

// Where the panel's sign was last found: both steps look at the same panel,
// the guided wait again and again.
SignSighting s_BrushSign;

// The panel under its sign picture: the window 5 px left of and above the
// hit, and that window's screen rectangle.
bool FindBrushPanel(const char* delta, HWND& panel, CRect& rect)
{
    const CString signs = AppFindpicList({"小面板标志1.bmp", "小面板标志2.bmp"});
    const RECT screen = {0, 0, g_ScreenWidth - 300, g_ScreenHeight + 20};
    POINT sign = {};
    if (!FindSignAgain(s_BrushSign, screen, signs, delta, sign)) return false;
    const POINT under = {sign.x - 5, sign.y - 5};
    panel = WindowFromPoint(under);
    if (!panel) return false;
    GetWindowRect(panel, &rect);
    return true;
}

// The 1-based number of the last step before this one whose action opens the
// panel ("RECT_DIA_PIC"); 0 when none has.
int BrushPanelOpenerBefore(int stepIndex)
{
    for (int k = stepIndex; k >= 1; --k)
        if (StepField(k, 1) == "RECT_DIA_PIC") return k;
    return 0;
}

// The step that opens the panel runs again through the redo head.
RunnerState RerunBrushPanelOpener(LessonRunner& r)
{
    const int k = BrushPanelOpenerBefore(r.step_index);
    g_LogFile.Log("step %d: the brush panel is not on the screen; step %d, which opens it, runs again",
                  r.step_index + 1, k);
    r.step_index = k - 1;
    g_CurrentStep = k - 1;
    return RunnerState::RedoStep;
}

// The panel is not on the screen: its opener again, or the learner told and
// this step again; both bounded.
RunnerState BrushPanelMissing(LessonRunner& r)
{
    g_KeepTipOnClick = 0;
    if (BrushPanelOpenerBefore(r.step_index) > 0)
        return RetreatOrEnd(r, RerunBrushPanelOpener, "the brush panel's sign pictures are not on the screen");
    return ReportElementHidden(r, "画笔面板", "the brush panel's sign pictures are not on the screen");
}

// The bubble beside the panel, then the instruction spoken in pieces.
void InstructBrushValues(const std::vector<BrushValuePair>& pairs, const CRect& panel)
{
    const BrushInstruction said = BrushValueInstruction(pairs);
    ShowLineTipType1(panel.right, panel.bottom - 200, said.text, "设置笔刷");
    PlayVoicePrompt(said.firstPrompt);
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (i > 0) StepPause(g_PromptPauseMs);
        SpeakPhrases({pairs[i].name, "为"});
        GuideNumberTyping(pairs[i].value);
    }
}

// Sleeps ms in 100 ms slices; true at a redo request or the lesson's stop.
bool BrushPauseUnlessRedo(DWORD ms)
{
    for (DWORD slept = 0; slept < ms; slept += 100) {
        if (RedoOrStop()) return true;
        StepPause(ms - slept < 100 ? ms - slept : 100);
    }
    return RedoOrStop();
}

// ---- BOX_NAME_VALUE2: two fixed places read by text recognition ----------

enum class BrushBoxRead { Shows, Differs, NoNumber };

BrushBoxRead ReadBrushOcrBox(const CRect& panel, bool boxA, const BrushValuePair& pair, CString& seen)
{
    RECT box = BrushOcrBox(boxA);
    OffsetRect(&box, panel.left, panel.top);
    seen = Ocr(box.left, box.top, box.right, box.bottom, "c5c5c5-505050", 1.0);
    seen.Trim();
    int ignored = 0;
    if (!seen.IsEmpty() && !ReadLeadingNumber(seen, ignored)) return BrushBoxRead::NoNumber;
    return FieldShowsValue(BrushExactRule(pair), seen) ? BrushBoxRead::Shows : BrushBoxRead::Differs;
}

enum class BrushWaitEnd { Done, Redo, RefusedBrushRecord };

// Every 200 ms both places read; all pairs must show their values in the
// same pass. A place showing a word is not the panel's box: the step ends.
BrushWaitEnd WaitBrushOcrValues(int number, const CRect& panel, const std::vector<BrushValuePair>& pairs)
{
    for (;;) {
        bool all = true;
        for (size_t i = 0; i < pairs.size() && all; ++i) {
            const bool boxA = BrushPairReadsBoxA((int)pairs.size(), (int)i, pairs[i].name);
            CString seen;
            switch (ReadBrushOcrBox(panel, boxA, pairs[i], seen)) {
            case BrushBoxRead::Shows: break;
            case BrushBoxRead::Differs: all = false; break;
            case BrushBoxRead::NoNumber:
                LogBrushRefusal(number, "the brush panel's box " + CString(boxA ? "A" : "B") + " reads \"" +
                                       seen.Left(20) + "\", no number");
                return BrushWaitEnd::RefusedBrushRecord;
            }
        }
        if (all) return BrushWaitEnd::Done;
        if (BrushPauseUnlessRedo(200)) return BrushWaitEnd::Redo;
    }
}

// A demonstration types each value into its place.
bool TypeBrushOcrValues(const CRect& panel, const std::vector<BrushValuePair>& pairs)
{
    for (size_t i = 0; i < pairs.size(); ++i) {
        RECT box = BrushOcrBox(BrushPairReadsBoxA((int)pairs.size(), (int)i, pairs[i].name));
        OffsetRect(&box, panel.left, panel.top);
        int cursorY = 0;
        if (!TypeIntoFieldDemo((box.left + box.right) / 2, (box.top + box.bottom) / 2, pairs[i].value, cursorY))
            return false;
    }
    return true;
}

// ---- BOX_NAME_VALUE: the panel's Edit children by their height band -------

struct BrushPanelEdits {
    CRect panel;
    std::vector<HWND> edits;
};

BOOL CALLBACK CollectBrushEdit(HWND child, LPARAM lParam)
{
    char cls[16] = "";
    GetClassNameA(child, cls, sizeof cls);
    if (lstrcmpA(cls, "Edit") == 0) reinterpret_cast<BrushPanelEdits*>(lParam)->edits.push_back(child);
    return TRUE;
}

// The panel's first Edit whose top lies in the setting's band.
HWND BrushSettingBox(const BrushPanelEdits& found, const CString& name)
{
    for (HWND edit : found.edits) {
        RECT box = {};
        GetWindowRect(edit, &box);
        OffsetRect(&box, -found.panel.left, -found.panel.top);
        if (IsBrushSettingBox(name, box)) return edit;
    }
    return nullptr;
}

BrushPanelEdits BrushEditsOf(HWND panel, const CRect& rect)
{
    BrushPanelEdits found;
    found.panel = rect;
    EnumChildWindows(panel, CollectBrushEdit, (LPARAM)&found);
    return found;
}

CString BrushEditText(HWND edit)
{
    char text[100] = "";
    AskWindowText(edit, text, sizeof text);
    return text;
}

// A setting's box holding a word (not empty, no number) is not a value box:
// false, logged.
bool BrushBoxesHoldNumbers(int number, const BrushPanelEdits& found, const std::vector<BrushValuePair>& pairs)
{
    for (const BrushValuePair& pair : pairs) {
        HWND box = BrushSettingBox(found, pair.name);
        if (!box) continue;
        CString text = BrushEditText(box);
        text.Trim();
        int ignored = 0;
        if (!text.IsEmpty() && !ReadLeadingNumber(text, ignored))
            return LogBrushRefusal(number, "the brush panel's box of " + pair.name + " reads \"" + text.Left(20) +
                                          "\", no number");
    }
    return true;
}

// The check over the panel's children, as the box check reads them.
void CheckBrushBoxes(HWND panel, const CRect& rect, const CString& record)
{
    g_BrushPanelRect = rect;
    EnumChildWindows(panel, CheckBrushValueBoxes, (LPARAM)record.GetString());
}

// A demonstration types each value into its setting's box; a setting the
// panel shows no box for is logged and left.
bool TypeBrushBoxValues(int number, HWND panel, const CRect& rect, const std::vector<BrushValuePair>& pairs)
{
    for (const BrushValuePair& pair : pairs) {
        const BrushPanelEdits found = BrushEditsOf(panel, rect);  // taken again: a typed value may remake the boxes
        HWND box = BrushSettingBox(found, pair.name);
        if (!box) {
            g_LogFile.Log("step %d: the brush panel shows no box for %s", number, pair.name.GetString());
            continue;
        }
        RECT r = {};
        GetWindowRect(box, &r);
        int cursorY = 0;
        if (!TypeIntoFieldDemo((r.left + r.right) / 2, (r.top + r.bottom) / 2, pair.value, cursorY)) return false;
    }
    return true;
}

bool BrushBubbleUp()
{
    HWND bubble = FindStepBubble();
    return bubble && OverlayShown(bubble);
}

}  // namespace

bool BrushSettingRange(const CString& name, int& low, int& high)
{
    for (const BrushRangeRow& range : kBrushRanges)
        if (name == range.name) {
            low = range.low;
            high = range.high;
            return true;
        }
    return false;
}

BrushValueRecord ReadBrushValueRecord(const CString& record, int maxPairs, bool namedOnly)
{
    int count = 0;
    for (int i = 0; i < record.GetLength(); ++i) count += record[i] == ',';
    if (count < 1) return RefusedBrushRecord("the record names no setting");
    if (count > maxPairs) {
        CString why;
        why.Format("the record names %d settings, more than the %d the step takes", count, maxPairs);
        return RefusedBrushRecord(why);
    }
    BrushValueRecord r;
    for (int i = 1; i <= count; ++i) {
        const CString field = BrushRecordField(record, i);
        const int bar = field.Find('|');
        BrushValuePair pair;
        pair.name = bar < 0 ? field : field.Left(bar);
        pair.value = bar < 0 ? CString() : field.Mid(bar + 1);
        if (pair.name.IsEmpty() || pair.name.GetLength() > kBrushNameBytes) {
            CString why;
            why.Format("setting %d has no usable name (\"%s\")", i, pair.name.Left(kBrushNameBytes).GetString());
            return RefusedBrushRecord(why);
        }
        if (!IsDecimalNumber(pair.value, 4, true) || !ReadRecordNumber(pair.value, pair.number))
            return RefusedBrushRecord("the value of " + pair.name + " (\"" + pair.value.Left(20) + "\") is no whole number");
        int low = -9999, high = 9999;
        const bool known = BrushSettingRange(pair.name, low, high);
        if (namedOnly && !known) return RefusedBrushRecord("the panel has no box for the setting " + pair.name);
        if (pair.number < low || pair.number > high) {
            CString why;
            why.Format("the value %d of %s lies outside %d..%d", pair.number, pair.name.GetString(), low, high);
            return RefusedBrushRecord(why);
        }
        r.pairs.push_back(pair);
    }
    r.valid = true;
    return r;
}

BrushInstruction BrushValueInstruction(const std::vector<BrushValuePair>& pairs)
{
    BrushInstruction said;
    said.firstPrompt = pairs.size() == 1 ? "设置" : "分别设置";
    said.text = said.firstPrompt;
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (i > 0) said.text += ",";
        said.text += pairs[i].name + "为" + pairs[i].value;
    }
    return said;
}

RECT BrushOcrBox(bool boxA)
{
    if (boxA) return {51, 255, 132, 276};
    return {51, 286, 132, 309};
}

bool BrushPairReadsBoxA(int pairCount, int pairIndex, const CString& name)
{
    if (pairCount == 1) return name == "压力大小";
    return pairIndex == 0;
}

RunnerState RunBrushValueOcrStep(LessonRunner& r)
{
    const int number = r.step_index + 1;
    const BrushValueRecord rec = ReadBrushValueRecord(StepRecordValue(number), 2, false);
    if (!rec.valid) {
        LogBrushRefusal(number, rec.refusal);
        return RunnerState::CommonStepTail;
    }
    if (SleepUnlessStopped(1000)) return RunnerState::Stopped;
    HWND panel = nullptr;
    CRect rect;
    if (!FindBrushPanel("000000", panel, rect)) return BrushPanelMissing(r);
    g_KeepTipOnClick = 1;
    const bool frameA = BrushPairReadsBoxA((int)rec.pairs.size(), 0, rec.pairs[0].name);
    const RECT framed = BrushOcrBox(frameA);
    WriteMenuRect(rect.left + framed.left, rect.top + framed.top, 81, 21, 0);
    InstructBrushValues(rec.pairs, rect);
    BrushWaitEnd end = BrushWaitEnd::Done;
    if (g_bRadio)
        end = TypeBrushOcrValues(rect, rec.pairs) ? BrushWaitEnd::Done : BrushWaitEnd::Redo;
    else
        end = WaitBrushOcrValues(number, rect, rec.pairs);
    g_KeepTipOnClick = 0;
    if (end == BrushWaitEnd::Redo) return RunnerState::RedoStep;
    if (end == BrushWaitEnd::Done) {
        ForgetRetreats(r);
        if (SleepUnlessStopped(500)) return RunnerState::Stopped;
    }
    return RunnerState::CommonStepTail;
}

RunnerState RunBrushValueBoxesStep(LessonRunner& r)
{
    const int number = r.step_index + 1;
    ResetBrushBoxCheck();
    const CString record = StepRecordValue(number);
    const BrushValueRecord rec = ReadBrushValueRecord(record, 5, true);
    if (!rec.valid) {
        LogBrushRefusal(number, rec.refusal);
        return RunnerState::CommonStepTail;
    }
    g_BoxAllMatched = 0;
    g_KeepTipOnClick = 1;
    if (SleepUnlessStopped(1000)) return RunnerState::Stopped;
    HWND panel = nullptr;
    CRect rect;
    if (!FindBrushPanel("303030", panel, rect)) return BrushPanelMissing(r);
    if (!BrushBoxesHoldNumbers(number, BrushEditsOf(panel, rect), rec.pairs)) {
        g_KeepTipOnClick = 0;
        return RunnerState::CommonStepTail;
    }
    CheckBrushBoxes(panel, rect, record);
    if (g_BoxAllMatched) {  // the boxes already hold the values
        g_BoxAllMatched = 0;
        g_KeepTipOnClick = 0;
        ForgetRetreats(r);
        return RunnerState::NextStep;
    }
    InstructBrushValues(rec.pairs, rect);
    bool redo = false;
    if (g_bRadio) {
        redo = !TypeBrushBoxValues(number, panel, rect, rec.pairs);
    } else {
        while (BrushBubbleUp()) {
            if (!FindBrushPanel("303030", panel, rect)) {
                HideStepBubble();
                return BrushPanelMissing(r);
            }
            if (!g_LeftButtonDown) {  // not while the learner drags a slider
                if (!BrushBoxesHoldNumbers(number, BrushEditsOf(panel, rect), rec.pairs)) break;
                CheckBrushBoxes(panel, rect, record);
            }
            if (BrushPauseUnlessRedo(500)) {
                redo = true;
                break;
            }
        }
    }
    g_BoxMatchCount = 0;
    g_BoxAllMatched = 0;
    g_KeepTipOnClick = 0;
    HideStepBubble();
    if (redo) return RunnerState::RedoStep;
    ForgetRetreats(r);
    return RunnerState::CommonStepTail;
}
