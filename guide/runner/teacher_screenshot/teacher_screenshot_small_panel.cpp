// A dialog step with no dialog or no OK button in view: a small floating
// panel. For the path-selection and shape tools the teacher's picture stands
// beside it and the learner confirms it with Enter; in every case the dialog
// steps that follow are passed over.
#include "bubble_placers.h"
#include "finders.h"
#include "globals.h"
#include "guide_stop.h"
#include "loop/lesson_runner.h"
#include "log_file.h"
#include "overlay_access.h"
#include "overlay_requests.h"
#include "plugin_wrappers.h"
#include "idioms/key_presses.h"
#include "idioms/step_idioms.h"
#include "teacher/teacher_messages.h"
#include "teacher/the_ture_pic.h"
#include "teacher/teacher_pictures.h"
#include "teacher_screenshot_parts.h"

namespace {


// The main bar's teacher-picture window with the picture and its title,
// shown without taking the foreground; null when the program has none.
HWND ShowTeacherShot(const CString& picture, const char* title)
{
    CTheTurePic* window = g_TheTurePicWnd;
    if (!window) return nullptr;
    window->m_strPicPath = picture;
    window->m_strTitle = CString(title);
    HWND wnd = window->GetSafeHwnd();
    ShowOverlay(wnd, true);
    return wnd;
}

CString ToolScreenshot(const CString& folder, int label)
{
    CString path;
    path.Format("%s%d.矩形工具渐变_compare.jpg", folder.GetString(), label);
    return path;
}

bool SmallPanelShown()
{
    VARIANT x, y;
    VariantInit(&x);
    VariantInit(&y);
    return FindPic(0, 0, g_ScreenWidth, 300, AppFindpicList({"小面板标志2.bmp"}), "000000", 1.0, 0, &x, &y) >= 0;
}

// The learner's Enter (a press since the watch began), again while the
// small panel stays open. true when the program stops.
bool WaitEnterClosesPanel(KeyPressWatch& enter)
{
    for (;;) {
        while (!enter.Pressed())
            if (SleepUnlessStopped(1)) return true;
        enter = KeyPressWatch(VK_RETURN);
        if (SleepUnlessStopped(500)) return true;
        if (!SmallPanelShown()) return false;
    }
}

// The tool case: the teacher's picture beside the panel until Enter.
bool GuideToolPanel(Presentation& p, const CString& picture)
{
    RECT r = {0, 0, 0, 0};
    if (p.dialog) GetWindowRect(p.dialog, &r);
    HWND shot = ShowTeacherShot(picture, "老师截屏");
    g_TeacherShotShown = 1;
    ShowLineTipType1(r.right, r.top + 200, "参照左侧老师截屏，设置对话框参数", kReferDialogTitle);
    SpeakPhrases({"参照左侧老师截屏"});
    StepPause(g_PromptPauseMs);
    SpeakPhrases({"设置对话框参数"});
    if (WaitBubbleHidden(100, false)) return false;
    if (SleepUnlessStopped(1000)) return false;
    KeyPressWatch enter(VK_RETURN);  // an Enter while the words are spoken counts
    g_GuidedVoiceOn = 1;
    g_KeepTipOnClick = 1;
    ShowLineTipType1(r.right, r.top + 200, "设置完成后，按Enter键(回车键)，提交编辑", "按Enter键(回车键)");
    SpeakPhrases({"设置完成后"});
    StepPause(g_PromptPauseMs);
    SpeakPhrases({"按", "Enter", "键"});
    StepPause(g_PromptPauseMs);
    SpeakPhrases({"提交编辑"});
    if (WaitEnterClosesPanel(enter)) return false;
    // The panel is confirmed: the picture window goes (its close message).
    if (shot) PostMessageA(shot, WM_TEACHER_PICTURE_CLOSE, 0, 0);
    HideStepBubble();
    g_KeepTipOnClick = 0;
    g_TeacherShotShown = 0;
    return !SleepUnlessStopped(1000);
}

}  // namespace

PresentedEnd PresentSmallPanel(Presentation& p)
{
    const bool toolCase = SmallPanelTool(atoi(StepField(p.number, 2)));
    g_LogFile.Log("step %d: record %s: no dialog with its OK button in view; %s", p.number,
                  StepRecordKey(p.number).GetString(),
                  toolCase ? "the tool's small panel is set after the teacher's picture" : "nothing to compare");
    if (toolCase) {
        CString picture = ToolScreenshot(p.runner.screenshot_dir, atoi(p.label));
        if (!PictureExists(picture)) picture = ToolScreenshot(p.runner.screenshot_dir, atoi(p.label) + 1);
        if (!PictureExists(picture)) {
            g_LogFile.Log("step %d: no teacher picture of the tool's panel (%s); the step ends", p.number,
                          picture.GetString());
            return PresentedEnd::NextStep;
        }
        if (!GuideToolPanel(p, picture)) return PresentedEnd::Stopped;
    }
    const int next = FirstNonDialogStep(p.number + 1, g_StepCount);
    if (next > 0) p.runner.step_index = next - 2;
    if (!toolCase) return PresentedEnd::GoOn;
    return SleepUnlessStopped(200) ? PresentedEnd::Stopped : PresentedEnd::NextStep;
}
