// The Layers-panel clicks with a held key ("CTRL+LA", "SHIFT+LA", "ALT+LA"):
// the layer's label found by its text, the key-cap hint, the red frame, and
// the click made by the demonstration with the key held or awaited from the
// learner; the Ctrl and Shift clicks then record the selection they made.
#include "editor_view/layer_row_finder.h"
#include "layer_clicks.h"

#include <stdlib.h>

#include "bubble_placers.h"
#include "demo_takeover.h"
#include "finders.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "idioms/record_text.h"
#include "idioms/step_idioms.h"
#include "layer_model.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "models/current_document.h"
#include "overlay_access.h"
#include "overlay_requests.h"
#include "plugin_wrappers.h"
#include "shortcut/shortcut_key.h"
#include "simulated_input.h"
#include "voice_playback.h"

namespace {

struct HeldKey {
    LayerClickKey key;
    const char* keyword;
    int vk;
    const char* keyText;
    const char* keyList;
};
const HeldKey kCtrl = {LayerClickKey::Ctrl, "CTRL+LA", VK_CONTROL, "一直按住(Ctrl)", "17,0,0"};
const HeldKey kShift = {LayerClickKey::Shift, "SHIFT+LA", VK_SHIFT, "一直按住(Shift)", "16,0,0"};
const HeldKey kAlt = {LayerClickKey::Alt, "ALT+LA", VK_MENU, "一直按住(Alt)", "18,0,0"};

const DWORD kLockedEndPauseMs = 600;  // after the lock is given back, before the tail
const DWORD kAltClickSettleMs = 500;  // the editor shows the mask before the after tip
const int kSelectionRounds = 4;       // read-backs of a Ctrl or Shift click's label
const int kMaskRounds = 21;           // of an Alt click's label
const int kMaskSearchRise = 90;       // a new mask's rows start higher up

// The Alt click's after tip: position 1 below the label.
void PlaceAltAfterTip(int position, const CString& text, const CString& title)
{
    if (position == 1) PlaceAtLayerTipPoint(position, text, title);
    else PlaceBubbleTableB(position, text, title);
}

// One run of a held-key click, from its record to its ending.
struct LayerClick {
    LayerClick(LessonRunner& r, const HeldKey& k) : runner(r), key(k), number(r.step_index + 1) {}
    LessonRunner& runner;
    const HeldKey& key;
    int number;
    CString name;       // field 2: the label
    CString searched;   // the name the label was found by (the model's, after the fallback)
    int order = -1;     // field 4; -1 when it is no number
    bool firstOfRun = true, lastOfRun = true;
    bool guided = true;
    CLayerInfoArray layers;  // the document's layers: as stored, or sorted
    bool sorted = false;
    POINT at = {0, 0};  // the label's top-left
    CRect frame;
};

void SortLayers(LayerClick& c)
{
    if (c.sorted) return;
    File_info document;
    if (CurrentDocumentSorted(document)) c.layers = document.layer_info;
    c.sorted = true;
}

void ReadClickRecord(LayerClick& c)
{
    c.name = StepField(c.number, 2);
    c.runner.step_field = c.name;
    const CString order = StepField(c.number, 4);
    if (IsDecimalNumber(order, 6)) c.order = atoi(order);
    c.firstOfRun = c.number <= 1 || StepField(c.number - 1, 1) != c.key.keyword;
    c.lastOfRun = c.number >= g_StepCount || StepField(c.number + 1, 1) != c.key.keyword;
    c.guided = g_bRadio == 0;
    File_info document;
    if (CurrentDocumentCopy(document)) c.layers = document.layer_info;
}

// The name of the layer numbered `order` in the model, for a label the
// record names otherwise.
CString ModelNameOf(LayerClick& c)
{
    SortLayers(c);
    for (int i = 0; i < c.layers.GetSize(); ++i)
        if (c.layers[i].layer_order_num == c.order) return c.layers[i].current_name;
    return "";
}

// The label of a Ctrl or Shift click, anywhere below the menu bar; when the
// record's name is not there, the model's name of the layer numbered field
// 4. The read-back is of the name that was found.
bool LocateSelectionLabel(LayerClick& c)
{
    const int w = g_ScreenWidth, h = g_ScreenHeight;
    c.searched = c.name;
    if (!c.name.IsEmpty() && FindLayerName(c.name, CRect(0, 100, w, h + 30), c.at))
        return ConfirmLayerLabel(c.name, c.at, kSelectionRounds, CRect(0, 0, w, h), 1);
    if (c.order < 0) return false;
    c.searched = ModelNameOf(c);
    if (c.searched.IsEmpty() || !FindLayerName(c.searched, CRect(0, 100, w, h), c.at)) return false;
    return ConfirmLayerLabel(c.searched, c.at, kSelectionRounds, CRect(0, 0, w, h), 1);
}

// The label of an Alt click, in the Layers panel from its anchor down.
bool LocateMaskLabel(LayerClick& c)
{
    if (c.name.IsEmpty()) return false;
    const CRect ps = g_PhotoshopRect;
    const int top = G_tuceng_begin_y - (g_LastLayersPanelButton ? kMaskSearchRise : 0);
    c.searched = c.name;
    if (!FindLayerName(c.name, CRect(G_tuceng_begin_x, top, ps.right, g_ScreenHeight + 30), c.at)) return false;
    return ConfirmLayerLabel(c.name, c.at, kMaskRounds, CRect(ps.left, 0, ps.right, g_ScreenHeight + 60), 1);
}

// The x of the Layers panel's eye column, or -1.
int FindEyeColumnX()
{
    VARIANT x, y;
    VariantInit(&x);
    VariantInit(&y);
    const CString eyes = AppFindpicList({"图层眼睛图标.bmp", "图层眼睛图标2.bmp", "图层眼睛图标4.bmp"});
    if (FindPic(G_tuceng_begin_x - 100, G_tuceng_begin_y - kMaskSearchRise, g_ScreenWidth, g_ScreenHeight + 20, eyes,
                "000000", 1.0, 0, &x, &y) < 0)
        return -1;
    return PluginCoord(x);
}

void WriteClickFrame(LayerClick& c)
{
    c.frame = LayerClickFrame(c.key.key, c.at.x, c.at.y, g_LayerRowMetrics[kRowHeight], g_LayerRowMetrics[kRowTopOffset],
                              g_LayerRowMetrics[kThumbnailWidth]);
    WriteMenuRect(c.frame.left, c.frame.top, c.frame.Width(), c.frame.Height(), 2);
}

// The learner's click on the frame (the mouse hook hides it); a redo request
// does not end this wait, the lesson's stop does.
void WaitFrameClickedNoRedo()
{
    const HWND frame = FindMenuFrame();
    while (OverlayShown(frame))
        if (SleepUnlessStopped(100)) return;
}

// The key held down by the demonstration around its click at (x, y);
// false when the learner took the demonstration over (nothing clicked).
bool DemoClickHolding(int vk, int x, int y)
{
    if (!DemoMoveTo(x, y)) return false;
    KeyDown(vk);
    StepPause(300);
    // Taken over: the hand-over has let go of the key; nothing more is sent.
    if (SimulateLeftClick(1) == 2) return false;
    StepPause(300);
    KeyUp(vk);
    return true;
}

void ShowRunHint(const LayerClick& c)
{
    if (c.key.key == LayerClickKey::Ctrl)
        if (CShortcutKey* hint = g_ShortcutKeyWnd) hint->m_nPressCount = 0;
    ShowShortcutHint(c.key.keyText, c.key.keyList, true, false);
}

// ---- "CTRL+LA" and "SHIFT+LA" ------------------------------------------------------

void PromptCtrlClick(const LayerClick& c)
{
    g_press_key_time_t = 0;
    if (!g_LayerClickTipOn) return;
    ShowLineTip(c.frame.left, c.frame.top, c.firstOfRun ? "然后依次点选红框提示图层" : "依次点选红框提示图层",
                "选取多个图层");
    if (c.firstOfRun) PlayVoicePrompt("然后");
    SpeakPhrases({"依次", "点选", "红框提示图层"});
}

void PromptShiftClick(const LayerClick& c)
{
    g_LayerTipPoint = {c.frame.left, c.frame.top};
    if (PlayDuringTip(c.number, PlaceAtLayerTipPoint, PositionParse::WordsOnly)) return;
    if (!g_LayerClickTipOn) return;
    ShowLineTip(c.frame.left, c.frame.top, "然后点选红框提示图层", "选取多个图层");
    SpeakPhrases({"然后", "点选", "红框提示图层"});
}

void RecordCtrlClick(const LayerClick& c)
{
    int several = G_select_few_layer;
    CtrlClickResult result = CtrlClickResult::NotInModel;
    g_SelectedLayers.Update([&](CLayerInfoArray& selected) {
        result = CtrlClickSelection(c.layers, c.searched, G_NUM, selected, several);
    });
    G_select_few_layer = several;
    if (result == CtrlClickResult::NotInModel)
        g_LogFile.Log("step %d: \"%s\" is no layer of the document's model; the selection is kept", c.number,
                      c.searched.GetString());
}

// The order numbers of the Shift click's ends: the current layer's (0 when
// it is not in the model) and the clicked one's (-1 when it is not).
void ShiftClickEnds(LayerClick& c, int& from, int& to)
{
    SortLayers(c);
    from = 0;
    to = -1;
    const CString current = g_doing_layer;
    for (int i = 0; i < c.layers.GetSize(); ++i) {
        if (to < 0 && c.layers[i].current_name == c.name) to = c.layers[i].layer_order_num;
        if (c.layers[i].current_name == current) from = c.layers[i].layer_order_num;
    }
    if (to >= 0) G_NUM = to;
}

void RecordShiftClick(const LayerClick& c, int from, int to)
{
    if (to < 0) {
        g_LogFile.Log("step %d: \"%s\" is no layer of the document's model; the selection is kept", c.number,
                      c.name.GetString());
        return;
    }
    int several = G_select_few_layer;
    g_SelectedLayers.Update([&](CLayerInfoArray& selected) { ShiftClickSelection(c.layers, from, to, selected, several); });
    G_select_few_layer = several;
}

RunnerState SelectionAfterTip(const LayerClick& c)
{
    if (c.key.key != LayerClickKey::Shift) return RunnerState::CommonStepTail;
    AfterTipForm form;
    form.placer = PlaceBubbleTableB;
    form.finishBar = true;
    form.tail = AfterTipForm::C;  // shown in both modes, not waited for
    PlayAfterTip(c.number, form);
    return RunnerState::CommonStepTail;
}

RunnerState RunSelectionClick(LessonRunner& runner, const HeldKey& key)
{
    RunnerState next = RunnerState::CommonStepTail;
    {
        LayerModelLock lock;  // held until the learner has clicked
        LayerClick c(runner, key);
        ReadClickRecord(c);
        int from = 0, to = -1;
        if (key.key == LayerClickKey::Shift) ShiftClickEnds(c, from, to);
        bool clicked = false, takenOver = false;
        if (!LocateSelectionLabel(c)) {
            g_LogFile.Log("step %d: the layer \"%s\" of record %s is not in the Layers panel; the step ends", c.number,
                          c.name.Left(60).GetString(), StepRecordKey(c.number).GetString());
        } else if (c.guided) {
            if (c.firstOfRun) ShowRunHint(c);
            WriteClickFrame(c);
            if (key.key == LayerClickKey::Ctrl) PromptCtrlClick(c);
            else PromptShiftClick(c);
            WaitFrameClickedNoRedo();
            clicked = !GuideStopRequested();
        } else {
            clicked = DemoClickHolding(key.vk, c.at.x, c.at.y);
            takenOver = !clicked;
        }
        // The selection the click made, in both modes: later steps read it.
        if (clicked && key.key == LayerClickKey::Ctrl) RecordCtrlClick(c);
        if (clicked && key.key == LayerClickKey::Shift) RecordShiftClick(c, from, to);
        // The run's last step puts the hint away, also when its label was
        // not found (it would stay up over the following steps).
        if (c.lastOfRun) HideShortcutHint();
        // Taken over: the hand-over has rewound the click; the step runs again.
        next = takenOver ? RunnerState::RedoStep : SelectionAfterTip(c);
    }
    StepPause(kLockedEndPauseMs);
    return next;
}

}  // namespace

