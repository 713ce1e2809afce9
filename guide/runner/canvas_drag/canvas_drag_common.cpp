// The canvas drag's common part: every drag step ends here, after its tool's
// guidance or without one.
#include "canvas_drag_parts.h"

#include <stdlib.h>

#include "bubble_placers.h"
#include "editor_view/canvas_drag_model.h"
#include "editor_view/options_bar.h"
#include "focus.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "idioms/key_presses.h"
#include "idioms/step_idioms.h"
#include "layer_model.h"
#include "layers_panel_workers.h"
#include "loop/left_click_step.h"
#include "loop/lesson_runner.h"
#include "loop/step_outcomes.h"
#include "overlay_access.h"

namespace {

// The guides tool's during tip points at the ruler the guide is pulled from.
void FrameGuideRuler(const CanvasDragStep& step)
{
    // A negative start coordinate means the drag begins on a ruler, outside the canvas: x1 below
    // zero frames the left ruler, y1 below zero the top one, and x1 is tested first. Without a
    // during tip text no frame is drawn.
    if (step.toolId != 91 || TipField(TipKind::During, step.number, 7).IsEmpty()) return;
    const CRect ps = g_PhotoshopRect.Get();
    if (step.x1 < 0)
        WriteMenuRect(ps.left + 50, ps.top + 100, 26, g_ScreenHeight - 100, 8);
    else if (step.y1 < 0)
        WriteMenuRect(ps.left + 57, ps.top + 90, g_ScreenWidth - 342, 22, 8);
}

// How the wait ended: Done lets the step finish, Redo runs the same step again, Back hands over to
// BackStep.
enum class WaitEnd { Done, Redo, Back };

// The learner drags and confirms with the step panel's Done (or the frame
// preset g_StepConfirmed); after the crop tool's options-bar step Escape
// goes back to it.
WaitEnd WaitForDone(int stepIndex)
{
    // Worked out once before the loop, because the step's fields name the same step for the whole
    // wait. Escape is ignored for other steps.
    const bool afterCropOptions =
        StepField(stepIndex, 1) == "M_TOP" && StepField(stepIndex, 2) == ".\\findpic2\\裁剪工具\\0";
    WaitEnd end = WaitEnd::Done;
    KeyPressWatch escape(VK_ESCAPE);
    for (;;) {
        if (g_StepConfirmed) break;
        StepPause(10);
        if (RedoOrStop()) {
            end = WaitEnd::Redo;
            break;
        }
        if (afterCropOptions && escape.Pressed()) {
            end = WaitEnd::Back;
            break;
        }
    }
    // Cleared on all three exits, so a confirmation given during a redo or a step back cannot end
    // the next wait at once.
    g_StepConfirmed = 0;
    return end;
}

void ShowAtAnchor(int, const CString& text, const CString& title)
{
    ShowLineTip(G_tuceng_begin_x, G_tuceng_begin_y, text, title);
}
void PlaceGuidedOnly(int position, const CString& text, const CString& title)
{
    // In a demonstration (g_bRadio not 0) the after tip gets no bubble here.
    if (g_bRadio == 0) PlaceBubbleTableA(position, text, title);
}

// A novice lesson's after tip; true when the step is to run again.
bool PlayDragAfterTip(LessonRunner& runner, int number)
{
    const CString text = TipField(TipKind::After, number, 7);
    // Either the word in field 2 or a text in field 7 keeps the tip alive. With the word alone the
    // pause and the intro frame still happen, but nothing is played.
    if (TipField(TipKind::After, number, 2) != "完成1" && text.IsEmpty()) return false;
    StepPause(500);
    // The index counts from zero, so 9 is the lesson's step 10.
    const bool introStep = InIntroLesson() && runner.step_index == 9;
    if (introStep) {
        const CRect ps = g_PhotoshopRect.Get();
        WriteMenuRect(ps.right - 246, ps.top + 330, 248, ps.bottom - 330, 8);
    }
    if (text.IsEmpty()) return false;
    g_StepVoiceOn = 1;
    AfterTipForm form;
    form.parse = PositionParse::NumberFirst;
    form.placer = introStep ? ShowAtAnchor : PlaceGuidedOnly;
    form.tail = AfterTipForm::B;
    // The answer is kept until the frame and the bubble are hidden, so a redo does not start with
    // them on the screen.
    const bool redo = PlayAfterTip(number, form);
    HideWnd(FindMenuFrame());
    HideStepBubble();
    return redo;
}

}  // namespace

RunnerState FinishCanvasDrag(LessonRunner& runner, CanvasDragStep& step)
{
    // Tips and records count from one, step_index from zero.
    const int number = runner.step_index + 1;
    if (g_NewbieMode) {
        FrameGuideRuler(step);
        PlayDuringTip(number, PlaceBubbleTableA, PositionParse::WordsOnly);
    }
    if (g_bRadio != 0) {
        if (!DemonstrateCanvasDrag(runner, step)) return RunnerState::RedoStep;
    } else {
        switch (WaitForDone(runner.step_index)) {
        case WaitEnd::Redo: return RunnerState::RedoStep;
        case WaitEnd::Back: return BackStep(runner);
        case WaitEnd::Done: break;
        }
    }

    g_StepVoiceOn = 1;
    if (g_NewbieMode && WaitInheritedVoice(number)) return RunnerState::RedoStep;
    if (step.toolId == 60 || step.toolId == 61) {
        UpdateSelectedLayer();
        StepPause(500);
    }
    // The mode word is read again after the drag, since the learner may have changed it. In shape
    // mode a thread runs NewShapeLayerThread beside the lesson; closing its handle at once does
    // not end the thread.
    if (step.toolId == 20 || step.toolId == 3 || (step.toolId >= 77 && step.toolId <= 81)) {
        const CString mode = ReadOptionsBarModeWord();
        if (!mode.IsEmpty()) step.optionBarMode = mode;  // else the word the guidance read before the drag
        if (step.optionBarMode == "形状") {
            if (HANDLE watcher = CreateThread(nullptr, 0, NewShapeLayerThread, nullptr, 0, nullptr))
                CloseHandle(watcher);
            StepPause(500);
        }
    }
    if (TypeTool(step.toolId)) SwitchKeyboardLayout("E0210804");
    // Outside a novice lesson there is no after tip, so the step goes straight to the common tail.
    if (!g_NewbieMode) return RunnerState::CommonStepTail;
    if (PlayDragAfterTip(runner, number)) return RunnerState::RedoStep;
    return RunnerState::CommonStepTail;
}
