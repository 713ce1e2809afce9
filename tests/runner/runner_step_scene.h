// The scene of one lesson step as the runner runs it, over the stand-in
// editor: a lesson script written by the test, the editor with the test's
// scenario in front, this thread the UI thread with the menu frame and the
// other frame made hidden and the mouse hook installed as the main bar has them (the step
// bubble is made on first use, from the guide's skin), the plug-in with a
// dictionary of the test's characters, and the step run on a thread of its
// own through the per-step preamble and its handler.
#pragma once

#include <windows.h>

#include <stdio.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bubble_placers.h"
#include "dialog_builder.h"
#include "globals.h"
#include "guide_stop.h"
#include "lesson_in_folder.h"
#include "lesson_runner.h"
#include "marks/rect_other.h"
#include "menu_frame/dia_rect_model.h"
#include "menu_frame/frame_shapes.h"
#include "menu_frame/menu_rect_ini.h"
#include "message_pump.h"
#include "mouse_hook.h"
#include "overlay_access.h"
#include "overlay_resource_ids.h"
#include "paint_manager.h"
#include "plugin_wrappers.h"
#include "runner_states.h"
#include "scene_fixture.h"
#include "simulated_input.h"
#include "sleep_meter.h"
#include "ui_thread.h"

class RunnerStepScene : public PhotoshopScene {
protected:
    void SetUp() override
    {
        PhotoshopScene::SetUp();
        SKIP_WITHOUT_PLUGIN();
        REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool for the learner's mouse");
        ResetGuideStop();
        char folder[MAX_PATH] = "";
        GetCurrentDirectoryA(MAX_PATH, folder);
        folder_ = folder;
        PointLessonAt(folder_);
        g_HintsEnabled = 1;
        g_StepVoiceOn = 1;
        g_PromptPauseMs = 0;
        g_bRadio = 0;
        DeleteFileA(kTipRectIniPath);
        KiteLib::CPaintManagerUI::SetResourcePath((ProgramFolder() + "\\Skin\\Player\\").c_str());
        ASSERT_TRUE(LoadGuideStyles()) << "Skin\\Player\\main.xml cannot be read";
        // This thread is the UI thread, as the main bar's is in the program.
        ASSERT_TRUE(AttachUiThread());
        ASSERT_TRUE(frame_.Create(IDD_DIA_RECT_MODEL));
        frame_.ShowWindow(SW_HIDE);  // the main window makes it hidden
        ASSERT_TRUE(otherFrame_.Create(IDD_DIA_RECT_MODEL));
        otherFrame_.ShowWindow(SW_HIDE);
        g_RectOtherWnd = &otherFrame_;
        WarpCursor(5, 900);
        ASSERT_TRUE(InstallMouseHook());
        runner_.ini_section = "vesk";
        runner_.screenshot_dir.Format("%s\\截图\\vesk\\", folder);
    }
    void TearDown() override
    {
        RequestGuideStop();
        if (thread_) {
            PumpClassLibraryUntil([&] { return WaitForSingleObject(thread_, 0) == WAIT_OBJECT_0; }, 20000);
            CloseHandle(thread_);
            thread_ = nullptr;
        }
        RemoveMouseHook();
        if (HWND bubble = FindStepBubble()) ShowWindow(bubble, SW_HIDE);
        g_bRadio = 0;
        g_PromptPauseMs = 500;
        if (frame_.m_hWnd) frame_.DestroyWindow();
        g_RectOtherWnd = nullptr;
        if (otherFrame_.m_hWnd) otherFrame_.DestroyWindow();
        DetachUiThread();
        PhotoshopScene::TearDown();
    }

