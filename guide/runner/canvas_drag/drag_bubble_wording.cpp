/*
 * Turns a tool id and the facts of a step into a bubble text and a phrase list, then shows and
 * speaks them. GuideDragByTable collects the facts from the step, the globals and the screen, and
 * hands them to PlanDragWording, which works from its arguments alone. The resulting plan carries
 * the texts for both modes, so the mode is applied only when the plan is presented or listed.
 */
#include "drag_bubble_wording.h"

#include <stdlib.h>
#include <string.h>

#include "canvas_drag_guidance.h"
#include "finders.h"
#include "globals.h"
#include "idioms/option_bar_reference.h"
#include "idioms/record_text.h"
#include "idioms/step_idioms.h"
#include "plugin_wrappers.h"
#include "voice_playback.h"

// Named: the runner's sources are compiled together.
namespace drag_wording {

// The content-aware move's mode field in the options bar, in screen
// coordinates: the recordings had Photoshop maximised at the screen's left.
const RECT kModeField = {217, 33, 275, 59};
const char kModeFieldColour[] = "c5c5c5-505050";
const char kContentAwareMoveWord[] = "移动";

// All set conditions must hold together, and an unset one is skipped. A variant with none set
// therefore fits any facts and hides the variants of its group that follow it. Selection mode 0
// means unset: a variant asking for 2 fails against the fact -1, while one holding 0 passes.
bool Applies(const DragVariant& v, const DragFacts& f)
{
    if (v.selectionMode && v.selectionMode != f.selectionMode) return false;
    if (v.labelHas && !Contains(f.label, v.labelHas)) return false;
    if (v.labelSet && f.label.IsEmpty()) return false;
    // The flags test one way only. A variant with continuing false also fits a continued drag, so
    // the special wording has to stand before the general one in the table.
    if (v.continuing && !f.continueDrawing) return false;
    if (v.pictureShown && !f.pictureShown) return false;
    if (v.patchSource && f.patchMode != 1) return false;
    if (v.contentAwareMove && !f.contentAwareMove) return false;
    return true;
}

// A table's text with the tool label for its "%s" (the format is the table's
// own, never the lesson's).
CString WithLabel(const char* text, const char* label)
{
    // Only a text with the mark goes through the formatter; any other is copied as it stands, so a
    // percent sign in it stays literal.
    return strstr(text, "%s") ? FormatString(text, label) : CString(text);
}

bool ModeFieldReadsMove()
{
    // The match is exact: an empty reading or one extra character counts as not the move mode.
    return Ocr(kModeField.left, kModeField.top, kModeField.right, kModeField.bottom, kModeFieldColour, 1.0) ==
           kContentAwareMoveWord;
}

// Expects a value PlanDragWording has already resolved; GuidedFresh passed here would fall through
// and be spoken in both modes.
bool SpokenNow(SpokenIn when, bool demonstration)
{
    if (when == SpokenIn::Guided) return !demonstration;
    if (when == SpokenIn::Demonstration) return demonstration;
    return true;
}

}  // namespace drag_wording

// The first row wins if an id occurs twice. The pointer leads into the table's own array, so it
// lives only as long as that array.
const DragTool* FindDragTool(const DragWordingTable& table, int toolId)
{
    for (size_t i = 0; i < table.toolCount; ++i)
        if (table.tools[i].toolId == toolId) return &table.tools[i];
    return nullptr;
}

