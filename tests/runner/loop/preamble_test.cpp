// The per-step preamble against a lesson script and the scripted plug-in (no
// screen): which steps it skips and where it hands each one, the pause that
// holds a step back (and lets another thread choose the step meanwhile), the
// rollback range flag and the layer snapshot it writes on the way.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <string>

#include "client_log.h"
#include "loop/lesson_runner.h"
#include "loop/runner_states.h"
#include "runner_fixture.h"

class Preamble : public RunnerLesson {
protected:
    void SetUp() override
    {
        RunnerLesson::SetUp();
        GetCurrentDirectoryA(MAX_PATH, previousFolder_);
        SetCurrentDirectoryA(folder_.c_str());  // the hand-over files are relative
        DeleteFileA(".//history.ini");
        DeleteFileA(".\\layer_info_all.ini");
        g_PauseRequest = 0;
        g_RedoStepRequest = 0;
        g_VoiceOn = 0;
        g_DocumentList = CFileInfoArray();
        runner_.step_count = 3;
        runner_.screenshot_dir = (folder_ + "\\截图\\vesk\\").c_str();
    }
    void TearDown() override
    {
        DeleteFileA(".//history.ini");
        DeleteFileA(".\\layer_info_all.ini");
        SetCurrentDirectoryA(previousFolder_);
        RunnerLesson::TearDown();
    }
    RunnerState Run(int index)
    {
        g_CurrentStep = index;
        runner_.step_index = index;
        return RedoStep(runner_);
    }

    static DWORD WINAPI RunThread(LPVOID self)
    {
        auto* test = static_cast<Preamble*>(self);
        test->end_ = RedoStep(test->runner_);
        test->done_ = true;
        return 0;
    }

    LessonRunner runner_;
    char previousFolder_[MAX_PATH] = "";
    std::atomic<bool> done_{false};
    std::atomic<RunnerState> end_{RunnerState::Stopped};
};

TEST_F(Preamble, WhereEachStepGoes)
{
    struct Case {
        const char* record;
        int mode;  // g_bRadio
        RunnerState end;
        const char* why;
    } cases[] = {
        {"M,,1,0,0,0,0,无动作", 0, RunnerState::NextStep, "a step without an action is skipped"},
        {"K,,17,83,,0,,存储(Ctrl+S)", 1, RunnerState::NextStep, "whatever its type"},
        {"K,K,219,,,0,,", 0, RunnerState::NextStep, "a bracket key is only demonstrated"},
        {"K,K,221,,,0,,", 0, RunnerState::NextStep, "both bracket keys"},
        {"ZZZ,X,1,0,0,0,0,未知", 0, RunnerState::CommonStepTailShort, "an unknown type ends in the common tail"},
        {"M,NO_SUCH_ACTION,1,0,0,0,0,未知", 1, RunnerState::CommonStepTail, "an unknown action goes on to the further tests"},
        {"K,X,17,83,,0,,存储(Ctrl+S)", 0, RunnerState::NextStep, "a K step that is no shortcut runs only its tail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        WriteScript({std::string("vesk1=") + c.record, "veskNUM=1"});
        g_bRadio = c.mode;
        EXPECT_EQ(c.end, Run(0));
    }
}

// A step the preamble passes over says so once, with its record: a guided
// tool step without the teacher's result picture, a hand or zoom step
// without its picture, a guided bracket key, a step without an action.
TEST_F(Preamble, AStepPassedOverIsLoggedWithItsRecord)
{
    struct Case {
        const char* record;
        const char* why;
    } cases[] = {
        {"M,DRAW_MOVE,7,100,100,300,300,涂抹", "a guided tool step without any result picture"},
        {"M,LB,22,100,100,0,0,抓手", "a hand-tool step without its result picture"},
        {"M,DRAW_MOVE_CTRL,6,100,100,300,300,", "a guided type-tool drag without its result picture"},
        {"K,K,219,,,0,,", "a bracket key is only demonstrated"},
        {"M,,1,0,0,0,0,无动作", "names no action"},
    };
    g_bRadio = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        WriteScript({std::string("vesk1=") + c.record, "veskNUM=1"});
        const std::streamoff from = ClientLogSize();
        EXPECT_EQ(RunnerState::NextStep, Run(0));
        const std::string log = ClientLogSince(from);
        EXPECT_NE(std::string::npos, log.find("step 1: record vesk1")) << log;
        EXPECT_NE(std::string::npos, log.find(c.why)) << log;
        EXPECT_NE(std::string::npos, log.find("passed over")) << log;
    }
    WriteScript({"vesk1=M,DRAW_MOVE,7,100,100,300,300,涂抹", "veskNUM=1"});
    const std::streamoff from = ClientLogSize();
    Run(0);
    EXPECT_NE(std::string::npos, ClientLogSince(from).find("\"M,DRAW_MOVE,7,100,100,300,300,涂抹\"")) << "the record itself";
}

TEST_F(Preamble, APauseHoldsTheStepAndAnotherThreadMayChooseIt)
{
    WriteScript({"vesk1=ZZZ,X,1", "vesk2=ZZZ,Y,1", "veskNUM=2"});
    g_PauseRequest = 1;
    g_CurrentStep = 0;
    runner_.step_index = 0;
    HANDLE thread = CreateThread(nullptr, 0, &Preamble::RunThread, this, 0, nullptr);
    Sleep(500);
    EXPECT_FALSE(done_.load()) << "nothing of the step runs while paused";
    g_CurrentStep = 1;  // a rollback watcher chose the step meanwhile
    g_PauseRequest = 0;
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(thread, 20000));
    CloseHandle(thread);
    EXPECT_EQ(RunnerState::CommonStepTailShort, end_.load());
    EXPECT_EQ(1, runner_.step_index) << "the step another thread chose runs";
    EXPECT_EQ(0, g_PauseRequest.load());
}

TEST_F(Preamble, RollbackRangeFlagAndLayerSnapshot)
{
    WriteScript({"vesk1=ZZZ,X,1", "vesk2=ZZZ,X,1", "vesk3=ZZZ,X,1", "veskNUM=3"});
    WritePrivateProfileStringA("lishi", "step_first", "2", ".//history.ini");
    WritePrivateProfileStringA("lishi", "step_last", "2", ".//history.ini");
    File_info doc;
    doc.current_name = "a.psd";
    Layer_info background;
    background.current_name = "背景";
    doc.layer_info.Add(background);
    CFileInfoArray docs;
    docs.Add(doc);
    g_DocumentList = docs;
    g_file_name_wenjian = "a.psd";

    Run(0);
    EXPECT_EQ(0, g_InHistoryRange.load());
    Run(1);
    EXPECT_EQ(1, g_InHistoryRange.load()) << "step 2 lies in the range";
    char value[64] = "";
    GetPrivateProfileStringA("1", "0", "", value, sizeof value, ".\\layer_info_all.ini");
    EXPECT_STREQ("1,背景,0,0,0,0,0,0,0,0,0,1", value) << "the snapshot of step index 1";
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(".//history.ini"));
    Run(2);
    EXPECT_EQ(0, g_InHistoryRange.load());
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(".//history.ini")) << "the range is behind: deleted";
}
