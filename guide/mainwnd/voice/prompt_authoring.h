// The voice-prompt editor's work once the author confirms: up to three
// prompts of the current step (before, during and after it) saved as records
// of the lesson script and spoken into WAV files of the newbie-mode voice
// folder, "<g_DataDir>\voice\小白模式\vesk\<name>.wav".
//
// The editor window reads its controls on its own thread, runs
// SynthesizePrompts on its worker thread, posts the progress to itself, and
// at the end closes with result 1, brings Photoshop back to the front
// (BringPhotoshopToFront) and tells the author of any prompt not made
// (FailedPromptsText).
#pragma once

#include <functional>
#include <vector>

#include "cstring.h"

// ---- opening the editor ------------------------------------------------------

// The current step's prompts as the editor opens on them, for the bubble text
// the step showed.
struct StepPrompts {
    CString before, during, after;  // trimmed of blanks; empty when not recorded
    int beforePositionItem = -1;    // item to select in "combo_pos1"; -1 keeps the skin's
    int afterPositionItem = -1;     // the same for "combo_pos3"
    int page = -1;                  // prompt the bubble text is (0 before, 1 during, 2 after); -1 none
};

// Reads the records "_vesk<n>前/中/后" of the lesson script (n = g_CurrentStep
// + 1). A step without a during-prompt takes the bubble text as it, unless
// the text is the before- or after-prompt. Without an after-record the after
// position follows the before-record's. Empty bubble text: nothing is read.
StepPrompts LoadStepPrompts(const CString& bubbleText);

// The editor's confirm, before the synthesis starts: when a layer-style or
// adjustment-layer page step is in progress, the after-text becomes the prompt
// of the page's record (the first whose page prefix matches, a field of its
// own), and g_PagePromptVoiceName / g_PagePromptText name the page voice to
// make; otherwise both are emptied. hasAfterEdit: the skin has "Option3".
void WritePagePrompt(bool hasAfterEdit, const CString& afterText);

// ---- confirming ----------------------------------------------------------------

// One prompt as the editor's controls hold it.
struct PromptEdit {
    bool present = false;      // its text control exists
    CString text;              // as typed
    bool hasPosition = false;  // its position combo exists
    int positionIndex = -1;    // the combo's selected item, -1 when none
};

struct PromptEdits {
    PromptEdit before, during, after;
    CString loadedDuring;  // the during-prompt as the editor loaded it
};

struct PromptsOutcome {
    // Voice names whose file could not be made (the old file, if any, stays)
    // or that were refused as file names; empty when all went well.
    std::vector<CString> notMade;
    // Voice names whose new file is complete and in place although the speech
    // engine then reported an error as it ended its session.
    std::vector<CString> madeWithEngineError;
};

// Saves and synthesises the prompts; reports 33, 66 and 100 through progress
// (may be empty); writes the newbie-mode marker "vesk0_0"; ends with a pause
// of 500 ms and g_PageStepActive cleared. Runs on a worker thread.
PromptsOutcome SynthesizePrompts(const PromptEdits& edits, const std::function<void(int percent)>& progress);

// The text for the author when some prompts were not made, or were made while
// the engine reported an error, saying which voice is in place; empty when
// all went well.
CString FailedPromptsText(const PromptsOutcome& outcome);

// Creates the voice folders and synthesises the text into the voice file of
// the name: a SpeechFileResult (speech_synthesis.h); not made when the name
// is not a plain file name (then nothing is written).
int SynthesizePromptVoice(CString text, CString name);

// "<g_DataDir>\voice\小白模式\vesk\<name>.wav".
CString PromptVoicePath(const CString& name);

// Writes "引导1*位置<position>*完成0*继承0*0*0* * <text>" under the key in
// section "vesk" of the lesson script; line breaks in the text become one
// blank each run, so the record stays on one line.
void WritePromptRecord(const CString& key, int position, const CString& text);

// The text with every run of CR and LF characters replaced by one blank.
CString FoldLineBreaks(const CString& text);
