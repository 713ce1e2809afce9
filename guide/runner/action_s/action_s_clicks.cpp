// Action S with a right-click or a double-click: a context menu opened on a
// layer row or a labelled item, and the double click on a layer row that
// opens its layer style.
#include "action_s.h"
#include "guide_stop.h"
#include "loop/step_outcomes.h"

#include "bubble_placers.h"
#include "demo_takeover.h"
#include "globals.h"
#include "highlight_writers.h"
#include "idioms/step_idioms.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "plugin_wrappers.h"
#include "simulated_input.h"

namespace {

// The Layers panel's eye icons, the first in the plug-in's search order.
bool FindEyeIcon(POINT& at)
{
    const CString folder = g_AppDir;
    CString pictures;
    pictures.Format("%s\\findpic\\图层眼睛图标.bmp|%s\\findpic\\图层眼睛图标2.bmp", folder.GetString(),
                    folder.GetString());
    VARIANT x, y;
    VariantInit(&x);
    VariantInit(&y);
    if (FindPic(0, 0, g_ScreenWidth, g_ScreenHeight + 20, pictures, "000000", 1.0, 0, &x, &y) < 0) return false;
    at = {PluginCoord(x), PluginCoord(y)};
    return true;
}

// A point inside the rectangle the frame writer framed last, clear of the
// frame's lines: a quarter across (the two-part frame draws a line down its
// middle), half way down. A click on a drawn line of the frame would reach
// the frame, not the editor, where a system lets clicks through a layered
// window only between its drawn pixels (Wine).
POINT FramedPoint()
{
    const HighlightRect r = g_HighlightRect;
    return {r.x + r.width / 4, r.y + r.height / 2};
}

// ---- The right-click ------------------------------------------------------------

// Frames the place of the layer row that field 6 names; false for a place
// without a frame.
bool FrameRowPlace(const ActionS& s, const CString& place, int eyeX)
{
    const int rowHeight = g_LayerRowMetrics[0], thumbWidth = g_LayerRowMetrics[3];
    const int rowY = s.anchor_y + 7 - g_LayerRowMetrics[1];
    if (place == "M") {
        WriteMenuRectBmp15(s.anchor_x - 6, s.anchor_y - 4, thumbWidth + 5, rowHeight + 4);
    } else if (place == "Left") {
        WriteMenuRect(eyeX + 34, s.anchor_y + 1, thumbWidth, rowHeight, 2);
    } else if (place == "Right") {
        const CRect ps = g_PhotoshopRect;
        WriteMenuRectBmp15(s.anchor_x + 30, rowY, ps.right - (s.anchor_x + 40), rowHeight + 4);
        g_doing_layer = s.item;
    } else if (place == "Right_Y") {
        WriteMenuRectBmp15(g_ScreenWidth - 30, rowY, 26, rowHeight + 4);
        g_doing_layer = s.item;
    } else {
        return false;
    }
    return true;
}

// The frame of the right-click and the bubble's text; false when nothing
// was framed.
bool FrameRightClick(ActionS& s, const CString& place, CString& text)
{
    if (place.IsEmpty()) {
        WriteMenuItemRect(s.FoundX(), s.FoundY(), s.item, s.runner.highlight_rect_text);
        text.Format("右键%s", s.item.GetString());
        return true;
    }
    POINT eye;
    if (!FindEyeIcon(eye)) {
        g_LogFile.Log("step %d: no eye icon of the Layers panel is on the screen; nothing is framed", s.number);
        return false;
    }
    s.SetFound(eye.x, eye.y);
    text = "右键红框提示位置";
    if (FrameRowPlace(s, place, eye.x)) return true;
    g_LogFile.Log("step %d: the place \"%s\" of record %s has no frame", s.number, place.GetString(),
                  StepRecordKey(s.number).GetString());
    return false;
}

// The runner's own right-click, on the framed place: the eye icon the
// search found need not lie on the target row. False when the learner took
// it over: nothing more is sent.
bool DemoRightClick(POINT at)
{
    if (!DemoMoveTo(at.x, at.y)) return false;
    return SimulateRightClick() != 2 && !TakenOver();
}

// No context menu opened: the step runs again from the loop head. When the
// runner itself failed (its own click, or nothing to click), only a few times.
RunnerState RightClickAgain(ActionS& s, bool byRunner)
{
    if (byRunner) return RetreatOrEnd(s.runner, RepeatStep, "the runner's right-click opened no context menu");
    return RepeatStep(s.runner);
}

}  // namespace

RunnerState ActionSRightClick(ActionS& s)
{
    const CString place = StepField(s.number, 6);
    CString text;
    const bool framed = FrameRightClick(s, place, text);
    const POINT target = FramedPoint();
    if (ShowActionSDuringTip(s, s.FoundX(), s.FoundY())) return ActionSEndCheck(s);
    if (!text.IsEmpty()) {
        ShowLineTip(s.FoundX(), s.FoundY(), text, "");
        SpeakPhrases({"右键", place.IsEmpty() ? s.item : CString("红框提示位置")});
    }
    if (g_bRadio) {
        if (framed && !DemoRightClick(target)) return RunnerState::RedoStep;
    } else if (WaitFrameHidden(FrameWait::RedoCheckOnly)) {
        return RunnerState::RedoStep;
    }
    StepPause(500);
    if (!FindWindowA("#32768", nullptr)) return RightClickAgain(s, g_bRadio || !framed);
    return ActionSEndCheck(s);
}

RunnerState ActionSDoubleClick(ActionS& s)
{
    if (TakenOver()) return RunnerState::RedoStep;
    // The end check reads the item text in field 3's place.
    s.field3 = StepField(s.number, 2);
    const int labelX = s.FoundX(), labelY = s.FoundY();
    POINT eye;
    if (!FindEyeIcon(eye)) {
        g_LogFile.Log("step %d: no eye icon of the Layers panel is on the screen; the double click is passed over",
                      s.number);
        return ActionSEndCheck(s);
    }
    s.SetFound(eye.x, eye.y);
    // From the eye column's right edge to the label.
    WriteMenuRectBmp14(eye.x + 34, labelY - 4, labelX - eye.x - 34, 40);
    if (ShowActionSDuringTip(s, eye.x + 24, labelY - 14)) return ActionSEndCheck(s);
    const LessonRunner& r = s.runner;
    POINT at = {eye.x + 24, labelY - 14};
    if (r.HighlightRectField(0) <= g_ScreenWidth * 2 / 3)
        at = {eye.x + 24 + r.HighlightRectField(2), labelY - 10 + r.HighlightRectField(3)};
    ShowLineTip(at.x, at.y, " 双击 图层上红框提示位置", "设置图层样式");
    SpeakPhrases({"双击", "图层上红框提示位置"});
    if (g_bRadio) {
        if (TakenOver()) return RunnerState::RedoStep;
        // Between the eye column and the label, 6 px inside the frame's
        // left edge rather than on its line (eye x + 34).
        if (!DemoMoveTo(eye.x + 40, labelY)) return RunnerState::RedoStep;
        StepPause(300);
        if (SimulateLeftClick() == 2 || SimulateLeftClick() == 2 || TakenOver()) return RunnerState::RedoStep;
    } else if (WaitFrameHidden(FrameWait::RedoCheckOnly)) {
        return RunnerState::RedoStep;
    }
    return ActionSEndCheck(s);
}