POINT g_LayerTipPoint = {0, 0};

void PlaceAtLayerTipPoint(int, const CString& text, const CString& title)
{
    ShowLineTip(g_LayerTipPoint.x, g_LayerTipPoint.y, text, title);
}

RunnerState RunCtrlLayerClick(LessonRunner& runner) { return RunSelectionClick(runner, kCtrl); }
RunnerState RunShiftLayerClick(LessonRunner& runner) { return RunSelectionClick(runner, kShift); }

// ---- "ALT+LA" -----------------------------------------------------------------------

namespace {

void PromptMaskClick(const LayerClick& c, int eyeX)
{
    g_LayerTipPoint = {c.at.x, c.at.y + 20};
    if (PlayDuringTip(c.number, PlaceAtLayerTipPoint, PositionParse::WordsOnly)) return;
    const bool rightSide = g_standard_x + 60 > 2 * g_ScreenWidth / 3;
    const POINT bubble = rightSide ? g_LayerTipPoint : POINT{eyeX + 24, c.at.y - 10};
    ShowLineTip(bubble.x, bubble.y, "点击红框提示蒙版，进入蒙版编辑", "");
    SpeakPhrases({"点击", "红框提示蒙版"});
    StepPause(g_PromptPauseMs);
    PlayVoicePrompt("进入蒙版编辑");
}

void MaskAfterTip(const LayerClick& c)
{
    g_LayerTipPoint = {c.at.x, c.at.y + 20};
    g_GuidedVoiceOn = 1;
    AfterTipForm form;
    form.placer = PlaceAltAfterTip;
    form.finishBar = true;
    form.tail = AfterTipForm::B;
    PlayAfterTip(c.number, form);
    HideStepBubble();
}

}  // namespace

