// The canvas drag's rules that need no screen: the view scale a
// demonstration works at, the teacher's result picture of a step, the
// look-backs over the steps before, the tools whose drags follow a recorded
// path, and the mapping of document pixels onto the screen through the
// rulers.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "cstring.h"

// The view scale the teacher recorded the step at: the number after '|' in
// field 3 ("120|1.5"); 0 without one.
double RecordedViewScale(const CString& field3);

// The view scale a demonstration works at, on a screen whose full-screen
// work area is fullWidth x fullHeight (the rulers and panels take 358 px of
// the width and 100 px of the height; the teacher's screen was 1440 wide):
// 100 % when the teacher worked at about 100 % and the canvas fits, else the
// teacher's scale in proportion to the screens. A record without a scale
// (0) counts as made at 100 %.
double TargetViewScale(int fullWidth, int fullHeight, double recordedScale, int canvasWidth, int canvasHeight);

// The zoom box's text for a scale: percent with four decimals ("100.0000").
CString ZoomText(double scale);

// The teacher's result picture of a step: under "<data>\截图\<section>\",
// named by the tool (type, crop, hand, zoom, the move tool without a label,
// free transform with its second name when the first is missing) or by the
// step label.
CString CanvasDragResultPicture(const CString& dataDir, const CString& section, int toolId, int number,
                                const CString& label, const std::function<bool(const CString&)>& exists);

// Fields 1, 2 and 7 of a step record, for the look-backs.
struct StepHead {
    CString action, tool, label;
};

// Whether a "DRAW_MOVE" with the tool lies behind exactly one other step
// (same-tool drags in between not counted) among the steps before, nearest
// first; at most 30 of them are looked at.
bool ContinuesDrawing(int toolId, const std::vector<StepHead>& before);
const int kContinueLookBack = 30;

// The tools whose guidance mentions the '[' and ']' keys.
bool BracketKeyTool(int toolId);
// Whether a '[' or ']' key step (field 2 219 or 221) lies among the steps
// before (nearest first) before a labelled step beyond the fifth.
bool BracketKeyBefore(const std::vector<StepHead>& before);

// The tools whose demonstration follows the recorded path (draw_line.ini).
bool PathCapableTool(int toolId);
// The type tools (their keyboard layout, the paragraph text).
bool TypeTool(int toolId);

// Where the rulers put document pixel values on the screen: the screen
// position (ox, oy) of the ruler values (vx, vy).
struct RulerOrigin {
    int ox = 0, oy = 0, vx = 0, vy = 0;
};
// A document point on the screen at view scale k (cut toward zero).
POINT MapRulerPoint(const RulerOrigin& o, double k, double x, double y);

// How far a pan must move the canvas so that the drag's start and end lie in
// the visible area (visibleWidth x visibleHeight from the screen's top left):
// a value left of (above) the ruler origin adds its distance at scale k, a
// mapped point beyond the right (bottom) edge subtracts its excess; start
// then end, as running sums.
POINT PanAmounts(const RulerOrigin& o, double k, int x1, int y1, int x2, int y2, POINT start, POINT end,
                 int visibleWidth, int visibleHeight);
