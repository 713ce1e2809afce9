// What the course preparation thread tells the main bar, and how the bar
// answers on its own UI thread: the thread never touches the bar's controls
// or timers itself, it posts (or, where it must wait, sends) these messages
// to the bar's window handle.
//
// The main bar's HandleCustomMessage hands every message to
// HandleCoursePreparationMessage first; the bar implements
// CoursePreparationView over its skin's controls.
#pragma once

#include <windows.h>

// Timer of the main bar that animates its title while fonts are fetched.
const UINT_PTR IDT_FONT_TITLE = 260;
const UINT kFontTitlePeriodMs = 200;

enum : UINT {
    WM_PREPARATION_PROGRESS = WM_USER + 700,  // posted; wParam: percent for "DownLoadProgress"
    WM_PREPARATION_FONT_TIMER,                // posted; wParam: 1 start timer 260, 0 stop it
    WM_PREPARATION_DOWNLOADING_TITLE,         // posted; "课程下载中..." in "label_title"
    WM_PREPARATION_DOWNLOAD_FAILED,           // sent; the engine's package download failed
    WM_PREPARATION_ENDED,                     // posted; wParam: a PreparationEnd
};

// How the preparation ended.
enum PreparationEnd {
    kPreparationUnpacking = 1,    // the course unpacker runs; g_CourseUnpacked follows
    kPreparationNoPackage = 2,    // no course package could be had
    kPreparationBadPackage = 3,   // the package could not be read
};

// What the bar shows; each is called on the bar's UI thread.
class CoursePreparationView {
public:
    virtual ~CoursePreparationView() = default;
    // "%d%%" in "InstallProgressText" and the value of "DownLoadProgress",
    // only when both controls exist (a value outside 0..100 changes neither).
    virtual void SetDownloadProgress(int percent) = 0;
    // kDownloadingTitle in "label_title" (called only while the font title
    // animation is at rest).
    virtual void ShowDownloadingTitle() = 0;
    // kDownloadFailedText in the product's message box with an OK button;
    // returns when the learner has closed it (the preparation waits).
    virtual void ShowDownloadFailed() = 0;
    // The course cannot be prepared: show PreparationFailureText(end) in the
    // message box, then end the guide client with PreparationExitCode(end).
    virtual void PreparationFailed(PreparationEnd end) = 0;
};

extern const char* const kDownloadingTitle;    // "课程下载中..."
extern const char* const kDownloadFailedText;  // "下载失败"

const char* PreparationFailureText(PreparationEnd end);
// The exit code of a guide client that ends because of it (never 0).
int PreparationExitCode(PreparationEnd end);

// Handles the preparation's messages for the bar: starts and stops timer 260
// on the bar's window (stopping puts g_FontTitlePhase back to 0) and calls the
// view for the rest. True when the message was one of them; result is its answer.
bool HandleCoursePreparationMessage(HWND bar, UINT message, WPARAM wParam, LPARAM lParam,
                                    CoursePreparationView& view, LRESULT* result);
