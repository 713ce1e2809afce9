// The scene of the keyboard-shortcut steps: a lesson of three "K" steps
// (Ctrl+S, the arrow key Down, the tool letter B) over the stand-in editor in
// front, this thread the UI thread with the hint made hidden as the main bar
// makes it, and a step run on a thread of its own as the runner runs it (the
// preamble, then its handler).
#pragma once

#include <windows.h>

#include <atomic>
#include <string>

#include "globals.h"
#include "guide_stop.h"
#include "lesson_in_folder.h"
#include "lesson_runner.h"
#include "message_pump.h"
#include "overlay_access.h"
#include "overlay_resource_ids.h"
#include "runner_states.h"
#include "scene_fixture.h"
#include "shortcut/shortcut_key.h"
#include "ui_thread.h"

class ShortcutLessonScene : public PhotoshopScene {
protected:
    static constexpr int kSteps = 3;

    void SetUp() override
    {
        PhotoshopScene::SetUp();
        SKIP_WITHOUT_PLUGIN();
        ResetGuideStop();
        const std::string text = "[vesk]\r\n"
                                 "vesk1=K,K,17,83,,0,,存储(Ctrl+S)\r\n"
                                 "vesk2=K,K,40,,,0,Down,Down\r\n"
                                 "vesk3=K,K,66,,,0,,画笔工具(B)\r\n"
                                 "veskNUM=3\r\n";
        HANDLE f = CreateFileA("lesson.ini", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD written = 0;
        WriteFile(f, text.data(), (DWORD)text.size(), &written, nullptr);
        CloseHandle(f);
        char folder[MAX_PATH] = "";
        GetCurrentDirectoryA(MAX_PATH, folder);
        PointLessonAt(folder);
        CopyShippedKeyCaps();
        ASSERT_TRUE(editor_.Start("shortcut_steps_editor", MainSection()));
        // This thread is the UI thread, as the main bar's is in the program.
        ASSERT_TRUE(AttachUiThread());
        ASSERT_TRUE(hint_.Create(IDD_SHORTCUT_KEY));
        hint_.ShowWindow(SW_HIDE);  // the main window makes it hidden
        g_ShortcutKeyWnd = &hint_;
        g_hShortcutKeyWnd = hint_.GetSafeHwnd();
        runner_.step_count = kSteps;
        runner_.ini_section = "vesk";
        runner_.screenshot_dir.Format("%s\\截图\\vesk\\", folder);
        SetForegroundWindow(editor_.MainWindow());
        PumpUntil([&] { return GetForegroundWindow() == editor_.MainWindow(); }, 3000);
        // The X server hands the editor the keyboard a moment after it is in front.
        PumpUntil([&] {
            GUITHREADINFO info = {sizeof info};
            return GetGUIThreadInfo(GetWindowThreadProcessId(editor_.MainWindow(), nullptr), &info) &&
                   info.hwndFocus != nullptr;
        }, 3000);
        PumpFor(300);
    }
    void TearDown() override
    {
        RequestGuideStop();
        if (thread_) {
            PumpUntil([&] { return WaitForSingleObject(thread_, 0) == WAIT_OBJECT_0; }, 20000);
            CloseHandle(thread_);
            thread_ = nullptr;
        }
        g_ShortcutKeyWnd = nullptr;
        g_hShortcutKeyWnd = nullptr;
        hint_.DestroyWindow();
        DetachUiThread();
        PhotoshopScene::TearDown();
    }

    // Runs step index `index` (the preamble, then its handler) on a thread of
    // its own, as the runner thread does.
    void StartStep(int index)
    {
        if (thread_) CloseHandle(thread_);
        g_CurrentStep = index;
        runner_.step_index = index;
        done_ = false;
        thread_ = CreateThread(nullptr, 0, &ShortcutLessonScene::StepThread, this, 0, nullptr);
    }
    bool Finished(DWORD timeoutMs) { return PumpUntil([&] { return done_.load(); }, timeoutMs); }

    CShortcutKey hint_;
    LessonRunner runner_;
    HANDLE thread_ = nullptr;
    std::atomic<bool> done_{false};
    RunnerState end_ = RunnerState::Stopped;
    LARGE_INTEGER endedAt_ = {};  // QueryPerformanceCounter when the step ended

private:
    // The hint loads its pictures from res\ in the current folder, as the
    // program does from its own: the build's pictures, as shipped.
    static void CopyShippedKeyCaps()
    {
        CopyProgramFiles("res", {"jianpan_up.png", "jianpan_down.png", "jia.gif", "shuzi.png"});
    }
    static DWORD WINAPI StepThread(LPVOID self)
    {
        auto* scene = static_cast<ShortcutLessonScene*>(self);
        scene->end_ = RedoStep(scene->runner_);
        QueryPerformanceCounter(&scene->endedAt_);
        scene->done_ = true;
        return 0;
    }
};
