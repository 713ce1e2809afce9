#include "demo_takeover.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <vector>

#include "globals.h"
#include "guide_stop.h"
#include "input/absolute_pointer.h"
#include "lock.h"
#include "log_file.h"
#include "overlay_access.h"
#include "photoshop_process.h"
#include "plugin_wrappers.h"
#include "popup_menus.h"
#include "simulated_input.h"
#include "step_backward.h"
#include "thread_pauses.h"
#include "voice/voice_playback.h"

namespace {

const int kPolygonalLasso = 40;
const int kMagneticLasso = 41;
const DWORD kLassoCloseWaitMs = 20000;
const int kMenuLevels = 4;
const DWORD kMenuCloseWaitMs = 1000;
const DWORD kKeysUpWaitMs = 1000;

// The step whose demonstration last changed Photoshop (-1: none since the
// last rewind), the step whose input last reached it (its work or not), and
// our own press of the left button.
std::atomic<int> s_ActedStep{-1};
std::atomic<int> s_SentStep{-1};
std::atomic<bool> s_OwnLeftDown{false};
// Scopes of input that makes no History state (NoHistoryInput), and of a
// file dragged onto the editor from another program (DragIntoEditor).
std::atomic<int> s_NoHistory{0};
std::atomic<int> s_DragInto{0};
// The hand-over or a replay is letting go of the held input and rewinding:
// its own keys are no step's work.
std::atomic<bool> s_Rewinding{false};
struct RewindingScope {
    RewindingScope() { s_Rewinding = true; }
    ~RewindingScope() { s_Rewinding = false; }
};
// The keys our demonstration holds down, in the order pressed.
std::vector<long> s_OwnKeys;
CLockCS s_OwnKeysLock;

std::vector<long> TakeOwnKeys()
{
    CAutoLock lock(s_OwnKeysLock);
    std::vector<long> keys;
    keys.swap(s_OwnKeys);
    return keys;
}

// The step the learner took over last, and how many times in a row; the
// step a takeover has just rewound, whose next start is its rerun.
std::atomic<int> s_TakenOverStep{-1};
std::atomic<int> s_Takeovers{0};
std::atomic<int> s_RerunOf{-1};
// Only steps before the taken-over one have started since its last start:
// its rerun went back for what it needs (an item's menu closed by the
// rewind, opened again by the title's step).
std::atomic<bool> s_WentBack{false};

void CountTakeover(int step)
{
    if (s_TakenOverStep.exchange(step) == step)
        ++s_Takeovers;
    else
        s_Takeovers = 1;
}

bool StopAsked() { return GuideStopRequested() || g_RedoStepRequest != 0; }

void HideOverlaysAndPanel()
{
    HideOverlay(FindStepBubble());
    HideOverlay(FindMenuFrame());
    HideOverlay(FindRectangleFrame());
    HideOverlay(g_hShortcutKeyWnd.load());
    HideOverlay(g_hTipWnd2.load());
    for (const char* cls : {"JiantouWnd", "XGWnd", "TipWnd"}) HideOverlay(FindWindowA(cls, nullptr));
}

// A lasso outline of ours is still open: it ends only with a double click,
// which the learner gives after the hint (the lasso hints' own player, which
// only a stop request cuts). Waits for two presses of the learner's left
// button, at most a while.
void CloseOpenLasso()
{
    PlayVoicePromptAlways("在画布上双击鼠标左键");
    PlayVoicePromptAlways("结束套索选区");
    int presses = 0;
    bool wasDown = g_LeftButtonDown != 0;
    for (DWORD waited = 0; presses < 2 && waited < kLassoCloseWaitMs && !StopAsked(); waited += 20) {
        bool down = g_LeftButtonDown != 0;
        if (down && !wasDown) ++presses;
        wasDown = down;
        StepPause(20);
    }
}

void PressCtrlD()
{
    KeyDown(VK_CONTROL);
    StepPause(50);
    KeyPress('D');
    StepPause(50);
    KeyUp(VK_CONTROL);
}

bool ShownByTheEditor(HWND wnd)
{
    DWORD pid = 0;
    return wnd && IsWindowVisible(wnd) && GetWindowThreadProcessId(wnd, &pid) && pid != GetCurrentProcessId();
}

// The editor's pop-up menu in front, not one of ours.
HWND EditorMenuInFront()
{
    HWND menu = FrontPopupMenu();
    return ShownByTheEditor(menu) ? menu : nullptr;
}

// A menu of the editor's that the step's own press opened takes every key
// into its loop: the rewind's keys would be lost in it, and the rerun would
// find the menu over its title. Escape closes one level at a time.
void CloseMenusTheStepOpened(int step)
{
    for (int level = 0; level < kMenuLevels; ++level) {
        HWND menu = EditorMenuInFront();
        if (!menu) return;
        g_LogFile.Log("demonstration of step %d: the menu its input opened is closed", step + 1);
        KeyPress(VK_ESCAPE);
        for (DWORD waited = 0; EditorMenuInFront() == menu && waited < kMenuCloseWaitMs; waited += 20) StepPause(20);
    }
}

// A drop-down list of the editor's left open (a drop-down step opens and
// chooses in one step, so it is this step's): its rerun would press the
// control shut and find no item. Escape closes it.
void CloseListTheStepOpened(int step)
{
    HWND list = FindWindowExA(nullptr, nullptr, "ComboLBox", nullptr);
    while (list && !ShownByTheEditor(list)) list = FindWindowExA(nullptr, list, "ComboLBox", nullptr);
    if (!list) return;
    g_LogFile.Log("demonstration of step %d: the list its input opened is closed", step + 1);
    KeyPress(VK_ESCAPE);
    for (DWORD waited = 0; IsWindowVisible(list) && waited < kMenuCloseWaitMs; waited += 20) StepPause(20);
}

// A floating window of the editor's (a panel, or a dialog that leaves the
// main window enabled) in front takes the keys sent now into its own boxes:
// the deselect is for the document, and none of these holds its selection.
bool EditorFloatingWindowInFront()
{
    const HWND popUp = PhotoshopPopUpOf(GetForegroundWindow());
    return popUp && WindowIs(popUp, "PSFloatC");
}

// A text box of the editor's has the keyboard (a field of the options bar or
// of a panel the step clicked into): the deselect would be typed into it.
bool EditorTextBoxHasFocus()
{
    GUITHREADINFO info = {sizeof info};
    const HWND front = GetForegroundWindow();
    if (!front || !GetGUIThreadInfo(GetWindowThreadProcessId(front, nullptr), &info)) return false;
    return ShownByTheEditor(info.hwndFocus) && WindowIs(info.hwndFocus, "Edit");
}

// A dialog of the editor's in front: a standard one (a file dialog, a
// message box), or any window of the editor's while its main window is
// disabled behind it (modal). A floating panel is not one.
bool EditorDialogInFront()
{
    const HWND popUp = PhotoshopPopUpOf(GetForegroundWindow());
    if (!popUp) return false;
    const HWND main = FindPhotoshopWindow();
    return WindowIs(popUp, "#32770") || (main && !IsWindowEnabled(main));
}

// The keys of the hand-over and of the rewind are let go of before the step
// goes on: the release of a key and the step's next press take separate ways
// through the hooks, and a press that overtook the release of Ctrl would
// reach the editor with Ctrl held. The system's key state shows a release
// once it is on its way to the editor; a learner holding one of the keys
// ends the wait after a while.
void WaitForRewindKeysUp(int step)
{
    const int keys[] = {VK_CONTROL, VK_MENU, VK_SHIFT, VK_SPACE, 'Z', 'D'};
    const auto held = [&keys] {
        for (int vk : keys)
            if (GetAsyncKeyState(vk) & 0x8000) return true;
        return false;
    };
    DWORD waited = 0;
    for (; held() && waited < kKeysUpWaitMs; waited += 10) StepPause(10);
    if (held()) g_LogFile.Log("demonstration of step %d: a key of its rewind is still held; the step goes on", step + 1);
}

// Puts Photoshop and the lesson back to the start of the demonstrated step.
// A dialog of the editor's in front holds what the step's input did: the
// History has no state of it until the dialog is confirmed, so nothing is
// stepped back (that would bring the main window forward and undo the
// learner's own last state), and no Ctrl+D goes into the dialog's box; the
// rerun finds the dialog as the step left it. Nor does the deselect go into
// a floating window in front, or into a text box of the editor's that has
// the keyboard.
void RewindStep()
{
    const int step = g_CurrentStep;
    const bool inDialog = EditorDialogInFront();
    const bool acted = s_ActedStep == step && !inDialog;
    if (!inDialog) CloseListTheStepOpened(step);
    // Also a menu whose opening made no state: its loop would take the keys.
    if (s_SentStep == step && !inDialog) CloseMenusTheStepOpened(step);
    if (acted) PressStepBackward();
    StepPause(100);
    if (!inDialog && !EditorFloatingWindowInFront() && !EditorTextBoxHasFocus()) PressCtrlD();
    WaitForRewindKeysUp(step);
    s_ActedStep = -1;  // our own rewind keys are no step's work
    s_SentStep = -1;
    g_CurrentStep = step;
    g_LogFile.Log("demonstration of step %d rewound (%s)", step + 1,
                  acted ? "undone" : inDialog ? "nothing to undo in the editor's dialog in front" : "nothing to undo");
}

// A point over the editor's main window (or a child of it), not over
// another window in front of it: a file let go there lands in the editor.
bool OverEditorWindow(POINT pt)
{
    const HWND at = WindowFromPoint(pt);
    const HWND main = FindPhotoshopWindow();
    return at && main && GetAncestor(at, GA_ROOT) == main;
}

// Lets go of what the demonstration holds, before anything else reaches the
// editor: the left button where the demonstration holds it (released at the
// learner's point it would end the stroke there), then its keys, last
// pressed first (a held Alt would turn the rewind's Ctrl+D into another
// command). The stroke so ended is the step's work, undone by the rewind; a
// file dragged in from another program is only where it is let go over the
// editor.
void ReleaseHeldInput()
{
    if (s_OwnLeftDown.exchange(false)) {
        POINT held;
        const bool placed = LastOwnPointerPlace(held);
        if (placed) WarpCursor(held.x, held.y);
        NoteOwnButton(WM_LBUTTONUP);
        // The release carries its place: the learner's move that arrives
        // between the warp and a bare release would take it there (a stroke
        // ended, a file dropped, at the learner's point).
        if (placed)
            SendAbsoluteMouse(MOUSEEVENTF_LEFTUP, held.x, held.y);
        else
            mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
        const bool work = s_DragInto > 0 ? placed && OverEditorWindow(held) : s_NoHistory == 0;
        if (work) s_ActedStep = g_CurrentStep.load();
    }
    const std::vector<long> keys = TakeOwnKeys();
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) KeyUp(*key);
}

