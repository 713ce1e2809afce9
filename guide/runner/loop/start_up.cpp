// The runner's start-up: it runs once per thread, from the thread's start to
// the entry of the step loop. Its three unbounded waits (the editor ready,
// the Properties panel, the open documents) end when the program asks the
// guide's threads to stop. Without the image-matching plug-in the lesson
// ends at once, the learner told why.
#include "bring_photoshop.h"
#include "finders.h"
#include "globals.h"
#include "guide_stop.h"
#include "image_plugin.h"
#include "ini_fields.h"
#include "lesson_end.h"
#include "log_file.h"
#include "runner_services.h"
#include "runner_states.h"
#include "start_up.h"
#include "window_moves.h"

#include <stdlib.h>

namespace {

const DWORD kRefusedRequestPauseMs = 500;

const char kLayersAnchorPictures[] = ".\\findpic\\锁定透明像素.bmp|.\\findpic\\锁定透明像素2.bmp|.\\findpic\\锁定透明像素3.bmp";

bool WaitForPhotoshopReady()
{
    while (!g_PhotoshopReady) {
        if (SleepUnlessStopped(200)) return false;
    }
    g_PhotoshopReady = 0;
    return true;
}

void FindLayersPanelAnchor(LessonRunner& runner)
{
    if (G_tuceng_begin_y != 0) return;
    if (FindPic(0, 0, g_ScreenWidth, g_ScreenHeight + 50, kLayersAnchorPictures, "000000", 1.0, 3,
                &runner.found_x, &runner.found_y) < 0)
        return;
    G_tuceng_begin_y = runner.FoundY() + 22;
    G_tuceng_begin_x = runner.FoundX() - 15;
}

bool PropertiesPanelShown(LessonRunner& runner)
{
    return FindPic(0, 0, g_ScreenWidth, g_ScreenHeight + 20, runner.properties_pictures, "303030", 1.0, 0,
                   &runner.found_x, &runner.found_y) >= 0;
}

// One look for the Properties panel: a Photoshop window without it is
// maximised and brought to the front; no window at all is reported once.
void CheckPropertiesPanel(LessonRunner& runner)
{
    const CString app = g_AppDir;
    runner.properties_pictures.Format("%s\\findpic\\90.bmp|%s\\findpic\\属性对话框弹出按钮2.bmp", app.GetString(),
                                      app.GetString());
    const bool shown = PropertiesPanelShown(runner);
    HWND photoshop = FindWindowA("Photoshop", nullptr);
    if (!photoshop) {
        RunnerShowTitledMessage("Vesk提示", "PS未打开，请先打开PS，然后点击确定按钮");
    } else if (!shown) {
        // Photoshop's window is another process's: a busy editor holds none
        // of these calls (its activation is posted to it).
        PostMessageA(photoshop, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
        RaiseOtherWindow(photoshop);
        SetForegroundWindow(photoshop);
        ShowWindowAsync(photoshop, SW_SHOWNORMAL);
        BringPhotoshopToFront();
    }
}

bool WaitForPropertiesPanel(LessonRunner& runner)
{
    while (!PropertiesPanelShown(runner)) {
        if (SleepUnlessStopped(100)) return false;
    }
    return true;
}

// Outside the novice modes the learner closes every open document first; the
// request is repeated after each confirmation while a tab is on screen. A
// request not shown (another box is open) is asked again after a pause, so
// the loop waits for that box instead of searching the screen on and on.
bool WaitForDocumentsClosed()
{
    if (g_NoobMode != 0) return true;
    while (!AtMostOpenDocuments(0)) {
        if (GuideStopRequested()) return false;
        if (RunnerShowTitledMessage("关闭文件", "请关闭PS中在编辑的文件，然后点击确定按钮") == 0 &&
            SleepUnlessStopped(kRefusedRequestPauseMs))
            return false;
    }
    return true;
}

void SwitchKeyboardLayout(LessonRunner& runner)
{
    runner.layout_list.Load();
    runner.layout_list.Activate(runner.layout_list.Find("00000804"));
    runner.layout_list.Clear();
}

}  // namespace

void ReadStepCount(LessonRunner& runner)
{
    const CString section = g_CourseIniSection;
    runner.ini_section = section;
    runner.ini_key.Format("%sNUM", section.GetString());
    GetPrivateProfileStringA(runner.ini_section, runner.ini_key, " ", runner.step_count_buffer, 100,
                             g_CourseIniPath.Get());
    runner.step_count = atoi(runner.step_count_buffer);
}

void FindStartStep(LessonRunner& runner)
{
    runner.start_index = 0;
    const CString label = g_step_name;
    if (label.IsEmpty()) return;
    for (int i = 0; i < runner.step_count; ++i) {
        runner.FormatStepKey(i + 1);
        runner.ReadStepField(runner.step_type, 7);
        if (runner.step_type == label) {
            runner.start_index = i + 1;
            return;
        }
    }
}

void ReadLessonSettings(LessonRunner& runner)
{
    runner.ReadNoviceRecord();
    runner.screenshot_dir.Format("%s\\截图\\%s\\", g_DataDir.Get().GetString(), g_CourseIniSection.Get().GetString());
}

RunnerState EnterStepLoop(LessonRunner& runner)
{
    g_StepCount = runner.step_count;
    runner.first_pass = 1;
    runner.step_index = runner.start_index;
    g_LogFile.Log("lesson runner: %d steps, starting at step %d", runner.step_count, runner.start_index + 1);
    return RunnerState::StepLoopTest;
}

RunnerState RunStartUp(LessonRunner& runner)
{
    if (!WaitForPhotoshopReady()) return RunnerState::Stopped;
    // Without the image-matching plug-in no step can find anything on the
    // screen, and the start-up's own searches would wait for ever.
    if (!g_ImagePlugin) return EndUntakenLesson("the image-matching plug-in is missing", kNoImagePluginText);
    BringPhotoshopToFront();
    FindLayersPanelAnchor(runner);
    ReadStepCount(runner);
    FindStartStep(runner);
    CheckPropertiesPanel(runner);
    if (!WaitForPropertiesPanel(runner)) return RunnerState::Stopped;
    if (!WaitForDocumentsClosed()) return RunnerState::Stopped;
    runner.photoshop_window = FindWindowA("Photoshop", nullptr);
    SwitchKeyboardLayout(runner);
    ReadLessonSettings(runner);
    TakePhotoshopRect();
    return EnterStepLoop(runner);
}
