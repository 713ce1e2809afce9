// The canvas origin of the lesson (g_standard_x, g_standard_y): the recorded
// drag points are offsets from it in the bubbles of the canvas drags.
#pragma once

// While the origin is unknown (g_standard_x 0): the first white pixel of the
// working area, scanning from the top left, taken only when there is one; a
// miss leaves it unknown, to be searched again at the next drag (logged with
// the step number).
void FindCanvasOrigin(int number);
