/*
 * Composes a painting tool's bubble text and phrases from its table row, putting the given word in
 * place of the mark. A row can ignore the continue-drawing flag separately for bubble and voice,
 * so the two may follow different branches in one step.
 */
#include "drag_guidance_plans.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

#include "canvas_drag_guidance.h"
#include "globals.h"
#include "idioms/step_idioms.h"
#include "voice_playback.h"

const char kInsertedWord[] = "%s";
const char kThumbnailReference[] = "参照右侧的缩略图";

// The first row listing the key wins; the pointer is valid only while the table is unchanged.
const DragGuidanceRow* FindDragGuidanceRow(const std::vector<DragGuidanceRow>& table, int key)
{
    for (const DragGuidanceRow& row : table)
        if (std::find(row.keys.begin(), row.keys.end(), key) != row.keys.end()) return &row;
    return nullptr;
}

namespace {

// The word goes in by replacement, never as a format: "%" is never part of a
// double-byte character, so the byte search finds only the mark.
CString WithInsertedWord(const char* text, const CString& word)
{
    CString s = text ? text : "";
    s.Replace(kInsertedWord, word);
    return s;
}

void AppendPhrases(std::vector<CString>& phrases, const std::vector<const char*>& pieces, const CString& word)
{
    // A piece is replaced only as a whole: with word X, the pieces A, "%s", B give A, X, B. Pieces
    // must not be null.
    for (const char* piece : pieces) phrases.push_back(std::strcmp(piece, kInsertedWord) == 0 ? word : CString(piece));
}

}  // namespace

CString GuidanceRowBubble(const DragGuidanceRow& row, bool continueDrawing, bool demonstration, const CString& word)
{
    if (continueDrawing && !row.bubbleIgnoresFlag) return WithInsertedWord(row.continuationText, word);
    return WithInsertedWord(demonstration ? row.demonstrationText : row.guidedText, word);
}

std::vector<CString> GuidanceRowPhrases(const DragGuidanceRow& row, bool continueDrawing, bool demonstration,
                                 const CString& word)
{
    // For a guided step with the flag set, a plain row gives just its continuation phrases; one
    // with voiceIgnoresFlag gives the reference, a gap and the drag phrases.
    const bool continuing = continueDrawing && !row.voiceIgnoresFlag;
    std::vector<CString> phrases;
    if (!demonstration && (!continuing || row.referenceWhenContinuing)) {
        phrases.push_back(row.referencePhrase);
        phrases.push_back(kPhraseGap);
    }
    AppendPhrases(phrases, continuing ? row.continuationPhrases : row.dragPhrases, word);
    return phrases;
}

void ShowDragGuidanceBubble(CanvasDragStep& step, const CString& text)
{
    step.bubbleText = text;
    // Clears any title still held in the step, so it cannot appear over this text.
    step.bubbleTitle = "";
    ShowCanvasDragBubble(step);
}