void HandOver()
{
    const RewindingScope rewinding;
    CountTakeover(g_CurrentStep);
    ReleaseHeldInput();
    int tool = atoi(g_CurrentToolId.Get());
    if ((tool == kPolygonalLasso || tool == kMagneticLasso) && s_ActedStep == g_CurrentStep) CloseOpenLasso();
    HideOverlaysAndPanel();
    RewindStep();
    s_RerunOf = g_CurrentStep.load();
    g_DemoTakenOver = 1;
}

}  // namespace

int DemoTakeoverCheck()
{
    if (g_DemoMayRun && g_bRadio) {
        if (g_SkipRequest.exchange(0)) {
            HideOverlaysAndPanel();
            g_FinishRequest = 1;
            return 1;
        }
        if (g_ReplayRequest.exchange(0)) {
            // As at a hand-over: the undo keys with the button or a key
            // still held would reach the editor as another command.
            const RewindingScope rewinding;
            ReleaseHeldInput();
            HideOverlaysAndPanel();
            RewindStep();
            return 2;
        }
    }
    if (g_DemoMayRun) return 1;
    HandOver();
    // The step starts again from its rewound state; a replay asked for
    // meanwhile is served by that.
    g_ReplayRequest = 0;
    g_DemoMayRun = 1;
    return 2;
}

