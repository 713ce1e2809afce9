// The drag onto a bottom button of the Layers panel ("MOVE_LA_D" delete,
// "MOVE_LA_C" duplicate, "MOVE_LA_C_GROUP" new group, "MOVE_LA_C_MASK" add
// mask): a layer, channel or path row, or a layer's style or smart-filter
// line, is dragged onto the button; the layer model then follows what the
// editor did.
#include "layer_drags.h"

#include "guide_stop.h"
#include "idioms/arrow_requests.h"
#include "models/current_document.h"
#include "element_labels.h"  // g_PanelTab
#include "finders.h"
#include "globals.h"
#include "highlight_writers.h"
#include "layer_button_drag_model.h"
#include "layer_model.h"
#include "editor_view/layer_row_finder.h"
#include "bubble_placers.h"
#include "loop/lesson_runner.h"
#include "log_file.h"
#include "overlay_access.h"
#include "plugin_wrappers.h"
#include "idioms/step_idioms.h"
#include "loop/step_outcomes.h"

namespace button_drag {

const int kReadRounds = 4;
const int kStyleLineHeight = 20;
const char kHiddenButtonFormat[] = "Vesk要引导点击%s，查看是否有东西(360、输入法等)把它遮挡。 如果有请将它移开，否则截屏反馈给我们";

struct ButtonDrag {
    LayerDragStep step;
    PanelButtonDrag kind = PanelButtonDrag::Delete;
    int panel = 0;        // 0 Layers, 1 Channels, 2 Paths
    bool styleLine = false;  // a "-1" row: a layer's style or smart-filter line
    POINT row = {0, 0};   // the row's name text
    POINT dropAt = {0, 0};  // the button, or the smart-filter marker
    CString highlight;
};

// The row's frame: after a Ctrl-click step from the eye column, a style line
// a short row, else to the panel's edge.
void WriteRowFrame(ButtonDrag& d, POINT at)
{
    if (d.step.AfterCtrlClick()) {
        WriteLayerRowRectFromEyeBmp13(at.x, at.y, d.highlight);
    } else if (d.styleLine) {
        const int height = g_LayerRowMetrics[kRowHeight];
        g_LayerRowMetrics[kRowHeight] = kStyleLineHeight;
        WriteLayerRowRectToEdgeBmp10(at.x, at.y - 5, d.highlight);
        g_LayerRowMetrics[kRowHeight] = height;
    } else {
        WriteLayerRowRectToEdgeBmp10(at.x, at.y - g_LayerRowMetrics[kRowTopOffset], d.highlight);
    }
}

// The Layers panel's rows are searched in the panel alone; the Channels and
// Paths panels have no anchor of their own, their rows in the editor's window.
LayerRowSearch RowSearch(const ButtonDrag& d)
{
    return d.panel == 0 ? LayersPanelRowSearch(kReadRounds, false) : PhotoshopRowSearch(kReadRounds, false);
}

void RefreshFrames(void* context)
{
    ButtonDrag& d = *static_cast<ButtonDrag*>(context);
    POINT at;
    if (!OverlayShown(FindRectangleFrame())) return;
    if (FindLayerName(d.step.source, d.panel == 0 ? RowSearch(d).area : ScreenRowSearch().area, at))
        WriteRowFrame(d, at);
}

// The arrow above the button.
void PointArrowAt(POINT button) { ShowArrowAt(button.x - 40, button.y - 170, 0); }

void Present(const ButtonDrag& d, DraggedRow row)
{
    const POINT at = {d.row.x + 5, d.row.y + 9};
    if (g_NewbieMode && !TipField(TipKind::During, d.step.number, 7).IsEmpty()) {
        PlayDuringTip(d.step.number, nullptr, PositionParse::NumberFirst);
        const int position = TipPosition(TipField(TipKind::During, d.step.number, 1), PositionParse::NumberFirst);
        if (!g_bRadio && position >= 1 && position <= 4)
            ShowLineTip(at.x, at.y, TipField(TipKind::During, d.step.number, 7), TipField(TipKind::During, d.step.number, 6));
        return;
    }
    const ButtonDragWording w = ButtonDragWords(d.kind, row, d.panel);
    ShowLineTip(at.x, at.y, w.text, w.title);
    SpeakWithPauses(w.pieces);
}

void UpdateModel(const ButtonDrag& d)
{
    LayerModelState state;
    int index = -1;
    if (!CurrentDocumentCopy(state.document, &index)) {
        g_LogFile.Log("step %d: no document in the model; the drag is not recorded", d.step.number);
        return;
    }
    state.selected = g_SelectedLayers;
    state.workedOnOrder = G_NUM;
    state.workedOnName = g_doing_layer;
    const ButtonDragResult result =
        ApplyButtonDrag(d.kind, state, d.step.sourceOrder, d.step.source, g_CurrentLessonName.Get());
    if (!result.changed) return;
    G_select_few_layer = 0;
    if (result.groupInvolved && d.kind == PanelButtonDrag::Duplicate) g_LocateRowsByWatcher = 1;
    StoreDocument(index, state.document);
    g_SelectedLayers = state.selected;
    G_NUM = state.workedOnOrder;
    g_doing_layer = state.workedOnName;
}

RunnerState Run(LessonRunner& runner)
{
    ButtonDrag d;
    if (!ReadLayerDragStep(runner, DragFields::SourceOnly, d.step) || !PanelButtonDragOf(d.step.keyword, d.kind))
        return RunnerState::CommonStepTail;
    d.panel = g_PanelTab;
    d.styleLine = d.step.sourceOrderText == "-1";

    const LayerRowHit hit = FindLayerRow(d.step.source, d.step.sourceOrder, RowSearch(d));
    if (!hit.Placed() || hit.at.x <= 0) {
        g_LogFile.Log("step %d: the row \"%s\" is not in the panel; the step is passed over", d.step.number,
                      d.step.source.Left(200).GetString());
        return RunnerState::NextStep;
    }
    d.row = hit.at;
    {
        // The button is searched over the editor's window right after: the
        // frame's search of the whole screen leaves it the capture.
        const WholeScreenRowFrames whole;
        WriteRowFrame(d, d.row);
    }

    const CRect ps = g_PhotoshopRect;
    const CString picture = AppFindpicList({PanelButtonPicture(d.kind)});
    if (!FindPanelPicture(ps.left, ps.top, ps.right, ps.bottom + 60, picture, "000000", d.dropAt)) {
        HideOverlay(FindMenuFrame());
        CString text;
        text.Format(kHiddenButtonFormat, "图层");
        ReportTargetHiddenText(text);
        return RetreatOrEnd(runner, RepeatStep, "the panel's button " + CString(PanelButtonPicture(d.kind)) + " is not on the screen");
    }
    WriteOtherPictureRectBmp2(d.dropAt.x + 2, d.dropAt.y + 2, picture, d.highlight);
    PointArrowAt(d.dropAt);

    bool smartFilter = false;
    if (d.kind == PanelButtonDrag::Delete && d.styleLine && d.panel == 0) {
        POINT marker;
        smartFilter = FindPanelPicture(d.row.x, d.row.y - 10, g_ScreenWidth, d.row.y + 30,
                                  AppFindpicList({"智能滤镜标识.bmp"}), "000000", marker);
        if (smartFilter) d.dropAt = marker;
    }
    Present(d, DraggedRowOf(d.panel, d.step.sourceOrderText, smartFilter, d.step.AfterCtrlClick()));

    if (g_bRadio) {
        const POINT from = {d.row.x + 7, d.row.y + 7}, to = {d.dropAt.x + 7, d.dropAt.y + 7};
        // Taken over: the hand-over has rewound the step, which runs again
        // (the model follows no drag).
        if (!DemoLayerDrag(from, to, false)) {
            HideArrow();
            return RunnerState::RedoStep;
        }
    } else if (WaitForLayerDrop(RefreshFrames, &d, 0)) {
        HideArrow();
        return RunnerState::RedoStep;
    }
    HideArrow();
    ForgetRetreats(runner);

    if (d.panel == 0) UpdateModel(d);
    if (PlayDragAfterTip(d.step.number)) return RunnerState::RedoStep;
    HideStepBubble();
    StepPause(500);
    return RunnerState::CommonStepTail;
}

}  // namespace button_drag

RunnerState RunLayerButtonDrag(LessonRunner& runner) { return button_drag::Run(runner); }
