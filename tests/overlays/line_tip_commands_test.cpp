// The step bubble's buttons: the flags each leaves for the lesson runner, the
// boxes it asks, the files it reads, writes and deletes, and the hand-over to
// the novice program. The bubble is a plain window here; the boxes and the
// rewind thread are stand-ins that record what they were asked.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdio.h>

#include <string>
#include <vector>

#include "recording_plugin.h"
#include "bubble/line_tip_commands.h"
#include "bubble/line_tip_layout.h"
#include "bubble/lishi_commands.h"
#include "globals.h"
#include "image_plugin.h"
#include "launcher_handover.h"
#include "message_pump.h"
#include "overlay_services.h"
#include "per_user_protocol.h"
#include "fixture_files.h"

namespace {

std::string ReadFile(const std::string& path)
{
    std::string text;
    if (FILE* f = fopen(path.c_str(), "rb")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
        fclose(f);
    }
    return text;
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::string ProgramFolder()
{
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string s = path;
    return s.substr(0, s.find_last_of("\\/"));
}

struct BoxCall {
    std::string title, text;
    int ignoreClicks, pause, redo, stopVoice;  // the flags while the box was open
    int showCancel;
};

class LineTipCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        GetCurrentDirectoryA(MAX_PATH, previousFolder_);
        appDir_ = g_AppDir.Get();
        char temp[MAX_PATH] = "";
        GetTempPathA(MAX_PATH, temp);
        folder_ = std::string(temp) + "lumora_line_tip_" + std::to_string(GetCurrentProcessId());
        CreateDirectoryA(folder_.c_str(), nullptr);
        ASSERT_TRUE(SetCurrentDirectoryA(folder_.c_str()));
        DeleteFileA("advice_lishi.ini");

        // Step 4 of the lesson (index 3): a labelled step whose after-prompt
        // differs from its before-prompt.
        WriteFileBytes("course.ini",
                       "[vesk]\nveskNUM=5\n"
                       "vesk4=S_DI,确定,LB,0,0,0,0,1.投影\n"
                       "_vesk4前=引导1*位置1*完成0*继承0*0*0* * 打开图层样式\n"
                       "_vesk4后=引导1*位置1*完成0*继承0*0*0* * 做得很好 \n"
                       "vesk5=S_DI,确定,LB,0,0,0,0,\n"
                       "_vesk5后=引导1*位置1*完成0*继承0*0*0* * 完成\n");
        g_CourseIniPath.Set((folder_ + "\\course.ini").c_str());
        g_CourseIniSection.Set("vesk");
        g_CurrentStep = 3;
        g_StopVoice = 0;
        g_PauseRequest = 0;
        g_RedoStepRequest = 0;
        g_IgnoreLearnerClicks = 0;

        bubble_ = CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", "LineTipWnd", WS_POPUP | WS_VISIBLE, 10, 10, 100, 50,
                                  nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(bubble_);

        OverlayServices services;
        services.showRecoveryMessage = [this](HWND, const char* title, const char* text) {
            boxes_.push_back({title, text, g_IgnoreLearnerClicks, g_PauseRequest, g_RedoStepRequest, g_StopVoice, -1});
            return boxAnswer_;
        };
        services.showVoicePromptEditor = [this](HWND, const char* title, const char* text, int showCancel) {
            editors_.push_back({title, text, g_IgnoreLearnerClicks, g_PauseRequest, g_RedoStepRequest, g_StopVoice,
                                showCancel});
            return editorAnswer_;
        };
        services.startHistoryRewind = [this] { ++rewinds_; };
        SetOverlayServices(services);
    }

    void TearDown() override
    {
        SetOverlayServices(OverlayServices());
        g_ImagePlugin = nullptr;
        if (bubble_) DestroyWindow(bubble_);
        SetCurrentDirectoryA(previousFolder_);
        g_AppDir.Set(appDir_);
    }

    void Run(const char* control, const char* text) { RunLineTipCommand(LineTipCommandFor(control), bubble_, text); }
    static void HoldAll(int hold)
    {
        g_StopVoice = hold;
        g_PauseRequest = hold;
        g_RedoStepRequest = hold;
    }

