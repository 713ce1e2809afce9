#include "course_preparation/preparation_messages.h"

#include "globals.h"

const char* const kDownloadingTitle = "课程下载中...";
const char* const kDownloadFailedText = "下载失败";

const char* PreparationFailureText(PreparationEnd end) {
    return end == kPreparationBadPackage ? "课程文件读取失败" : kDownloadFailedText;
}

int PreparationExitCode(PreparationEnd end) { return end == kPreparationBadPackage ? 3 : 2; }

bool HandleCoursePreparationMessage(HWND bar, UINT message, WPARAM wParam, LPARAM, CoursePreparationView& view,
                                    LRESULT* result) {
    *result = 0;
    switch (message) {
    case WM_PREPARATION_PROGRESS:
        view.SetDownloadProgress((int)wParam);
        return true;
    case WM_PREPARATION_FONT_TIMER:
        if (wParam) {
            SetTimer(bar, IDT_FONT_TITLE, kFontTitlePeriodMs, nullptr);
        } else {
            KillTimer(bar, IDT_FONT_TITLE);
            g_FontTitlePhase = 0;
        }
        return true;
    case WM_PREPARATION_DOWNLOADING_TITLE:
        if (g_FontTitlePhase == 0) view.ShowDownloadingTitle();
        return true;
    case WM_PREPARATION_DOWNLOAD_FAILED:
        view.ShowDownloadFailed();
        return true;
    case WM_PREPARATION_ENDED:
        if (wParam != kPreparationUnpacking) view.PreparationFailed((PreparationEnd)wParam);
        return true;
    }
    return false;
}
