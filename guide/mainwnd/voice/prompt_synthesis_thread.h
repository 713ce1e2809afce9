// The voice-prompt editor's worker: once the author confirmed, the prompts are
// saved and synthesised (SynthesizePrompts) on a thread of their own, while
// the editor shows its progress page. The worker never touches the editor's
// controls: it posts the progress and its outcome to the editor's window, whose
// own thread shows them, closes the editor with result 1, brings Photoshop to
// the front and tells the author of prompts that were not made.
#pragma once

#include <windows.h>

#include <memory>

#include "voice/prompt_authoring.h"

enum : UINT {
    WM_PROMPT_SYNTHESIS_PROGRESS = WM_USER + 720,  // posted; wParam: 33, 66 or 100; lParam: its record (TakeSynthesisPercent)
    WM_PROMPT_SYNTHESIS_DONE,                      // posted; lParam: the PromptsOutcome (TakePromptsOutcome)
};

// Starts the worker on the edits the editor read from its controls (on its own
// thread). The caller closes the returned handle; null when no thread could be
// started, and then nothing is posted.
HANDLE StartPromptSynthesis(HWND editor, const PromptEdits& edits);

// The outcome a WM_PROMPT_SYNTHESIS_DONE carries; the receiver owns it. Null
// when lParam is no outcome the worker posted (another program may post the
// message with any number in it): the message is then ignored.
std::unique_ptr<PromptsOutcome> TakePromptsOutcome(LPARAM lParam);
// The percentage a WM_PROMPT_SYNTHESIS_PROGRESS carries, read from the record
// the worker posted with it (the receiver frees it); -1 when lParam is no such
// record (another program posted the message) or holds no percentage.
int TakeSynthesisPercent(LPARAM lParam);
