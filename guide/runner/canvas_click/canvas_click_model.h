// The canvas tool click's rules that need no screen: the step record's
// parts, the teacher's result picture of a step, the preparation's decisions
// over runs of like steps, the key a demonstration holds, the key-cap hint
// of a novice step, and the magnetic lasso's anchor.
#pragma once

#include <windows.h>

#include <functional>

#include "canvas_click.h"
#include "cstring.h"

// The tool id, modifier, points, ratio, text and label from step.fields.
void ParseCanvasClickFields(CanvasClickStep& step);

// The teacher's result picture of the step under "<data>\截图\<section>\":
// named by the pen with Ctrl, the eyedropper, the source point of a stamp
// with Alt, the selection tools (after the next step's picture), the crop,
// the move tool without a label, the hand and the zoom tool, else by the
// step's label.
CString CanvasClickResultPicture(const CString& dataDir, const CString& section, const CanvasClickStep& step);

// How the preparation leaves the step: it goes on (with the tool's prompt
// where it has one), it is skipped (next step), or it continues the step
// before and goes straight to its body.
enum class CanvasClickRoute { Prepare, Skip, Body };

struct CanvasClickPlan {
    CanvasClickRoute route = CanvasClickRoute::Prepare;
    int voiceOn = 1;            // g_StepVoiceOn
    int confirmed = 0;          // g_StepConfirmed: 1 for a step that counts as done
    bool panelPicture = false;  // g_StepHasResultPic and g_StepPanelShown set (hand and zoom tools)
    CString resultPicture;      // P ("" outside a run of like steps)
    int stepIndex = -1;         // the step index a polygonal lasso without a label jumps to; -1 none
};

// What the preparation sees besides the step: the mode, Photoshop's current
// tool, the flags as the preamble left them, and the lesson's files.
struct CanvasClickScene {
    bool guided = true;
    bool marqueeOrShapeTool = false;  // IsMarqueeOrShapeTool()
    int voiceOn = 1, confirmed = 0;
    CString dataDir, section;
    std::function<bool(const CString&)> exists;
    std::function<CString(int number)> labelOf;  // field 7 of step record `number`
};

// Looks at the step records n to n + 198 for a polygonal lasso's jump.
const int kLassoLabelLookAhead = 199;

CanvasClickPlan PlanCanvasClick(const CanvasClickStep& step, const CanvasClickScene& scene);

// The tools 3 and 77 to 81, whose guided wait is the step bubble.
bool ShapeToolId(int toolId);

// The key a demonstration holds for the modifier ("ALT" 18, "CTRL" 17,
// "SHIFT" 16; none for any other, "CTRL+SHIFT" too).
int HeldKeyOf(const CString& modifier);
// "LDB": a second click after the release.
inline bool AsksDoubleClick(const CString& modifier) { return modifier == "LDB"; }

// The key-cap hint of a guided novice step: Ctrl, Shift or Alt named in
// field 2, in that order; none for Alt on the pen unless field 6 names
// "B", "L" or "K" or the step before has its result picture.
struct ModifierHint {
    CString keyText, keyList;
};
bool CanvasModifierHint(const CanvasClickStep& step, bool previousPictureExists, ModifierHint& hint);

// Whether a magnetic-lasso start lies within 3 px (bounds included) of the
// stored start, on both axes: no new anchor is clicked there.
bool NearLassoStart(POINT stored, int x, int y);
