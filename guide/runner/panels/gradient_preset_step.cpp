// A preset gradient (action "JIANBIAN"): presets 2 and up are found by their
// template picture (findpic\渐变工具2\<n>.bmp), presets 0 and 1 by fixed
// offsets from the window in front (the Gradient Editor or the options bar's
// picker). The preset is framed in red and named; the learner clicks it, or
// the demonstration does (twice for "LBD").
#include <stdlib.h>
#include <string.h>

#include "bubble_placers.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "idioms/demo_pointer.h"
#include "idioms/step_idioms.h"
#include "ini_fields.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "panel_pick_steps.h"
#include "plugin_wrappers.h"

namespace {

const char kGradientEditorTitle[] = "渐变编辑器";
const char kGradientSection[] = "渐变工具2";
const int kGradientDoubleW = 43, kGradientDoubleH = 45;
const DWORD kInheritedVoicePollMs = 10;

// The bubble point of a during tip, which ignores the tip's position; the
// runner thread alone sets and reads it, just before the tip.
POINT s_GradientTipPoint = {0, 0};
void PlaceAtGradientTipPoint(int, const CString& text, const CString& title)
{
    ShowLineTip(s_GradientTipPoint.x, s_GradientTipPoint.y, text, title);
}

// The preset's name in button_name.ini of the working folder ("" when the
// key is missing).
CString GradientPresetName(int preset)
{
    char folder[MAX_PATH + 1] = "";
    GetCurrentDirectoryA(MAX_PATH, folder);
    CString name;
    ReadIniField(FormatString("%s\\button_name.ini", folder), kGradientSection, FormatString("%d", preset), name, 0);
    return name;
}

bool GradientEditorInFront(RECT& rect)
{
    const HWND front = GetForegroundWindow();
    char title[100] = "";
    GetWindowTextA(front, title, sizeof title);
    if (!front || !GetWindowRect(front, &rect)) rect = RECT();
    return strcmp(title, kGradientEditorTitle) == 0;
}

struct PresetFrame {
    int x, y, w, h;
};

// Frames the preset at its point; the frame's geometry as the writer leaves it.
PresetFrame FramePreset(LessonRunner& runner, POINT at, bool doubleFrame)
{
    runner.SetFoundX(at.x);
    runner.SetFoundY(at.y);
    if (doubleFrame) {
        WriteMenuRectBmp14(at.x, at.y, kGradientDoubleW, kGradientDoubleH);
        runner.highlight_rect_text.Format("%ld|%ld|%d|%d", at.x, at.y, kGradientDoubleW, kGradientDoubleH);
    } else {
        WritePictureRectBmp5(at.x, at.y, runner.search_pictures, runner.highlight_rect_text);
    }
    return {runner.HighlightRectField(0), runner.HighlightRectField(1), runner.HighlightRectField(2),
            runner.HighlightRectField(3)};
}

// A novice lesson whose next step inherits this step's voice ("继承0") lets
// the voice the during tip started on its own thread end first; the lesson's
// stop ends the wait too, and so does the voice thread's own end.
void LetInheritedVoiceEnd(int number)
{
    if (!g_NewbieMode || TipField(TipKind::During, number + 1, 3) != "继承0") return;
    while (g_VoiceThreadBusy && !g_VoiceDone)
        if (SleepUnlessStopped(kInheritedVoicePollMs)) return;
}

RunnerState GradientAfterTip(LessonRunner& runner, int number)
{
    LetInheritedVoiceEnd(number);
    return EndWithAfterTip(runner, number);
}

}  // namespace

POINT GradientFixedPoint(int preset, bool editorInFront, int windowLeft, int windowTop)
{
    const int step = preset == 1 ? 33 : 0;
    if (editorInFront) return {windowLeft + 29 + step, windowTop + 63};
    return {windowLeft + 14 + step, windowTop + 12};
}

POINT GradientBubblePoint(int frameX, int frameW, int frameH, int foundX, int foundY, int screenWidth)
{
    if (frameX > 2 * screenWidth / 3) return {foundX, foundY};
    return {foundX + frameW, foundY + frameH};
}

GradientTexts GradientPresetTexts(int preset, bool doubleClick, const CString& name)
{
    GradientTexts t;
    t.title = "选择预设渐变";
    t.verb = doubleClick ? "双击" : "点击";
    if (preset >= 2) {
        t.bubble = FormatString(doubleClick ? "双击 %s" : " 点击 %s", name.GetString());
        t.what = name;
    } else {
        t.bubble = doubleClick ? " 双击红框提示位置" : " 点击红框提示位置";
        t.what = "红框提示位置";
    }
    return t;
}

RunnerState RunGradientPresetStep(LessonRunner& runner)
{
    const int number = runner.step_index + 1;
    const CString field = StepField(number, 2);
    if (!PlainNumber(field)) {
        g_LogFile.Log("step %d: the gradient preset \"%s\" of record %s is not a number; the step ends", number,
                      field.Left(40).GetString(), StepRecordKey(number).GetString());
        return RunnerState::CommonStepTail;
    }
    runner.step_field = field;
    const int preset = atoi(field);
    const bool doubleClick = StepField(number, 5) == "LBD";
    runner.search_pictures = FormatString("%s\\findpic\\%s\\%s.bmp", g_AppDir.Get().GetString(), kGradientSection,
                                          field.GetString());
    const GradientTexts texts = GradientPresetTexts(preset, doubleClick, GradientPresetName(preset));

    PresetFrame frame;
    if (preset >= 2) {
        if (FindPic(0, 0, g_ScreenWidth, g_ScreenHeight + 60, runner.search_pictures, "303030", 1.0, 0,
                    &runner.found_x, &runner.found_y) < 0) {
            g_LogFile.Log("step %d: the gradient preset %d is not on the screen; the step passes", number, preset);
            return GradientAfterTip(runner, number);
        }
        frame = FramePreset(runner, {runner.FoundX(), runner.FoundY()}, doubleClick);
    } else {
        RECT front;
        const bool editor = GradientEditorInFront(front);
        frame = FramePreset(runner, GradientFixedPoint(preset, editor, front.left, front.top), doubleClick && !editor);
    }
    const int x = runner.FoundX(), y = runner.FoundY();
    s_GradientTipPoint = GradientBubblePoint(frame.x, frame.w, frame.h, x, y, g_ScreenWidth);

    if (!PlayDuringTip(number, PlaceAtGradientTipPoint, PositionParse::WordsOnly) && !g_bRadio) {
        ShowLineTip(s_GradientTipPoint.x, s_GradientTipPoint.y, texts.bubble, texts.title);
        SpeakPhrases({texts.verb, texts.what});
    }

    if (g_bRadio) {
        WaitOverlaysSettled();
        const POINT at = DemoTargetBeside(x, y, 8);
        if (!DemoClickAt(at.x, at.y, doubleClick ? DemoClickKind::Double : DemoClickKind::Left, 500, y, true))
            return RunnerState::RedoStep;  // taken over: rewound, run again
        return GradientAfterTip(runner, number);
    }
    if (WaitFrameHidden(FrameWait::RedoCheckFirst)) return RunnerState::RedoStep;
    return GradientAfterTip(runner, number);
}
