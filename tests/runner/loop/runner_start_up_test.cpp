// The runner's start-up against the scripted plug-in: the Layers-panel
// anchor, the Properties-panel check, the open documents, the lesson's
// settings, the editor's window kept for the steps, its unbounded waits
// ending on the program's stop request, and the lesson that cannot start
// without the image-matching plug-in.
#include "runner_fixture.h"

#include <functional>

#include "client_log.h"
#include "loop/lesson_end.h"
#include "loop/runner_states.h"

namespace {

struct StartUpRun {
    LessonRunner* runner;
    RunnerState result;
};

DWORD WINAPI StartUpThread(LPVOID parameter)
{
    StartUpRun* run = (StartUpRun*)parameter;
    run->result = RunStartUp(*run->runner);
    return 0;
}

// Runs the start-up on a thread of its own (bound to the current stop
// request); false when it has not ended within the wait.
bool RunStartUpOnThread(StartUpRun& run, DWORD waitMs, const std::function<void()>& meanwhile = nullptr)
{
    HANDLE thread = CreateThread(nullptr, 0, StartUpThread, &run, 0, nullptr);
    if (meanwhile) meanwhile();
    const bool ended = WaitForSingleObject(thread, waitMs) == WAIT_OBJECT_0;
    if (!ended) {
        RequestGuideStop();
        WaitForSingleObject(thread, 30000);
    }
    CloseHandle(thread);
    return ended;
}

const DWORD kGenerousMs = 30000;

}  // namespace

TEST_F(RunnerLesson, StartUpFindsTheAnchorReadsTheLessonAndEntersTheLoop)
{
    WriteScript({"veskNUM=3", "vesk0_0=小白*x", "vesk1=M,S,a,0,0,0,0,one"});
    g_PhotoshopReady = 1;  // already set: no wait
    plugin_.Show(L"锁定透明像素2.bmp", 500, 300);
    plugin_.Show(L"属性对话框弹出按钮2.bmp", 900, 40);
    const bool photoshopElsewhere = FindWindowA("Photoshop", nullptr) != nullptr;

    LessonRunner runner;
    StartUpRun run = {&runner, RunnerState::Stopped};
    ASSERT_TRUE(RunStartUpOnThread(run, kGenerousMs));
    EXPECT_EQ(RunnerState::StepLoopTest, run.result);
    EXPECT_EQ(0, g_PhotoshopReady.load());
    EXPECT_EQ(322, G_tuceng_begin_y.load());
    EXPECT_EQ(485, G_tuceng_begin_x.load());
    EXPECT_EQ(900, runner.FoundX()) << "the points keep the Properties-panel hit";
    EXPECT_EQ(40, runner.FoundY());
    EXPECT_EQ(3, runner.step_count);
    EXPECT_EQ(3, g_StepCount.load());
    EXPECT_EQ(0, runner.step_index);
    EXPECT_EQ(1, runner.first_pass);
    EXPECT_EQ(1, g_NewbieMode.load());
    EXPECT_EQ(CString("小白"), runner.novice_record);
    EXPECT_EQ(CString(folder_.c_str()) + "\\截图\\vesk\\", runner.screenshot_dir);
    CString pictures;
    pictures.Format("%s\\findpic\\90.bmp|%s\\findpic\\属性对话框弹出按钮2.bmp", folder_.c_str(), folder_.c_str());
    EXPECT_EQ(pictures, runner.properties_pictures);
    EXPECT_EQ(nullptr, runner.layout_list.Head());
    if (!photoshopElsewhere) {
        // No editor window: the learner is asked once to open it.
        ASSERT_EQ(1u, Messages().size());
        EXPECT_EQ("Vesk提示", Messages()[0].title);
        EXPECT_EQ("PS未打开，请先打开PS，然后点击确定按钮", Messages()[0].text);
        EXPECT_EQ(nullptr, runner.photoshop_window);
    }
}