    // The lesson script: the records "vesk1", "vesk2", ... in order, with
    // extra lines (tip records) after them.
    void WriteLesson(const std::vector<std::string>& steps, const std::string& extra = "")
    {
        std::string text = "[vesk]\r\n";
        for (size_t i = 0; i < steps.size(); ++i) text += "vesk" + std::to_string(i + 1) + "=" + steps[i] + "\r\n";
        text += extra;
        text += "veskNUM=" + std::to_string(steps.size()) + "\r\n";
        HANDLE f = CreateFileA(g_CourseIniPath.Get(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD written = 0;
        WriteFile(f, text.data(), (DWORD)text.size(), &written, nullptr);
        CloseHandle(f);
        runner_.step_count = (int)steps.size();
        g_StepCount = (int)steps.size();
    }

    // The stand-in editor with the scenario, in front and with the keyboard.
    bool StartEditor(const std::string& name, const std::string& scenario)
    {
        if (!editor_.Start(name, scenario)) return false;
        SetForegroundWindow(editor_.MainWindow());
        PumpClassLibraryUntil([&] { return GetForegroundWindow() == editor_.MainWindow(); }, 3000);
        CRect ps;
        GetWindowRect(editor_.MainWindow(), &ps);
        g_PhotoshopRect = ps;
        return true;
    }

    // A recognition dictionary of ASCII and these characters, in use. Each
    // is a file of its own: the one before may still be open for a search
    // that the step before left running.
    bool UseDictionary(const char* chars)
    {
        static int made = 0;
        dictionary_ = FullPath("runner_step_dict" + std::to_string(++made) + ".txt");
        return MakeTestDictionary(dictionary_, chars) && SetDict(0, dictionary_.c_str()) == 1 && UseDict(0) == 1;
    }
    // The file of the dictionary in use.
    const std::string& DictionaryPath() const { return dictionary_; }

    // Runs step index `index` (the preamble, then its handler) on a thread of
    // its own, as the runner thread does.
    void StartStep(int index)
    {
        if (thread_) CloseHandle(thread_);
        g_CurrentStep = index;
        runner_.step_index = index;
        done_ = false;
        thread_ = CreateThread(nullptr, 0, &RunnerStepScene::StepThread, this, 0, nullptr);
    }
    // Runs the lesson's loop from step index `index` on a thread of its own
    // until the lesson's end (which is not run) or a stop.
    void StartLessonAt(int index)
    {
        through_loop_ = true;
        StartStep(index);
    }
    // A demonstration from here on, with the pointer put aside mid-screen
    // first: a humanlike move from near an edge may run into it, and the
    // pointer held there comes back as the learner's move.
    void Demonstrate()
    {
        WarpCursor(GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2);
        PumpClassLibraryFor(300);
        g_DemoMayRun = 1;
        g_bRadio = 1;
    }

    // A benchmark, not a check: runs step `index` in demonstration (prepare first
    // each time) and prints each run's time, the part of it the step's thread
    // spent in pauses, the rest, and the rest's median. Each run is to end at
    // `ends`. Once in the suite; LUMORA_BENCHMARK_RUNS=3 (up to 9) for figures.
    void BenchmarkOwnCost(const char* what, const std::function<void()>& prepare = [] {},
                          RunnerState ends = RunnerState::NextStep, int index = 0)
    {
        ASSERT_TRUE(sleep_meter::Meter(true));
        LARGE_INTEGER frequency;
        QueryPerformanceFrequency(&frequency);
        std::vector<double> own;
        const int runs = BenchmarkRuns();
        for (int run = 0; run < runs; ++run) {
            Demonstrate();
            prepare();
            sleep_meter::s_Slept = 0;
            LARGE_INTEGER start, end;
            QueryPerformanceCounter(&start);
            StartStep(index);
            sleep_meter::s_Thread = GetThreadId(thread_);
            ASSERT_TRUE(Finished(60000));
            QueryPerformanceCounter(&end);
            const double ms = 1000.0 / frequency.QuadPart;
            const double wall = (end.QuadPart - start.QuadPart) * ms, slept = sleep_meter::s_Slept * ms;
            printf("[ bench    ] demonstrated %s %d: %.0f ms, %.0f ms of it in pauses, %.0f ms beyond them\n", what,
                   run + 1, wall, slept, wall - slept);
            own.push_back(wall - slept);
            EXPECT_EQ(ends, end_);
        }
        sleep_meter::Meter(false);
        std::sort(own.begin(), own.end());
        if (!own.empty()) printf("[ bench    ] median: %.0f ms per step beyond its pauses\n", own[own.size() / 2]);
    }
    static int BenchmarkRuns()
    {
        char value[8] = "";
        const int runs = GetEnvironmentVariableA("LUMORA_BENCHMARK_RUNS", value, sizeof value) ? atoi(value) : 1;
        return runs < 1 ? 1 : runs > 9 ? 9 : runs;
    }

    bool Finished(DWORD timeoutMs = 20000) { return PumpClassLibraryUntil([&] { return done_.load(); }, timeoutMs); }
    bool FrameShown() { return IsWindowVisible(frame_.m_hWnd) != FALSE; }
    CRect Frame()
    {
        CRect r;
        GetWindowRect(frame_.m_hWnd, &r);
        return r;
    }
    // The frame is up where its record puts it: it is shown first and moves
    // there when it paints, so its rectangle is the target's only then.
    bool FramePlaced()
    {
        if (!FrameShown()) return false;
        const CRect screen(CPoint(GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN)),
                           CSize(GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)));
        const CRect place = FramePlacement(ReadMenuRectIni(), g_LayerRowMetrics[0], g_LayerRowMetrics[3]);
        return Frame() == PaintablePlacement(place, screen);
    }
    bool WaitForFrame(DWORD timeoutMs = 20000)
    {
        return PumpClassLibraryUntil([&] { return FramePlaced(); }, timeoutMs);
    }
    // The other frame (a dashed line, a green or yellow outline) and the step bubble.
    bool OtherFrameShown() { return IsWindowVisible(otherFrame_.m_hWnd) != FALSE; }
    CRect OtherFrame()
    {
        CRect r;
        GetWindowRect(otherFrame_.m_hWnd, &r);
        return r;
    }
    static bool BubbleShown()
    {
        HWND bubble = FindStepBubble();
        return bubble && IsWindowVisible(bubble);
    }
    // The step bubble shows with the text (and the title) in its record.
    static ::testing::AssertionResult WaitTip(const std::string& text) { return WaitTipRecord(text, nullptr); }
    static ::testing::AssertionResult WaitTip(const std::string& text, const std::string& title)
    {
        return WaitTipRecord(text, &title);
    }
    static ::testing::AssertionResult WaitTipRecord(const std::string& text, const std::string* title)
    {
        const auto holds = [&] {
            const TipRecord tip = ReadTipRectIni();
            return tip.str == CString(text.c_str()) && (!title || tip.title == CString(title->c_str())) &&
                   BubbleShown();
        };
        if (PumpClassLibraryUntil(holds, 15000)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the bubble's record says \"" << ReadTipRectIni().str.GetString()
                                             << "\", shown " << BubbleShown();
    }
    // The learner's click at a point.
    static bool ClickAt(int x, int y, int button = 1)
    {
        return LearnerInput("mousemove " + std::to_string(x) + " " + std::to_string(y) + " click " +
                            std::to_string(button));
    }
    static bool ClickCentreOf(const CRect& r) { return ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2); }

