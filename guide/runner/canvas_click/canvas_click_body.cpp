// The canvas tool click's body: the novice tip with its key-cap hint, the
// guided wait, and the finishing both modes share before the end of the
// left-click actions.
#include "canvas_click_parts.h"

#include "bubble_placers.h"
#include "canvas_click_model.h"
#include "editor_view/canvas_drag_model.h"
#include "editor_view/options_bar.h"
#include "focus.h"
#include "globals.h"
#include "guide_stop.h"
#include "idioms/step_idioms.h"
#include "layers_panel_workers.h"
#include "log_file.h"
#include "loop/left_click_step.h"
#include "loop/lesson_runner.h"
#include "overlay_access.h"
#include "plugin_wrappers.h"
#include "shortcut/shortcut_key.h"

namespace {

bool PreviousResultPictureExists(const CanvasClickStep& step)
{
    CString path;
    path.Format("%s\\截图\\%s\\%s_result.jpg", g_DataDir.Get().GetString(), g_CourseIniSection.Get().GetString(),
                step.previous[7].GetString());
    return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

// The during tip of a novice lesson; guided, the key-cap hint of the held
// key comes before the bubble.
void PlayCanvasClickDuringTip(LessonRunner& runner, const CanvasClickStep& step)
{
    const int number = runner.step_index + 1;
    if (TipField(TipKind::During, number, 7).IsEmpty()) return;
    if (step.toolId == 60) g_DoneButtonsShown = 1;
    const CString guide = TipField(TipKind::During, number, 0);
    if (guide == "引导0") g_bRadio = 1;
    if (guide == "引导1") g_bRadio = 0;
    ModifierHint hint;
    if (g_bRadio == 0 && CanvasModifierHint(step, PreviousResultPictureExists(step), hint)) {
        g_HintsEnabled = 1;
        g_StepVoiceOn = 1;
        const int doneShown = g_DoneButtonsShown;
        ShowShortcutHint(hint.keyText, hint.keyList);
        g_DoneButtonsShown = doneShown;  // the hint leaves the panel's finish buttons as they were
    }
    PlayDuringTip(number, PlaceBubbleTableA, PositionParse::WordsOnly);
}

bool MoveFrameOnSelectedLayer()
{
    HWND frame = FindMenuFrame();
    RECT r;
    if (!ClientRectOnScreen(frame, r)) return false;
    return GetColor(r.left + 180, r.top + 20).CompareNoCase("596678") == 0;
}

// The move tool's frame marks the layer the next step selects: the wait
// ends when the learner's click hides it or the layer shows selected there.
bool WaitForMoveToolFrame(int number)
{
    g_LogFile.Log("step %d: record %s: the move tool's click waits for the layer's frame", number,
                  StepRecordKey(number).GetString());
    StepPause(500);
    while (OverlayShown(FindMenuFrame()) && !MoveFrameOnSelectedLayer() && !RedoOrStop()) StepPause(10);
    g_DoneButtonsShown = 0;
    return RedoOrStop();
}

void HideClickKeyCapHint()
{
    CShortcutKey* hint = g_ShortcutKeyWnd;
    if (hint && OverlayShown(hint->GetSafeHwnd())) HideWnd(hint->GetSafeHwnd());
}

// The learner presses a finish button of the step panel; one pressed before
// the wait does not count.
bool WaitForClickPanelFinish()
{
    HideClickKeyCapHint();
    g_StepConfirmed = 0;
    while (g_StepConfirmed == 0) {
        if (RedoOrStop()) return true;
        StepPause(10);
    }
    return false;
}

// A pen or shape click that made a shape layer: the layer model records it.
void FinishCanvasClick(const CanvasClickStep& step)
{
    if (step.toolId == 20 || ShapeToolId(step.toolId)) {
        CString mode = ReadOptionsBarModeWord();
        if (mode.IsEmpty()) mode = step.modeLabel;
        if (mode == "形状")
            if (HANDLE recorder = CreateThread(nullptr, 0, SyncSelectedLayerThread, nullptr, 0, nullptr))
                CloseHandle(recorder);
    }
    if (TypeTool(step.toolId)) SwitchKeyboardLayout("00000804");
}

}  // namespace

CanvasClickEnd WaitForCanvasClick(LessonRunner& runner, const CanvasClickStep& step)
{
    const int number = runner.step_index + 1;
    if (ShapeToolId(step.toolId)) {
        // The shape is drawn while the tool's bubble is up; closing it ends the step.
        if (WaitBubbleHidden(10, true)) return CanvasClickEnd::Redo;
        StepPause(800);
        return CanvasClickEnd::Next;
    }
    bool redo = false;
    if (step.toolId == 60) {
        redo = WaitForMoveToolFrame(number);
        runner.step_index += 1;  // the next step, the layer's selection, is done with this click
    } else {
        redo = WaitForClickPanelFinish();
    }
    g_StepConfirmed = 0;
    HideWnd(FindMenuFrame());
    return redo ? CanvasClickEnd::Redo : CanvasClickEnd::Finish;
}

RunnerState RunCanvasClickBody(LessonRunner& runner, CanvasClickStep& step)
{
    if (g_NewbieMode) PlayCanvasClickDuringTip(runner, step);
    step.tipText = TipField(TipKind::During, runner.step_index + 1, 7);
    const CanvasClickEnd end =
        g_bRadio != 0 ? DemonstrateCanvasClick(runner, step) : WaitForCanvasClick(runner, step);
    if (end == CanvasClickEnd::Redo) return RunnerState::RedoStep;
    if (end == CanvasClickEnd::Next) return RunnerState::NextStep;
    FinishCanvasClick(step);
    return EndLeftClickAction(runner);
}
