// The lesson-state services of the step guidance: the option steps found
// again after a rollback, the resume after a novice lesson from what the
// hand-over saved, and the step-back through Photoshop's History panel of the
// stand-in editor, with the learner's real clicks.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <string>
#include <vector>

#include "guide_host.h"
#include "guide_stop.h"
#include "handover_files.h"
#include "history_rewind.h"
#include "novice_resume.h"
#include "option_steps.h"
#include "scene_fixture.h"
#include "snapshot.h"
#include "test_windows.h"
#include "work_folder.h"

IImageMatch* PhotoshopScene::s_Plugin = nullptr;

namespace {

// A key that is not there reads as "\x01".
std::string IniValueOrAbsent(const char* path, const char* section, const char* key)
{
    char value[500] = "";
    GetPrivateProfileStringA(section, key, "\x01", value, sizeof value, path);
    return value;
}

// ---- option steps ---------------------------------------------------------------

class OptionSteps : public ::testing::Test {
protected:
    void SetUp() override
    {
        char folder[MAX_PATH];
        GetCurrentDirectoryA(MAX_PATH, folder);
        script_ = std::string(folder) + "\\option_steps_script.ini";
        WriteFileText(script_.c_str(),
                      "[vesk]\r\nveskNUM=9\r\n"
                      "vesk1=M,LB,12,3\r\n"                          // a tool step
                      "vesk2=M,M_TOP,.\\findpic\\a\\1.bmp,LB,12\r\n"  // options bar of tool 12
                      "vesk3=M,RECT_E,大小,12,30\r\n"                  // a value of tool 12
                      "vesk4=M,M_TOP,.\\findpic\\a\\2.bmp,画笔预设选取器,12\r\n"  // opens the picker
                      "vesk5=M,LB,画笔预设选取器\\3,0\r\n"            // in the picker
                      "vesk6=M,LB,画笔预设选取器\\4,0\r\n"
                      "vesk7=M,RECT_S,模式,15\r\n"                     // another tool's
                      "vesk8=M,RECT_DIA_PIC,x,12\r\n"
                      "vesk9=M,DRAW_MOVE,12,5\r\n");
        g_CourseIniPath = script_.c_str();
        g_CourseIniSection = "vesk";
        DeleteFileA(kSetPropertyListIni);
    }
    void TearDown() override
    {
        DeleteFileA(script_.c_str());
        DeleteFileA(kSetPropertyListIni);
        g_CourseIniPath = "";
    }
    std::string Entry(const char* key) { return IniValueOrAbsent(kSetPropertyListIni, "SetList", key); }

