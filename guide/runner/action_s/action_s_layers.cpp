// Action S in the Layers, Channels and Paths panels: a layer found by its
// number, a layer's mask, a row found by its label, and the expanders of
// groups and layer styles. Each frames its target, shows and speaks the step
// bubble, records the pick in the lesson's layer model and ends the step
// (the found-item tail does the click or waits for it). The scroll hint for
// a row out of view is in action_s_scroll_hint.cpp.
#include "action_s.h"
#include "guide_stop.h"
#include "idioms/record_text.h"
#include "loop/step_outcomes.h"
#include "models/opened_document.h"

#include <stdlib.h>

#include "bubble_placers.h"
#include "editor_view/action_s_layer_frames.h"
#include "editor_view/layer_row_finder.h"
#include "finders.h"
#include "globals.h"
#include "highlight_writers.h"
#include "idioms/step_idioms.h"
#include "layer_model.h"
#include "layers_panel_workers.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "overlay_access.h"
#include "plugin_wrappers.h"
#include "simulated_input.h"

namespace {

// The maker's web address as a text layer of the lessons shows it: the host
// of the maker's home page (the about box's g_HomePageUrl). A row with this
// label is framed across the panel's whole width.
const char kMakerWebAddress[] = "vesk.example";

// The lesson whose Layers panel has short rows.
const int kFirstLayersRowHeight = 27;

// How long the row locator may take to place a row (it measures the panel
// once) and how often it is asked.
const DWORD kRowLocatorWaitMs = 10000;
const DWORD kRowLocatorPollMs = 1;

RowMetrics Metrics() { return RowMetrics{g_LayerRowMetrics[kRowHeight], g_LayerRowMetrics[kThumbnailWidth]}; }

// The layer being worked on takes the step's number; a field 3 that is no
// number ("LB", "-1") leaves the order number the row's name gave.
void RecordWorkedOnLayer(const ActionS& s)
{
    g_doing_layer = s.item;
    if (StartsWithDigit(s.field3)) G_NUM = atoi(s.field3);
}

// The Layers panel's eye column over the editor's window.
bool FindEyeColumn(std::initializer_list<const char*> pictures, POINT& at)
{
    const CRect ps = g_PhotoshopRect;
    return FindPanelPicture(ps.left, ps.top, g_ScreenWidth, g_ScreenHeight + 20, AppFindpicList(pictures), "000000", at);
}

bool ClipArrowIn(long x1, long y1, long x2, long y2)
{
    POINT at;
    return FindPanelPicture(x1, y1, x2, y2, AppFindpicList({"剪贴蒙版.bmp", "剪贴蒙版2.bmp"}), "000000", at);
}

// The row locator's answer to the prologue's request, consumed: the row's
// top y, or -1 when it placed no row (the row is then not framed and the
// step goes on).
RowPlacement LocatedRow(const ActionS& s)
{
    RowPlacement placement;
    if (!g_LocateRowsByWatcher) return placement;
    placement.byLocator = true;
    int y = 0;
    if (!AwaitWorkerAnswer(g_LayerRowY, kRowLocatorPollMs, kRowLocatorWaitMs, y)) {
        g_LogFile.Log("step %d: the row locator gave no row for \"%s\"; it is not framed", s.number, s.item.GetString());
        y = -1;
    } else if (y < 0) {
        g_LogFile.Log("step %d: the row of \"%s\" is not in view; it is not framed", s.number, s.item.GetString());
    }
    g_LayerRowY = 0;
    placement.locatedY = y;
    return placement;
}

// true when a frame was written.
bool WriteFrame(const RowFrame& f, ActionS& s)
{
    switch (f.writer) {
    case FrameWriter::None:
        return false;
    case FrameWriter::Rect:
        WriteMenuRect(f.x, f.y, f.width, f.height, 2);
        return true;
    case FrameWriter::Rect14:
        WriteMenuRectBmp14(f.x, f.y, f.width, f.height);
        return true;
    case FrameWriter::ListItem:
        WriteMenuItemRectBmp2Alt(f.x, f.y, s.item, s.runner.highlight_rect_text);
        return true;
    }
    return false;
}

// The learner's click on the red frame (the mouse hook hides it), polled
// every pollMs. true when the step is to run again.
bool WaitFrameClicked(DWORD pollMs)
{
    const HWND frame = FindMenuFrame();
    while (OverlayShown(frame) && !RedoOrStop()) StepPause(pollMs);
    return RedoOrStop();
}

// The control was not on the screen, so nothing is framed: there is no
// click to wait for, and the demonstration makes none (it would land
// wherever the failed search left its point).
RunnerState EndWithoutFrame(ActionS& s)
{
    g_ListJustOpened = 0;
    return ActionSEndCheck(s);
}

// ---- A row found by its label (mode L) ------------------------------------------

// The row is the selected layer, and with the Layers tab the one worked on;
// then the click.
RunnerState RowPicked(ActionS& s)
{
    SelectTargetLayer(s);
    if (g_ActivePanelTab == 0) RecordWorkedOnLayer(s);
    return ActionSFoundItemTail(s);
}

// No eye icon anywhere: the Paths panel, whose rows have none.
RunnerState PathRow(ActionS& s)
{
    WriteFrame(PathRowFrame(G_tuceng_begin_x, s.anchor_y, Metrics()), s);
    ShowLineTip(s.anchor_x, s.anchor_y, " 点击红框提示路径", "选取路径");
    SpeakPhrases({"点击", "红框提示路径"});
    return RowPicked(s);
}

}  // namespace

