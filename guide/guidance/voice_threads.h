// The voice worker threads that the lesson runner and the step guidance
// start so that a prompt plays while the step goes on: a recorded prompt
// file, the repeated "keep holding" prompt of a held-key step, and the
// lighting-effects dialog's prompt sequence. The runner never waits for
// them; it reads their flags (globals.h).
#pragma once

#include <windows.h>

#include "cstring.h"

// Plays one voice file. lpParam: the file's path without ".wav", as a text of
// any length from NewThreadText (thread_text.h), which the thread takes over
// and frees. Sets g_VoiceThreadBusy and clears g_VoiceDone, clears
// g_StopVoice, switches the step's prompts on (g_StepVoiceOn, g_GuidedVoiceOn),
// plays the file with PlayVoiceFile, then sets g_VoiceDone and clears
// g_VoiceThreadBusy. Returns 1.
DWORD WINAPI VoiceThread(LPVOID lpParam);
// Starts VoiceThread on its own copy of the path and returns at once.
void StartVoiceThread(const CString& path);

// Repeats "一直按住" with the names of the combination's keys joined by "加"
// and "键" (through PlayVoicePromptBb), every 3 seconds, while
// g_HoldKeyVoiceStop is 0 and the keyboard-shortcut hint is visible; it
// silences alias aa first and closes alias bb when it ends. lpParam: the
// combination ("16,0,0") from NewThreadText, taken over and freed. Returns 1.
DWORD WINAPI HoldKeyVoiceThread(LPVOID lpParam);
// Starts HoldKeyVoiceThread on its own copy of the combination.
void StartHoldKeyVoiceThread(const CString& combination);

// The lighting-effects dialog's prompts, with the prompt pause between the
// groups. The parameter is not used. Returns 1.
DWORD WINAPI LightingVoiceThread(LPVOID lpParam);

// The spoken name of a virtual-key code in the held-key prompt: "空格" for
// the space bar, the modifiers and editing keys by their key-cap names,
// letters and digits as themselves, other codes as their number.
CString KeyName(int vk);
