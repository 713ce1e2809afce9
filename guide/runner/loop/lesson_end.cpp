// The end of a lesson: the novice closing voice of the first lesson, the
// progress report, the end message with the offer of the after-class slides,
// and the reset of the lesson state.
#include <shlwapi.h>

#include "bubble_placers.h"
#include "focus.h"
#include "globals.h"
#include "guide_stop.h"
#include "idioms/step_idioms.h"
#include "ini_fields.h"
#include "lesson_end.h"
#include "lesson_folders.h"
#include "log_file.h"
#include "progress_report.h"
#include "runner_services.h"
#include "runner_states.h"
#include "step_panel/step_panel.h"

namespace {

const int kClosingTipNumber = 49;

// The closing tip of the first lesson: in guided mode its bubble and its
// novice voice, which the runner waits out. Gives the end message's title.
CString PlayClosingTip(LessonRunner& runner, CString title)
{
    const CString path = g_CourseIniPath;
    const CString section = g_CourseIniSection;
    CString key;
    key.Format("_%s%d中", section.GetString(), kClosingTipNumber);
    runner.line_tip_text.Empty();
    ReadIniStarField(path, section, key, runner.line_tip_text, 7);
    if (runner.line_tip_text.IsEmpty() || !InIntroLesson()) return title;

    CString guide;
    ReadIniStarField(path, section, key, guide, 0);
    if (guide == "引导0") g_bRadio = 1;
    if (guide == "引导1") g_bRadio = 0;

    runner.voice_text = NoviceVoicePath(key);
    if (g_bRadio) return title;

    CString tipTitle;
    ReadIniStarField(path, section, key, tipTitle, 6);
    g_GuidedVoiceOn = 1;
    ShowLineTipWhenPhotoshopActive(1, 1, runner.line_tip_text, "");
    g_GuidedVoiceOn = 1;
    RunnerPlayVoiceFile(runner.voice_text);
    return tipTitle;
}

void ResetLessonState()
{
    g_standard_x = 0;
    g_standard_y = 0;
    g_DocumentList.Update([](CFileInfoArray& documents) { documents.RemoveAll(); });
    g_SelectedLayers.Update([](CLayerInfoArray& layers) { layers.RemoveAll(); });
}

void EndTakenLesson(LessonRunner& runner)
{
    g_LogFile.Log("lesson finished: the last step has run");
    g_GuidedVoiceOn = 1;
    CString title = PlayClosingTip(runner, "Vesk提示");

    HideWnd(CSingleAutoRef<CXGWnd>::Existing());
    StepPause(500);

    if (SendCurrentLessonFinishedReport()) g_LogFile.Log("lesson report sent: 100");
    RunnerMarkLessonEnded();
    const bool slides = PathFileExistsA(AfterClassSlideFile()) != FALSE;

    g_ShowPlayAgain = 1;
    const UINT result = RunnerShowTitledMessage(title, slides ? "引导部分结束，是否观看课后总结？" : "引导部分结束");
    g_ShowPlayAgain = 0;
    if (result == 1) {
        RunnerReturnMainBarToIdle();
        if (slides) RunnerShowAfterClassSlides();
    }
}

}  // namespace

const char kNoStepsText[] = "该课程没有步骤，无法开始引导";
const char kNoImagePluginText[] = "Vesk识别组件未能加载，无法开始引导，请重新安装Vesk后再试";

CString AfterClassSlideFile()
{
    return SlidePagePath(kSlidesAfterLesson, 2);
}

RunnerState EndUntakenLesson(const char* why, const char* text)
{
    g_LogFile.Log("lesson not taken (%s): no progress reported", why);
    HideWnd(CSingleAutoRef<CXGWnd>::Existing());
    RunnerMarkLessonEnded();
    RunnerShowTitledMessage("Vesk提示", text);
    RunnerReturnMainBarToIdle();
    ResetLessonState();
    return RunnerState::Finished;
}

RunnerState LessonEnd(LessonRunner& runner)
{
    // A last step left to the learner does not leave the lesson's mode guided.
    if (runner.handed_to_learner >= 0) {
        runner.handed_to_learner = -1;
        g_bRadio = 1;
    }
    if (runner.step_count <= 0) {
        CString why;
        why.Format("the script gives %d steps", runner.step_count);
        return EndUntakenLesson(why, kNoStepsText);
    }
    EndTakenLesson(runner);
    ResetLessonState();
    return RunnerState::Finished;
}
