#include "simulated_input.h"

#include <windows.h>

#include <stdlib.h>

#include "demo_takeover.h"
#include "globals.h"
#include "input/absolute_pointer.h"
#include "lock.h"
#include "log_file.h"
#include "overlay_access.h"
#include "plugin_wrappers.h"
#include "thread_pauses.h"

namespace {

const int kFarAway = 200;
const DWORD kOverlayHideWaitMs = 1000;

POINT CursorNow()
{
    POINT pt = {0, 0};
    ::GetCursorPos(&pt);
    return pt;
}

int RandomBelow(int limit) { return limit > 0 ? rand() % limit : 0; }

// The column beside x where a move ends before its warp onto x.
int Beside(int x) { return x > 0 ? x - 1 : x + 1; }

// Our recent warps and moves, newest last: enough for the places a few
// humanlike moves go through (eleven stages each, two places a stage).
struct Warp {
    POINT pt;
    DWORD tick;
};
const int kWarps = 256;
const DWORD kWarpEchoMs = 1000;
Warp s_Warps[kWarps];
int s_NextWarp = 0;
CLockCS s_WarpLock;

// Our recent button messages, each with the cursor's place and our last
// move's place when it was sent (Wine may report either), newest last.
struct OwnButton {
    UINT msg;
    POINT cursor, moved;
    DWORD tick;
    bool reported;
};
const int kOwnButtons = 32;
const DWORD kOwnButtonEchoMs = 1000;
OwnButton s_OwnButtons[kOwnButtons];
int s_NextOwnButton = 0;
CLockCS s_OwnButtonLock;

}  // namespace

namespace {

void NoteWarpPoint(POINT pt)
{
    CAutoLock lock(s_WarpLock);
    s_Warps[s_NextWarp].pt = pt;
    s_Warps[s_NextWarp].tick = GetTickCount();
    s_NextWarp = (s_NextWarp + 1) % kWarps;
}

// The virtual screen's rectangle (right and bottom inclusive). Read once per
// move and handed down: under Wine each of its four metrics took about
// 0.15 ms, and a humanlike move asked for them 88 times.
RECT VirtualScreen()
{
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    return RECT{left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN) - 1, top + GetSystemMetrics(SM_CYVIRTUALSCREEN) - 1};
}

// Where the system puts the cursor for a move to (x, y): on the screen, at
// its nearest edge for a point beyond it.
POINT ClampedToScreen(const RECT& screen, int x, int y)
{
    POINT pt = {x < screen.left ? screen.left : x > screen.right ? screen.right : x,
                y < screen.top ? screen.top : y > screen.bottom ? screen.bottom : y};
    return pt;
}

// A move aimed off the screen comes back at the screen's edge, where the
// system stopped the cursor: that point is ours too.
void NoteOwnWarp(const RECT& screen, int x, int y)
{
    const POINT reached = ClampedToScreen(screen, x, y);
    if (reached.x != x || reached.y != y) NoteWarpPoint({x, y});
    NoteWarpPoint(reached);
}

// A relative move through the plug-in. Wine moves the pointer of the X server
// for it too, and the server's report comes back as a plain move: both the
// expected and the reached point are noted as ours.
void MoveRelativeOwn(const RECT& screen, int dx, int dy)
{
    POINT before = CursorNow();
    NoteOwnWarp(screen, before.x + dx, before.y + dy);
    MoveR(dx, dy);
    POINT after = CursorNow();
    NoteOwnWarp(screen, after.x, after.y);
}

// Where a press or release of ours is meant to land: where our last move put
// the pointer (before any, where the cursor is). Wine keeps the cursor's
// place twice: its own, where a bare press goes, and the X server's pointer,
// which it takes back as the cursor's when the window under the pointer
// changes (an overlay hidden there) or the place has not changed for a while.
// The X pointer can still stand where an earlier move left it, ours or the
// learner's before the demonstration, and the cursor goes back there. A
// learner's hand since our move is a takeover, which the callers check
// before they press. On Windows both are the cursor's place.
POINT PressPlace()
{
    POINT own;
    return LastOwnPointerPlace(own) ? own : CursorNow();
}

// In Wine's own desktop the X server's report of a warp comes back late,
// through the desktop's process: the report of an earlier warp can arrive
// after the last one and take the cursor back there. While the cursor stands
// at such a place of ours it is put on the target again (a few short rounds
// at most); a place not ours is the learner's hand, left alone.
void SettleOn(int x, int y)
{
    const int kRounds = 5;
    const DWORD kReportMs = 30;
    for (int round = 0; round < kRounds; ++round) {
        StepPause(kReportMs);
        const POINT now = CursorNow();
        if ((now.x == x && now.y == y) || !IsOwnPointerPlace(now)) return;
        WarpCursor(x, y);
    }
}

