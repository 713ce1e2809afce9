// The Layers-panel clicks with held keys on a layer's thumbnail: Ctrl loads
// the layer as the selection, Ctrl+Shift adds it, Ctrl+Alt subtracts it,
// Ctrl+Shift+Alt intersects it with the selection, and Alt between two rows
// creates or releases a clipping mask. The layer's name is found on the
// screen by text and confirmed by recognition, the eye column gives the
// thumbnails' x; the thumbnail (or the row boundary) is framed in red and
// explained, then clicked by the demonstration with the keys held, or by the
// guided learner. The layer model is not changed: the selection lives on the
// canvas.
#include "point_clicks.h"

#include <stdlib.h>

#include "bubble_placers.h"
#include "canvas_tool_prompts.h"  // NameEndsInNumber, RowReadsAsName
#include "demo_takeover.h"
#include "finders.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "idioms/record_text.h"
#include "idioms/step_idioms.h"
#include "layer_model.h"
#include "layers_panel_workers.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "marks/rect_other.h"
#include "models/current_document.h"
#include "overlay_access.h"
#include "plugin_wrappers.h"
#include "point_click_parts.h"
#include "shortcut/shortcut_key.h"
#include "simulated_input.h"

namespace {

const int kConfirmRepeats = 21;   // readings of the name before the hit stands unconfirmed
const int kDemoBesideEye = 35;    // the demonstration's click right of the eye column
const DWORD kLayerClickSettleMs = 500;

// Where a layer's name is looked for, and how its reading is confirmed.
struct NameSearch {
    RECT first;
    bool confirmFirst;  // the first hit is read back always, or only for a name ending in a number
    int repeatLeft, repeatRight, repeatBottom;  // the searches below a hit read wrongly
};

CString KeyList(const int (&keys)[3])
{
    CString list;
    list.Format("%d,%d,%d", keys[0], keys[1], keys[2]);
    return list;
}

bool SearchName(const RECT& area, const CString& name, POINT& at)
{
    int x = 0, y = 0;
    if (!FindDialogText(area, name, x, y)) return false;
    at = {x, y};
    return true;
}

// Reads the text at the hit; while it is not the name, searches again below
// the hit. Whether the last search hit.
bool ConfirmName(const CString& name, const NameSearch& search, POINT& at)
{
    const int length = name.GetLength();
    const auto reads = [&] {
        return RowReadsAsName(Ocr(at.x - 15, at.y - 5, at.x + 16 * length + 20, at.y + 20, "c5c5c5-505050", 1.0),
                              name);
    };
    if (reads()) return true;
    for (int i = 0; i < kConfirmRepeats; ++i) {
        if (reads()) return true;
        const RECT below = {search.repeatLeft, at.y + 20, search.repeatRight, search.repeatBottom};
        // The screen is still: a search that misses once misses again.
        if (!SearchName(below, name, at)) return false;
        StepPause(1);
    }
    return true;
}

// The name's top-left on the screen: the name itself, else the name the
// layer of that order number had when the model recorded it.
bool LocateLayerName(const CString& name, int order, const File_info& document, const NameSearch& search, POINT& at)
{
    if (SearchName(search.first, name, at))
        return search.confirmFirst || NameEndsInNumber(name) ? ConfirmName(name, search, at) : true;
    const Layer_info* recorded = nullptr;
    for (int i = 0; i < document.layer_info.GetSize() && !recorded; ++i)
        if (document.layer_info[i].layer_order_num == order) recorded = &document.layer_info[i];
    if (!recorded || recorded->current_name.IsEmpty()) return false;
    const RECT whole = {0, 100, g_ScreenWidth, g_ScreenHeight};
    if (!SearchName(whole, recorded->current_name, at)) return false;
    return NameEndsInNumber(name) ? ConfirmName(name, search, at) : true;
}

bool FindEyeColumnIn(const RECT& area, std::initializer_list<const char*> pictures, int& eyeX)
{
    VARIANT x, y;
    VariantInit(&x);
    VariantInit(&y);
    if (FindPic(area.left, area.top, area.right, area.bottom, AppFindpicList(pictures), "000000", 1.0, 0, &x, &y) < 0)
        return false;
    eyeX = PluginCoord(x);
    return true;
}

void WriteLayerClickFrame(const SelectionClickFrame& f)
{
    switch (f.bmp) {
    case 8: WriteMenuRectBmp8(f.x, f.y, f.width, f.height); break;
    case 18: WriteMenuRectBmp18(f.x, f.y, f.width, f.height); break;
    default: WriteMenuRect(f.x, f.y, f.width, f.height, f.bmp); break;
    }
}

HWND OtherFrame()
{
    CRect_Other* other = g_RectOtherWnd;
    return other ? other->GetSafeHwnd() : nullptr;
}

// The after tip's bubble of position 1 below the layer's name (the anchor
// when the name was not found); the runner thread alone sets it.
POINT s_BelowName = {0, 0};
void PlaceBelowNameOrTableB(int position, const CString& text, const CString& title)
{
    if (position == 1)
        ShowLineTip(s_BelowName.x, s_BelowName.y, text, title);
    else
        PlaceBubbleTableB(position, text, title);
}

// One run of a layer click: what the step's record and the screen gave.
struct SelectionClick {
    int number = 0;
    const LayerClickKind* kind = nullptr;
    bool intersect = false;
    CString name;
    int order = -1;      // -1: the record gives none
    File_info document;  // a work copy, layers in ascending order numbers
    POINT at = {0, 0};   // the name's top-left
    int eyeX = 0;
};

// The name and order number of the record; false (logged) when the name
// cannot be a layer's.
bool ReadLayerTarget(SelectionClick& c)
{
    c.name = StepField(c.number, 2);
    const CString order = StepField(c.number, 4);
    c.order = IsDecimalNumber(order, 4) ? atoi(order) : -1;
    if (c.name.IsEmpty() || c.name.GetLength() > kLongestLayerName) {
        g_LogFile.Log("step %d: record %s: field 2 (%d bytes) is no layer name; no layer is clicked", c.number,
                      StepRecordKey(c.number).GetString(), c.name.GetLength());
        return false;
    }
    return true;
}

// The name and the eye column on the screen; false (logged) when either is missing.
bool LocateTarget(SelectionClick& c)
{
    const CRect ps = g_PhotoshopRect;
    NameSearch search;
    RECT eyeArea;
    if (c.intersect) {
        search = {{G_tuceng_begin_x, G_tuceng_begin_y, g_ScreenWidth, g_ScreenHeight + 30}, false, 0, g_ScreenWidth,
                  g_ScreenHeight + 60};
        eyeArea = {0, 0, g_ScreenWidth, g_ScreenHeight + 20};
    } else {
        const int anchorY = G_tuceng_begin_y;
        const int top = g_ActivePanelTab != 0 ? anchorY - 90 : anchorY;
        search = {{G_tuceng_begin_x, top, ps.right, ps.bottom + 30}, true, ps.left, ps.right, ps.bottom + 30};
        eyeArea = {G_tuceng_begin_x - 100, G_tuceng_begin_y - 90, g_ScreenWidth, g_ScreenHeight + 20};
    }
    if (!LocateLayerName(c.name, c.order, c.document, search, c.at)) {
        g_LogFile.Log("step %d: record %s: the layer \"%s\" (order number %d) is not in the Layers panel; no layer "
                      "is clicked",
                      c.number, StepRecordKey(c.number).GetString(), c.name.Left(40).GetString(), c.order);
        return false;
    }
    const bool eye = c.intersect ? FindEyeColumnIn(eyeArea, {"图层眼睛图标.bmp", "图层眼睛图标2.bmp"}, c.eyeX)
                                 : FindEyeColumnIn(eyeArea, {"图层眼睛图标.bmp", "图层眼睛图标2.bmp", "图层眼睛图标4.bmp"},
                                                 c.eyeX);
    if (!eye)
        g_LogFile.Log("step %d: record %s: the Layers panel's eye icon is not on the screen; no layer is clicked",
                      c.number, StepRecordKey(c.number).GetString());
    return eye;
}

void PresentTarget(const SelectionClick& c)
{
    const int rowHeight = g_LayerRowMetrics[kRowHeight];
    if (c.intersect) {
        DemoTakeoverCheck();
        WriteLayerClickFrame(IntersectFrame(c.at, c.eyeX, GetLayerGroupDepth(c.document.layer_info, c.order), rowHeight));
    } else {
        WriteLayerClickFrame(LayerSelectionFrame(*c.kind, g_ActivePanelTab != 0, c.at, G_tuceng_begin_x, rowHeight,
                                       g_LayerRowMetrics[kThumbnailWidth]));
    }
    if (PlayDuringTipAt(c.number, {c.at.x, c.at.y + 20})) return;
    const POINT bubble = LayerClickBubblePoint(c.at, c.eyeX, g_standard_x, g_ScreenWidth);
    ShowLineTip(bubble.x, bubble.y, c.kind->bubble, c.kind->title);
    SpeakPhrases({"点击", "图层上红框提示位置"});
    StepPause(g_PromptPauseMs);
    SpeakPhrases({c.kind->lastPhrase});
}

// false when the learner took the demonstration over.
bool ClickTarget(const SelectionClick& c)
{
    if (g_bRadio) {
        if (!DemoMoveTo(c.eyeX + kDemoBesideEye, c.at.y)) return false;
        if (c.intersect && TakenOver()) return false;
        return DemoClickHoldingKeys(c.kind->keys) && !TakenOver();
    }
    // The mouse hook hides the frame at the learner's click inside it.
    if (c.intersect) {
        WaitWhileShown(FindMenuFrame());
    } else if (c.kind->clipping) {
        WaitWhileShown(FindMenuFrame());
        WaitWhileShown(OtherFrame());
    } else {
        WaitWhileShown(OtherFrame());
        WaitWhileShown(FindMenuFrame());
    }
    StepPause(kLayerClickSettleMs);
    return true;
}

RunnerState RunSelectionClick(LessonRunner& runner, const LayerClickKind& kind, bool intersect)
{
    SelectionClick c;
    c.number = runner.step_index + 1;
    c.kind = &kind;
    c.intersect = intersect;
    CurrentDocumentSorted(c.document);
    if (intersect) {
        DemoTakeoverCheck();
        if (CShortcutKey* hint = g_ShortcutKeyWnd) hint->m_bKey2Down = hint->m_bKey3Down = 0;
    }
    ShowShortcutHint(kind.keyText, KeyList(kind.keys), true, false);
    if (RedoOrStop()) {  // asked while the learner was to hold the keys
        HideShortcutHint();
        return RunnerState::RedoStep;
    }
    if (ReadLayerTarget(c) && LocateTarget(c)) {
        PresentTarget(c);
        if (!ClickTarget(c)) {
            HideShortcutHint();
            return RunnerState::RedoStep;
        }
        if (intersect) HideShortcutHint();
    }
    s_BelowName = c.eyeX ? POINT{c.at.x, c.at.y + 20} : POINT{G_tuceng_begin_x, G_tuceng_begin_y};
    AfterTipForm form = FinishBarAfterTip(true);
    if (!intersect) form.placer = PlaceBelowNameOrTableB;
    PlayAfterTip(c.number, form);
    HideShortcutHint();
    return RunnerState::CommonStepTail;
}

}  // namespace

RunnerState RunLayerSelectionClick(LessonRunner& runner)
{
    // The action dispatch has read the keyword (field 1) into step_field.
    const LayerClickKind* kind = FindLayerClickKind(runner.step_field);
    if (!kind) return RunnerState::CommonStepTail;  // the dispatch routes only the kinds' keywords here
    return RunSelectionClick(runner, *kind, false);
}

RunnerState RunSelectionIntersectClick(LessonRunner& runner)
{
    return RunSelectionClick(runner, *FindLayerClickKind("CTRL+SHIFT+ALT"), true);
}
