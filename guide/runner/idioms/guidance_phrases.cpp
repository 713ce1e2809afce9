#include "guidance_phrases.h"

#include <windows.h>

#include "globals.h"
#include "guide_stop.h"
#include "step_idioms.h"
#include "voice_playback.h"

const char kPhraseGap[] = "(gap)";

void SpeakDragGuidance(const std::vector<CString>& phrases)
{
    for (const CString& phrase : phrases) {
        if (RedoOrStop()) return;
        if (phrase == kPhraseGap)
            StepPause(g_PromptPauseMs);
        else
            PlayVoicePrompt(phrase);
    }
}
