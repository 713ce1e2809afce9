#include "layer_visibility.h"

#include <ctype.h>
#include <stdlib.h>

#include <algorithm>

#include "bubble_placers.h"
#include "demo_takeover.h"
#include "editor_view/layer_row_finder.h"
#include "finders.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "idioms/step_idioms.h"
#include "layer_clicks.h"
#include "layer_model.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "models/current_document.h"
#include "simulated_input.h"

namespace {

const char kEyePicture[] = "图层眼睛图标.bmp";
const char kEyeDelta[] = "303030";
const char kSmartFilters[] = "智能滤镜";
// A label's whole line is read back this often before the row counts as out
// of view.
const int kLabelRounds = 21;
// The editor's names are at most 255 characters; a longer field names no row.
const int kMaxNameBytes = 255;
// Searches of one step: each after a scroll hint the learner followed, or at
// once when no direction applies. A row that never reads as its name (or one
// found only under the model's name) ends the step after these.
const int kMaxSearchPasses = 5;
const int kFrameShape = 2;
const DWORD kItemStepPauseMs = 1000;

// The row search of these actions: the editor's window below its top 100 px,
// down past the screen's bottom; after a longer name, on below it.
LayerRowSearch EyeRowSearch()
{
    const CRect ps = g_PhotoshopRect;
    LayerRowSearch how;
    how.area = CRect(ps.left, ps.top + 100, ps.right, g_ScreenHeight + 60);
    how.below = CRect(ps.left, 0, g_ScreenWidth, g_ScreenHeight + 60);
    how.rounds = kLabelRounds;
    how.checkEveryName = true;
    how.otherColour = "000000-505050";
    return how;
}

// The row by its name (else the model's name of its order number): first
// among the Layers panel's rows below its anchor, a fraction of the editor's
// window to search; over the whole window when neither name shows there (the
// anchor unknown or left behind by a moved panel).
LayerRowHit FindEyeRow(const CString& name, int orderNumber)
{
    const CString modelName = ModelLayerName(orderNumber);
    LayerRowSearch how = EyeRowSearch();
    if (G_tuceng_begin_y > 0) {
        LayerRowSearch inPanel = how;
        const CRect panel = LayersPanelRowSearch(kLabelRounds, true).area;
        inPanel.area = CRect(std::max(panel.left, how.area.left), std::max(panel.top, how.area.top),
                             std::min(panel.right, how.area.right), std::min(panel.bottom, how.area.bottom));
        const LayerRowHit hit = FindLayerRowOrName(name, modelName, inPanel);
        if (hit.Placed()) return hit;
    }
    return FindLayerRowOrName(name, modelName, how);
}

// Field 3 as a layer number for the model's name, when it begins with a digit.
int OrderNumberOf(const CString& field3)
{
    return !field3.IsEmpty() && isdigit((unsigned char)field3[0]) ? atoi(field3) : -1;
}

bool FindEye(long top, long right, long bottom, POINT& at)
{
    return FindPanelPicture(g_PhotoshopRect.Get().left, top, right, bottom, AppFindpicList({kEyePicture}), kEyeDelta,
                            at);
}

void PromptEyeClick(int number, const EyeRow& row)
{
    if (ShowDuringTipAt(number, row.bubble.x, row.bubble.y)) return;
    ShowLineTip(row.bubble.x, row.bubble.y, "点击红框提示位置，隐藏或者显示图层", "隐藏或者显示图层");
    SpeakPhrases({"点击红框提示位置", "隐藏或者显示图层"});
}

// False when the learner took the click over: nothing more is sent.
bool DemoEyeClick(POINT at)
{
    if (TakenOver() || MoveCursorHumanlike(at.x, at.y) == 2 || TakenOver()) return false;
    return SimulateLeftClick() != 2 && !TakenOver();
}

// The layer of that name in the current document gets the visibility.
void RecordVisibility(int number, const CString& name, int visible)
{
    File_info document;
    int index = -1;
    if (!CurrentDocumentCopy(document, &index)) return;
    CLayerInfoArray& layers = document.layer_info;
    for (int i = 0; i < layers.GetSize(); ++i) {
        if (layers[i].current_name != name) continue;
        layers[i].b_visiable = visible;
        StoreDocument(index, document);
        return;
    }
    g_LogFile.Log("step %d: the layer \"%s\" is not in the document model; its visibility is not recorded", number,
                  name.Left(60).GetString());
}

void PlaceEyeAfterTip(int position, const CString& text, const CString& title)
{
    if (position == 1) PlaceAtLayerTipPoint(position, text, title);
    else PlaceBubbleStandard(position, text, title);
}

// The row was found and reads as its name: its eye framed and clicked.
RunnerState ClickEye(LessonRunner& runner, int number, const CString& field2, const LayerRowHit& hit)
{
    // The panel's first eye, the column's x: the topmost eye below the
    // anchor. Searched first down to the row's own band (the found row's eye
    // when it shows, or one above it), which is the topmost of the whole
    // panel too.
    const int rowHeight = g_LayerRowMetrics[kRowHeight], rowTopOffset = g_LayerRowMetrics[kRowTopOffset];
    const long right = g_PhotoshopRect.Get().right;
    const EyeRow band = EyeRowAt(hit.at, 0, rowHeight, rowTopOffset, 0);
    POINT first;
    if (!FindEye(G_tuceng_begin_y, right, band.bandBottom, first) &&
        !FindEye(G_tuceng_begin_y, right, g_ScreenHeight, first)) {
        g_LogFile.Log("step %d: no eye icon shows in the Layers panel; the eye of record %s cannot be framed", number,
                      StepRecordKey(number).GetString());
        return RunnerState::CommonStepTail;
    }
    const EyeRow row = EyeRowAt(hit.at, first.x, rowHeight, rowTopOffset, g_LayerRowMetrics[kThumbnailWidth]);
    POINT own;
    const bool shown = FindEye(row.bandTop, g_ScreenWidth, row.bandBottom, own);
    if (ReplayFindsLayerShown(g_InHistoryRange == 1, LookupLayerInfoAll(number, field2), shown)) {
        g_LogFile.Log("step %d: the layer \"%s\" is shown as the replay needs it", number, field2.Left(60).GetString());
        return RunnerState::NextStep;
    }
    WriteMenuRect(row.frame.left, row.frame.top, row.frame.Width(), row.frame.Height(), kFrameShape);
    PromptEyeClick(number, row);
    if (g_bRadio) {
        if (!DemoEyeClick(row.click)) return RunnerState::RedoStep;
    } else if (WaitFrameHidden(FrameWait::RedoCheckOnly)) return RunnerState::RedoStep;

    RecordVisibility(number, hit.name, shown ? 0 : 1);
    g_LayerTipPoint = row.bubble;
    AfterTipForm after = ClickAfterTipForm();
    after.placer = PlaceEyeAfterTip;
    if (PlayAfterTip(number, after)) return RunnerState::RedoStep;
    g_LogFile.Log("点击眼睛按钮完毕");
    return DispatchMoreActions(runner);
}

// The row is nowhere on the screen, or never came into view.
RunnerState HandOnUnframed(LessonRunner& runner, int number, const char* why)
{
    g_LogFile.Log("step %d: the layer \"%s\" of record %s %s; no eye is framed", number,
                  runner.step_field.Left(60).GetString(), StepRecordKey(number).GetString(), why);
    return DispatchMoreActions(runner);
}

}  // namespace

