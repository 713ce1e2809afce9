// The option replay as the per-step preamble meets it, for the screen tests:
// SetPropertyList.ini holds the entries and a replay range (step 3) lies
// behind, so the entries apply before step index 1 runs again. The replay
// runs on a thread of its own (its handlers wait for the editor), while the
// test's thread pumps the overlays' messages.
#pragma once

#include <windows.h>

#include <atomic>
#include <string>

#include "globals.h"
#include "message_pump.h"
#include "option_replay.h"

struct OptionReplayRun {
    bool finished = false;  // within the time allowed
    bool again = true;      // ReplayOptionsBeforeStep's answer: another range began
    int stepIndex = 1;      // the step index it left
};

inline OptionReplayRun ReplayEntriesAfterRange(const std::string& entries, DWORD timeoutMs = 60000)
{
    const std::string list = "[SetList]\r\nNUM=0\r\n" + entries;
    HANDLE f = CreateFileA(".//SetPropertyList.ini", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(f, list.data(), (DWORD)list.size(), &written, nullptr);
    CloseHandle(f);
    g_ReplayActive = 1;
    g_ReplayEntered = 1;
    g_ReplayFirst = 3;
    g_ReplayLast = 3;
    g_ReplayReturnStep = 1;
    g_ReplayEntry = -1;
    g_CurrentStep = 1;
    struct Replay {
        OptionReplayRun run;
        std::atomic<bool> done{false};
        static DWORD WINAPI Run(LPVOID self)
        {
            auto* r = static_cast<Replay*>(self);
            CoInitialize(nullptr);
            r->run.again = ReplayOptionsBeforeStep(r->run.stepIndex);
            CoUninitialize();
            r->done = true;
            return 0;
        }
    };
    // Kept alive past a time-out: the thread may still write to it.
    Replay* replay = new Replay;
    HANDLE t = CreateThread(nullptr, 0, &Replay::Run, replay, 0, nullptr);
    const bool finished = PumpClassLibraryUntil([&] { return replay->done.load(); }, timeoutMs);
    CloseHandle(t);
    OptionReplayRun run = replay->run;
    run.finished = finished;
    if (finished) delete replay;
    return run;
}