    // Whether another thread can take the layer-model lock now (a step that
    // has ended holds it no longer).
    static bool LayerLockFree()
    {
        bool taken = false;
        HANDLE t = CreateThread(nullptr, 0, &RunnerStepScene::TryLayerLock, &taken, 0, nullptr);
        WaitForSingleObject(t, 5000);
        CloseHandle(t);
        return taken;
    }

    CDiaRectModel frame_;
    CRect_Other otherFrame_;  // made hidden, as the main window makes it
    LessonRunner runner_;
    std::string folder_;
    std::string dictionary_;
    HANDLE thread_ = nullptr;
    std::atomic<bool> done_{false};
    RunnerState end_ = RunnerState::Stopped;
    LARGE_INTEGER endedAt_ = {};  // when the step's thread left its handler
    bool through_loop_ = false;

private:
    static bool LoadGuideStyles()
    {
        static const bool loaded = [] {
            KiteLib::CPaintManagerUI styles;
            KiteLib::CDialogBuilder builder;
            return builder.Create("main.xml", nullptr, nullptr, &styles) != nullptr;
        }();
        return loaded;
    }
    static DWORD WINAPI TryLayerLock(LPVOID taken)
    {
        if (WaitForSingleObject(g_LayerInfoMutex, 2000) != WAIT_OBJECT_0) return 0;
        *static_cast<bool*>(taken) = true;
        ReleaseMutex(g_LayerInfoMutex);
        return 0;
    }
    static DWORD WINAPI StepThread(LPVOID self)
    {
        auto* scene = static_cast<RunnerStepScene*>(self);
        CoInitialize(nullptr);
        scene->end_ = scene->through_loop_ ? RunLesson(scene->runner_, RunnerState::RedoStep, false)
                                           : RedoStep(scene->runner_);
        QueryPerformanceCounter(&scene->endedAt_);
        CoUninitialize();
        scene->done_ = true;
        return 0;
    }
};
