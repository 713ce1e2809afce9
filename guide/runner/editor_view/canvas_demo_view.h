// What a canvas demonstration (the drag and the tool click) reads and sets
// of Photoshop's view before it acts on the canvas: where the rulers put the
// document's pixels, the canvas size in the status bar, the zoom box and the
// zoom the demonstration works at.
#pragma once

#include <windows.h>

#include "canvas_drag_model.h"

// The rulers' zero marks (".\findpic\x坐标.bmp", ".\findpic\y坐标.bmp"), or
// their first marks with the value printed there on a scrolled canvas
// (".\findpic\标尺起始点.bmp", ".\findpic\y坐标起始位置.bmp"; the vertical
// one searched from startMarkTop below Photoshop's top); 0 where neither
// is found, and a value that cannot be read counts as 0.
RulerOrigin FindRulerOrigin(int startMarkTop);

// g_ps_huabu_width and g_ps_huabu_height from the status bar's "w x h",
// searched from `above` px above Photoshop's bottom; only while they are 0.
void ReadCanvasSizeOnce(int above);
// The same, 25 px above the bottom, looked for up to `tries` times with a
// pause between (a new document's status bar takes a moment); false when the
// size is still unknown or the lesson stops.
bool ReadCanvasSizeWithin(int tries, DWORD pauseMs);

// The zoom box of Photoshop's status bar: the window under (left + 60,
// bottom - 15).
HWND ZoomBox();
// The scale the zoom box shows (its percent / 100); 0 when it shows none. A
// busy editor is not waited for long.
double ShownViewScale();
// Whether the box shows the scale already, to the two decimals of its
// percent.
bool ZoomBoxShows(double scale);

// The demonstration's zoom typed into the zoom box: the box clicked, its old
// text cleared, the percent typed, then Enter (a right click off the canvas
// where the refine-edge panel takes no Enter); nothing when the box shows it
// already. false when the learner took the demonstration over: nothing more
// is typed, the step must run again.
bool FitDemonstrationZoom(double scale);
