// The displacement map's file dialog ("选取一个置换图") that the step before
// opened: it is pointed at the course's material folder, and the learner
// chooses the PSD saved there and opens it. A dialog click and a dialog drag
// after such a step both come here.
#include "loop/dialog_click_routes.h"

#include "bubble_placers.h"
#include "file_dialog_list.h"
#include "globals.h"
#include "guide_stop.h"
#include "idioms/material_folder.h"
#include "idioms/step_idioms.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "overlay_access.h"
#include "plugin_wrappers.h"
#include "window_moves.h"

namespace {

const int kLookAhead = 99;  // steps after the previous one searched for the file step

// The "S_ZHIHUAN" step that takes the chosen file, from the previous step on;
// 0 without one.
int DisplacementFileStep(int previous)
{
    for (int n = previous; n >= 1 && n <= previous + kLookAhead; ++n)
        if (StepField(n, 1) == "S_ZHIHUAN" && StepField(n, 2) == "置换") return n;
    return 0;
}

}  // namespace

RunnerState GuideDisplacementMapDialog(LessonRunner& runner)
{
    const int number = runner.step_index + 1;
    const int fileStep = DisplacementFileStep(number - 1);
    CString folder, why;
    HWND dialog = FindFileDialog("选取一个置换图");
    if (!CurrentMaterialFolder(folder, why)) {
        g_LogFile.Log("step %d: record %s: %s; the displacement map's dialog is left as it is", number,
                      StepRecordKey(number).GetString(), why.GetString());
    } else if (!dialog) {
        g_LogFile.Log("step %d: record %s: no displacement map dialog (\"选取一个置换图\") is open", number,
                      StepRecordKey(number).GetString());
    }
    RECT r = {0, 0, 0, 0};
    if (dialog) {
        GetWindowRect(dialog, &r);
        if (HWND edit = FindFileNameEdit(dialog)) {
            if (!folder.IsEmpty()) SetFileNameText(edit, folder);
            StepPause(100);
            BringOtherWindowToFront(dialog);  // its Enter moves the dialog to the folder
            KeyPress(VK_RETURN);
            StepPause(100);
        }
        ShowLineTipOwnedDir2(r.right, r.bottom - 200, "选择刚刚保存的PSD文件，然后点击【打开】按钮",
                             TipField(TipKind::During, number, 6), r);
        g_GuidedVoiceOn = 1;
        SpeakPhrases({"选择刚刚保存的PSD文件"});
        StepPause(g_PromptPauseMs);
        SpeakPhrases({"然后点击打开按钮"});
        if (WaitBubbleHidden(100, false)) return RunnerState::RedoStep;
    }
    g_KeepTipOnClick = 0;
    HideStepBubble();
    if (GuideStopRequested()) return RunnerState::Stopped;
    if (fileStep > 0) runner.step_index = fileStep - 1;
    g_LogFile.Log("step %d: the displacement map's dialog is done; the lesson goes on after step %d", number,
                  fileStep > 0 ? fileStep : number);
    return RunnerState::NextStep;
}