    char previousFolder_[MAX_PATH] = "";
    std::string folder_;
    CString appDir_;
    HWND bubble_ = nullptr;
    std::vector<BoxCall> boxes_, editors_;
    UINT boxAnswer_ = 2, editorAnswer_ = 2;
    int rewinds_ = 0;
};

TEST(LineTipCommandNames, ComparedWithoutRegardToCase)
{
    const struct {
        const char* name;
        LineTipCommand command;
    } cases[] = {
        {"xiaobaibtn", LineTipCommand::NoviceSwitch},  {"XiaoBaiBtn", LineTipCommand::NoviceSwitch},
        {"next_step_line", LineTipCommand::NextStep},  {"Edit_Message", LineTipCommand::EditVoicePrompt},
        {"STEP_BACK_BTN", LineTipCommand::StepBack},   {"closebtn", LineTipCommand::Close},
        {"closebtn2", LineTipCommand::None},           {"", LineTipCommand::None},
        {"textlabel", LineTipCommand::None},
    };
    for (const auto& c : cases) EXPECT_EQ(c.command, LineTipCommandFor(c.name)) << c.name;
}

TEST_F(LineTipCommands, NextStepAndCloseOnlyHideTheBubble)
{
    for (const char* control : {"next_step_line", "closebtn"}) {
        ShowWindow(bubble_, SW_SHOWNOACTIVATE);
        g_PauseRequest = 0;
        Run(control, "下一步");
        EXPECT_FALSE(IsWindowVisible(bubble_)) << control;
        EXPECT_EQ(0, g_PauseRequest.load()) << control;
    }
    Run("textlabel", "");
    EXPECT_TRUE(boxes_.empty() && editors_.empty() && rewinds_ == 0);
}

TEST_F(LineTipCommands, DeclinedNoviceSwitchKeepsTheLessonAndTakesClicksAgain)
{
    g_IgnoreLearnerClicks = 1;  // whatever it was before
    Run("xiaobaibtn", "选择移动工具");
    ASSERT_EQ(1u, boxes_.size());
    EXPECT_EQ("Vesk提示", boxes_[0].title);
    EXPECT_EQ("Vesk引导将进入小白模式，当前课程会暂停演示，结束小白模式就会恢复到当前课程", boxes_[0].text);
    EXPECT_EQ(1, boxes_[0].ignoreClicks) << "the learner's clicks on the box are no step actions";
    EXPECT_EQ(0, boxes_[0].pause) << "the lesson is not paused";
    EXPECT_EQ(0, g_IgnoreLearnerClicks.load());
    EXPECT_TRUE(IsWindowVisible(bubble_));
}

TEST_F(LineTipCommands, ConfirmedNoviceSwitchWithoutTheNoviceProgramKeepsTheLesson)
{
    // The process would end with nothing running: the lesson goes on instead.
    const std::string empty = folder_ + "\\no_install";
    CreateDirectoryA(empty.c_str(), nullptr);
    g_AppDir.Set(empty.c_str());
    g_SnapshotDir.Set((folder_ + "\\snap\\deeper\\").c_str());
    boxAnswer_ = 1;
    Run("xiaobaibtn", "选择移动工具");
    EXPECT_EQ(0, g_IgnoreLearnerClicks.load());
    EXPECT_TRUE(IsWindowVisible(bubble_));
    EXPECT_TRUE(Exists(folder_ + "\\snap\\deeper\\param.ini")) << "the state was saved all the same";
}

