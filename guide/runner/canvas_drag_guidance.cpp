/*
 * Shows a step's bubble and speaks phrase lists, pausing at each gap mark.
 */
#include "canvas_drag_guidance.h"

#include <windows.h>

#include "bubble_placers.h"
#include "globals.h"
#include "step_idioms.h"
#include "voice_playback.h"

const char kPhraseGap[] = "(gap)";

void ShowCanvasDragBubble(const CanvasDragStep& step)
{
    if (!g_HintsEnabled) return;
    ShowLineTipType2(step.x1 + g_standard_x, step.y1 + g_standard_y, step.bubbleText, step.bubbleTitle);
}

void SpeakDragGuidance(const std::vector<CString>& phrases)
{
    for (const CString& phrase : phrases) {
        // Asked before every entry, so a request made during a phrase or pause takes effect at the
        // next one.
        if (RedoOrStop()) return;
        if (phrase == kPhraseGap)
            Sleep(g_PromptPauseMs);
        else
            PlayVoicePrompt(phrase);
    }
}
