// "M_LISHI": the learner sets the history brush's source in the History
// panel, a click into the small box at the left of the document's snapshot
// ("TOP") or of a named history state ("S"). The panel is found by its
// marker (awaited a few seconds: the step before may have just opened it), the row by its text, the box by its picture near the row; the red
// frame goes over the box. A row out of sight has the learner enlarge or
// scroll the panel while the step keeps looking. There is no demonstration:
// in both modes the learner clicks.
#include "periphery_actions.h"

#include "bubble_placers.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "idioms/step_idioms.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "overlay_access.h"
#include "plugin_wrappers.h"

namespace {

const char kTitle[] = "选择历史记录画笔";
const char kSetSourceText[] = "点击红框提示位置，设置历史记录画笔的源";
const char kEnlargeText[] = "缓慢拖动窗口底部使窗口变大，点击红框提示位置";
const char kScrollText[] = "缓慢拖动滚动条，点击红框提示位置";
const char kPanelMarker[] = "面板表标志";
const char kSourceBox[] = ".\\findpic\\历史记录画笔标识.bmp";
const int kBoxReach = 14;          // the box is looked for this far around the target point
const int kStateToBoxDy = 30;      // from a state's text down to the box's row
const DWORD kPanelSettlesMs = 1000;
const DWORD kSearchPassMs = 10;
const DWORD kFrameShowsMs = 300;
const DWORD kAfterSourceClickMs = 500;
const DWORD kFramePollMs = 10;
const DWORD kMarkerShowsMs = 4000;  // the panel the step before opened may still be drawing
const DWORD kMarkerLookMs = 250;

// The bubble of the search loop, at the target point shifted by dx.
struct LoopBubble {
    void (*show)(int x, int y, CString text, CString title);
    int dx;
};

struct HistorySource {
    int number = 0;
    bool snapshot = false;     // "TOP"
    CString row;               // the text of the row: the document's name key, or the state
    int panelDx = 0, panelDy = 0;  // fields 3 and 4
    int nameDx = 0, nameDy = 0;    // TOP: fields 5 and 6, from the name to the box
    RECT panel = {};
    POINT target = {};
};

bool FindHistoryPanel(RECT& panel)
{
    int x = 0, y = 0;
    if (!FindScreenPic(kPanelMarker, x, y)) return false;
    HWND under = WindowFromPoint(POINT{x, y});
    return under && GetWindowRect(under, &panel);
}

// The panel's marker looked for every kMarkerLookMs until it shows, a redo
// or the lesson's stop comes, or kMarkerShowsMs have gone.
bool AwaitHistoryPanel(RECT& panel)
{
    return PauseUntil([&] { return RedoOrStop() || FindHistoryPanel(panel); }, kMarkerShowsMs, kMarkerLookMs) &&
           !RedoOrStop();
}

// The row's text in the panel (FindStr for the snapshot's first look, else
// FindStrFast).
bool FindRow(const HistorySource& s, bool fast, POINT& at)
{
    VARIANT vx, vy;
    VariantInit(&vx);
    VariantInit(&vy);
    const RECT& p = s.panel;
    const long found = fast ? FindStrFast(p.left, p.top, p.right, p.bottom, s.row, kPanelText, 1.0, &vx, &vy)
                            : FindStr(p.left, p.top, p.right, p.bottom, s.row, kPanelText, 1.0, &vx, &vy);
    if (found < 0) return false;
    at = POINT{PluginCoord(vx), PluginCoord(vy)};
    return true;
}

POINT TargetBeside(const HistorySource& s, POINT rowAt)
{
    if (s.snapshot) return POINT{rowAt.x + s.nameDx, rowAt.y + s.nameDy};
    return POINT{s.panel.left + s.panelDx, rowAt.y + kStateToBoxDy};
}

bool FindSourceBox(POINT target, POINT& box)
{
    VARIANT vx, vy;
    VariantInit(&vx);
    VariantInit(&vy);
    if (FindPic(target.x - kBoxReach, target.y - kBoxReach, target.x + kBoxReach, target.y + kBoxReach, kSourceBox,
                "000000", 1.0, 0, &vx, &vy) != 0)
        return false;
    box = POINT{PluginCoord(vx), PluginCoord(vy)};
    return true;
}

// The red frame over the box, the bubble and the spoken instruction.
void PromptWithFrame(POINT box, POINT bubbleAt, const LoopBubble& bubble)
{
    WriteMenuRect(box.x + 8, box.y, 20, 5, 0);
    bubble.show(bubbleAt.x + bubble.dx, bubbleAt.y, kSetSourceText, kTitle);
    SpeakPhrases({"点击", "红框提示位置"});
    StepPause(g_PromptPauseMs);
    SpeakPhrases({"设置历史记录画笔的源"});
}

// The frame hidden by the learner's click, or the hook's note of a click
// inside it: the search loop shows the frame again on every pass, and a click
// just before that would be lost to the frame shown anew.
bool FrameClicked() { return g_FrameClicked != 0 || !OverlayShown(FindMenuFrame()); }

// The learner's click on the frame; true on a redo request or the lesson's stop.
bool WaitSourceClicked()
{
    while (!FrameClicked()) {
        StepPause(kFramePollMs);
        if (RedoOrStop()) return true;
    }
    return false;
}

// The panel too short or the row scrolled away: the instruction, then the
// search until the row and its box show and the learner clicks the frame.
// true on a redo request or the lesson's stop.
bool SearchUntilClicked(HistorySource& s, const char* text, const char* first, const LoopBubble& bubble)
{
    ShowLineTipOwnedDir3(s.panel.left, s.panel.top + 100, text, kTitle);
    SpeakPhrases({first});
    StepPause(g_PromptPauseMs);
    SpeakPhrases({"点击", "红框提示位置"});
    bool framed = false;
    for (;;) {
        StepPause(kSearchPassMs);
        RECT panel;
        if (FindHistoryPanel(panel)) s.panel = panel;
        POINT rowAt, box;
        if (!FindRow(s, true, rowAt)) {
            HideOverlay(FindMenuFrame());
            framed = false;
        } else {
            s.target = TargetBeside(s, rowAt);
            if (FindSourceBox(s.target, box)) {
                // A press before the frame came up (on the panel's edge) is no click on it.
                if (!framed) g_FrameClicked = 0;
                framed = true;
                PromptWithFrame(box, s.target, bubble);
                StepPause(kFrameShowsMs);
                if (FrameClicked()) {
                    StepPause(kAfterSourceClickMs);
                    return false;
                }
            }
        }
        if (RedoOrStop()) return true;
    }
}

// The after tip's place 1: the last target point.
POINT s_LastTarget;
void PlaceHistoryAfterTip(int position, const CString& text, const CString& title)
{
    switch (position) {
    case 1: ShowLineTipOwnedDir3(s_LastTarget.x, s_LastTarget.y, text, title); break;
    case 2: ShowLineTipType2(1, 1, text, title); break;
    case 3: ShowLineTip(G_tuceng_begin_x, G_tuceng_begin_y, text, title); break;
    case 4: ShowLineTipWhenPhotoshopActive(1, 1, text, title); break;
    default: break;
    }
}

// The novice after tip (its bubble in both modes, the wait guided), the
// rollback watcher back on, and the step handed on.
RunnerState HistorySourceTail(LessonRunner& runner, const HistorySource& s)
{
    s_LastTarget = s.target;
    AfterTipForm form;
    form.placer = PlaceHistoryAfterTip;
    form.tail = AfterTipForm::A;
    if (PlayAfterTip(s.number, form)) return RunnerState::RedoStep;
    g_RollbackWatcherPaused = 0;
    // This step has no demonstration: the learner's hand on the mouse here
    // is no takeover of the next demonstrated step.
    LearnerPartDone();
    return DispatchMoreActions(runner);
}

// The first look missed the row: the panel's place, what the text
// recognition reads in it and with which dictionary, for the log (a row on
// the screen that reads as nothing there points at the recognition, not at
// the panel; a dictionary other than the panels' at a step before).
void LogRowMissed(const HistorySource& s)
{
    const RECT& p = s.panel;
    const CString read = Ocr(p.left, p.top, p.right, p.bottom, kPanelText, 1.0);
    g_LogFile.Log(
        "step %d: the row \"%s\" is not in the History panel at %d,%d - %d,%d, which reads \"%s\" (dictionary %d)",
        s.number, s.row.GetString(), (int)p.left, (int)p.top, (int)p.right, (int)p.bottom, read.Left(60).GetString(),
        (int)DictionaryInUse());
}

RunnerState GuideSnapshotSource(LessonRunner& runner, HistorySource& s)
{
    POINT rowAt, box;
    if (!FindRow(s, false, rowAt)) {
        LogRowMissed(s);
        if (SearchUntilClicked(s, kScrollText, "缓慢拖动滚动条", {ShowLineTipOwnedDir3, 0})) return RunnerState::RedoStep;
        return HistorySourceTail(runner, s);
    }
    s.target = TargetBeside(s, rowAt);
    if (!FindSourceBox(s.target, box)) {
        // The panel is too short to show the box below the name.
        if (SearchUntilClicked(s, kEnlargeText, "缓慢拖动窗口底部使窗口变大", {ShowLineTipType3, -430}))
            return RunnerState::RedoStep;
        return HistorySourceTail(runner, s);
    }
    g_FrameClicked = 0;
    PromptWithFrame(box, s.target, {ShowLineTipOwnedDir3, 0});
    if (WaitSourceClicked()) return RunnerState::RedoStep;
    return HistorySourceTail(runner, s);
}

RunnerState GuideStateSource(LessonRunner& runner, HistorySource& s)
{
    POINT rowAt, box;
    if (!FindRow(s, true, rowAt)) {
        LogRowMissed(s);
        if (SearchUntilClicked(s, kScrollText, "缓慢拖动滚动条", {ShowLineTipOwnedDir3, 0})) return RunnerState::RedoStep;
        return HistorySourceTail(runner, s);
    }
    s.target = TargetBeside(s, rowAt);
    if (!FindSourceBox(s.target, box)) {
        g_LogFile.Log("step %d: record %s: no source box beside the state \"%s\"", s.number,
                      StepRecordKey(s.number).GetString(), s.row.GetString());
        return HistorySourceTail(runner, s);
    }
    g_FrameClicked = 0;
    PromptWithFrame(box, s.target, {ShowLineTipOwnedDir3, 0});
    if (WaitSourceClicked()) return RunnerState::RedoStep;
    StepPause(kAfterSourceClickMs);
    return HistorySourceTail(runner, s);
}

// Fields 2 to 6; false, with why set, when the record cannot be followed.
bool ReadHistorySource(HistorySource& s, CString& why)
{
    const CString kind = StepField(s.number, 2);
    s.snapshot = kind == "TOP";
    if (!ReadNumberField(s.number, 3, s.panelDx, why) || !ReadNumberField(s.number, 4, s.panelDy, why)) return false;
    if (!s.snapshot) return ReadNameField(s.number, 5, s.row, why);
    if (!ReadNumberField(s.number, 5, s.nameDx, why) || !ReadNumberField(s.number, 6, s.nameDy, why)) return false;
    s.row = DocumentNameKey(g_file_name_wenjian.Get());
    if (s.row.IsEmpty()) why = "no document is current, so its snapshot has no name to be found by";
    return !s.row.IsEmpty();
}

}  // namespace

