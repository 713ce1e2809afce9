// The drags in the editor's Layers panel: a layer's mask onto another layer
// ("MOVE_LA_MB", with Alt "MOVE_LA_MB_ALT", which copies it), a layer to
// another place in the stack or into a group ("MOVE_LA", "MOVE_LA_IN_GROUP"),
// and a row onto one of the panel's bottom buttons ("MOVE_LA_D" delete,
// "MOVE_LA_C" duplicate, "MOVE_LA_C_GROUP" new group, "MOVE_LA_C_MASK" add
// mask).
//
// Each finds the rows by their names (layer_row_finder.h), frames the row to
// drag with the menu frame and the drop place with the other frame, shows
// and speaks the bubble, and then, guided, waits until the learner has
// pressed on the row (the mouse hook hides its frame) and let go over the
// drop place (the hook hides that frame); a drop elsewhere puts both frames
// back and the step waits on. In a demonstration the runner drags the row
// itself: pressed on the row, moved humanlike to the drop place, let go.
#pragma once

#include <windows.h>

#include <vector>

#include "cstring.h"
#include "layer_drag_plans.h"
#include "loop/runner_states.h"

RunnerState RunLayerMaskDrag(LessonRunner& runner);     // MOVE_LA_MB, MOVE_LA_MB_ALT
RunnerState RunLayerReorderDrag(LessonRunner& runner);  // MOVE_LA, MOVE_LA_IN_GROUP
RunnerState RunLayerButtonDrag(LessonRunner& runner);   // MOVE_LA_D, MOVE_LA_C, MOVE_LA_C_GROUP, MOVE_LA_C_MASK

// ---- Shared by the three handlers --------------------------------------------

// A drag step's record: field 2 the source row's name, field 3 the target's,
// fields 4 and 5 their order numbers, field 6 the drop flag; and fields 1
// and 2 of the step before.
struct LayerDragStep {
    LessonRunner* runner = nullptr;
    int number = 0;              // the step's record number
    CString keyword;             // field 1
    CString source, target;      // fields 2 and 3
    CString sourceOrderText;     // field 4 as written
    int sourceOrder = 0, targetOrder = 0, dropFlag = 0;
    CString previousAction, previousField2;
    bool AfterCtrlClick() const { return previousAction == "CTRL+LA"; }
};

// What a drag needs of its record.
enum class DragFields { SourceOnly, SourceAndTarget };
// Reads the step's record; false (with a log line naming the record) when a
// field it needs is missing, a number field holds a word, or a name is
// longer than the panel can show.
bool ReadLayerDragStep(LessonRunner& runner, DragFields needs, LayerDragStep& step);

// Starts the row watchers for the source (and, when target is not empty, the
// target) and waits (10 ms polls, bounded) for their rows; false when a row
// did not come in time or a redo was asked for (the values are 0 then).
bool AwaitWatchedRows(const LayerDragStep& step, bool withTarget, int& sourceRowY, int& targetRowY);

// The rows before a search: the row watchers' switch, the step before and the
// panel's row metrics as they stand.
DragRows FreshDragRows(const LayerDragStep& step);

// The frames of a plan, through the writer it names; out: the last highlight.
void WriteDragRowFrame(const RowFramePlan& plan, CString& out);
void WriteDragDropFrame(const DropFramePlan& plan, CString& out);

// The demonstration's drag: pressed at from, moved humanlike to `to` (Alt
// held while altHeld), let go. false when the learner took it over: the
// hand-over has let go and rewound the step, and the caller runs it again.
bool DemoLayerDrag(POINT from, POINT to, bool altHeld);

// The guided wait for the drop: until the learner has let go over the drop
// place (its frame hidden by the mouse hook), then settleMs. refresh runs
// when the learner let go elsewhere (both frames are to be written again).
// true when a redo was asked for (or the lesson stops) meanwhile.
bool WaitForLayerDrop(void (*refresh)(void*), void* context, DWORD settleMs);

// The during tip of a novice lesson at (x, y) with its field 6 as title;
// false when the step has none (the handler shows its own bubble).
bool PlayDragDuringTip(int number, POINT at);
// The after tip of a novice lesson: positions "位置1" to "位置4" (1 and 3 at
// the panel's anchor, 2 and 4 beside the editor's panel), the free-practice
// bar offered by "完成1", guided the wait for its closing. true when a redo
// was asked for meanwhile.
bool PlayDragAfterTip(int number);

// The spoken pieces, a "" piece standing for the step's pause.
void SpeakWithPauses(const std::vector<CString>& pieces);
