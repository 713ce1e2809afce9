// The spoken part of a step's guidance: its phrases one after another, with
// the prompt pause between two of them where the list says so.
#pragma once

#include <vector>

#include "cstring.h"

// In a guidance's phrase list: the prompt pause (g_PromptPauseMs) between two
// phrases.
extern const char kPhraseGap[];
// Speaks the phrases one after another (each through PlayVoicePrompt, silent
// while the step's prompts are off), a kPhraseGap as the pause; the rest is
// dropped once the step is to run again or the lesson stops.
void SpeakDragGuidance(const std::vector<CString>& phrases);
