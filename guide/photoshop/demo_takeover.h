// The check that the simulated input of a teacher demonstration runs around
// each move and click.
#pragma once

// 1 while the demonstration may go on (g_DemoMayRun set). When the mouse hook
// has cleared g_DemoMayRun (the learner moved the mouse), the takeover is
// handled: a held left button is released, g_DemoTakenOver is set, the
// demonstration may run again (g_DemoMayRun = 1), and the result is 2.
// Never any other value.
int DemoTakeoverCheck();