RunnerState ActionSLayerRow(ActionS& s)
{
    POINT eye;
    if (!FindEyeColumn({"图层眼睛图标.bmp", "图层眼睛图标2.bmp", "图层眼睛图标4.bmp", "图层眼睛图标5.bmp"}, eye))
        return PathRow(s);
    const int bubbleX = eye.x + 37;
    const int h0 = g_LayerRowMetrics[kRowHeight];
    // The demonstration clicks the row where its label was found.
    const bool clipped = ClipArrowIn(bubbleX - 200, s.anchor_y - 20, g_ScreenWidth, s.anchor_y + h0 + 20);
    if (g_CurrentLessonName.Get() == kLayersIntroLesson) g_LayerRowMetrics[kRowHeight] = kFirstLayersRowHeight;

    RowFrameCase c;
    c.placement = LocatedRow(s);
    c.listJustOpened = g_ListJustOpened != 0;
    c.tab = g_ActivePanelTab;
    c.doubleClick = s.double_click;
    c.hasMask = s.has_mask;
    c.clipped = clipped;
    c.makerAddress = s.item == kMakerWebAddress;
    // The prologue's eye search knows fewer icons; without its answer the
    // column found here stands in, so the frame is not drawn at the screen's edge.
    c.rowX = (s.eye_x ? s.eye_x : eye.x + 38) + 20 * s.group_depth;
    c.anchorY = s.anchor_y;
    c.bubbleX = bubbleX;
    c.photoshopRight = g_PhotoshopRect.Get().right;
    c.metrics = Metrics();
    if (!c.placement.byLocator && c.listJustOpened) g_ListJustOpened = 0;
    WriteFrame(LayerRowFrame(c), s);

    if (!ShowActionSDuringTip(s, bubbleX, s.anchor_y)) {
        const RowPrompt prompt = LayerRowPrompt(c.tab, s.double_click);
        ShowLineTip(bubbleX, s.anchor_y, prompt.text, prompt.title);
        SpeakPhrases({prompt.firstPiece, "红框提示", prompt.lastPiece});
    }
    return RowPicked(s);
}

// ---- A layer by its number (its label is not on the screen) -------------------

RunnerState ActionSLayerByNumber(ActionS& s)
{
    if (!StartsWithDigit(s.field3)) {
        g_LogFile.Log("step %d: \"%s\" is not on the screen and field 3 \"%s\" names no layer number", s.number,
                      s.item.GetString(), s.field3.GetString());
        return ActionSNotFoundBranch(s);
    }
    const int order = atoi(s.field3);
    bool hasMask = false;
    File_info document;
    if (CurrentDocumentSorted(document)) {
        const CLayerInfoArray& layers = document.layer_info;
        for (int i = 0; i < layers.GetSize(); ++i) {
            if (layers[i].layer_order_num != order) continue;
            hasMask = layers[i].b_mengban_1 != 0;
            break;
        }
    }

    // -1 when the panel's bottom row is not in view or the document has no
    // such layer.
    const int rowY = FindLayersPanelAnchor(order);
    if (rowY > g_ScreenHeight || rowY < G_tuceng_begin_y) {
        switch (ActionSScrollHint(s)) {
        case ScrollHintEnd::Reenter:
            s.reenter = true;
            return RunnerState::RedoStep;  // not used: the entry runs again
        case ScrollHintEnd::Redo:
            return RunnerState::RedoStep;
        case ScrollHintEnd::NotOnScreen:
            return ActionSNotFoundBranch(s);
        case ScrollHintEnd::NoDirection:
            if (rowY < 0) {
                g_LogFile.Log("step %d: the row of layer %d cannot be placed in the Layers panel", s.number, order);
                return ActionSNotFoundBranch(s);
            }
            break;  // framed where it was computed
        }
    }

    const int panelX = G_tuceng_begin_x;
    const RowMetrics m = Metrics();
    const bool clipped = ClipArrowIn(panelX - 20, rowY - 10, g_ScreenWidth, rowY + m.rowHeight + 20);
    WriteFrame(LayerNumberFrame(s.mode != "L", hasMask, clipped, panelX, rowY, m), s);
    if (!ShowActionSDuringTip(s, panelX, rowY)) {
        const bool layersTab = g_ActivePanelTab == 0;
        ShowLineTip(panelX, rowY, layersTab ? "点击红框提示图层" : "", layersTab ? "选取图层" : "");
        SpeakPhrases({"点击", "红框提示", "图层"});
    }
    // No demonstration here: in both modes the learner clicks the row.
    if (WaitFrameClicked(10)) return RunnerState::RedoStep;
    if (g_ActivePanelTab == 0) {
        g_doing_layer = s.item;
        G_NUM = order;
    }
    if (ShowActionSAfterTip(s)) return RunnerState::RedoStep;
    ForgetRetreats(s.runner);
    return RunnerState::NextStep;
}

