// The guided prompts of the canvas tool click as data: one row per tool (or
// per variant of a tool) with its bubble text and spoken phrases, and the
// small selectors that choose a tool's variant from the step's records, the
// options bar's words and the pictures on the screen. The selectors here are
// pure; canvas_tool_prompts.cpp reads the screen and the lesson for them,
// shows the bubble and speaks.
#pragma once

#include <functional>
#include <vector>

#include "cstring.h"
#include "editor_view/layer_row_finder.h"  // NameEndsInNumber, RowReadsAsName

// ---- The rows ------------------------------------------------------------------

// One prompt. In texts and phrases "%s" is the tool word (the gradient's, the
// fill's, the toning result, the zoom direction); kPhraseGap marks the prompt
// pause between two phrases.
struct ToolPromptRow {
    std::vector<int> tools;
    int variant = 0;                  // the tool's selector answer (0 for tools without one)
    const char* text = nullptr;       // null: the prompt sets no text and shows no bubble
    std::vector<const char*> phrases;
    const char* title = nullptr;      // null: the tool's own title (ToolPromptTitle)
    const char* word = nullptr;       // the row's own tool word; null: the selector's
};

// Whether the tool has a prompt at all (the others pass at once).
bool HasToolPrompt(int toolId);
// The row of the tool's variant, or null.
const ToolPromptRow* FindToolPromptRow(int toolId, int variant);
// The bubble title: the row's, else the tool's own ("矩形选区", "修复画笔工具"...),
// else empty.
CString ToolPromptTitle(int toolId, const ToolPromptRow& row);
// The tool word the row puts into "%s": its own, else the selector's.
CString ToolPromptWord(const ToolPromptRow& row, const CString& selected);
// The bubble text with the word in ("" for a row without a text).
CString ToolPromptText(const ToolPromptRow& row, const CString& word);
// The phrases with the word in, kPhraseGap where the prompt pauses.
std::vector<CString> ToolPromptPhrases(const ToolPromptRow& row, const CString& word);

// ---- The selectors ----------------------------------------------------------------

// The variants of the tools whose selectors answer more than yes or no.
enum PathSelectionVariant { kPathSelectNone = 0, kPathSelectCtrl = 1, kPathSelectCtrlShift = 2, kPathSelectSilent = 3 };
enum DirectSelectionVariant { kDirectPlain = 0, kDirectShift = 1, kDirectOther = 2 };
enum PenVariant {
    kPenPlain = 0,      // drawing on: no key, no letter, no picture of the step before
    kPenCloseAlt = 1,   // Alt and "B": close the path
    kPenConvertAlt = 2, // Alt: the anchor turns into a corner
    kPenEndCtrl = 3,    // Ctrl: end the drawing
    kPenStart = 4,      // the first anchor, or "K": a new path
    kPenContinue = 5,   // "L": go on from an end of a path
    kPenPath = 6,       // the options bar in path mode
    kPenShape = 7,      // otherwise
};

// "Contains" as the records mean it for field 2: the part occurs after the
// text's first character.
bool ContainsAfterFirst(const CString& text, const char* part);

// The lasso's selection mode: after an options-bar button step ("M_TOP"),
// the last character of its field 2 as a number (2 new, 3 add, 4 subtract,
// 5 intersect); 0 after any other step.
int LassoSelectionMode(const CString& previousAction, const CString& previousField2);

// The patch tool (mode g_PatchToolMode) and the content-aware move (mode read
// from the options bar): 2 more for mode 2, 1 more when the label names the
// tool.
int SampleAreaVariant(int mode, const CString& label, const char* toolName);

// Path selection by the modifier part of field 2.
int PathSelectionVariantOf(const CString& modifier);
// Direct selection by the modifier part of field 2.
int DirectSelectionVariantOf(const CString& modifier);

// The background eraser's sampling: the last of the three pictures found
// (1 continuous, 2 once, 3 background swatch); 0 when none is.
int EraserSamplingOf(bool continuous, bool once, bool swatch);

// The paint bucket's word by the options bar's fill text ("" without the bar).
CString BucketWordOf(const CString& fillText);
// The sponge's word by the options bar's mode text.
CString SpongeWordOf(const CString& modeText);
// The zoom's word and whether it zooms out ("23|ALT").
CString ZoomWordOf(const CString& field2);

// Field `field` of step record `number` ("" when absent).
typedef std::function<CString(int number, int field)> RecordField;
// A stroke with the same tool before: one of steps n - 1 down to 1, at most
// 21 of them, whose action is exactly "DRAW_MOVE" or "LB" and whose field 2 is
// exactly the tool id.
bool ContinuesStroke(int number, int toolId, const RecordField& record);
// The pen's first anchor: none of steps n - 1 down to 1, at most 6 of them,
// has an action holding "LB" or "DRAW_MOVE" and a field 2 that starts with 20.
bool PenFirstAnchor(int number, const RecordField& record);

// What the pen's wording goes by.
struct PenFacts {
    CString field2;
    CString field6;
    bool previousPicture = false;  // the step before's label picture exists
    bool firstAnchor = false;
    bool pathMode = false;         // the options bar reads "路径"
};
int PenVariantOf(const PenFacts& facts);

// ---- Key-cap hints -------------------------------------------------------------------

struct HeldKeyHint {
    const char* text;  // "一直按住(Alt)"
    const char* keys;  // "18,0,0"
};
// The hint a tool's prompt shows before its bubble, or null. field2 whole,
// modifier its part after '|'; penVariant only for the pen.
const HeldKeyHint* PromptHeldKey(int toolId, const CString& field2, const CString& modifier, int penVariant);

