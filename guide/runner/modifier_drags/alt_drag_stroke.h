// The teacher's recorded stroke of a painting step (draw_line.ini of the
// lesson's findpic copy), and the Alt drag's demonstration along it or
// straight from its start to its end.
//
//   [<step number>]
//   NUM=<points>
//   1=<x>,<y>        ; recorded coordinates, offsets from the canvas origin
//   ...
#pragma once

#include <windows.h>

#include <vector>

#include "cstring.h"

// A recorded stroke holds the lesson no longer than this many points; a
// section that claims more is replayed up to here (logged).
const int kMostStrokePoints = 5000;

struct StrokePoint {
    bool skipped = false;  // its x text is empty: no move, but its pause and check
    int x = 0, y = 0;      // atoi of the two fields
};

struct RecordedStroke {
    bool present = false;  // the section's NUM is not empty
    std::vector<StrokePoint> points;
};

// The stroke of step `number` (its section, the number in decimal); not
// present when the file, the section or NUM is missing or empty. A NUM that
// is no number gives no points; one past kMostStrokePoints is cut there.
RecordedStroke ReadRecordedStroke(const CString& file, int number);

// A recorded point on the screen: its offsets added to the canvas origin.
POINT StrokeScreenPoint(int x, int y);

// The demonstration of an Alt painting step, Alt (18) held throughout:
// along the stroke when there is one (the humanlike move to the start, the
// button down, a humanlike move to each point with 10 ms after it, the jump
// to the end, the button up), else straight from start to end. Takeover
// checks come before the drag, before each point and on either side of the
// jump to the end. A redo request or the
// lesson's stop cuts the stroke short; the button and the key are released
// in every case. A takeover stops the demonstration's input at once (the
// hand-over has let go of the button and the key): false, the step is to
// run again.
bool ReplayAltStroke(const RecordedStroke& stroke, POINT start, POINT end);
bool AltStraightPaintDrag(POINT start, POINT end);