EyeRow EyeRowAt(POINT name, int firstEyeX, int rowHeight, int rowTopOffset, int thumbnailWidth)
{
    EyeRow row;
    const int eyeX = firstEyeX + 4;
    row.top = name.y + 7 - rowTopOffset;
    row.bandTop = row.top - 1;
    row.bandBottom = row.top + rowHeight + 8;
    row.frame = CRect(CPoint(eyeX - 2, row.top - 1), CSize(thumbnailWidth, rowHeight + 8));
    row.click = {eyeX + 10, row.top + 10};
    row.bubble = {eyeX - 30, row.top - 1};
    return row;
}

CRect ItemIconFrame(const CString& item, int x, int y)
{
    return CRect(CPoint(item == kSmartFilters ? x - 59 : x - 18, y), CSize(30, 15));
}

bool ReplayFindsLayerShown(bool inHistoryRange, int recordedVisibility, bool eyeShown)
{
    return inHistoryRange && recordedVisibility == 1 && eyeShown;
}

RunnerState RunLayerVisibility(LessonRunner& runner)
{
    const int number = runner.step_index + 1;
    const CString field2 = StepField(number, 2), field3 = StepField(number, 3);
    runner.step_field = field2;  // the action word the further tests see
    if (field2.GetLength() > kMaxNameBytes) {
        g_LogFile.Log("step %d: record %s names a layer of %d bytes, longer than any layer's name; the step ends",
                      number, StepRecordKey(number).GetString(), field2.GetLength());
        return RunnerState::CommonStepTail;
    }
    for (int pass = 1;; ++pass) {
        const LayerRowHit hit = FindEyeRow(field2, OrderNumberOf(field3));
        if (!hit.Placed()) return HandOnUnframed(runner, number, "is not in the Layers panel");
        if (hit.Found()) return ClickEye(runner, number, field2, hit);
        if (pass >= kMaxSearchPasses) return HandOnUnframed(runner, number, "never came into view");
        switch (ScrollLayersGuide(number, atoi(field3), StepField(number - 1, 2), runner.highlight_rect_text)) {
        case ScrollGuideEnd::Scrolled:
        case ScrollGuideEnd::NoDirection:
            break;  // searched again on the panel as it is now
        case ScrollGuideEnd::Redo:
            return RunnerState::RedoStep;
        case ScrollGuideEnd::NotOnScreen:
            return HandOnUnframed(runner, number, "is out of view and the panel cannot be scrolled");
        }
    }
}

