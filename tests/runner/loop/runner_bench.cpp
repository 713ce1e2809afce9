// Benchmark (run by hand; it asserts nothing): what the runner's loop itself
// costs per step, in guided mode and in demonstration. The lesson's steps
// have a type without a handler, so each pass is the preamble's reads, the
// dispatch, the common step tail (with its 100 ms pause in demonstration)
// and the loop head: the time from a handler's end to the next step's
// dispatch, to which a real step adds its own work.
#include <windows.h>

#include <stdio.h>

#include <string>

#include "globals.h"
#include "guide_stop.h"
#include "loop/runner_services.h"
#include "loop/runner_states.h"
#include "loop/start_up.h"

namespace {

const int kSteps = 60;

double RunLessonMs(int demonstration)
{
    g_bRadio = demonstration;
    g_NewbieMode = 0;
    LessonRunner runner;
    ReadStepCount(runner);
    FindStartStep(runner);
    LARGE_INTEGER f, a, b;
    QueryPerformanceFrequency(&f);
    RunnerState entry = EnterStepLoop(runner);
    QueryPerformanceCounter(&a);
    // Up to the lesson end, not through it (its message and report are not
    // the loop's cost).
    RunnerState state = entry;
    while (state != RunnerState::LessonEnd) {
        switch (state) {
        case RunnerState::StepLoopTest: state = StepLoopTest(runner); break;
        case RunnerState::NextStep: state = NextStep(runner); break;
        case RunnerState::RedoStep: state = RedoStep(runner); break;
        case RunnerState::CommonStepTail: state = CommonStepTail(runner); break;
        case RunnerState::CommonStepTailShort: state = CommonStepTailShort(runner); break;
        default: return -1;
        }
    }
    QueryPerformanceCounter(&b);
    return (b.QuadPart - a.QuadPart) * 1000.0 / f.QuadPart;
}

}  // namespace

int main()
{
    char temp[MAX_PATH] = "";
    GetTempPathA(MAX_PATH, temp);
    const std::string script = std::string(temp) + "runner_bench.ini";
    std::string text = "[vesk]\r\nveskNUM=" + std::to_string(kSteps) + "\r\n";
    for (int i = 1; i <= kSteps; ++i) text += "vesk" + std::to_string(i) + "=BENCH_TYPE,S,x,0,0,0,0,step\r\n";
    HANDLE file = CreateFileA(script.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(file, text.data(), (DWORD)text.size(), &written, nullptr);
    CloseHandle(file);
    g_CourseIniPath = script.c_str();
    g_CourseIniSection = "vesk";
    RunnerServices services;
    services.restoreBeforeState = [](int&) { return 0; };
    SetRunnerServices(services);

    RunLessonMs(0);  // warm the file cache
    const double guided = RunLessonMs(0) / kSteps;
    const double demo = RunLessonMs(1) / kSteps;
    printf("runner loop, per step (%d steps):\n", kSteps);
    printf("  guided:        %.2f ms (from a handler's end to the next step's dispatch)\n", guided);
    printf("  demonstration: %.2f ms, of which 100 ms is the tail's pause: overhead %.2f ms\n", demo, demo - 100.0);
    DeleteFileA(script.c_str());
    return 0;
}