void NoteDemonstrationInput()
{
    // Also input sent after the learner's move, before the check that hands
    // over (a key that went in as the hand arrived): it reached the editor
    // as the step's work.
    if (!g_bRadio || s_Rewinding) return;
    s_SentStep = g_CurrentStep.load();
    if (s_NoHistory == 0 && s_DragInto == 0) s_ActedStep = g_CurrentStep.load();
}

NoHistoryInput::NoHistoryInput(bool makesNoState) : counted_(makesNoState)
{
    if (counted_) ++s_NoHistory;
}
NoHistoryInput::~NoHistoryInput()
{
    if (counted_) --s_NoHistory;
}
DragIntoEditor::DragIntoEditor() { ++s_DragInto; }
DragIntoEditor::~DragIntoEditor() { --s_DragInto; }

void NoteOwnKey(long vk, bool down)
{
    CAutoLock lock(s_OwnKeysLock);
    s_OwnKeys.erase(std::remove(s_OwnKeys.begin(), s_OwnKeys.end(), vk), s_OwnKeys.end());
    // Also a down sent after the learner's move, before the check that hands
    // over: the hand-over lets it go with the rest.
    if (down && g_bRadio) s_OwnKeys.push_back(vk);
}

bool OwnLeftButtonHeld() { return s_OwnLeftDown; }
void NoteOwnLeftButton(bool down) { s_OwnLeftDown = down; }

int TakeoversOfStep(int step) { return s_TakenOverStep == step ? s_Takeovers.load() : 0; }

void ForgetTakeovers()
{
    s_TakenOverStep = -1;
    s_Takeovers = 0;
    s_WentBack = false;
}

void NoteStepStart(int step)
{
    // What a run before this one did is in the History now, the learner's
    // to keep: only this run's own input is undone at a takeover (a step the
    // lesson comes back to would otherwise undo a state it never made).
    s_ActedStep = -1;
    s_SentStep = -1;
    const bool rerun = s_RerunOf.exchange(-1) == step;
    if (rerun) return;
    // A learner's hand on every run of the step still ends in its hand-over
    // when the rerun goes back through the steps before it and returns.
    const int taken = s_TakenOverStep;
    if (taken >= 0 && step < taken)
        s_WentBack = true;
    else if (!(step == taken && s_WentBack.exchange(false)))
        ForgetTakeovers();
    // A move of the learner's before the step began (in a step before that
    // waited for the learner's click, or between two steps) takes over no
    // demonstration of this one: its rewind would undo nothing and press
    // Ctrl+D on the learner's selection.
    if (g_bRadio && g_DemoMayRun.exchange(1) == 0)
        g_LogFile.Log("step %d: the learner's move before it started takes over no demonstration of it", step + 1);
}
