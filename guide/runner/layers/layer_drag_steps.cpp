// What the Layers-panel drags share: their record, the row watchers' rows,
// the demonstration's drag, the guided wait for the drop and the novice tips.
#include "layer_drags.h"

#include "bubble_placers.h"
#include "editor_view/action_s_layer_frames.h"  // AwaitWorkerAnswer
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "idioms/record_text.h"
#include "idioms/step_idioms.h"
#include "layer_model.h"
#include "layers_panel_workers.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "overlay_access.h"
#include "simulated_input.h"
#include "thread_text.h"

namespace {

// Longer names than the panel shows are no layer's (and would make the text
// search slow for nothing).
const int kLongestDraggedName = 255 * 2;
const DWORD kDragPollMs = 10;
const DWORD kRowWatcherWaitMs = 10000;
const DWORD kDragDemoPauseMs = 300;
const int kAltKey = 18;

bool CheckName(const LayerDragStep& s, const char* what, const CString& name)
{
    if (name.IsEmpty()) {
        g_LogFile.Log("step %s: record \"%s\" names no %s; the step ends", StepRecordKey(s.number).GetString(),
                      StepRecordValue(s.number).Left(300).GetString(), what);
        return false;
    }
    if (name.GetLength() > kLongestDraggedName) {
        g_LogFile.Log("step %s: the %s's name in the record is %d bytes long, longer than a layer's; the step ends",
                      StepRecordKey(s.number).GetString(), what, name.GetLength());
        return false;
    }
    return true;
}

bool ReadNumber(const LayerDragStep& s, int field, bool optional, int& out)
{
    const CString text = StepField(s.number, field);
    if (optional && text.IsEmpty()) {
        out = 0;
        return true;
    }
    if (!IsDecimalNumber(text, 4, true)) {
        g_LogFile.Log("step %s: field %d of record \"%s\" is no number (\"%s\"); the step ends",
                      StepRecordKey(s.number).GetString(), field, StepRecordValue(s.number).Left(300).GetString(),
                      text.Left(100).GetString());
        return false;
    }
    out = atoi(text);
    return true;
}

void StartWatcher(LPTHREAD_START_ROUTINE watcher, const CString& name, const CString& order)
{
    CString text;
    text.Format("%s,%s", name.GetString(), order.GetString());
    if (HANDLE t = StartThreadWithText(watcher, text)) CloseHandle(t);
}

// One step's during-tip point, for the placer (the runner's thread only).
thread_local POINT t_TipAt = {0, 0};
void PlaceAtTipPoint(int, const CString& text, const CString& title) { ShowLineTip(t_TipAt.x, t_TipAt.y, text, title); }

}  // namespace

void WriteDragRowFrame(const RowFramePlan& p, CString& out)
{
    switch (p.writer) {
    case RowFrameWriter::Bmp9: WriteLayerRowRectBmp9(p.x, p.y, out); break;
    case RowFrameWriter::Bmp10: WriteLayerRowRectBmp10(p.x, p.y, out); break;
    case RowFrameWriter::Bmp12: WriteLayerRowRectBmp12(p.x, p.y, out); break;
    case RowFrameWriter::Bmp13: WriteLayerRowRectBmp13(p.x, p.y, out); break;
    case RowFrameWriter::ToEdge9: WriteLayerRowRectToEdgeBmp9(p.x, p.y, out); break;
    case RowFrameWriter::ToEdge10: WriteLayerRowRectToEdgeBmp10(p.x, p.y, out); break;
    case RowFrameWriter::FromEye12: WriteLayerRowRectFromEyeBmp12(p.x, p.y, out); break;
    case RowFrameWriter::FromEye13: WriteLayerRowRectFromEyeBmp13(p.x, p.y, out); break;
    }
}

void WriteDragDropFrame(const DropFramePlan& p, CString& out)
{
    if (p.writer == DropFrameWriter::ToEdge2)
        WriteOtherRectToEdge2Bmp1(p.x, p.y, out);
    else
        WriteOtherRect(p.x, p.y, out);
}


DragRows FreshDragRows(const LayerDragStep& step)
{
    DragRows rows;
    rows.watchers = g_LocateRowsByWatcher != 0;
    rows.afterCtrlClick = step.AfterCtrlClick();
    rows.rowTopOffset = g_LayerRowMetrics[kRowTopOffset];
    rows.thumbWidth = g_LayerRowMetrics[kThumbnailWidth];
    return rows;
}

