// The words of a canvas drag's guidance as data: per tool family a table of
// tools (tool id, title, label, what the case looks at) and a table of
// variants (what must hold, the bubble's text in either mode, the phrases
// with their gaps). A plan picks the tool's first variant that applies to
// what the case read from the screen and the lesson script; the case then
// shows the bubble and speaks the phrases.
//
// g_bRadio decides between the demonstration and the guided wording at the
// moment of each choice (the bubble, each phrase), so a mode switch while a
// case runs changes only what comes after it.
#pragma once

#include <string>
#include <vector>

#include "canvas_drag.h"
#include "cstring.h"

// When a phrase is spoken: always, only while the step is guided
// (g_bRadio 0 as it comes), only in a demonstration, or only guided when the
// drag does not continue an earlier one (the continue-drawing flag clear).
enum class SpokenIn { Both, Guided, Demonstration, GuidedFresh };

// One recorded phrase; a gap (the prompt pause) may follow it. The text "%s"
// stands for the tool's label. A null text ends a list.
struct DragPhrase {
    const char* text = nullptr;
    bool gapAfter = false;
    SpokenIn when = SpokenIn::Both;
};
constexpr DragPhrase Say(const char* text, SpokenIn when = SpokenIn::Both) { return {text, false, when}; }
constexpr DragPhrase SayThenGap(const char* text, SpokenIn when = SpokenIn::Both) { return {text, true, when}; }

// What a tool's case looks at before it chooses its words.
enum class DragLook {
    Nothing,
    Picture,    // whether the tool's picture shows anywhere on the screen
    ModeField,  // the content-aware move's mode field, read as text
};

// One row per tool id.
struct DragTool {
    int toolId;
    int group;                   // its variants
    const char* title = "";      // the bubble's title
    const char* label = "";      // fills "%s" in texts and phrases
    bool bubbleGuidedOnly = false;  // no bubble when g_bRadio reads 1
    DragLook look = DragLook::Nothing;
    const char* picture = nullptr;  // below the program's findpic folder
};

// One wording of a group. The fields before the texts say what must hold
// (unset: nothing); the first variant of the group that applies is taken.
struct DragVariant {
    int group;
    int selectionMode = 0;              // the step before chose this selection mode
    const char* labelHas = nullptr;     // the step label holds this text
    bool labelSet = false;              // the step has a label
    bool continuing = false;            // the continue-drawing flag is set
    bool pictureShown = false;          // the tool's picture is on the screen
    bool patchSource = false;           // the patch tool's source option is chosen
    bool contentAwareMove = false;      // the content-aware mode field reads "移动"
    const char* demonstration = "";     // the bubble text in a demonstration
    const char* guided = nullptr;       // guided; null: the same
    DragPhrase phrases[12] = {};
};

struct DragWordingTable {
    const DragTool* tools;
    size_t toolCount;
    const DragVariant* variants;
    size_t variantCount;
};

// What a case read before it chose its words.
struct DragFacts {
    CString label;                 // field 7 of the step record
    bool continueDrawing = false;
    int selectionMode = -1;        // the selection mode the step before chose (-1: none)
    bool pictureShown = false;
    int patchMode = 1;             // 1 source, 2 destination
    bool contentAwareMove = false;
};

// A phrase of a plan, the tool label filled in.
struct PlannedPhrase {
    CString text;
    bool gapAfter = false;
    SpokenIn when = SpokenIn::Both;  // Both, Guided or Demonstration
};
struct DragWording {
    CString demonstration, guided, title;
    bool bubbleGuidedOnly = false;
    std::vector<PlannedPhrase> phrases;
};

// The tool's row, or null for a tool id the table does not hold.
const DragTool* FindDragTool(const DragWordingTable& table, int toolId);
// The tool's wording for these facts; false (wording untouched) for a tool
// id the table does not hold or a group without a variant that applies.
bool PlanDragWording(const DragWordingTable& table, int toolId, const DragFacts& facts, DragWording& wording);

// The bubble text, and the phrases spoken in order with "gap" for each gap,
// in a demonstration or guided throughout.
CString DragBubbleText(const DragWording& wording, bool demonstration);
// The phrases with kPhraseGap marks, as SpeakDragGuidance takes them.
std::vector<CString> DragPhrases(const DragWording& wording, bool demonstration);
std::vector<std::string> DragPhrasesSpoken(const DragWording& wording, bool demonstration);

// The selection mode an options-bar click just before chose: the button
// number that ends its picture reference (".\findpic2\<folder>\<n>"); -1 when
// the step before is no such click ("M_TOP" with a reference the click takes).
int SelectionModeBefore(const CString& previousAction, const CString& previousTool);

// What the tool's row asks to be looked at, read from the screen (the
// facts without a look are the caller's).
void LookAtScreen(const DragTool& tool, DragFacts& facts);

// The tables of the two families: the anchors, transform, move and
// selection tools; the crop, eyedropper, healing, patch and red-eye tools.
const DragWordingTable& SelectionDragWording();
const DragWordingTable& RepairDragWording();

// A family's guidance of the step: false, doing nothing, for a tool id its
// table does not hold; else the facts gathered (the step's label, its
// continue-drawing flag, the selection mode of the step before, the patch
// tool's option, what the tool's row looks at on the screen) and the wording
// shown and spoken.
bool GuideDragByTable(const DragWordingTable& table, CanvasDragStep& step);

// Fills the step's bubble text and title, shows the bubble beside the drag's
// start (unless the row keeps it for guided steps and g_bRadio reads 1) and
// speaks the phrases with their gaps. Speaking stops early at a redo request
// or the lesson's stop.
void ShowAndSpeakDragWording(const DragWording& wording, CanvasDragStep& step);
