// Preparing Photoshop for a lesson: the main bar's preparation (the body of
// CMainWnd::InitPhotoshop) and the start-up thread that each lesson runs.
#pragma once

#include <windows.h>

class GuideHost;

// ".//init_ps.ini", section "init_ps", key "init_ps" = "1": Photoshop has been
// prepared. Written by InitPhotoshop; steps that change Photoshop's own
// settings delete it, so the next lesson prepares Photoshop again.
extern const char kInitPsIni[];
bool PhotoshopPrepared();

// How long the start-up waits for Photoshop, in milliseconds.
struct PhotoshopWaits {
    DWORD closeMs = 60000;          // to close, saving its own settings
    DWORD startMs = 120000;         // a cold start, up to its main window
    DWORD findMs = 10000;           // the start-up thread's look for a running one
    DWORD dialogSettleMs = 5000;    // its first dialogs come up after the main window
};
extern PhotoshopWaits g_PhotoshopWaits;

// The body of CMainWnd::InitPhotoshop; runs to its end on the calling (UI)
// thread, with waits of seconds inside:
//  1. Photoshop CS6 not set up (FindPhotoshopCS6): host.OfferPhotoshopInstall,
//     and nothing more.
//  2. A running Photoshop is asked to close, so that its settings can be
//     replaced; when it stays open (unsaved work), the learner is told and
//     nothing more happens.
//  3. The shipped preference and workspace files (<g_AppDir>\配置文件\) are
//     installed into Photoshop's settings folder.
//  4. Photoshop.exe (ApplicationPath) is started, elevated where offered, and
//     its main window awaited; its first dialogs are confirmed.
//  5. init_ps.ini is written.
// Without Photoshop.exe but with Photoshop running, steps 2 to 4 reduce to
// confirming its dialogs.
void InitPhotoshop(GuideHost& host);

// Thread procedure (parameter unused) of each lesson's start: finds or waits
// for Photoshop (asking the learner to open it when it does not come),
// confirms its dialogs, asks the learner to close open documents (outside the
// novice modes), switches to the keyboard layout "00000804", sends Photoshop
// its initialisation keys (Escape, D) once it has taken the foreground (5 s at
// most) and sets g_PhotoshopReady = 1, no sooner than 3 s
// after its start and after its last message box; then, 1 s later, confirms a
// dialog that may have come up, and ends. A stop request ends it early,
// without setting the flag.
DWORD WINAPI PhotoshopStartupThread(LPVOID);
