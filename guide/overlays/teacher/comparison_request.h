// The teacher's comparison window opened for a lesson thread: a step whose
// learner sets an editor dialog after the teacher's screenshot asks for it,
// goes on at once, and later asks for it to go. The window is born, changed
// and destroyed on the UI thread, in the order asked (ui_thread.h); the
// lesson thread never waits for it.
//
//     ComparisonRequest request;
//     request.picture = ComparisonPicture(runner.screenshot_dir, label);
//     OpenComparisonWindow(request);
//     ...                                  // the learner works in the dialog
//     DestroyComparisonWindow();
#pragma once

#include "cstring.h"

struct ComparisonRequest {
    CString title = "老师参数截屏";  // the picture window's title band
    CString picture;                 // the teacher's screenshot
    CString pageName;                // what the step works on (a page, a row's name)
    int styleList = 0;               // layer-style mode: the page buttons
    int recordNo = 1;                // the record whose pages the window pages through
};

// "<folder><label>_compare.jpg": the screenshot of a labelled step, the folder
// ending in '\'.
CString ComparisonPicture(const CString& screenshotFolder, const CString& label);

// Opens the comparison window ("ShadowWnd", modeless) beside the screenshot
// viewer ("ScreenShotWnd") when it is up, in place of one this helper opened
// before. g_ComparisonWnd becomes the viewer, then the new window. false when
// there is no UI thread to open it on.
bool OpenComparisonWindow(const ComparisonRequest& request);
// Closes and destroys the window opened last, whether or not the dialog
// watcher or the mouse hook closed it meanwhile; nothing when none is open.
void DestroyComparisonWindow();