TEST_F(RunnerLesson, StartUpLeavesAKnownAnchorAndANoviceLessonWithoutRecord)
{
    WriteScript({"veskNUM=2"});
    g_PhotoshopReady = 1;
    g_NewbieMode = 1;
    G_tuceng_begin_x = 11;
    G_tuceng_begin_y = 7;
    plugin_.Show(L"锁定透明像素.bmp", 500, 300);
    plugin_.Show(L"90.bmp", 900, 40);
    LessonRunner runner;
    StartUpRun run = {&runner, RunnerState::Stopped};
    ASSERT_TRUE(RunStartUpOnThread(run, kGenerousMs));
    EXPECT_EQ(0, plugin_.Searches(L"锁定透明像素"));
    EXPECT_EQ(7, G_tuceng_begin_y.load());
    EXPECT_EQ(11, G_tuceng_begin_x.load());
    EXPECT_EQ(0, g_NewbieMode.load());
    EXPECT_TRUE(runner.novice_record.IsEmpty());
}

TEST_F(RunnerLesson, OpenDocumentsAreAskedForUntilClosedOutsideNoviceModes)
{
    WriteScript({"veskNUM=2"});
    struct Case {
        int noobMode;
        size_t closeRequests;
    } cases[] = {{0, 2}, {1, 0}, {2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.noobMode);
        g_NoobMode = c.noobMode;
        g_PhotoshopReady = 1;
        plugin_.Hide(L"x_1.bmp");
        plugin_.Show(L"90.bmp", 900, 40);
        plugin_.Show(L"x_1.bmp", 100, 10);  // two document tabs
        plugin_.Show(L"x_1.bmp", 300, 10);
        {
            CAutoLock hold(lock_);
            messages_.clear();
        }
        // Each confirmation closes one document.
        onMessage_ = [this](const std::string& title) {
            if (title == "关闭文件") plugin_.HideOne(L"x_1.bmp");
        };
        LessonRunner runner;
        StartUpRun run = {&runner, RunnerState::Stopped};
        ASSERT_TRUE(RunStartUpOnThread(run, kGenerousMs));
        EXPECT_EQ(RunnerState::StepLoopTest, run.result);
        size_t closeRequests = 0;
        for (const Message& m : Messages())
            if (m.title == "关闭文件") {
                EXPECT_EQ("请关闭PS中在编辑的文件，然后点击确定按钮", m.text);
                ++closeRequests;
            }
        EXPECT_EQ(c.closeRequests, closeRequests);
        onMessage_ = nullptr;
    }
}

TEST_F(RunnerLesson, ACloseRequestNotShownIsAskedAgainAfterAPause)
{
    WriteScript({"veskNUM=2"});
    g_PhotoshopReady = 1;
    plugin_.Show(L"90.bmp", 900, 40);
    plugin_.Show(L"x_1.bmp", 100, 10);  // a document is open
    // Another box is open for the first two requests (they are not shown);
    // then the learner confirms the request and closes the document.
    std::vector<DWORD> asked;
    onMessage_ = [&](const std::string& title) {
        if (title != "关闭文件") return;
        asked.push_back(GetTickCount());
        messageResult_ = asked.size() <= 2 ? 0 : 1;
        if (messageResult_ == 1) plugin_.HideOne(L"x_1.bmp");
    };
    LessonRunner runner;
    StartUpRun run = {&runner, RunnerState::Stopped};
    ASSERT_TRUE(RunStartUpOnThread(run, kGenerousMs));
    onMessage_ = nullptr;
    EXPECT_EQ(RunnerState::StepLoopTest, run.result);
    ASSERT_EQ(3u, asked.size());
    // Half a second, less the timer's grain: a pause, not a spin.
    EXPECT_GE(asked[1] - asked[0], 400u) << "the request not shown was asked again at once";
    EXPECT_GE(asked[2] - asked[1], 400u);
}

TEST_F(RunnerLesson, WithoutTheImagePluginTheLearnerIsToldAndTheLessonEndsAtOnce)
{
    WriteScript({"veskNUM=2", "vesk1=M,S,a"});
    g_PhotoshopReady = 1;
    g_ImagePlugin = nullptr;
    const std::streamoff logStart = ClientLogSize();
    LessonRunner runner;
    StartUpRun run = {&runner, RunnerState::Stopped};
    ASSERT_TRUE(RunStartUpOnThread(run, kGenerousMs)) << "the start-up waited on searches that cannot be made";
    EXPECT_EQ(RunnerState::Finished, run.result);
    EXPECT_EQ(RunnerState::Finished, RunLesson(runner, run.result)) << "no step runs";
    ASSERT_EQ(1u, Messages().size());
    EXPECT_EQ("Vesk提示", Messages()[0].title);
    EXPECT_EQ(kNoImagePluginText, Messages()[0].text);
    EXPECT_EQ(1, lessonEndedMarks_.load());
    EXPECT_EQ(1, idleCalls_.load()) << "the bar is back in its idle form";
    EXPECT_EQ(-1, g_StepCount.load()) << "no lesson was entered";
    EXPECT_NE(std::string::npos,
              ClientLogSince(logStart).find("lesson not taken (the image-matching plug-in is missing)"));
}