// The guide's overlays no press is meant for: the bubbles, the arrow and the
// key-cap and History hints (its dialogs and panels take presses).
bool IsPassiveOverlay(HWND top)
{
    return top == FindStepBubble() || top == g_hTipWnd2.load() || top == g_hShortcutKeyWnd.load() ||
           top == FindHistoryHint() || WindowIs(top, "TipWnd") || WindowIs(top, "JiantouWnd");
}

// A demonstrated press is meant for the control under the pointer. A bubble
// kept whole on the screen can stand over the very control it points at
// (one beside an eye at the screen's left edge); the press would go to the
// bubble, and one on its caption starts a window move that holds the UI
// thread. Such an overlay is hidden first, waited for a short while.
void ClearOverlaysUnderPointer()
{
    const POINT at = PressPlace();
    for (int overlays = 0; overlays < 3; ++overlays) {
        HWND top = GetAncestor(WindowFromPoint(at), GA_ROOT);
        DWORD pid = 0;
        if (!top || !GetWindowThreadProcessId(top, &pid) || pid != GetCurrentProcessId() || !IsPassiveOverlay(top))
            return;
        g_LogFile.Log("a demonstrated press at %d, %d would land on the guide's own %s: it is hidden first",
                      (int)at.x, (int)at.y, WindowClassOf(top).GetString());
        HideOverlay(top);
        for (DWORD waited = 0; IsWindowVisible(top) && waited < kOverlayHideWaitMs; waited += 20) StepPause(20);
    }
}

// The button input carries its place, so it lands there in one input.
void Button(DWORD flags)
{
    if (flags & (MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_RIGHTDOWN)) ClearOverlaysUnderPointer();
    const POINT at = PressPlace();
    const struct {
        DWORD flag;
        UINT msg;
    } buttons[] = {{MOUSEEVENTF_LEFTDOWN, WM_LBUTTONDOWN},
                   {MOUSEEVENTF_LEFTUP, WM_LBUTTONUP},
                   {MOUSEEVENTF_RIGHTDOWN, WM_RBUTTONDOWN},
                   {MOUSEEVENTF_RIGHTUP, WM_RBUTTONUP}};
    for (const auto& b : buttons)
        if (flags & b.flag) NoteOwnButton(b.msg);
    SendAbsoluteMouse(flags, at.x, at.y);
}

}  // namespace

void CursorToPressPlace()
{
    const POINT at = PressPlace(), now = CursorNow();
    if (at.x != now.x || at.y != now.y) WarpCursor(at.x, at.y);
}

void NoteOwnMove()
{
    const POINT now = CursorNow();
    NoteWarpPoint(now);
}

void WarpCursor(int x, int y)
{
    NoteOwnWarp(VirtualScreen(), x, y);
    SetCursorPos(x, y);
}

bool IsOwnCursorWarp(POINT pt)
{
    DWORD now = GetTickCount();
    CAutoLock lock(s_WarpLock);
    for (const Warp& w : s_Warps)
        if (w.tick && now - w.tick <= kWarpEchoMs && w.pt.x == pt.x && w.pt.y == pt.y) return true;
    return false;
}

bool CursorCanReach(POINT pt)
{
    const POINT reached = ClampedToScreen(VirtualScreen(), pt.x, pt.y);
    return reached.x == pt.x && reached.y == pt.y;
}

bool LastOwnPointerPlace(POINT& pt)
{
    CAutoLock lock(s_WarpLock);
    const Warp& last = s_Warps[(s_NextWarp + kWarps - 1) % kWarps];
    if (!last.tick) return false;
    pt = last.pt;
    return true;
}

void NoteOwnButton(UINT msg)
{
    OwnButton b = {msg, CursorNow(), {-32768, -32768}, GetTickCount(), false};
    LastOwnPointerPlace(b.moved);
    CAutoLock lock(s_OwnButtonLock);
    s_OwnButtons[s_NextOwnButton] = b;
    s_NextOwnButton = (s_NextOwnButton + 1) % kOwnButtons;
}

bool IsOwnButtonReport(UINT msg, POINT pt)
{
    const DWORD now = GetTickCount();
    const auto at = [pt](POINT p) { return p.x == pt.x && p.y == pt.y; };
    CAutoLock lock(s_OwnButtonLock);
    for (int i = 1; i <= kOwnButtons; ++i) {  // the oldest still waiting first
        OwnButton& b = s_OwnButtons[(s_NextOwnButton + i - 1) % kOwnButtons];
        if (!b.tick || b.reported || b.msg != msg || now - b.tick > kOwnButtonEchoMs) continue;
        if (!at(b.cursor) && !at(b.moved)) continue;
        b.reported = true;
        return true;
    }
    return false;
}

bool IsOwnPointerPlace(POINT pt)
{
    CAutoLock lock(s_WarpLock);
    for (const Warp& w : s_Warps)
        if (w.tick && w.pt.x == pt.x && w.pt.y == pt.y) return true;
    return false;
}

