// The filter gallery's slider value: the run merged, the value box under its
// computed point, the frame and bubble, then the box read or typed into.
#include "filter_slider_step.h"

#include <math.h>
#include <stdlib.h>

#include "bubble_placers.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "idioms/field_value_check.h"
#include "idioms/record_text.h"
#include "idioms/step_idioms.h"
#include "idioms/value_fields.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "loop/step_outcomes.h"
#include "number_speech.h"
#include "overlay_access.h"
#include "voice_playback.h"
#include "window_answers.h"

namespace {

struct FilterSliderBand {
    const char* filter;
    const char* slider;
    int low, high;
};
// In each filter's order: the first band holding the top names the slider.
const FilterSliderBand kSliderBands[] = {
    {"纹理化", "缩放比例", 170, 200},     {"纹理化", "凸现", 210, 240},
    {"照亮边缘", "边缘宽度", 132, 170},   {"照亮边缘", "边缘亮度", 170, 205},
    {"照亮边缘", "平滑度", 215, 260},     {"绘画涂抹", "画笔大小", 132, 170},
    {"绘画涂抹", "锐化程度", 170, 210},   {"玻璃", "扭曲度", 132, 167},
    {"玻璃", "平滑度", 170, 210},         {"玻璃", "缩放", 252, 290},
    {"铬黄渐变", "细节", 132, 170},       {"铬黄渐变", "平滑度", 170, 206},
    {"成角的线条", "方向平衡", 132, 167}, {"成角的线条", "描边长度", 170, 210},
    {"成角的线条", "锐化程度", 216, 260}, {"塑料包装", "高光强度", 135, 174},
    {"塑料包装", "细节", 180, 220},       {"塑料包装", "平滑度", 221, 265},
    {"胶片颗粒", "颗粒", 135, 174},       {"胶片颗粒", "高光区域", 180, 220},
    {"胶片颗粒", "强度", 221, 265},       {"扩散亮光", "粒度", 135, 174},
    {"扩散亮光", "发光量", 180, 220},     {"扩散亮光", "清除数量", 221, 265},
};

const int kSliderMergeDistance = 20;  // keys closer than this name the same slider

struct FilterSliderRecord {
    CString filter, value;
    int number = 0;  // the value's
    int key = 0;     // field 4
};

bool RefuseSliderRecord(int number, const CString& why)
{
    g_LogFile.Log("step %d: record %s: %s; the step ends through the common tail", number,
                  StepRecordKey(number).GetString(), why.GetString());
    return false;
}

bool ReadFilterSliderRecord(int number, FilterSliderRecord& rec)
{
    rec.filter = StepField(number, 1);
    rec.value = StepField(number, 2);
    if (rec.filter.IsEmpty()) return RefuseSliderRecord(number, "the filter's name (field 1) is missing");
    if (rec.filter.GetLength() > 40) return RefuseSliderRecord(number, "the filter's name (field 1) is longer than any filter's");
    if (!IsDecimalNumber(rec.value, 4) || !ReadRecordNumber(rec.value, rec.number))
        return RefuseSliderRecord(number, "the value (field 2) \"" + rec.value.Left(20) + "\" is no whole number from 0 to 9999");
    const CString key = StepField(number, 4);
    if (!ReadRecordNumber(key, rec.key))
        return RefuseSliderRecord(number, "the slider's position key (field 4) \"" + key.Left(20) + "\" is no number");
    return true;
}

bool IsSliderEdit(HWND wnd)
{
    char cls[16] = "";
    return wnd && GetClassNameA(wnd, cls, sizeof cls) && lstrcmpA(cls, "Edit") == 0;
}

CString SliderBoxText(HWND box)
{
    char text[100] = "";
    AskWindowText(box, text, sizeof text);
    return text;
}

// A box showing a word is not the slider's value box.
bool SliderShowsWord(const CString& text)
{
    CString t = text;
    t.Trim();
    int ignored = 0;
    return !t.IsEmpty() && !ReadLeadingNumber(t, ignored);
}

enum class FilterSliderEnd { Done, Redo, NotABox };

// Every 300 ms (the pause first) the box's text, until its number is the
// value with the left button up; ends too at a redo or the lesson's stop.
FilterSliderEnd WaitFilterSliderValue(int number, HWND box, const FieldValueRule& rule)
{
    for (;;) {
        for (int slept = 0; slept < 300; slept += 100) {
            if (RedoOrStop()) return FilterSliderEnd::Redo;
            StepPause(100);
        }
        if (!IsWindow(box)) return RefuseSliderRecord(number, "the slider's value box has closed"), FilterSliderEnd::NotABox;
        const CString shown = SliderBoxText(box);
        if (SliderShowsWord(shown))
            return RefuseSliderRecord(number, "the slider's value box reads \"" + shown.Left(20) + "\", no number"),
                   FilterSliderEnd::NotABox;
        if (FieldShowsValue(rule, shown) && !g_LeftButtonDown) {
            g_KeepTipOnClick = 0;
            StepPause(100);
            return FilterSliderEnd::Done;
        }
    }
}

void HideSliderFrameAndBubble()
{
    if (HWND frame = FindMenuFrame()) HideOverlay(frame);
    HideStepBubble();
}

}  // namespace

