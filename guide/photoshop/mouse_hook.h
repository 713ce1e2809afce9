// The low-level mouse hook of a lesson: it ends the guide's waits when the
// learner clicks what a frame or bubble points at, cuts the voice short, and
// notices when the learner takes over a teacher demonstration.
#pragma once

#include <windows.h>

// The overlays whose rectangles the hook tests clicks against (the menu-area
// and rectangle frames, g_hTipWnd2) are found as the other overlays are.
#include "overlay_access.h"

// The hook procedure; runs on the hook's own thread, which does nothing else,
// so a busy UI thread never holds the learner's mouse. It never waits for
// another thread: it reads only what needs no message (class names, titles
// as the system keeps them, rectangles, visibility), asks the UI thread to
// hide the overlays (overlay_requests.h), posts to the other windows and
// hands slower work to PostHookTask.
//  - Left press: g_LeftButtonDown = 1, g_LeftPresses counts it, g_FrameClicked
//    = 0, g_bAdjustPicUntouched = 0; release: g_LeftButtonDown = 0.
//  - A left press that makes a double click with the one before counts it
//    in g_LeftDoubleClicks, its place in g_LeftDoubleClickX/Y.
//  - While g_IgnoreLearnerClicks is set, a press only stops the voice (in
//    guided mode). While g_KeepTipOnClick is set the same holds for a press.
//  - Guided mode (g_bRadio 0): every press sets g_StopVoice and clears
//    g_GuidedVoiceOn.
//  - A left press or release within [l-8, r+7) x [t-8, b+8) of the menu
//    frame's client rectangle (a right press within 8 px on every side)
//    hides the frame and sets g_FrameClicked.
//  - A left press on Photoshop hides the step bubble ("LineTipWnd") unless
//    g_TipAwaitsNext; a right press hides it.
//  - A left release within [l-8, r+7) x [t-6, b+6) of the visible rectangle
//    frame hides the bubbles and the frame, unless g_DragToOtherDocActive.
//  - While g_WaitNextStepButton is set (the runner waits for the bubble's
//    next-step button), the click is not evaluated either.
//  - Gradient editor, layer-style, lighting-effects and adjustment-layer
//    pictures: see the code. Of the comparison window ("ShadowWnd") in guided
//    mode: a press in a colour picker, gradient or contour editor over a
//    dialog it follows sends it 1127 (picker over the gradient editor alone)
//    or 1131 300 ms later, with g_ShadowRestoreMainPic set, to go back to its
//    main picture; unless a runner's picture is up (g_TeacherShotShown,
//    g_AdjustPicShown), a press after the followed dialog has closed closes
//    "ShadowWnd" and "参考", and 500 ms after any other press they close if
//    it has closed by then (without a followed dialog: if no "PSFloatC" is
//    left).
//  - A press on a static control while g_TeacherShotShown posts 1125 to the
//    shared picture ("3").
//  - A release once the collapse hint's frame is gone (g_CollapseHintShown,
//    menu frame hidden, adjustment picture up) sets g_FinishRequest and
//    closes the adjustment picture with 1125.
//  - During a demonstration (g_bRadio set), mouse input that was not
//    injected (the learner's own hand, not our simulated input) clears
//    g_DemoMayRun.
LRESULT CALLBACK LowLevelMouseProc(int code, WPARAM wParam, LPARAM lParam);

// Starts the hook's thread and installs the hook on it, once (again after
// RemoveMouseHook); TRUE when a hook is installed afterwards.
BOOL InstallMouseHook();
// Removes the hook and ends its thread; TRUE when none remains.
BOOL RemoveMouseHook();