    std::string script_;
};

TEST_F(OptionSteps, FindsOptionStepsOnTheElementInARangeAndBackwards)
{
    struct Case { int first, last; const char* element; int inRange; } cases[] = {
        {1, 9, "12", 1}, {2, 2, "12", 1}, {3, 3, "12", 1}, {5, 6, "12", 0}, {7, 7, "15", 1},
        {7, 7, "12", 0}, {8, 9, "12", 0},  // RECT_DIA_PIC and DRAW_MOVE are no option steps
        {1, 1, "12", 0}, {10, 12, "12", 0}, {1, 9, "", 0}, {0, 0, "12", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.inRange, FindOptionStepInRange(c.first, c.last, c.element))
            << c.first << ".." << c.last << " " << c.element;
    EXPECT_EQ(1, FindOptionStepFrom(9, "12"));
    EXPECT_EQ(1, FindOptionStepFrom(2, "12"));
    EXPECT_EQ(0, FindOptionStepFrom(1, "12"));
    EXPECT_EQ(0, FindOptionStepFrom(6, "15"));
}

TEST_F(OptionSteps, RecordsTheElementsOptionStepsAndPanelRunsBeforeTheStep)
{
    EXPECT_EQ(4, RecordPropertySteps(8, "12"));  // steps 1..8
    EXPECT_EQ("3", Entry("NUM"));
    EXPECT_EQ("2,M_TOP,.\\findpic\\a\\1.bmp,12", Entry("0"));
    EXPECT_EQ("3,RECT_E,大小,12", Entry("1"));
    EXPECT_EQ("画笔预设选取器,4,6,3,12", Entry("2"));  // the picker opened at 4 and worked in to 6
    EXPECT_EQ("8,RECT_DIA_PIC,x,12", Entry("3"));
    EXPECT_EQ("\x01", Entry("4"));

    EXPECT_EQ(1, RecordPropertySteps(8, "15"));  // written anew
    EXPECT_EQ("0", Entry("NUM"));
    EXPECT_EQ("7,RECT_S,模式,15", Entry("0"));
    EXPECT_EQ("\x01", Entry("1"));

    EXPECT_EQ(1, RecordPropertySteps(2, "12"));  // only what came before
    EXPECT_EQ(0, RecordPropertySteps(8, "99"));
    EXPECT_EQ("-1", Entry("NUM"));
}

// ---- the scenes ------------------------------------------------------------------

// Messages the learner closes at once; a hook may act as the learner would.
class RecordingHost : public GuideHost {
public:
    UINT ShowMessage(const char* title, const char* text) override
    {
        messages.push_back(std::string(title) + "#" + text);
        if (onMessage) onMessage(title);
        return 1;
    }
    bool ShowHistoryHint(int x, int y) override
    {
        hintX = x;
        hintY = y;
        ++hints;
        return true;
    }
    std::vector<std::string> messages;
    std::function<void(const std::string& title)> onMessage;
    std::atomic<int> hintX{0}, hintY{0}, hints{0};
};

class StepStateScene : public PhotoshopScene {
protected:
    static void SetUpTestSuite()
    {
        PhotoshopScene::SetUpTestSuite();
        WriteTemplateBmp("findpic\\x_0.bmp", 12, 12, 1);
        WriteTemplateBmp("findpic\\x_1.bmp", 12, 12, 2);
        WriteTemplateBmp("findpic\\27.bmp", 20, 16, 41);
        WriteTemplateBmp("findpic\\选中的历史记录位置1.bmp", 16, 24, 42);
    }
    void SetUp() override
    {
        PhotoshopScene::SetUp();
        SKIP_WITHOUT_PLUGIN();
        g_AppDir = ".";
        SetGuideHost(&host_);
    }
    void TearDown() override
    {
        SetGuideHost(nullptr);
        PhotoshopScene::TearDown();
    }
    RecordingHost host_;
};

// ---- the resume after a novice lesson -------------------------------------------

class NoviceResume : public StepStateScene {
protected:
    void SetUp() override
    {
        StepStateScene::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        char folder[MAX_PATH];
        GetCurrentDirectoryA(MAX_PATH, folder);
        g_SnapshotDir = (std::string(folder) + "\\noob_snapshot\\").c_str();
        CreateDirectoryA(g_SnapshotDir.Get(), nullptr);
        g_StepCount = 20;
        g_NoobMode = 2;
    }
    void TearDown() override
    {
        g_NoobMode = 0;
        g_SnapshotDir = "";
        g_DocumentList = CFileInfoArray();
        g_SelectedLayers = CLayerInfoArray();
        StepStateScene::TearDown();
    }

    // What the hand-over to the novice lesson saves, as it saves it.
    void SaveLessonAtStep(int currentStep)
    {
        File_info doc;
        doc.file_num = 1;
        doc.current_name = "美女沙滩";
        doc.doing_layer = "大海";
        Layer_info sea;
        sea.layer_order_num = 1;
        sea.current_name = "大海";
        Layer_info back;
        back.current_name = "背景";
        doc.layer_info.Add(back);
        doc.layer_info.Add(sea);
        CFileInfoArray docs;
        docs.Add(doc);
        g_DocumentList = docs;
        g_FileInfo = doc;
        CLayerInfoArray selected;
        selected.Add(sea);
        g_SelectedLayers = selected;
        g_file_name_wenjian = "美女沙滩";
        g_doing_layer = "大海";
        G_tuceng_begin_x = 985;
        G_tuceng_begin_y = 230;
        g_step_name = "第二步";
        g_strYangShiName = "色阶#红";
        g_bRadio = 1;
        WriteFileText(".\\file_info.ini", "[file]\r\nfile_num=1\r\nfile_name1=美女沙滩\r\n");
        g_CurrentStep = currentStep;
        ASSERT_TRUE(SaveLessonSnapshot());
        ASSERT_TRUE(SnapshotIsOneGeneration());
        // The client starts again: nothing of it is left.
        g_DocumentList = CFileInfoArray();
        g_SelectedLayers = CLayerInfoArray();
        g_file_name_wenjian = "";
        g_doing_layer = "";
        G_tuceng_begin_x = G_tuceng_begin_y = 0;
        g_step_name = "";
        g_strYangShiName = "";
        g_bRadio = 0;
        DeleteFileA(".\\file_info.ini");
    }

    // Tabs of two documents; 'C' closes the second.
    bool StartTabs(bool two)
    {
        return editor_.Start("tabs", MainSection() +
                                         "[pictures]\ncount=2\n0=findpic\\x_0.bmp,300,40\n1=findpic\\x_1.bmp,500,40" +
                                         (two ? "" : ",hidden") + "\n[reactions]\ncount=1\n0=key 67: hide 1\n");
    }
};

TEST_F(NoviceResume, RestoresWhatTheSaversWroteAfterTheLearnerClosedTheOtherDocument)
{
    SaveLessonAtStep(6);
    ASSERT_TRUE(StartTabs(true));
    host_.onMessage = [&](const std::string& title) {
        if (title == "关闭文件") editor_.Trigger('C');  // the learner closes it, then confirms
    };
    int step = 0;
    EXPECT_EQ(1, RestoreBeforeState(&step));
    EXPECT_EQ(5, step);  // the step then current minus one
    EXPECT_EQ(0, g_NoobMode);
    ASSERT_EQ(1u, host_.messages.size());
    EXPECT_EQ("关闭文件#请关闭除第一个文件以外的所有文件，然后点击确定按钮", host_.messages[0]);

    CFileInfoArray docs = g_DocumentList;
    ASSERT_EQ(1, docs.GetSize());
    EXPECT_STREQ("美女沙滩", docs[0].current_name);
    ASSERT_EQ(2, docs[0].layer_info.GetSize());
    EXPECT_STREQ("大海", docs[0].layer_info[1].current_name);
    CLayerInfoArray selected = g_SelectedLayers;
    ASSERT_EQ(1, selected.GetSize());
    EXPECT_STREQ("大海", selected[0].current_name);
    EXPECT_STREQ("美女沙滩", CString(g_file_name_wenjian));
    EXPECT_STREQ("大海", CString(g_doing_layer));
    EXPECT_EQ(985, G_tuceng_begin_x);
    EXPECT_EQ(230, G_tuceng_begin_y);
    EXPECT_STREQ("第二步", CString(g_step_name));
    EXPECT_STREQ("色阶#红", CString(g_strYangShiName));
    EXPECT_EQ(1, g_bRadio);
    EXPECT_EQ("1", IniValueOrAbsent(".\\file_info.ini", "file", "file_num"));

    EXPECT_EQ(0, RestoreBeforeState(&step));  // once only: the mode is back to 0
}

TEST_F(NoviceResume, RefusesWithoutADocumentOrASavedStepInTheLesson)
{
    struct Case { const char* what; int currentStep; bool tabs; int result; const char* message; } cases[] = {
        {"no document open", 6, false, 0, "Vesk提示#小白模式返回失败，该课程将重新学习"},
        {"saved step 0", 1, true, 0, nullptr},
        {"saved step -1", 0, true, 0, nullptr},
        {"saved step past the lesson", 21, true, 0, nullptr},
        {"the last step but one", 20, true, 1, nullptr},
    };
    for (const Case& c : cases) {
        SaveLessonAtStep(c.currentStep);
        ASSERT_TRUE(editor_.Start("tabs", MainSection() + (c.tabs ? "[pictures]\ncount=1\n0=findpic\\x_0.bmp,300,40\n"
                                                                  : "")))
            << c.what;
        host_.messages.clear();
        g_NoobMode = 2;
        int step = -7;
        EXPECT_EQ(c.result, RestoreBeforeState(&step)) << c.what;
        EXPECT_EQ(c.result ? c.currentStep - 1 : -7, step) << c.what;
        EXPECT_EQ(0, g_NoobMode) << c.what;
        if (c.message) {
            ASSERT_EQ(1u, host_.messages.size()) << c.what;
            EXPECT_EQ(c.message, host_.messages[0]) << c.what;
        } else {
            EXPECT_TRUE(host_.messages.empty()) << c.what;
        }
        editor_.Stop();
    }
    g_NoobMode = 1;  // a start for a novice lesson, not the return from one
    int step = -7;
    EXPECT_EQ(0, RestoreBeforeState(&step));
    EXPECT_EQ(1, g_NoobMode);
    EXPECT_EQ(-7, step);
}

TEST_F(NoviceResume, AnUnreadableSnapshotIsNoResume)
{
    SaveLessonAtStep(6);
    DeleteFileA(SnapshotPath("file_info.txt"));
    ASSERT_TRUE(StartTabs(false));
    int step = -7;
    EXPECT_EQ(0, RestoreBeforeState(&step));
    EXPECT_EQ(-7, step);
    ASSERT_EQ(1u, host_.messages.size());
    EXPECT_EQ("Vesk提示#小白模式返回失败，该课程将重新学习", host_.messages[0]);
}

// A hand-over killed halfway leaves files of two saves, each whole: the resume
// takes none of them.
TEST_F(NoviceResume, ASnapshotOfTwoSavesIsNoResume)
{
    SaveLessonAtStep(6);
    g_step_name = "另一次保存";
    ASSERT_TRUE(SaveParamIni());  // one file of a later save, without its marker
    ASSERT_TRUE(StartTabs(false));
    g_step_name = "未恢复";
    int step = -7;
    EXPECT_EQ(0, RestoreBeforeState(&step));
    EXPECT_EQ(-7, step);
    ASSERT_EQ(1u, host_.messages.size());
    EXPECT_EQ("Vesk提示#小白模式返回失败，该课程将重新学习", host_.messages[0]);
    EXPECT_STREQ("未恢复", CString(g_step_name)) << "nothing of the mixed set is restored";

    ASSERT_TRUE(WriteSnapshotGeneration());  // the save completed after all
    host_.messages.clear();
    g_NoobMode = 2;
    EXPECT_EQ(1, RestoreBeforeState(&step));
    EXPECT_STREQ("另一次保存", CString(g_step_name));
}

// ---- the step back through the History panel ------------------------------------

const int kHistoryLeft = 960, kHistoryTop = 500, kHistoryRow = 24;

class HistoryRewind : public StepStateScene {
protected:
    void SetUp() override
    {
        StepStateScene::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        g_CurrentStep = 7;
        // The bubble's step-back command has paused the runner.
        g_PauseRequest = g_RedoStepRequest = g_StopVoice = 1;
        g_HistoryChoicePending = 1;
        g_StepBackEnabled = 1;
        DeleteFileA(kHistoryIni);
        hint_ = MakeGuideWindow("LishiWnd", "LishiWnd", -500, -500, false);
    }
    void TearDown() override
    {
        if (hint_) DestroyWindow(hint_);
        g_PauseRequest = g_RedoStepRequest = g_StopVoice = 0;
        DeleteFileA(kHistoryIni);
        StepStateScene::TearDown();
    }
    bool StartEditor(bool withPanel)
    {
        std::string history = "[history]\nleft=" + std::to_string(kHistoryLeft) + "\ntop=" +
                              std::to_string(kHistoryTop) + "\nwidth=300\nheight=300\nrowheight=" +
                              std::to_string(kHistoryRow) +
                              "\nentries=打开|画笔工具|画笔工具|橡皮擦工具|画笔工具\n"
                              "icon=findpic\\27.bmp\nmark=findpic\\选中的历史记录位置1.bmp\n";
        return editor_.Start("history", MainSection() + (withPanel ? history : ""));
    }
    HWND hint_ = nullptr;
};

TEST_F(HistoryRewind, TheLearnerPicksAnEarlierStateAndTheLessonGoesBack)
{
    REQUIRE_PREREQUISITE(LearnerInputAvailable(), "xdotool is not installed");
    ASSERT_TRUE(StartEditor(true));
    WriteFileText(".//SetPropertyList.ini", "[SetList]\r\nNUM=0\r\n");
    HANDLE thread = CreateThread(nullptr, 0, HistoryRewindThread, nullptr, 0, nullptr);
    // The hint points at the newest state first.
    ASSERT_TRUE(PumpUntil([&] { return host_.hints > 0; }, 10000));
    EXPECT_EQ(kHistoryTop + 30 + 4 * kHistoryRow - 5, host_.hintY);
    EXPECT_EQ(0, g_StepBackEnabled);
    EXPECT_EQ(1, g_PauseRequest);  // the runner waits for the choice
    SaveScreenshot("history_rewind_panel.bmp");

    // The learner clicks the second state ("画笔工具", entry 1) ...
    int y = kHistoryTop + 30 + 1 * kHistoryRow + kHistoryRow / 2;
    LearnerInput("mousemove " + std::to_string(kHistoryLeft + 100) + " " + std::to_string(y) + " click 1");
    ASSERT_TRUE(editor_.WaitForLog("history 1", 10000));
    EXPECT_TRUE(PumpUntil([&] { return host_.hintY == kHistoryTop + 30 + kHistoryRow - 5; }, 5000));
    // ... and confirms with the hint's button.
    g_HistoryChoicePending = 0;
    ASSERT_EQ((DWORD)WAIT_OBJECT_0, WaitForSingleObject(thread, 10000));
    DWORD code = 0;
    GetExitCodeThread(thread, &code);
    CloseHandle(thread);
    EXPECT_EQ(1u, code);
    EXPECT_EQ(4, g_CurrentStep);  // three states back
    EXPECT_EQ(5, (int)GetPrivateProfileIntA("lishi", "step_first", 0, kHistoryIni));
    EXPECT_EQ(8, (int)GetPrivateProfileIntA("lishi", "step_last", 0, kHistoryIni));
    EXPECT_FALSE(HandOverFileExists(".//SetPropertyList.ini"));
    EXPECT_EQ(0, g_PauseRequest);
    EXPECT_EQ(0, g_RedoStepRequest);
    EXPECT_EQ(1, g_HistoryChoicePending);
    EXPECT_EQ(1, g_StepBackEnabled);
}

TEST_F(HistoryRewind, WithoutAHistoryPanelTheRunnerGoesOnAtItsStep)
{
    ASSERT_TRUE(StartEditor(false));
    HANDLE thread = CreateThread(nullptr, 0, HistoryRewindThread, nullptr, 0, nullptr);
    ASSERT_EQ((DWORD)WAIT_OBJECT_0, WaitForSingleObject(thread, 10000));
    DWORD code = 9;
    GetExitCodeThread(thread, &code);
    CloseHandle(thread);
    EXPECT_EQ(0u, code);
    EXPECT_EQ(7, g_CurrentStep);
    EXPECT_EQ(0, g_PauseRequest);      // never left paused
    EXPECT_EQ(0, g_RedoStepRequest);
    EXPECT_EQ(1, g_StepBackEnabled);
    EXPECT_EQ(0, host_.hints);
}

}  // namespace
