#include "voice/prompt_synthesis_thread.h"

#include "log_file.h"
#include "message_pointers.h"

namespace {

struct Job {
    HWND editor;
    PromptEdits edits;
};

DWORD WINAPI SynthesizePromptsThread(LPVOID param) {
    std::unique_ptr<Job> job(static_cast<Job*>(param));
    HWND editor = job->editor;
    std::unique_ptr<PromptsOutcome> outcome(new PromptsOutcome(
        SynthesizePrompts(job->edits, [editor](int percent) { PostMessageA(editor, WM_PROMPT_SYNTHESIS_PROGRESS, percent, 0); })));
    // An editor that is gone cannot take the outcome: it is freed here.
    if (PostRegisteredRecord(editor, WM_PROMPT_SYNTHESIS_DONE, 0, outcome.get())) outcome.release();
    return 1;
}

}  // namespace

HANDLE StartPromptSynthesis(HWND editor, const PromptEdits& edits) {
    Job* job = new Job{editor, edits};
    HANDLE thread = CreateThread(nullptr, 0, SynthesizePromptsThread, job, 0, nullptr);
    if (!thread) {
        g_LogFile.Log("the voice-prompt synthesis thread cannot be started");
        delete job;
    }
    return thread;
}

std::unique_ptr<PromptsOutcome> TakePromptsOutcome(LPARAM lParam) {
    return TakePostedRecord<PromptsOutcome>(WM_PROMPT_SYNTHESIS_DONE, lParam);
}

bool IsSynthesisPercent(WPARAM percent) { return percent <= 100; }