bool ReadLayerDragStep(LessonRunner& runner, DragFields needs, LayerDragStep& s)
{
    s.runner = &runner;
    s.number = runner.step_index + 1;
    s.keyword = StepField(s.number, 1);
    s.source = StepField(s.number, 2);
    s.target = StepField(s.number, 3);
    s.sourceOrderText = StepField(s.number, 4);
    s.previousAction = s.number > 1 ? StepField(s.number - 1, 1) : CString();
    s.previousField2 = s.number > 1 ? StepField(s.number - 1, 2) : CString();
    if (!CheckName(s, "row", s.source) || !ReadNumber(s, 4, false, s.sourceOrder)) return false;
    if (needs == DragFields::SourceOnly) return true;
    return CheckName(s, "target", s.target) && ReadNumber(s, 5, false, s.targetOrder) &&
           ReadNumber(s, 6, true, s.dropFlag);
}

bool AwaitWatchedRows(const LayerDragStep& s, bool withTarget, int& sourceRowY, int& targetRowY)
{
    g_SourceRowY = 0;
    g_TargetRowY = 0;
    StartWatcher(SourceRowWatcherThread, s.source, StepField(s.number, 4));
    // The target's row by its own name (the watcher looks a layer up by name
    // first, so the source's name would find the source's row).
    if (withTarget) StartWatcher(TargetRowWatcherThread, s.target, StepField(s.number, 5));
    sourceRowY = targetRowY = 0;
    bool ok = AwaitWorkerAnswer(g_SourceRowY, kDragPollMs, kRowWatcherWaitMs, sourceRowY);
    if (ok && withTarget) ok = AwaitWorkerAnswer(g_TargetRowY, kDragPollMs, kRowWatcherWaitMs, targetRowY);
    if (!ok) {
        g_LogFile.Log("step %d: the row watchers placed no row for \"%s\" in time", s.number,
                      s.source.Left(200).GetString());
        sourceRowY = targetRowY = 0;
    }
    return ok;
}

bool DemoLayerDrag(POINT from, POINT to, bool altHeld)
{
    if (!DemoMoveTo(from.x, from.y, kDragDemoPauseMs)) return false;
    if (altHeld) KeyDown(kAltKey);
    SimulateLeftDown();
    StepPause(kDragDemoPauseMs);
    // Taken over since the press, or on the way (a short way is one warp,
    // which asks nothing): the hand-over has let go of the button and Alt
    // and rewound the step; nothing more is sent.
    if (TakenOver()) return false;
    // A first small move, so the editor sees the drag begin at the row.
    WarpCursor(from.x, from.y + 4);
    StepPause(50);
    if (MoveCursorHumanlike(to.x, to.y) == 2) return false;
    StepPause(kDragDemoPauseMs);
    if (TakenOver()) return false;
    SimulateLeftUp();
    if (altHeld) KeyUp(kAltKey);
    return true;
}

bool WaitForLayerDrop(void (*refresh)(void*), void* context, DWORD settleMs)
{
    const HWND rowFrame = FindMenuFrame();
    const HWND dropFrame = FindRectangleFrame();
    for (;;) {
        if (RedoOrStop()) return true;
        if (OverlayShown(rowFrame)) {  // not pressed on the row yet
            StepPause(kDragPollMs);
            continue;
        }
        if (!OverlayShown(dropFrame)) break;  // let go over the drop place
        if (g_LeftButtonDown) {
            StepPause(kDragPollMs);
            continue;
        }
        StepPause(100);
        if (!OverlayShown(dropFrame)) break;
        // Pressed again meanwhile (a quick hand's next drag): the frames are
        // not rewritten under it, or the row's frame would stand again for a
        // press already made and the drop would go unseen.
        if (g_LeftButtonDown) continue;
        if (refresh) refresh(context);
        // A press during the rewrite came before the row's frame was back:
        // it counts as the press on the row, as the hook would have taken it.
        if (g_LeftButtonDown) HideOverlay(rowFrame);
        StepPause(kDragPollMs);
    }
    StepPause(settleMs);
    return RedoOrStop();
}

bool PlayDragDuringTip(int number, POINT at)
{
    t_TipAt = at;
    return PlayDuringTip(number, PlaceAtTipPoint, PositionParse::NumberFirst);
}

bool PlayDragAfterTip(int number)
{
    AfterTipForm form;
    form.placer = PlaceBubbleTableB;
    form.parse = PositionParse::WordsOnly;
    form.finishBar = true;
    form.proceedOnFinishFlag = true;
    form.tail = AfterTipForm::B;
    return PlayAfterTip(number, form);
}

void SpeakWithPauses(const std::vector<CString>& pieces)
{
    for (const CString& piece : pieces) {
        if (piece.IsEmpty())
            StepPause(g_PromptPauseMs);
        else
            SpeakPhrases({piece});
    }
}
