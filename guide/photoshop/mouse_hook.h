// The low-level mouse hook of a lesson: it ends the guide's waits when the
// learner clicks what a frame or bubble points at, cuts the voice short, and
// notices when the learner takes over a teacher demonstration.
#pragma once

#include <windows.h>

#include <atomic>

// Overlay windows whose rectangles the hook tests clicks against; the main
// bar's start-up stores them when it creates the overlays (null until then).
extern std::atomic<HWND> g_hDiaRectModel;  // the menu-area frame
extern std::atomic<HWND> g_hRectOther;     // the rectangle frame
extern std::atomic<HWND> g_hTipWnd2;       // the second tip window, hidden with the bubble

// The hook procedure; runs on the thread that installed it (the UI thread).
// It never waits for another thread: it reads only what needs no message
// (class names, titles as the system keeps them, rectangles, visibility),
// hides windows asynchronously and hands slower work to PostHookTask.
//  - Left press: g_LeftButtonDown = 1, g_FrameClicked = 0, g_bAdjustPicUntouched
//    = 0; release: g_LeftButtonDown = 0.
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
//  - Gradient editor, layer-style, lighting-effects and adjustment-layer
//    pictures: see the code.
//  - During a demonstration (g_bRadio set), mouse input that was not
//    injected (the learner's own hand, not our simulated input) clears
//    g_DemoMayRun.
LRESULT CALLBACK LowLevelMouseProc(int code, WPARAM wParam, LPARAM lParam);

// Installs the hook on the calling thread (which must pump messages); TRUE
// when a hook is installed afterwards.
BOOL InstallMouseHook();
// Removes the hook when one is installed; TRUE when none remains.
BOOL RemoveMouseHook();
