#include "novice_resume.h"

#include "finders.h"
#include "globals.h"
#include "guide_host.h"
#include "guide_stop.h"
#include "log_file.h"
#include "snapshot.h"

namespace {

const char kFailedTitle[] = "Vesk提示";
const char kFailedText[] = "小白模式返回失败，该课程将重新学习";
const char kCloseTitle[] = "关闭文件";
const char kCloseText[] = "请关闭除第一个文件以外的所有文件，然后点击确定按钮";

// true once exactly one document is open; false when none is (the learner
// has been told) or the guide stops.
bool OneDocumentOpen()
{
    for (;;) {
        if (HasTabCloseButtonShort() == 1) return true;
        int open = HasTabCloseButtonShort();
        if (open == 0) {
            CurrentGuideHost().ShowMessage(kFailedTitle, kFailedText);
            return false;
        }
        if (open == 1) return true;
        CurrentGuideHost().ShowMessage(kCloseTitle, kCloseText);
        if (GuideStopRequested()) return false;
    }
}

}  // namespace

int RestoreBeforeState(int* step)
{
    if (g_NoobMode != 2) return 0;
    g_NoobMode = 0;
    if (!OneDocumentOpen()) return 0;

    // A hand-over cut short by a kill leaves files of two saves: no resume.
    if (!SnapshotIsOneGeneration()) {
        CurrentGuideHost().ShowMessage(kFailedTitle, kFailedText);
        return 0;
    }
    int saved = ReadSavedStep();
    if (saved <= 0 || saved >= g_StepCount) {
        g_LogFile.Log("小白模式返回:保存的步骤%d不在课程中", saved);
        return 0;
    }
    int failed = RestoreSnapshotFiles();
    if (failed > 0) {
        CurrentGuideHost().ShowMessage(kFailedTitle, kFailedText);
        return 0;
    }
    if (step) *step = saved;
    g_LogFile.Log("小白模式返回:从第%d步之后继续", saved);
    return 1;
}