int FilterDpiOffset(double scalePercent)
{
    const double whole = floor(scalePercent + 0.5);
    return (int)((whole - 100.0) * 0.4);
}

CString FilterSliderName(const CString& filter, int boxTop)
{
    for (const FilterSliderBand& band : kSliderBands)
        if (filter == band.filter && boxTop > band.low && boxTop < band.high) return band.slider;
    return "";
}

bool LaterSliderStepTakesOver(int number, int stepCount)
{
    const CString filter = StepField(number, 1);
    int key = 0;
    if (!ReadRecordNumber(StepField(number, 4), key)) return false;
    for (int later = number + 1; later <= stepCount; ++later) {
        if (StepField(later, 0) != "LB_MOVE_DI" || StepField(later, 1) != filter) return false;
        int laterKey = 0;
        if (ReadRecordNumber(StepField(later, 4), laterKey) && abs(laterKey - key) < kSliderMergeDistance) return true;
    }
    return false;
}

RunnerState RunFilterSliderStep(LessonRunner& r)
{
    const int number = r.step_index + 1;
    if (SleepUnlessStopped(1000)) return RunnerState::Stopped;
    FilterSliderRecord rec;
    if (!ReadFilterSliderRecord(number, rec)) return RunnerState::CommonStepTail;
    if (LaterSliderStepTakesOver(number, r.step_count)) {
        g_LogFile.Log("step %d: a later step sets the same slider of %s; this one is left to it", number,
                      rec.filter.GetString());
        return RunnerState::NextStep;
    }
    HWND dialog = GetForegroundWindow();
    RECT dialogRect = {};
    if (!dialog || !GetWindowRect(dialog, &dialogRect)) {
        RefuseSliderRecord(number, "no dialog is in front");
        return RunnerState::CommonStepTail;
    }
    const int offset = FilterDpiOffset(g_DisplayScalePercent);
    const POINT at = {dialogRect.right - 67, offset - rec.key - 20};
    if (at.y < 0 || at.y >= GetSystemMetrics(SM_CYSCREEN)) {
        CString why;
        why.Format("the position key %d puts the value box at y %d, off the screen", rec.key, (int)at.y);
        RefuseSliderRecord(number, why);
        return RunnerState::CommonStepTail;
    }
    HWND box = WindowFromPoint(at);
    if (!IsSliderEdit(box) || SliderShowsWord(SliderBoxText(box))) {
        CString why;
        why.Format("no value box lies at %d,%d of the dialog in front", (int)at.x, (int)at.y);
        RefuseSliderRecord(number, why);
        return RunnerState::CommonStepTail;
    }
    RECT boxRect = {};
    GetWindowRect(box, &boxRect);
    const CString slider = FilterSliderName(rec.filter, boxRect.top - offset);
    if (slider.IsEmpty())
        g_LogFile.Log("step %d: the box at y %d names no slider of %s", number, (int)boxRect.top,
                      rec.filter.GetString());

    g_HintsEnabled = 1;
    g_StepVoiceOn = 1;
    WriteMenuRectBmp8(boxRect.left + 2, boxRect.top + 3, 42, 20);
    g_KeepTipOnClick = 1;
    CString text;
    text.Format("设置%s为%s", slider.GetString(), rec.value.GetString());
    ShowLineTipOwnedDir3(dialogRect.right - 300, boxRect.top, text, "");
    SpeakPhrases({"设置", slider, "为"});
    GuideNumberTyping(rec.value);

    FieldValueRule rule;
    rule.valid = true;
    rule.match = ValueMatch::Exact;
    rule.value = rec.value;
    rule.number = rec.number;
    FilterSliderEnd end = FilterSliderEnd::Done;
    if (g_bRadio) {
        int cursorY = 0;
        end = TypeIntoFieldDemo((boxRect.left + boxRect.right) / 2, (boxRect.top + boxRect.bottom) / 2, rec.value,
                                cursorY)
                  ? FilterSliderEnd::Done
                  : FilterSliderEnd::Redo;
    } else {
        end = WaitFilterSliderValue(number, box, rule);
    }
    g_KeepTipOnClick = 0;
    HideSliderFrameAndBubble();
    if (end == FilterSliderEnd::Redo && g_bRadio) return RunnerState::RedoStep;  // the learner took the demonstration over
    if (end == FilterSliderEnd::Done) ForgetRetreats(r);
    return RunnerState::CommonStepTail;
}