RunnerState RunHistoryBrushSourceAction(LessonRunner& runner)
{
    HistorySource s;
    s.number = runner.step_index + 1;
    StepPause(kPanelSettlesMs);
    const CString kind = StepField(s.number, 2);
    if (kind != "TOP" && kind != "S") {
        g_LogFile.Log("step %d: record %s: field 2 \"%s\" is neither TOP nor S; nothing is shown", s.number,
                      StepRecordKey(s.number).GetString(), kind.Left(20).GetString());
        return HistorySourceTail(runner, s);
    }
    CString why;
    if (!ReadHistorySource(s, why)) return RefusePeripheryRecord(s.number, why);
    const DWORD lookedFrom = GetTickCount();
    if (!AwaitHistoryPanel(s.panel)) {
        if (RedoOrStop()) return RunnerState::RedoStep;
        g_LogFile.Log("step %d: record %s: the History panel's marker %s is not on the screen for %d ms", s.number,
                      StepRecordKey(s.number).GetString(), kPanelMarker, (int)(GetTickCount() - lookedFrom));
        return HistorySourceTail(runner, s);
    }
    s.target = POINT{s.panel.left + s.panelDx, s.panel.top + s.panelDy};
    return s.snapshot ? GuideSnapshotSource(runner, s) : GuideStateSource(runner, s);
}
