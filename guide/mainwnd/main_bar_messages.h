// Messages the main bar ("MainWnd" / "Lumora") answers from other windows.
#pragma once

#include <windows.h>

// Posted by the slide player once the learner confirmed the hand-over: the
// main bar restarts the guided lesson. Both parameters 0.
const UINT WM_RESTART_LESSON = 1579;