TEST_F(RunnerLesson, UnboundedWaitsEndWhenTheProgramAsksTheRunnerToStop)
{
    WriteScript({"veskNUM=2"});
    struct Case {
        const char* wait;
        int ready;
    } cases[] = {{"the editor ready", 0}, {"the Properties panel", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wait);
        ResetGuideStop();
        g_PhotoshopReady = c.ready;
        LessonRunner runner;
        StartUpRun run = {&runner, RunnerState::Finished};
        ASSERT_TRUE(RunStartUpOnThread(run, kGenerousMs, [] {
            Sleep(300);  // let it reach its wait
            RequestGuideStop();
        }));
        EXPECT_EQ(RunnerState::Stopped, run.result);
    }
}

namespace {

// A top-level window of the editor's main window class, as a started editor
// has: the caption-less form, or a normal window with a caption.
HWND OpenEditorWindow(DWORD style = WS_POPUP, RECT place = {0, 0, 200, 100})
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "Photoshop";
    RegisterClassA(&windowClass);  // the second time it is there already
    return CreateWindowExA(0, "Photoshop", "Adobe Photoshop CS6", style, place.left, place.top,
                           place.right - place.left, place.bottom - place.top, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

}  // namespace

TEST_F(RunnerLesson, TheEditorsWindowIsLookedUpAgainOnceTheEditorHasRestarted)
{
    WriteScript({"veskNUM=2"});
    const bool photoshopElsewhere = FindWindowA("Photoshop", nullptr) != nullptr;
    HWND first = OpenEditorWindow();
    ASSERT_NE(nullptr, first);
    g_PhotoshopReady = 1;
    plugin_.Show(L"90.bmp", 900, 40);
    LessonRunner runner;
    StartUpRun run = {&runner, RunnerState::Stopped};
    ASSERT_TRUE(RunStartUpOnThread(run, kGenerousMs));
    ASSERT_EQ(RunnerState::StepLoopTest, run.result);
    if (!photoshopElsewhere) EXPECT_EQ(first, runner.photoshop_window);
    HWND kept = runner.EditorWindow();
    EXPECT_TRUE(IsWindow(kept));

    // The editor quits and starts again: its main window is a new one.
    DestroyWindow(first);
    HWND second = OpenEditorWindow();
    ASSERT_NE(nullptr, second);
    HWND found = runner.EditorWindow();
    EXPECT_TRUE(IsWindow(found)) << "the steps never get the gone window";
    if (!photoshopElsewhere) EXPECT_EQ(second, found);
    EXPECT_EQ(found, runner.EditorWindow());
    DestroyWindow(second);
    EXPECT_EQ(photoshopElsewhere, runner.EditorWindow() != nullptr) << "no editor: no window";
}

// The editor's places (its menu bar, options bar, rulers, the Layers panel
// at its bottom) count from the area its interface fills: below the caption
// and inside the borders of a captioned window, the whole caption-less one.
TEST(EditorPlaces, CountFromTheClientAreaOfTheEditorsWindow)
{
    if (FindWindowA("Photoshop", nullptr)) GTEST_SKIP() << "another editor window is open";
    for (const DWORD style : {(DWORD)WS_POPUP, (DWORD)WS_OVERLAPPEDWINDOW}) {
        SCOPED_TRACE(style == WS_POPUP ? "caption-less" : "with a caption");
        HWND editor = OpenEditorWindow(style, {50, 40, 850, 640});
        ASSERT_NE(nullptr, editor);
        RECT client = {};
        GetClientRect(editor, &client);
        MapWindowPoints(editor, nullptr, (POINT*)&client, 2);
        TakePhotoshopRect();
        const CRect taken = g_PhotoshopRect.Get();
        EXPECT_TRUE(taken == client) << "taken " << taken.left << "," << taken.top << " - " << taken.right << ","
                                     << taken.bottom << ", the client area " << client.left << "," << client.top
                                     << " - " << client.right << "," << client.bottom;
        DestroyWindow(editor);
    }
}
