// The group skip of the common step tail, on its own for its callers' tests.
#pragma once

// The step panel has moved g_CurrentStep to panelStep, the step after the
// operation it shows. When every record from the one of the step just run
// (number stepIndex + 1) up to number panelStep - 1 is a tool click ("LB"),
// a canvas drag ("DRAW_MOVE") or a bracket key ("K" with "219" or "221"),
// gives true with the step index to leave (panelStep - 1, so that the
// next-step head runs panelStep). false when a record fails or panelStep is
// not beyond stepIndex.
bool GroupSkipTarget(int stepIndex, int panelStep, int* newIndex);