RunnerState RunAltLayerClick(LessonRunner& runner)
{
    LayerClick c(runner, kAlt);
    ReadClickRecord(c);
    ShowShortcutHint(kAlt.keyText, kAlt.keyList, true, false, 10);
    int eyeX = -1;
    if (!LocateMaskLabel(c))
        g_LogFile.Log("step %d: the layer \"%s\" of record %s is not in the Layers panel; the step ends", c.number,
                      c.name.Left(60).GetString(), StepRecordKey(c.number).GetString());
    else if ((eyeX = FindEyeColumnX()) < 0)
        g_LogFile.Log("step %d: the Layers panel's eye column is not on the screen; the step ends", c.number);
    if (eyeX >= 0) {
        WriteClickFrame(c);
        PromptMaskClick(c, eyeX);
        if (c.guided) {
            WaitFrameClickedNoRedo();
            StepPause(kAltClickSettleMs);
        } else {
            // The click the frame asks for: Alt held on the mask thumbnail.
            // Taken over: the hand-over has rewound it; the step runs again.
            if (!DemoClickHolding(VK_MENU, c.frame.CenterPoint().x, c.at.y + 7)) {
                HideShortcutHint();
                return RunnerState::RedoStep;
            }
        }
    }
    HideShortcutHint();
    MaskAfterTip(c);
    HideShortcutHint();
    return RunnerState::CommonStepTail;
}
