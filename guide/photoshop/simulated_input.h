// Simulated mouse input of the teacher demonstrations. Our own input is
// injected (SendInput and mouse_event), so the mouse hook can tell it from the
// learner's.
#pragma once

#include <windows.h>

// Moves the cursor at once, like SetCursorPos, and notes the move as ours:
// under Wine the X server reports a warp back as if the mouse had moved, and
// the mouse hook must not take that for the learner's hand. A point beyond
// the screen is noted also where the system stops the cursor, at the edge.
void WarpCursor(int x, int y);
// Puts the cursor where our last move left it, when Wine took it back to an
// older place of the X server's pointer: the plug-in presses at the cursor.
void CursorToPressPlace();
// Notes where the cursor is now as a place our own move put it (after a move
// through the plug-in): our presses go to our last such place.
void NoteOwnMove();
// Whether the cursor can be put on the point: it lies on the screen.
bool CursorCanReach(POINT pt);
// Whether a move that arrived without the injected flag is the echo of one of
// our recent warps (same point, within a second). Used by the mouse hook.
bool IsOwnCursorWarp(POINT pt);
// Whether a point is one where our recent moves put the pointer, however long
// ago. Wine reports the X server's pointer anew when the window under it
// changes (an editor's menu closing); the X pointer may still stand where an
// earlier move of ours left it, so such a report is no move of the learner's.
bool IsOwnPointerPlace(POINT pt);
// Where our last move put the pointer; false before any.
bool LastOwnPointerPlace(POINT& pt);
// A button message (WM_LBUTTONDOWN, WM_RBUTTONUP, WM_MOUSEWHEEL, ...) that our
// own input is about to send where the cursor is now. Under Wine such a
// press now and then reaches the mouse hook without the injected flag.
void NoteOwnButton(UINT msg);
// Whether a button report, injected or not, is one of our own noted
// buttons: the same message at its place, within a second of its sending.
// Each noted button answers for one report: a second press there is the
// learner's. Used by the mouse hook.
bool IsOwnButtonReport(UINT msg, POINT pt);

// Moves the cursor to (x, y). At 200 px or more on either axis: eleven paced
// relative moves through the plug-in (six covering most of the way, five
// covering the rest in fifths), each preceded by DemoTakeoverCheck and
// followed by a random pause; the cursor ends exactly on the target. Nearer:
// one SetCursorPos. Where Wine takes the cursor back to an earlier place, it
// is put on the target again, a few short rounds at most. 2 when a takeover
// check reported a takeover (the move stops there), else 0.
int MoveCursorHumanlike(int x, int y);

// Moves the cursor to (x, y) in ten steps of a tenth of the distance with a
// pause of 100 or 300 ms (at random) after each, then the remainder.
void MoveCursorJitter(int x, int y);

// DemoTakeoverCheck; left button down; 33 ms; up (where the press went,
// should the learner's hand have taken the pointer away meanwhile);
// DemoTakeoverCheck; 300 ms.
// A non-zero flag only reads the cursor position first. 2 when a check
// reported a takeover (the step was rewound: a takeover before the press
// stops the click there, the caller sends nothing more and runs the step
// again), else 0.
int SimulateLeftClick(int flag = 0);
// DemoTakeoverCheck; 33 ms; right down; 33 ms; right up; DemoTakeoverCheck.
// 2 after a takeover (none before it: no press), else 0.
int SimulateRightClick();
// 10 ms, then the left button down.
void SimulateLeftDown();
// 333 ms, then the left button down through the plug-in.
void SimulateLeftDownDelayed();
// Left button up, then 300 ms.
void SimulateLeftUp();
// Two left clicks (33 ms down to up, each up where its press went, 100 ms
// between them), then 300 ms; the step's work from the first press on. 2
// when the learner took over (the second click is not sent after a
// takeover seen at the first), else 0.
int SimulateDoubleClick();
// DemoTakeoverCheck (2 after a takeover: no move); relative move through
// the plug-in; the result of a second DemoTakeoverCheck.
int SimulateMoveRelative(int dx, int dy);
