#include "voice/prompt_synthesis_thread.h"

#include "log_file.h"
#include "message_pointers.h"

namespace {

struct SynthesisProgress {
    int percent;
};

// The progress goes with a record of this process: only the worker's own posts are shown.
void PostProgress(HWND editor, int percent) {
    SynthesisProgress* progress = new SynthesisProgress{percent};
    if (!PostRegisteredRecord(editor, WM_PROMPT_SYNTHESIS_PROGRESS, percent, progress)) delete progress;
}

struct Job {
    HWND editor;
    PromptEdits edits;
};

DWORD WINAPI SynthesizePromptsThread(LPVOID param) {
    std::unique_ptr<Job> job(static_cast<Job*>(param));
    HWND editor = job->editor;
    std::unique_ptr<PromptsOutcome> outcome(new PromptsOutcome(
        SynthesizePrompts(job->edits, [editor](int percent) { PostProgress(editor, percent); })));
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

int TakeSynthesisPercent(LPARAM lParam) {
    std::unique_ptr<SynthesisProgress> progress = TakePostedRecord<SynthesisProgress>(WM_PROMPT_SYNTHESIS_PROGRESS, lParam);
    if (!progress || progress->percent < 0 || progress->percent > 100) return -1;
    return progress->percent;
}