TEST_F(LineTipCommands, NoviceHandOverSavesTheStateAndStartsTheNoviceProgramOfTheProgramFolder)
{
    const std::string install = ProgramFolder() + "\\noob_standin";
    ASSERT_TRUE(Exists(install + "\\login_noob.exe")) << install;
    DeleteFileA((install + "\\noob_launch.txt").c_str());
    g_AppDir.Set(install.c_str());
    // The user's own registration of the protocol, which overrides the
    // machine's, names a folder with a novice program of its own: the client
    // (started elevated) must not run it.
    const std::string decoy = folder_ + "\\decoy";
    CreateDirectoryA(decoy.c_str(), nullptr);
    ASSERT_TRUE(CopyFileA((install + "\\login_noob.exe").c_str(), (decoy + "\\login_noob.exe").c_str(), FALSE));
    DeleteFileA((decoy + "\\noob_launch.txt").c_str());
    PerUserProtocol perUser("\"" + decoy + "\\login.exe\" \"%1\"");
    ASSERT_TRUE(perUser.Written());
    LoadInstallDir();  // as the client does at its start
    g_SnapshotDir.Set((folder_ + "\\noob\\").c_str());
    g_NoobLesson.Set("35/1011/30/1017#第05课：移动工具");
    g_strYangShiName.Set("投影");

    ASSERT_TRUE(StartNoobLesson());

    const std::string param = folder_ + "\\noob\\param.ini";
    char value[256] = "";
    GetPrivateProfileStringA("Before", "g_strYangShiName", "", value, sizeof value, param.c_str());
    EXPECT_STREQ("投影", value);
    GetPrivateProfileStringA("Before", "Step", "", value, sizeof value, param.c_str());
    EXPECT_STRNE("", value);
    std::string launch;
    WaitUntil([&] { return !(launch = ReadFile(install + "\\noob_launch.txt")).empty(); }, 30000);
    EXPECT_NE(std::string::npos, launch.find("\"35/1011/30/1017#第05课：移动工具#Noob\"")) << launch;
    EXPECT_NE(std::string::npos, launch.find("noob_standin\n")) << "started in the program folder: " << launch;
    EXPECT_NE(std::string::npos, launch.find(install + "\\login_noob.exe")) << "by its full path: " << launch;
    EXPECT_FALSE(Exists(decoy + "\\noob_launch.txt"));
}

TEST_F(LineTipCommands, StepBackPausesTheRunnerRemindsUnlessToldNotToAndStartsTheRewind)
{
    const struct {
        const char* advice;  // advice_lishi.ini; null: no file
        bool reminded;
    } cases[] = {{nullptr, true}, {"[lishi]\nlishi=0\n", true}, {"[lishi]\nlishi=abc\n", true},
                 {"[lishi]\nlishi=1\n", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.advice ? c.advice : "no file");
        DeleteFileA("advice_lishi.ini");
        if (c.advice) WriteFileBytes("advice_lishi.ini", c.advice);
        WriteFileBytes("SetPropertyList.ini", "[list]\nnum=0\n");
        ShowWindow(bubble_, SW_SHOWNOACTIVATE);
        boxes_.clear();
        rewinds_ = 0;
        HoldAll(0);

        Run("step_back_btn", "打开图层样式");

        EXPECT_FALSE(IsWindowVisible(bubble_));
        EXPECT_EQ(c.reminded ? 1u : 0u, boxes_.size());
        if (!boxes_.empty()) {
            EXPECT_EQ("下次需要返回历史步骤，任何时间点都可以通过快捷键：Ctrl+Alt+Z 返回上一步。", boxes_[0].text);
            EXPECT_EQ(1, boxes_[0].pause);
        }
        EXPECT_FALSE(Exists(folder_ + "\\SetPropertyList.ini"));
        EXPECT_EQ(1, rewinds_);
        // The rewind thread releases the runner, not the command.
        EXPECT_EQ(1, g_StopVoice.load());
        EXPECT_EQ(1, g_PauseRequest.load());
        EXPECT_EQ(1, g_RedoStepRequest.load());
    }
}

