// What the Alt drags ("DRAW_MOVE_ALT", "DRAW_MOVE_ALT_befor") and the Alt
// with Shift drags ("DRAW_MOVE_ALT_SHIFT", "DRAW_MOVE_ALT_SHIFT_befor",
// "DRAW_MOVE_ALT_befor_SHIFT", "DRAW_MOVE_SHIFT_befor_ALT") show and speak,
// as data: per tool the held-key hint before the bubble, the bubble's text by
// mode and the spoken fragments (voice-file names, kPhraseGap where the
// prompt pause falls). The planners are pure; the handlers read the screen,
// the step and the flags, plan, then show, speak and drag.
#pragma once

#include <vector>

#include "cstring.h"
#include "modifier_drag.h"  // HeldKeys

// The fragments of a step's instruction: each one voice file, kPhraseGap
// (canvas_drag_guidance.h) for the prompt pause between two of them.
typedef std::vector<CString> DragFragments;

// ---- The Alt drag ----------------------------------------------------------------

// The painting tools, whose demonstration replays the teacher's recorded
// stroke: 5, 7, 11, 15 to 19, 40, 41, 51 to 62 and 65 to 68.
bool IsAltPaintingTool(int toolId);

// A drag that goes on with the tool of the drag before: the previous step's
// action contains "DRAW_MOVE" and its tool (atoi of its field 2) is this one.
bool IsSameToolFollowUp(const CString& previousAction, const CString& previousTool, int toolId);
// A follow-up that asks nothing more of the learner: the previous action is
// exactly "DRAW_MOVE_ALT" or "DRAW_MOVE", with the same tool.
bool FollowUpNeedsNoFinish(const CString& previousAction, const CString& previousTool, int toolId);

// The clone stamp's sampling step: field 2 holds "ALT" after its digits
// (searched from its second character on).
bool IsCloneSourceStep(const CString& toolField);

struct AltDragCase {
    bool before = false;          // "DRAW_MOVE_ALT_befor"
    int toolId = 0;
    CString toolField;            // field 2 as written
    CString endYField;            // field 6, with the pen's markers "B", "L", "K"
    bool guided = false;          // g_bRadio == 0
    bool followUp = false;        // IsSameToolFollowUp
    bool novice = false;          // g_NewbieMode
    CString modeWord;             // the options bar's mode word ("路径", "形状", ...)
    bool previousPicture = false; // the previous step's teacher result picture exists
};

// The pen's free drawing of a whole path: no teacher picture of the step
// before and none of "B", "L", "K" in field 6.
bool IsPenFreeDrawing(const AltDragCase& c);

// Where a tool's step needs the teacher's result picture of its own: none,
// before anything is shown (the pen), or after the held-key hint (convert
// point). A missing picture ends the step there.
enum class ResultPictureGate { None, BeforeHint, AfterHint };

struct AltDragPlan {
    ResultPictureGate gate = ResultPictureGate::None;
    bool hint = false;       // the held-key hint "一直按住(Alt)" before the bubble
    bool bubble = false;     // the bubble is shown (while hints are on)
    CString bubbleText;
    DragFragments fragments;
};
AltDragPlan PlanAltDrag(const AltDragCase& c);

// A novice during tip shows the held-key hint when the keyword asks for the
// key first or the tool is 1, 10, 21, 37, 38, 39 or 60; not for the pen's
// free drawing.
bool AltNoviceTipShowsHint(const AltDragCase& c);

// ---- The Alt with Shift drags ------------------------------------------------------

enum class AltShiftKeyword {
    WhileDragging,  // "DRAW_MOVE_ALT_SHIFT": proportional from the centre
    BothBefore,     // "DRAW_MOVE_ALT_SHIFT_befor": intersect
    AltBefore,      // "DRAW_MOVE_ALT_befor_SHIFT": subtract
    ShiftBefore,    // "DRAW_MOVE_SHIFT_befor_ALT": add
};
// false for any other action.
bool ParseAltShiftKeyword(const CString& action, AltShiftKeyword& keyword);

// A held-key hint: its text and the keys its watcher waits for, and the
// list written once the learner pressed the first of them (null: kept).
struct AltShiftHint {
    HeldKeys keys;
    const char* keyListAfter;
};
extern const AltShiftHint kAltShiftHint;  // "一直按住(Alt + Shift)", 18,16,0
// The keyword's own hint for the marquee and shape rows; null for
// "DRAW_MOVE_ALT_SHIFT".
const AltShiftHint* AltShiftKeywordHint(AltShiftKeyword keyword);

// The polygon's side count is read from the options bar for tool 79 only.
bool AltShiftNeedsSides(int toolId);
// Shape and pen tools (20, 3, 77 to 81): the shape layer is synchronised
// after the drag when the options bar shows "形状".
bool AltShiftSyncsShapeLayer(int toolId);

struct AltShiftDragCase {
    AltShiftKeyword keyword = AltShiftKeyword::WhileDragging;
    int toolId = 0;
    bool guided = false;
    CString modeWord;   // W, as the options bar shows it
    int sides = 0;      // the polygon's side count; below 3 when it could not be read
};

struct AltShiftDragPlan {
    const AltShiftHint* hint = nullptr;  // shown before the bubble
    bool bubble = false;
    CString bubbleText;
    DragFragments fragments;
};
AltShiftDragPlan PlanAltShiftDrag(const AltShiftDragCase& c);

// ---- The record ---------------------------------------------------------------------

// The first of the fields a drag cannot do without that holds no number
// (empty, or not starting with a digit after an optional sign): the tool id
// (field 2, when withTool) and the two points (fields 3 to 6; letters after
// the digits are the pen's markers). 0 when all hold one.
int FirstFieldWithoutNumber(const CString (&fields)[8], bool withTool);
