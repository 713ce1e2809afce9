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

#include <atomic>
#include <string>

#include "globals.h"
#include "guide_stop.h"
#include "lesson_runner.h"
#include "message_pump.h"
#include "overlay_access.h"
#include "overlay_pictures.h"
#include "overlay_resource_ids.h"
#include "plugin_wrappers.h"
#include "runner_states.h"
#include "scene_fixture.h"
#include "shortcut/shortcut_key.h"
#include "ui_thread.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

const int kRounds = 3;

struct BenchStep {
    const char* name;
    int index;       // the step's index in the lesson below
    DWORD pausesMs;  // the pauses its flow is made of
};

const char kLesson[] =
    "vesk1=K,K,17,83,,0,,存储(Ctrl+S)\r\n"
    "vesk2=K,K,40,,,0,Down,Down\r\n"
    "vesk3=K,K,66,,,0,,画笔工具(B)\r\n"
    "veskNUM=3\r\n";

const BenchStep kSteps[] = {
    {"Ctrl+S", 0, 500 + 500 + 500},
    {"Down", 1, 2000 + 500},
    {"the letter B", 2, 500 + 2000 + 100 + 100 + 500},
};

}  // namespace

class StepPace : public PhotoshopScene {
protected:
    void SetUp() override
    {
        PhotoshopScene::SetUp();
        SKIP_WITHOUT_PLUGIN();
        ResetGuideStop();
        HANDLE f = CreateFileA("lesson.ini", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD written = 0;
        std::string text = std::string("[vesk]\r\n") + kLesson;
        WriteFile(f, text.data(), (DWORD)text.size(), &written, nullptr);
        CloseHandle(f);
        char folder[MAX_PATH] = "";
        GetCurrentDirectoryA(MAX_PATH, folder);
        g_CourseIniPath = (std::string(folder) + "\\lesson.ini").c_str();
        g_CourseIniSection = "vesk";
        g_DataDir = folder;
        g_AppDir = folder;
        g_CurrentLessonName = "";
        g_NewbieMode = 0;
        g_PauseRequest = 0;
        g_RedoStepRequest = 0;
        g_VoiceOn = 0;
        g_bRadio = 1;  // the teacher demonstrates
        WriteShortcutPictures();
        ASSERT_TRUE(editor_.Start("step_pace_editor", MainSection()));
        // This thread is the UI thread, as the main bar's is in the program.
        AttachUiThread();
        ASSERT_TRUE(hint_.Create(IDD_SHORTCUT_KEY));
        hint_.ShowWindow(SW_HIDE);
        g_ShortcutKeyWnd = &hint_;
        g_hShortcutKeyWnd = hint_.GetSafeHwnd();
        runner_.step_count = 3;
        runner_.ini_section = "vesk";
        runner_.screenshot_dir.Format("%s\\截图\\vesk\\", folder);
        SetForegroundWindow(editor_.MainWindow());
        PumpUntil([&] { return GetForegroundWindow() == editor_.MainWindow(); }, 3000);
        PumpFor(300);
    }
    void TearDown() override
    {
        RequestGuideStop();
        g_ShortcutKeyWnd = nullptr;
        g_hShortcutKeyWnd = nullptr;
        hint_.DestroyWindow();
        DetachUiThread();
        PhotoshopScene::TearDown();
    }

    // The step's time from the preamble to its handler's end, in ms; -1 when
    // it did not end.
    double RunStep(int index)
    {
        g_CurrentStep = index;
        runner_.step_index = index;
        done_ = false;
        LARGE_INTEGER f, start;
        QueryPerformanceFrequency(&f);
        QueryPerformanceCounter(&start);
        HANDLE thread = CreateThread(nullptr, 0, &StepPace::StepThread, this, 0, nullptr);
        const bool ended = PumpUntil([&] { return done_.load(); }, 60000);
        WaitForSingleObject(thread, INFINITE);
        CloseHandle(thread);
        // The hint the step hid is gone before the next step begins.
        PumpUntil([&] { return !hint_.IsWindowVisible(); }, 10000);
        PumpFor(200);
        return ended ? (end_.QuadPart - start.QuadPart) * 1000.0 / f.QuadPart : -1;
    }
    static DWORD WINAPI StepThread(LPVOID self)
    {
        auto* bench = static_cast<StepPace*>(self);
        RedoStep(bench->runner_);
        QueryPerformanceCounter(&bench->end_);
        bench->done_ = true;
        return 0;
    }

    CShortcutKey hint_;
    LessonRunner runner_;
    std::atomic<bool> done_{false};
    LARGE_INTEGER end_ = {};
};

TEST_F(StepPace, DemonstratedKeyStepsBeyondTheirPauses)
{
    printf("demonstrated key steps, %d rounds each (target: under 100 ms beyond the pauses):\n", kRounds);
    for (const BenchStep& step : kSteps) {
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