int MoveCursorHumanlike(int x, int y)
{
    POINT start = CursorNow();
    if (abs(x - start.x) < kFarAway && abs(y - start.y) < kFarAway) {
        WarpCursor(x, y);
        SettleOn(x, y);
        return 0;
    }
    // Each stage measures from where the cursor really is, so pointer
    // acceleration on relative moves cannot carry it off course.
    const int kStages = 11, kFirstPart = 6;
    const RECT screen = VirtualScreen();
    for (int stage = 0; stage < kStages; ++stage) {
        if (DemoTakeoverCheck() == 2) return 2;
        POINT now = CursorNow();
        int dx = x - now.x, dy = y - now.y;
        int sx, sy, pause;
        if (stage < kFirstPart) {
            // Four fifths of the way in six equal parts.
            int left = kFirstPart - stage;
            int fx = (x - start.x) / 5, fy = (y - start.y) / 5;  // the fifth kept for the end
            sx = (dx - fx) / left;
            sy = (dy - fy) / left;
            pause = stage < 3 ? 100 : 150;
        } else {
            int left = kStages - stage;  // the rest in fifths
            // The last fifth stops a pixel beside the target, for the warp
            // onto it below.
            if (stage == kStages - 1) dx = Beside(x) - now.x;
            sx = dx / left;
            sy = dy / left;
            pause = 200;
        }
        if (sx || sy) MoveRelativeOwn(screen, sx, sy);
        StepPause(1 + RandomBelow(pause));
    }
    // The pointer of the X server too: under Wine relative moves leave it
    // where it was (and a warp to where the cursor already is does nothing),
    // and Wine takes its place back as the cursor's when a window under it
    // changes, a move the hook would count as the learner's. One warp from
    // beside the target moves it there; on Windows it is one pixel. Only a
    // cursor already on the target is warped beside it first: the X server's
    // report of that place can come after the warp onto the target and take
    // the cursor back (Wine's desktop under load), so it is avoided.
    const POINT end = CursorNow();
    if (end.x == x && end.y == y) WarpCursor(Beside(x), y);
    WarpCursor(x, y);
    SettleOn(x, y);
    return 0;
}

void MoveCursorJitter(int x, int y)
{
    POINT start = CursorNow();
    int sx = (x - start.x) / 10, sy = (y - start.y) / 10;
    for (int i = 1; i <= 10; ++i) {
        WarpCursor(start.x + sx * i, start.y + sy * i);
        StepPause(RandomBelow(2) ? 300 : 100);
    }
    WarpCursor(x, y);
}

namespace {

// One press and release of ours at the pointer. Both carry our last move's
// place: a learner's hand during the press takes the pointer away, yet the
// release goes where the press went (let go at the learner's point it would
// end a drag there), and the check after it hands over.
void OwnLeftClick()
{
    Button(MOUSEEVENTF_LEFTDOWN);
    StepPause(33);
    Button(MOUSEEVENTF_LEFTUP);
}

}  // namespace

int SimulateLeftClick(int flag)
{
    // A takeover has rewound the step: nothing more of it reaches the editor.
    if (DemoTakeoverCheck() == 2) return 2;
    if (flag) CursorNow();
    // Noted before the press: a takeover during the press finds it the
    // step's work, to be rewound.
    NoteDemonstrationInput();
    OwnLeftClick();
    if (DemoTakeoverCheck() == 2) return 2;
    StepPause(300);
    return 0;
}

int SimulateRightClick()
{
    if (DemoTakeoverCheck() == 2) return 2;
    StepPause(33);
    NoteDemonstrationInput();  // the menu it opens is the step's work
    Button(MOUSEEVENTF_RIGHTDOWN);
    StepPause(33);
    Button(MOUSEEVENTF_RIGHTUP);
    return DemoTakeoverCheck() == 2 ? 2 : 0;
}

void SimulateLeftDown()
{
    StepPause(10);
    NoteOwnLeftButton(true);
    Button(MOUSEEVENTF_LEFTDOWN);
    NoteDemonstrationInput();  // the drag it starts is the step's work
}

void SimulateLeftDownDelayed()
{
    StepPause(333);
    ClearOverlaysUnderPointer();
    NoteOwnLeftButton(true);
    LeftDown();
}

void SimulateLeftUp()
{
    Button(MOUSEEVENTF_LEFTUP);
    NoteOwnLeftButton(false);
    NoteDemonstrationInput();
    StepPause(300);
}

int SimulateDoubleClick()
{
    // The step's work from the first press on: a takeover after it rewinds it.
    NoteDemonstrationInput();
    OwnLeftClick();
    StepPause(100);
    // The learner's hand since the first click: the second would land where
    // it took the pointer.
    if (DemoTakeoverCheck() == 2) return 2;
    OwnLeftClick();
    StepPause(300);
    return DemoTakeoverCheck() == 2 ? 2 : 0;
}

int SimulateMoveRelative(int dx, int dy)
{
    if (DemoTakeoverCheck() == 2) return 2;
    MoveRelativeOwn(VirtualScreen(), dx, dy);
    return DemoTakeoverCheck();
}
