// Benchmark (run by hand with tests/runner/run_pace_bench.sh; it times
// nothing it asserts): what a demonstrated key step costs beyond the pauses
// its flow is made of. Each step runs through the preamble and the type
// dispatch on a thread of its own, as the runner runs it, over the stand-in
// editor, while this thread is the UI thread that owns the hint and pumps as
// the main bar's loop does. No voice is played.
//
// The flows' own pauses, from their handlers:
//   Ctrl+S     the keys (Ctrl held 500 ms before S and 500 ms after it), the tail's 500 ms
//   Down       the arrow's hint for 2000 ms, 500 ms after it (no tail)
//   the letter B  500 ms after the hint shows, the hint left up 2000 ms, 100 ms before and
//                 after the key, the tail's 500 ms
#include <gtest/gtest.h>

#include <windows.h>

#include <stdio.h>

#include "plugin_wrappers.h"
#include "shortcut_lesson_scene.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

const int kRounds = 3;

struct BenchStep {
    const char* name;
    int index;       // the step's index in the scene's lesson
    DWORD pausesMs;  // the pauses its flow is made of
};

const BenchStep kBenchSteps[] = {
    {"Ctrl+S", 0, 500 + 500 + 500},
    {"Down", 1, 2000 + 500},
    {"the letter B", 2, 500 + 2000 + 100 + 100 + 500},
};

}  // namespace

class StepPace : public ShortcutLessonScene {
protected:
    // The step's time from the preamble to its handler's end, in ms; -1 when
    // it did not end.
    double RunStep(int index)
    {
        LARGE_INTEGER f, start;
        QueryPerformanceFrequency(&f);
        QueryPerformanceCounter(&start);
        StartStep(index);
        const bool ended = Finished(60000);
        // The hint the step hid is gone before the next step begins.
        PumpUntil([&] { return !hint_.IsWindowVisible(); }, 10000);
        PumpFor(200);
        return ended ? (endedAt_.QuadPart - start.QuadPart) * 1000.0 / f.QuadPart : -1;
    }
};

TEST_F(StepPace, DemonstratedKeyStepsBeyondTheirPauses)
{
    g_bRadio = 1;  // the teacher demonstrates
    printf("demonstrated key steps, %d rounds each (target: under 100 ms beyond the pauses):\n", kRounds);
    for (const BenchStep& step : kBenchSteps) {
        double total = 0, worst = 0;
        for (int round = 0; round < kRounds; ++round) {
            const double ms = RunStep(step.index);
            ASSERT_GE(ms, 0) << step.name << " did not end";
            total += ms;
            if (ms > worst) worst = ms;
        }
        const double mean = total / kRounds;
        printf("  %-14s %7.0f ms a step, pauses %5lu ms: beyond them %6.0f ms (worst %6.0f ms)\n", step.name,
               mean, (unsigned long)step.pausesMs, mean - step.pausesMs, worst - step.pausesMs);
    }
    // Of that, the key input itself: the plug-in's first key down after a
    // pause, as a step makes it, costs the window system more than the
    // presses that follow it (Ctrl+S begins with Ctrl, Down is one press).
    for (int vk : {VK_CONTROL, VK_DOWN}) {
        double ms = 0;
        RunOnWorkerWhilePumping([&] {
            LARGE_INTEGER f, a, b;
            QueryPerformanceFrequency(&f);
            for (int i = 0; i < kRounds; ++i) {
                Sleep(300);
                QueryPerformanceCounter(&a);
                KeyDown(vk);
                QueryPerformanceCounter(&b);
                KeyUp(vk);
                ms += (b.QuadPart - a.QuadPart) * 1000.0 / f.QuadPart / kRounds;
            }
        }, 60000);
        printf("  a key down (%s) after a pause: %.1f ms\n", vk == VK_CONTROL ? "Ctrl" : "Down", ms);
    }
}