RunnerState RunItemVisibility(LessonRunner& runner)
{
    const int number = runner.step_index + 1;
    const CString item = StepField(number, 2);
    runner.step_field = item;
    // A nonsense offset may not carry the search off the screen's arithmetic.
    const int screen = g_ScreenHeight;
    int offset = atoi(StepField(number, 5));
    offset = offset < -screen ? -screen : offset > screen ? screen : offset;
    const CRect area(G_tuceng_begin_x, G_tuceng_begin_y + offset - 20, g_ScreenWidth, screen + 60);
    POINT at;
    if (item.GetLength() <= kMaxNameBytes && FindLayerName(item, area, at)) {
        // A longer line holding the text is passed over; the last match
        // found is framed whether or not it ever read whole.
        ConfirmLayerLabel(item, at, kLabelRounds, CRect(0, 0, g_ScreenWidth, screen + 60), 1);
        const CRect frame = ItemIconFrame(item, at.x, at.y);
        WriteMenuRectBmp8(frame.left, frame.top, frame.Width(), frame.Height());
        ShowLineTipOwnedDir3(at.x, at.y, "点击红框提示位置", "");
        SpeakPhrases({"点击", "红框提示位置"});
        if (WaitFrameHidden(FrameWait::RedoCheckOnly)) return RunnerState::RedoStep;
    } else {
        g_LogFile.Log("step %d: the line \"%s\" of record %s is not in the Layers panel; nothing is framed", number,
                      item.Left(60).GetString(), StepRecordKey(number).GetString());
    }
    if (PlayAfterTip(number, ClickAfterTipForm())) return RunnerState::RedoStep;
    StepPause(kItemStepPauseMs);
    return RunnerState::NextStep;
}
