// What the canvas drag's guidance of the pen, path, type, shape, view and
// guide tools says: each family's wording is a table, one row per tool (or
// per variant of a tool, with the condition that picks it), and a pure
// function turns the tool id and what the screen and the lesson script gave
// into the planned bubble, its phrases and the frames to show. The guidance
// cases (canvas_drag_pen_type.cpp, canvas_drag_shapes_view.cpp) gather those
// facts, then show and speak the plan.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "cstring.h"
#include "geometry.h"

// The bubble, title and phrases of one guidance (a kPhraseGap between two
// prompts is the pause).
// The polygon tool, whose wording counts the sides its options bar holds.
const int kPolygonTool = 79;

struct DragGuidancePlan {
    CString text, title;
    std::vector<CString> phrases;
    // A held key asked for before the drag: the hint's text ("一直按住(Ctrl)")
    // and the key checker's combination ("17,0,0"); empty when none.
    CString holdKeyText, holdKeyList;
    // The red frame over a ruler (a menu-area frame, bmp 8) and the green
    // frame over a removal area, in screen pixels; empty when not shown.
    CRect redFrame, greenFrame;
};

// What the pen, path and type cases found before planning.
struct PenTypeFacts {
    int toolId = 0;
    CString toolText;          // field 2 as written ("72CTRL")
    CString endY;              // field 6 as written: "K" or "L" beside the number
    bool continueDrawing = false;
    bool demonstration = false;  // g_bRadio at the time
    bool newPath = true;       // no recent pen drag (PenStartsNewPath)
    bool pathMode = false;     // the options bar read exactly "路径"
    bool textSelected = false; // the type commit picture (88) is on the screen
};

// The plan for a pen (20, 69), convert-point (72), type (6, 73-75), path
// selection (21) or direct selection (76) drag; false for any other tool.
bool PlanPenAndTypeDrag(const PenTypeFacts& facts, DragGuidancePlan& plan);

// The pen's new-path look-back: the records before step `number` (number - 1
// down to 1, at most six), read by `field(record, field)`. false once one of
// them is an "LB" or "DRAW_MOVE" step (the action contains either) of tool 20.
bool PenStartsNewPath(int number, const std::function<CString(int record, int field)>& field);

// The hold-key hint of a convert-point step: the key named in the tool id
// text after its first character ("CTRL" before "ALT"). false for none.
bool ConvertPointHeldKey(const CString& toolText, CString& hintText, CString& keyList);

// What the shape, view and guide cases found before planning.
struct ShapeViewFacts {
    int toolId = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the recorded start and end
    bool continueDrawing = false;
    bool demonstration = false;
    int shapeMode = 3;         // 1 path, 2 shape, 3 pixels (ShapeModeOf)
    bool sidesRead = false;    // the polygon's sides field was probed
    int sides = 0;             // what it held (atoi)
    CRect photoshop;           // Photoshop's window (left and top used)
    int screenWidth = 0, screenHeight = 0;
};

// The shape mode of the options bar's mode word: 1 "路径", 2 "形状", else 3.
int ShapeModeOf(const CString& modeText);
// Where the polygon's sides field lies right of the options-bar mark at
// (x, y), by shape mode.
POINT PolygonSidesProbe(int markX, int markY, int shapeMode);

// The plan for a shape (3, 77-81), hand (22), zoom (23), guide (91) or
// layer-move (85) drag; false for any other tool.
bool PlanShapeAndViewDrag(const ShapeViewFacts& facts, DragGuidancePlan& plan);

// The phrases as a single text for tests and logs: the phrases joined by
// '|', a pause written "~".
CString PhraseLine(const std::vector<CString>& phrases);