TEST_F(LineTipCommands, EditedAfterPromptUndoesTheStepAndEveryEndReleasesTheRunner)
{
    const struct {
        const char* shown;
        int step;
        UINT answer;
        bool undo;
    } cases[] = {
        {"做得很好", 3, 1, true},        // after-prompt of a labelled step, confirmed
        {"打开图层样式", 3, 1, false},   // before-prompt
        {"做得很好", 3, 2, false},       // closed without confirming
        {"完成", 4, 1, false},           // step without a label
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        RecordingPlugin plugin;
        g_ImagePlugin = &plugin;
        g_CurrentStep = c.step;
        editorAnswer_ = c.answer;
        editors_.clear();
        ShowWindow(bubble_, SW_SHOWNOACTIVATE);
        HoldAll(0);

        Run("edit_message", c.shown);

        ASSERT_EQ(1u, editors_.size());
        EXPECT_EQ("编辑语音提示", editors_[0].title);
        EXPECT_EQ(c.shown, editors_[0].text);
        EXPECT_EQ(0, editors_[0].showCancel);
        EXPECT_EQ(1, editors_[0].pause);
        EXPECT_EQ(1, editors_[0].redo);
        EXPECT_EQ(1, editors_[0].stopVoice);
        EXPECT_EQ(c.undo ? 5 : 0, plugin.calls) << "Ctrl and Alt down, Z, Ctrl and Alt up";
        EXPECT_EQ(0, g_PauseRequest.load());
        EXPECT_EQ(0, g_RedoStepRequest.load());
        EXPECT_EQ(0, g_StopVoice.load());
        EXPECT_FALSE(IsWindowVisible(bubble_));
        g_ImagePlugin = nullptr;
    }
}

// Stand-ins for Photoshop's Layer Style dialog and properties panel.
HWND EditorWindow(const char* className, const char* title)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = className;
    RegisterClassA(&wc);
    return CreateWindowExA(0, className, title, WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance, nullptr);
}

TEST_F(LineTipCommands, LayerStyleNameFollowsPhotoshopsOpenDialogs)
{
    const struct {
        bool layerStyle, properties;
        const char* before;
        const char* after;
    } cases[] = {
        {true, false, "曲线", "1.投影"},   // the step's label
        {false, false, "曲线", ""},        // neither dialog: emptied
        {false, true, "曲线 1", "曲线 1"},  // an adjustment's panel keeps its name
        {false, true, "投影", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        HWND style = c.layerStyle ? EditorWindow("PSFloatC", "图层样式") : nullptr;
        HWND panel = c.properties ? EditorWindow("OWL.FrameDrawer", "") : nullptr;
        g_strYangShiName.Set(c.before);
        DeriveYangShiName();
        EXPECT_STREQ(c.after, g_strYangShiName.Get().GetString());
        if (style) DestroyWindow(style);
        if (panel) DestroyWindow(panel);
    }
}

TEST_F(LineTipCommands, HistoryHintConfirmTellsTheWaitingThreadAndCloseDoesNot)
{
    const struct {
        const char* control;
        bool hidden;
        int pending;  // g_HistoryChoicePending after the click
    } cases[] = {
        {"queren_btn", true, 0}, {"QUEREN_BTN", true, 0}, {"Queren_Btn", true, 0},
        {"closebtn", true, 1},   {"xiaobaibtn", false, 1}, {"root", false, 1},
    };
    for (const auto& c : cases) {
        ShowWindow(bubble_, SW_SHOWNOACTIVATE);
        g_HistoryChoicePending = 1;
        RunLishiCommand(c.control, bubble_);
        EXPECT_EQ(c.hidden, !IsWindowVisible(bubble_)) << c.control;
        EXPECT_EQ(c.pending, g_HistoryChoicePending.load()) << c.control;
    }
}

TEST_F(LineTipCommands, DialogOkPointIsBesideTheFloatingDialog)
{
    POINT p = {-1, -1};
    EXPECT_FALSE(DialogOkPoint(p)) << "no dialog open";
    HWND dialog = EditorWindow("PSFloatC", "图层样式");
    ASSERT_TRUE(dialog);
    SetWindowPos(dialog, nullptr, 300, 200, 400, 500, SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_TRUE(DialogOkPoint(p));
    EXPECT_EQ(700, p.x);
    EXPECT_EQ(300, p.y);
    DestroyWindow(dialog);
}

}  // namespace
