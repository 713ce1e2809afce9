// The layer reorder drag ("MOVE_LA", into a group "MOVE_LA_IN_GROUP"): a
// layer's row is dragged to another place of the stack. When the target row
// is out of view the learner is guided through a long drag: the row held
// over a green block at the panel's edge, which scrolls the panel, until the
// target row and its drop place show.
#include "layer_drags.h"

#include <vector>

#include "bubble_placers.h"
#include "editor_view/layer_row_finder.h"
#include "finders.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "idioms/step_idioms.h"
#include "layer_model.h"
#include "layers_panel_workers.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "overlay_access.h"
#include "plugin_wrappers.h"
#include "trans_marker/trans_marker.h"
#include "trans_marker/trans_rect_writers.h"

namespace reorder_drag {

const char kText[] = "按住鼠标拖动--红框提示图层到虚线处，然后释放鼠标，以调整图层顺序";
const char kTitle[] = "调整图层顺序";
const char kLongDownText[] =
    "拖动红框提示图层到底部绿色块处，使图层面板向下滚动直至出现虚线框，然后在虚线框处释放鼠标，以调整图层顺序";
const char kLongUpText[] =
    "拖动红框提示图层到绿色块处，使图层面板向下滚动直至出现虚线框，然后在虚线框处释放鼠标，以调整图层顺序";
const DWORD kSettleMs = 1000;
const DWORD kLongDragPollMs = 100;
const int kReadRounds = 12;
const int kMostScrollGuides = 5;
const int kMostEffectRows = 40;

struct ReorderDrag {
    LayerDragStep step;
    bool intoGroup = false;
    CString sourceModelName, targetModelName;
    DragRows rows;
    CString highlight;
};

LayerRowSearch RowSearch()
{
    LayerRowSearch how = LayersPanelRowSearch(kReadRounds, true);
    how.checkEveryName = true;
    return how;
}

// The source's model name, and the layer it names joins the selection (the
// selection of a Ctrl-click step before is kept).
void TakeModelNames(ReorderDrag& d)
{
    std::vector<Layer_info> layers;
    CurrentLayersBottomUp(layers);
    CLayerInfoArray selected;
    if (d.step.AfterCtrlClick()) selected = g_SelectedLayers;
    for (const Layer_info& l : layers) {
        if (l.layer_order_num == d.step.sourceOrder) {
            d.sourceModelName = l.current_name;
            selected.Add(l);
        }
        if (l.layer_order_num == d.step.targetOrder) d.targetModelName = d.intoGroup ? l.current_name : l.group_name;
    }
    g_SelectedLayers = selected;
}

// A target with a layer style: the drop goes below its effect rows, whose
// eye icons follow each other 17 to 37 px apart. The y of the last eye.
int BelowEffectRows(int x, int y)
{
    POINT icon;
    const int rowHeight = g_LayerRowMetrics[kRowHeight];
    if (!FindPanelPicture(x, y - 10, g_ScreenWidth, y + rowHeight, AppFindpicList({"图层样式3.bmp", "图层样式4.bmp"}), "303030", icon))
        return y;
    const CString eye = AppFindpicList({"图层眼睛图标.bmp"});
    POINT last;
    if (!FindPanelPicture(G_tuceng_begin_x, icon.y, g_ScreenWidth, icon.y + rowHeight + 20, eye, "303030", last)) return y;
    for (int i = 0; i < kMostEffectRows; ++i) {
        POINT next;
        if (!FindPanelPicture(G_tuceng_begin_x, last.y + 17, g_ScreenWidth, last.y + 37, eye, "303030", next)) break;
        last = next;
    }
    return last.y;
}

void RefreshFrames(void* context)
{
    ReorderDrag& d = *static_cast<ReorderDrag*>(context);
    const LayerRowSearch how = RowSearch();
    POINT source;
    if (!FindLayerName(d.step.source, how.area, source)) return;
    DragRows r = d.rows;
    r.sourceX = source.x;
    r.sourceY = source.y;
    WriteDragRowFrame(ReorderSourceFrame(r), d.highlight);
    WriteDragDropFrame(ReorderDropFrame(r, d.intoGroup, d.step.dropFlag, d.step.target), d.highlight);
}

// Where the demonstration lets go: 7 px right of the target text, at the
// height of the dashed place's middle (the frame stands 10 px above its y,
// 35 px high for the place above a row, 27 px for the line into a group).
POINT DropPoint(const DropFramePlan& p)
{
    if (p.writer == DropFrameWriter::ToEdge2) return POINT{p.x + 3 + 7, p.y + 3};
    return POINT{p.x + 37 + 7, p.y + 7};
}

void Present(const ReorderDrag& d, const char* text, std::vector<CString> pieces, bool duringTip)
{
    const POINT at = {d.rows.sourceX, d.rows.sourceY};
    if (duringTip && g_NewbieMode && PlayDragDuringTip(d.step.number, at)) return;
    ShowLineTip(at.x, at.y, text, kTitle);
    SpeakWithPauses(pieces);
}

// The target out of view: the green block scrolls the panel while the row is
// held over it; the lower block when the target lies below the source (a
// lower order number), else the upper one. Hiding the block tells it the
// target is in view. true when a redo was asked for.
bool LongDrag(ReorderDrag& d)
{
    const bool down = d.step.sourceOrder > d.step.targetOrder;
    const CRect ps = g_PhotoshopRect;
    const CString block = AppFindpicList({down ? "24.bmp" : "图层\\7.bmp"});
    POINT at;
    if (!FindPanelPicture(ps.left, ps.top, ps.right, ps.bottom, block, "303030", at)) {
        g_LogFile.Log("step %d: the target \"%s\" is out of view and the panel's green block is not shown; no long drag",
                      d.step.number, d.step.target.Left(200).GetString());
        return false;
    }
    if (down)
        WriteTransRect(at.x, at.y - 5, block, d.highlight);
    else
        WriteTransRectUp(at.x + 20, at.y + 2, block, d.highlight);
    if (down)
        Present(d, kLongDownText,
                {"拖动", "红框提示图层", "到", "底部绿色块处", "", "使图层面板向下滚动", "直至出现虚线框", "",
                 "然后在虚线框处释放鼠标", "", "以调整图层顺序"},
                true);
    else
        Present(d, kLongUpText,
                {"拖动", "红框提示图层", "到", "绿色块处", "", "使图层面板向下滚动", "直至出现虚线框", "",
                 "然后在虚线框处释放鼠标", "", "以调整图层顺序"},
                false);
    if (g_bRadio) {
        // The teacher's hand would scroll the panel itself; a demonstration
        // cannot know how long to hold, so the learner is left the drag.
        g_LogFile.Log("step %d: a long drag is not demonstrated", d.step.number);
        HideTransMarker(!down);
        return false;
    }
    bool reached = false;
    for (;;) {
        if (RedoOrStop()) {
            HideTransMarker(!down);
            return true;
        }
        if (!reached) {
            const LayerRowHit t = FindLayerRowOrName(d.step.target, d.targetModelName, RowSearch());
            if (t.Found()) {
                reached = true;
                HideTransMarker(!down);
                WriteDragDropFrame(LongDragDropFrame(d.intoGroup, t.at.x, t.at.y, d.step.target,
                                                     g_LayerRowMetrics[kRowTopOffset]),
                                   d.highlight);
                StepPause(500);
            }
        }
        if (reached && !OverlayShown(FindMenuFrame()) && !OverlayShown(FindRectangleFrame())) break;
        StepPause(kLongDragPollMs);
    }
    StepPause(500);
    return false;
}

// The frames, the bubble and the drag itself (demonstration) or the wait for
// it. true when a redo was asked for or the demonstration was taken over.
bool NormalDrag(ReorderDrag& d)
{
    if (d.rows.watchers && !AwaitWatchedRows(d.step, true, d.rows.sourceRowY, d.rows.targetRowY))
        return RedoOrStop();
    WriteDragRowFrame(ReorderSourceFrame(d.rows), d.highlight);
    const DropFramePlan drop = ReorderDropFrame(d.rows, d.intoGroup, d.step.dropFlag, d.step.target);
    WriteDragDropFrame(drop, d.highlight);
    Present(d, kText, {"按住鼠标拖动", "红框提示图层", "到虚线处", "", "然后", "释放鼠标", "", "以调整图层顺序"}, true);
    if (g_bRadio) {
        const POINT from = {d.rows.sourceX + 7, d.rows.sourceY + 7};
        // Taken over: the hand-over has rewound the step, which runs again.
        return !DemoLayerDrag(from, DropPoint(drop), false);
    }
    return WaitForLayerDrop(RefreshFrames, &d, kSettleMs);
}

enum class Found { Normal, Long, Missing, Restart, Redo };
Found FindRows(ReorderDrag& d, int pass)
{
    const LayerRowHit source = FindLayerRowOrName(d.step.source, d.sourceModelName, RowSearch());
    if (source.result == RowFound::Unconfirmed) {
        if (pass >= kMostScrollGuides) return Found::Missing;
        switch (ScrollLayersGuide(d.step.number, d.step.sourceOrder, d.step.previousField2, d.highlight,
                                  d.step.sourceOrderText)) {
        case ScrollGuideEnd::Scrolled: return Found::Restart;
        case ScrollGuideEnd::Redo: return Found::Redo;
        default: return Found::Missing;
        }
    }
    if (!source.Placed() || source.at.x <= 0) return Found::Missing;
    d.rows.sourceX = source.at.x;
    d.rows.sourceY = source.at.y;
    const LayerRowHit target = FindLayerRowOrName(d.step.target, d.targetModelName, RowSearch());
    if (!target.Placed() || target.at.x <= 0) return Found::Missing;
    if (target.result == RowFound::Unconfirmed) return Found::Long;
    d.rows.targetX = target.at.x;
    d.rows.targetY = BelowEffectRows(target.at.x, target.at.y);
    return Found::Normal;
}

RunnerState Run(LessonRunner& runner)
{
    ReorderDrag d;
    if (!ReadLayerDragStep(runner, DragFields::SourceAndTarget, d.step)) return RunnerState::CommonStepTail;
    d.intoGroup = d.step.keyword == "MOVE_LA_IN_GROUP";
    TakeModelNames(d);
    bool redo = false;
    for (int pass = 0;; ++pass) {
        d.rows = FreshDragRows(d.step);
        const Found found = FindRows(d, pass);
        if (found == Found::Restart) continue;
        if (found == Found::Redo) return RunnerState::RedoStep;
        if (found == Found::Missing) {
            g_LogFile.Log("step %d: the rows of \"%s\" and \"%s\" are not both in the Layers panel; the step is passed over",
                          d.step.number, d.step.source.Left(200).GetString(), d.step.target.Left(200).GetString());
            g_SourceRowY = 0;
            g_TargetRowY = 0;
            return RunnerState::NextStep;
        }
        if (found == Found::Long) {
            WriteDragRowFrame(ReorderSourceFrame(d.rows), d.highlight);
            redo = LongDrag(d);
        } else {
            redo = NormalDrag(d);
        }
        break;
    }
    g_SourceRowY = 0;
    g_TargetRowY = 0;
    if (redo || PlayDragAfterTip(d.step.number) || g_RedoStepRequest) return RunnerState::RedoStep;
    return RunnerState::NextStep;
}

}  // namespace reorder_drag

RunnerState RunLayerReorderDrag(LessonRunner& runner) { return reorder_drag::Run(runner); }
