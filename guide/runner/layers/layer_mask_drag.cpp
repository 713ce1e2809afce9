// The layer mask drag ("MOVE_LA_MB", with Alt "MOVE_LA_MB_ALT"): the mask
// thumbnail of the source layer is dragged onto the target layer's row.
#include "layer_drags.h"

#include <vector>

#include "bubble_placers.h"
#include "editor_view/layer_row_finder.h"
#include "finders.h"
#include "globals.h"
#include "highlight_writers.h"
#include "idioms/step_idioms.h"
#include "layer_drag_plans.h"
#include "layer_model.h"
#include "layers_panel_workers.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "overlay_access.h"
#include "plugin_wrappers.h"

namespace mask_drag {

const char kText[] = "按住鼠标拖动红框提示图层蒙版到虚线处，然后释放鼠标，以调整图层蒙版位置";
const char kTitle[] = "调整图层顺序";
const DWORD kSettleMs = 1000;
// The scroll guide may bring the row into view; after that many guides the
// row counts as not on the screen.
const int kMostScrollGuides = 5;

struct MaskDrag {
    LayerDragStep step;
    bool alt = false;
    int listLeft = 38;  // the eye icon's x + 38
    int depth = 0;
    DragRows rows;
    CString highlight;
};

int ListLeftEdge()
{
    POINT eye = {0, 0};
    FindPanelPicture(0, 0, g_ScreenWidth, g_ScreenHeight + 20, AppFindpicList({"图层眼睛图标.bmp"}), "303030", eye);
    return eye.x + 38;
}

int SourceDepth(int order)
{
    std::vector<Layer_info> layers;
    if (!CurrentLayersBottomUp(layers)) return 0;
    CLayerInfoArray a;
    for (const Layer_info& l : layers) a.Add(l);
    return GetLayerGroupDepth(a, order);
}

// The learner let go elsewhere: both names looked for again, both frames put back.
void RefreshFrames(void* context)
{
    MaskDrag& d = *static_cast<MaskDrag*>(context);
    POINT source, target;
    const LayerRowSearch how = ScreenRowSearch();
    if (!FindLayerName(d.step.source, how.area, source) || !FindLayerName(d.step.target, how.area, target)) return;
    if (!OverlayShown(FindRectangleFrame())) return;
    DragRows r = d.rows;
    r.sourceX = source.x;
    r.sourceY = source.y;
    r.targetX = target.x;
    r.targetY = target.y;
    WriteDragRowFrame(MaskSourceFrameRefresh(r, d.listLeft, d.depth), d.highlight);
    DropFramePlan drop;
    drop.x = target.x - 37;
    drop.y = target.y - 3;
    WriteDragDropFrame(drop, d.highlight);
}

// The mask thumbnail lies left of the name, beside the layer's own thumbnail.
POINT MaskGrip(const DragRows& r) { return POINT{r.sourceX - 4 - r.thumbWidth / 2, r.sourceY + 7}; }

void Present(MaskDrag& d)
{
    const POINT at = {d.rows.sourceX, d.rows.sourceY};
    if (PlayDragDuringTip(d.step.number, at)) return;
    ShowLineTip(at.x, at.y, kText, kTitle);
    SpeakWithPauses({"按住鼠标拖动", "红框提示图层蒙版", "到虚线处", "", "然后", "释放鼠标", "", "以调整图层蒙版位置"});
}

// Finds the rows; false when the step is to end at once through the next
// step (the target is there, the source not), with restart set when the
// learner scrolled the panel and the search is to run again.
enum class RowsFound { Both, NoTarget, NoSource, Restart, Redo };
RowsFound FindRows(MaskDrag& d, int pass)
{
    const LayerRowHit source = FindLayerRow(d.step.source, d.step.sourceOrder);
    LayerRowHit shownSource = source;
    if (source.result == RowFound::Unconfirmed) {
        if (pass >= kMostScrollGuides) {
            g_LogFile.Log("step %d: the row of \"%s\" never read as its name; it counts as not on the screen",
                          d.step.number, d.step.source.Left(200).GetString());
            shownSource.result = RowFound::NotFound;
        } else {
            switch (ScrollLayersGuide(d.step.number, d.step.sourceOrder, d.step.previousField2, d.highlight)) {
            case ScrollGuideEnd::Scrolled: return RowsFound::Restart;
            case ScrollGuideEnd::Redo: return RowsFound::Redo;
            default: shownSource.result = RowFound::NotFound; break;  // no way to bring it into view
            }
        }
    }
    const LayerRowHit target = FindLayerRow(d.step.target, d.step.targetOrder);
    if (!target.Placed()) return RowsFound::NoTarget;
    if (!shownSource.Placed() || shownSource.at.x <= 0) return RowsFound::NoSource;
    d.rows.sourceX = source.at.x;
    d.rows.sourceY = source.at.y;
    d.rows.targetX = target.at.x;
    d.rows.targetY = target.at.y;
    return RowsFound::Both;
}

// The frames, the bubble and the drag itself (demonstration) or the wait for
// it. true when a redo was asked for or the demonstration was taken over.
bool GuideDrag(MaskDrag& d)
{
    if (d.rows.watchers && !AwaitWatchedRows(d.step, true, d.rows.sourceRowY, d.rows.targetRowY))
        return RedoOrStop();
    WriteDragRowFrame(MaskSourceFrame(d.rows), d.highlight);
    const DropFramePlan drop = MaskDropFrame(d.rows, d.step.dropFlag, d.step.target);
    WriteDragDropFrame(drop, d.highlight);
    Present(d);
    if (g_bRadio) {
        const POINT to = {d.rows.targetX + 7, d.rows.targetY + 7};
        // Taken over: the hand-over has rewound the step, which runs again.
        return !DemoLayerDrag(MaskGrip(d.rows), to, d.alt);
    }
    return WaitForLayerDrop(RefreshFrames, &d, kSettleMs);
}

RunnerState Run(LessonRunner& runner)
{
    MaskDrag d;
    if (!ReadLayerDragStep(runner, DragFields::SourceAndTarget, d.step)) return RunnerState::CommonStepTail;
    d.alt = d.step.keyword == "MOVE_LA_MB_ALT";
    for (int pass = 0;; ++pass) {
        if (d.alt) ShowShortcutHint("一直按住(Alt)", "18,0,0");
        d.listLeft = ListLeftEdge();
        d.depth = SourceDepth(d.step.sourceOrder);
        d.rows = FreshDragRows(d.step);
        const RowsFound found = FindRows(d, pass);
        if (found == RowsFound::Restart) continue;
        if (found == RowsFound::Redo) return RunnerState::RedoStep;
        if (found == RowsFound::NoSource) {
            g_LogFile.Log("step %d: the layer \"%s\" is not in the Layers panel; the step is passed over", d.step.number,
                          d.step.source.Left(200).GetString());
            if (ShortcutHintVisible()) HideShortcutHint();
            return RunnerState::NextStep;
        }
        if (found == RowsFound::NoTarget)
            g_LogFile.Log("step %d: the target layer \"%s\" is not in the Layers panel; nothing is framed", d.step.number,
                          d.step.target.Left(200).GetString());
        else if (GuideDrag(d))
            return RunnerState::RedoStep;
        break;
    }
    g_SourceRowY = 0;
    g_TargetRowY = 0;
    if (ShortcutHintVisible()) HideShortcutHint();
    if (!WaitPhotoshopConfirm()) return RunnerState::RedoStep;
    if (PlayDragAfterTip(d.step.number)) return RunnerState::RedoStep;
    HideStepBubble();
    return RunnerState::CommonStepTail;
}

}  // namespace mask_drag

RunnerState RunLayerMaskDrag(LessonRunner& runner) { return mask_drag::Run(runner); }