bool PlanDragWording(const DragWordingTable& table, int toolId, const DragFacts& facts, DragWording& wording)
{
    const DragTool* tool = FindDragTool(table, toolId);
    if (!tool) return false;
    for (size_t i = 0; i < table.variantCount; ++i) {
        const DragVariant& v = table.variants[i];
        if (v.group != tool->group || !drag_wording::Applies(v, facts)) continue;
        // Filled from empty and assigned at the end, so phrases from an earlier plan in the
        // caller's wording are replaced, not added to.
        DragWording w;
        w.demonstration = drag_wording::WithLabel(v.demonstration, tool->label);
        // Only a null guided text falls back to the demonstration's; an empty string is kept and
        // gives an empty text.
        w.guided = drag_wording::WithLabel(v.guided ? v.guided : v.demonstration, tool->label);
        w.title = tool->title;
        w.bubbleGuidedOnly = tool->bubbleGuidedOnly;
        for (const DragPhrase& p : v.phrases) {
            if (!p.text) break;
            SpokenIn when = p.when;
            // GuidedFresh is settled here because the plan does not keep the continue-drawing
            // flag. With phrases A (Both), B (GuidedFresh), C (Both), a continued drag plans A and
            // C, a fresh one A, B as Guided, and C.
            if (when == SpokenIn::GuidedFresh) {
                if (facts.continueDrawing) continue;
                when = SpokenIn::Guided;
            }
            w.phrases.push_back({drag_wording::WithLabel(p.text, tool->label), p.gapAfter, when});
        }
        wording = w;
        return true;
    }
    return false;
}

CString DragBubbleText(const DragWording& wording, bool demonstration)
{
    return demonstration ? wording.demonstration : wording.guided;
}

std::vector<CString> DragPhrases(const DragWording& wording, bool demonstration)
{
    std::vector<CString> phrases;
    for (const PlannedPhrase& p : wording.phrases) {
        // A skipped phrase takes its gap with it. For A (Both, with gap), B (Guided) and C
        // (Demonstration), guided gives A, gap, B and a demonstration gives A, gap, C.
        if (!drag_wording::SpokenNow(p.when, demonstration)) continue;
        phrases.push_back(p.text);
        if (p.gapAfter) phrases.push_back(kPhraseGap);
    }
    return phrases;
}

std::vector<std::string> DragPhrasesSpoken(const DragWording& wording, bool demonstration)
{
    std::vector<std::string> spoken;
    for (const CString& phrase : DragPhrases(wording, demonstration))
        spoken.push_back(phrase == kPhraseGap ? "gap" : phrase.GetString());
    return spoken;
}

int SelectionModeBefore(const CString& previousAction, const CString& previousTool)
{
    if (previousAction != "M_TOP") return -1;
    const OptionBarReference ref = ReadOptionBarReference(previousTool);
    // A button number that is not numeric becomes 0, which no variant's set selection mode can
    // equal.
    return ref.valid ? atoi(ref.buttonNumber) : -1;
}

void LookAtScreen(const DragTool& tool, DragFacts& facts)
{
    // Rows without a look cost no screen search, and their screen facts keep the values the caller
    // gave.
    if (tool.look == DragLook::Picture && tool.picture) {
        CString x, y;
        facts.pictureShown =
            FindPicXY(0, 0, g_ScreenWidth, g_ScreenHeight + 20, AppFindpicList({tool.picture}), x, y) >= 0;
    } else if (tool.look == DragLook::ModeField) {
        facts.contentAwareMove = drag_wording::ModeFieldReadsMove();
    }
}

void ShowAndSpeakDragWording(const DragWording& wording, CanvasDragStep& step)
{
    // Text and title go into the step first because ShowCanvasDragBubble takes them from there;
    // they are set even when the bubble is held back.
    step.bubbleText = DragBubbleText(wording, g_bRadio != 0);
    step.bubbleTitle = wording.title;
    if (!wording.bubbleGuidedOnly || g_bRadio == 0) ShowCanvasDragBubble(step);
    SpeakDragGuidance(DragPhrases(wording, g_bRadio != 0));
}

bool GuideDragByTable(const DragWordingTable& table, CanvasDragStep& step)
{
    const DragTool* tool = FindDragTool(table, step.toolId);
    if (!tool) return false;
    DragFacts facts;
    facts.label = step.label;
    facts.continueDrawing = step.continueDrawing;
    facts.selectionMode = SelectionModeBefore(step.previousAction, step.previousTool);
    facts.patchMode = g_PatchToolMode;
    // Has to precede the planning, or variants that need the picture or the move mode could not
    // apply.
    LookAtScreen(*tool, facts);
    DragWording wording;
    // A known tool without a fitting variant shows and says nothing, yet the result is still true.
    if (PlanDragWording(table, step.toolId, facts, wording)) ShowAndSpeakDragWording(wording, step);
    return true;
}