// ---- A layer's mask (mode M) -----------------------------------------------------

RunnerState ActionSLayerMask(ActionS& s)
{
    const RowPlacement placement = LocatedRow(s);
    WriteFrame(LayerMaskFrame(placement, s.group_depth, s.eye_x, s.anchor_x, s.anchor_y, Metrics()), s);
    if (!ShowActionSDuringTip(s, s.anchor_x, s.anchor_y)) {
        const LessonRunner& r = s.runner;
        const POINT at = BubbleBesideHighlight(s.anchor_x, s.anchor_y, r.HighlightRectField(0), r.HighlightRectField(2),
                                               r.HighlightRectField(3), g_ScreenWidth);
        ShowLineTip(at.x, at.y, " 点击红框提示图层蒙版", "选取图层蒙版");
        SpeakPhrases({"点击", "红框提示图层蒙版"});
        if (g_bRadio) {
            if (TakenOver() || MoveCursorHumanlike(s.anchor_x + 10, s.anchor_y + 8) == 2) return RunnerState::RedoStep;
            if (TakenOver() || SimulateLeftClick(0) == 2) return RunnerState::RedoStep;
        } else if (WaitFrameClicked(100)) {
            return RunnerState::RedoStep;
        }
    }
    SelectTargetLayer(s);
    if (g_ActivePanelTab == 0) RecordWorkedOnLayer(s);
    return ActionSFoundItemTail(s);
}

// ---- Group and layer-style expanders (modes Z and Y) ------------------------------

namespace {

bool FindExpanderButton(bool styles, int labelX, int labelY, POINT& at)
{
    if (styles)
        return FindPanelPicture(labelX - 60, labelY - 20, g_ScreenWidth, labelY + 20,
                           AppFindpicList({"图层样式.bmp", "图层样式2.bmp", "图层样式3.bmp", "图层样式4.bmp"}), "303030",
                           at);
    return FindPanelPicture(labelX - 80, labelY - 20, labelX + 20, labelY + 20,
                       AppFindpicList({"组按钮.bmp", "组按钮2.bmp", "组按钮3.bmp", "组按钮4.bmp"}), "303030", at);
}

// The group's (or the style entries') new state, for every layer of the
// name; the document goes back to the model whether or not one changed.
void RecordFold(ActionS& s, bool styles)
{
    if (!s.have_document) return;  // no document open: the model stays as it is
    const int folded = ExpanderFoldFlag(styles, atoi(StepField(s.number, 4)));
    CLayerInfoArray& layers = s.document.layer_info;
    for (int i = 0; folded >= 0 && i < layers.GetSize(); ++i) {
        if (layers[i].current_name != s.item) continue;
        Layer_info layer = layers[i];
        (styles ? layer.b_zhedie_yangshi : layer.b_zhedie_zu) = folded;
        layers.SetAt(i, layer);
    }
    StoreDocument(s.document_index, s.document);
}

}  // namespace

RunnerState ActionSExpander(ActionS& s)
{
    const bool styles = s.mode == "Y";
    const int labelX = s.FoundX(), labelY = s.FoundY();
    POINT eye;
    const bool eyeShown = FindEyeColumn({"图层眼睛图标.bmp", "图层眼睛图标2.bmp"}, eye);
    if (!eyeShown && !styles) {
        g_LogFile.Log("step %d: no Layers panel in view for the group \"%s\"", s.number, s.item.GetString());
        return EndWithoutFrame(s);
    }
    bool buttonShown = false;
    if (eyeShown) {
        const int bubbleX = eye.x + 37, bubbleY = labelY - 4;
        POINT button;
        buttonShown = FindExpanderButton(styles, labelX, labelY, button);
        if (buttonShown) {
            s.SetFound(button.x, button.y);  // the demonstration clicks the button
            WriteFrame(ExpanderFrame(styles, LocatedRow(s), bubbleX, button, Metrics()), s);
            if (!ShowActionSDuringTip(s, bubbleX, bubbleY)) {
                ShowLineTip(bubbleX, bubbleY, "点击红框提示按钮", styles ? "展开或者折叠图层样式" : "展开或者折叠组");
                SpeakPhrases({"点击", "红框提示按钮"});
            }
        } else {
            g_LogFile.Log("step %d: the %s button of \"%s\" is not on the screen", s.number,
                          styles ? "layer-style" : "group", s.item.GetString());
        }
    }
    RecordFold(s, styles);
    if (!styles) {
        SelectTargetLayer(s);
        RecordWorkedOnLayer(s);
    }
    return buttonShown ? ActionSFoundItemTail(s) : EndWithoutFrame(s);
}
