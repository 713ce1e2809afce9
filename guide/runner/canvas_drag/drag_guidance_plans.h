// The canvas drag's guidance of the painting tools as data: per tool family a
// table of the tools' bubble texts and spoken phrases, and the planners that
// pick a tool's bubble text and phrases from what the case read (the
// continue-drawing flag, the mode, the options bar, the once-per-run hints).
// The planners are pure; the cases (canvas_drag_brushes.cpp,
// canvas_drag_fill.cpp, canvas_drag_toning.cpp) read the screen and the
// flags, plan, show the bubble and speak.
#pragma once

#include <atomic>
#include <vector>

#include "canvas_drag_guidance.h"
#include "cstring.h"

// ---- The rows ----------------------------------------------------------------

// In a text or a phrase list, the word the case puts in ("%s"): a gradient's
// or fill's name, the toning result.
extern const char kInsertedWord[];
// The reference phrase most tools begin with when guided, "参照右侧的缩略图".
extern const char kThumbnailReference[];

// One tool's guidance (or one variant of a tool's, in a table of variants):
// the bubble texts, the reference phrase, and the phrases while continuing
// and for the drag.
struct DragGuidanceRow {
    std::vector<int> keys;            // the tool ids the row serves (or the variant numbers)
    const char* continuationText;     // the flag set, both modes
    const char* demonstrationText;
    const char* guidedText;           // refers the learner to the teacher's thumbnail
    const char* referencePhrase;      // spoken first, with a gap after it, when guided
    std::vector<const char*> continuationPhrases;
    std::vector<const char*> dragPhrases;
    const char* word = nullptr;       // for kInsertedWord; null: the case reads it from the screen
    bool bubbleIgnoresFlag = false;   // the drag texts also with the flag set
    bool voiceIgnoresFlag = false;    // the drag phrases (and the reference) also with the flag set
    bool referenceWhenContinuing = false;  // guided, the reference phrase also before the continuation
};

// The row serving `key`, or null.
const DragGuidanceRow* FindDragGuidanceRow(const std::vector<DragGuidanceRow>& table, int key);

// The bubble text of a row: the continuation text with the flag set, else
// the demonstration text in a demonstration, else the guided text; kInsertedWord
// replaced by the word.
CString GuidanceRowBubble(const DragGuidanceRow& row, bool continueDrawing, bool demonstration, const CString& word);
// The phrases of a row (with kPhraseGap marks): guided and not continuing (or as
// the row says), the reference phrase and a gap; then the continuation or
// the drag phrases, kInsertedWord replaced by the word.
std::vector<CString> GuidanceRowPhrases(const DragGuidanceRow& row, bool continueDrawing, bool demonstration,
                                 const CString& word);

// ---- What a case does with a plan ------------------------------------------------

// The bubble text and an empty title into the step, the bubble beside the
// drag's start (when hints are on).
void ShowDragGuidanceBubble(CanvasDragStep& step, const CString& text);

// ---- Healing, brush and stamp tools (15, 56, 7, 55, 57, 16, 58, 17, 59) -------------

// Process-wide: the first painting on a layer mask has been explained (never
// reset), and the advice on the '[' and ']' keys is still to come (never set
// again). Only the brush case writes them.
extern std::atomic<int> g_MaskHintGiven;        // 0 at start
extern std::atomic<int> g_BracketHintPending;   // 1 at start

// What the brush family's guidance goes by besides the flag and the mode.
struct BrushConditions {
    bool onMask = false;          // the stroke goes onto the layer's mask
    bool maskHintGiven = false;   // g_MaskHintGiven
    bool bracketPending = false;  // g_BracketHintPending
    bool bracketKey = false;      // a recent step pressed '[' or ']'
};
// The phrases of a brush-family step and what they leave for the next ones.
struct BrushVoicePlan {
    std::vector<CString> phrases;
    bool maskHintGiven = false;       // g_MaskHintGiven := 1 afterwards
    bool bracketAdviceSpoken = false; // g_BracketHintPending := 0 afterwards
};
// false for a tool id outside the family (the out-values untouched).
bool PlanBrushAndStampBubble(int toolId, const BrushConditions& c, bool continueDrawing, bool demonstration,
                             CString& text);
bool PlanBrushAndStampVoice(int toolId, const BrushConditions& c, bool continueDrawing, bool demonstration,
                            BrushVoicePlan& plan);

// ---- Erasers, gradient and fill (5, 61, 62, 4, 63) ------------------------------------

// The background eraser's sampling mode by the options-bar pictures found
// (a later one overrides an earlier): 0 none, 1 continuous, 2 once, 3
// background swatch.
int SamplingModeOf(bool continuous, bool once, bool backgroundSwatch);
// The paint bucket's fill source by the options bar's word: 1 "路径", 2
// "形状", 3 "前景" (also for any other word), 4 "图案"; and its fill name.
int FillSourceOf(const CString& word);
CString FillNameOf(int fillSource);

// What the case read from the options bar.
struct FillReads {
    int samplingMode = 0;  // the background eraser's
    int fillSource = 3;    // the paint bucket's
};
bool PlanEraserAndFillBubble(int toolId, const FillReads& reads, bool continueDrawing, bool demonstration,
                             CString& text);
bool PlanEraserAndFillVoice(int toolId, const FillReads& reads, bool continueDrawing, bool demonstration,
                            std::vector<CString>& phrases);

// ---- Retouching and toning (18, 65, 66, 19, 67, 68) -------------------------------------

// The sponge's mode by the options bar's mode word: 1 "降" (desaturate), 2
// "饱和", 3 anything else; and the word its guidance puts in.
int SpongeModeOf(const CString& word);
CString SpongeWordOf(int spongeMode);

bool PlanToningBubble(int toolId, int spongeMode, bool continueDrawing, bool demonstration, CString& text);
bool PlanToningVoice(int toolId, int spongeMode, bool continueDrawing, bool demonstration,
                     std::vector<CString>& phrases);
