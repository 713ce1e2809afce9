// A lesson for the runner's tests: a lesson script written by the test, the
// scripted plug-in as the image plug-in, and runner services that record
// what the runner asks of the main bar.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "globals.h"
#include "guide_stop.h"
#include "image_plugin.h"
#include "lock.h"
#include "runner_services.h"
#include "scripted_plugin.h"

// Sends the runner's script path, data folders, image plug-in and services to objects this fixture
// owns, so a test sees in plain members what the runner asked for. SetUp resets the shared globals
// before each test; the test then writes its script, sets the answers it wants and runs lesson
// code. TearDown takes the services and the plug-in out again before the fixture is destroyed.
class RunnerLesson : public ::testing::Test {
protected:
    struct Message {
        std::string title, text;
    };

    void SetUp() override
    {
        char temp[MAX_PATH] = "";
        GetTempPathA(MAX_PATH, temp);
        // GetTempPathA's result ends in a backslash, so none is added; the process id keeps test
        // programs running at once apart.
        folder_ = std::string(temp) + "runner_test_" + std::to_string(GetCurrentProcessId());
        CreateDirectoryA(folder_.c_str(), nullptr);
        script_ = folder_ + "\\lesson.ini";
        DeleteFileA(script_.c_str());
        g_CourseIniPath = script_.c_str();
        g_CourseIniSection = "vesk";
        g_DataDir = folder_.c_str();
        g_AppDir = folder_.c_str();
        g_step_name = "";
        g_NoobMode = 0;
        g_PhotoshopReady = 0;
        G_tuceng_begin_x = 0;
        G_tuceng_begin_y = 0;
        g_CurrentStep = 1;
        g_StepCount = -1;
        g_bRadio = 0;
        g_NewbieMode = 0;
        g_b_make_i_to_add = 0;
        g_ScreenWidth = 1280;
        g_ScreenHeight = 1000;
        savedPlugin_ = g_ImagePlugin;
        g_ImagePlugin = &plugin_;
        ResetGuideStop();

        RunnerServices services;
        services.showTitledMessage = [this](const char* title, const char* text) -> UINT {
            CAutoLock hold(lock_);
            messages_.push_back({title, text});
            // Runs with lock_ held, so Messages() on another thread waits until it returns.
            // messageResult_ is read afterwards, so the callback can still choose this message's
            // answer.
            if (onMessage_) onMessage_(title);
            return messageResult_;
        };
        // Counts refused calls too, and leaves step alone on refusal. With restoreAnswer_ 1 and
        // restoreTarget_ 3, a step of 5 becomes 3 and the answer is 1.
        services.restoreBeforeState = [this](int& step) {
            ++restoreCalls_;
            if (!restoreAnswer_) return 0;
            step = restoreTarget_;
            return 1;
        };
        services.playVoiceFile = [this](const CString& path) {
            CAutoLock hold(lock_);
            voices_.push_back(path.GetString());
        };
        services.markLessonEnded = [this] { ++lessonEndedMarks_; };
        services.returnMainBarToIdle = [this] { ++idleCalls_; };
        services.showAfterClassSlides = [this] { ++slidesShown_; };
        SetRunnerServices(services);
    }

    void TearDown() override
    {
        // The installed callbacks capture this, so they must be replaced while the fixture still
        // exists.
        SetRunnerServices(RunnerServices());
        g_ImagePlugin = savedPlugin_;
        DeleteFileA(script_.c_str());
        // Removes only an empty folder; a file the test left there keeps it.
        RemoveDirectoryA(folder_.c_str());
    }

    // key=value lines of the section [vesk], in the code page of the program.
    void WriteScript(const std::vector<std::string>& lines)
    {
        std::string text = "[vesk]\r\n";
        for (const std::string& line : lines) text += line + "\r\n";
        // CREATE_ALWAYS makes each call replace the whole script.
        HANDLE file = CreateFileA(script_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        WriteFile(file, text.data(), (DWORD)text.size(), &written, nullptr);
        CloseHandle(file);
    }

    std::vector<Message> Messages()
    {
        CAutoLock hold(lock_);
        return messages_;
    }

    std::string folder_, script_;
    ScriptedPlugin plugin_;
    IImageMatch* savedPlugin_ = nullptr;
    CLockCS lock_;
    std::vector<Message> messages_;
    std::vector<std::string> voices_;
    std::function<void(const std::string& title)> onMessage_;
    UINT messageResult_ = 1;
    int restoreAnswer_ = 0, restoreTarget_ = 0;
    std::atomic<int> restoreCalls_{0}, lessonEndedMarks_{0}, idleCalls_{0}, slidesShown_{0};
};
