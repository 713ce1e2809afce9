// The adjustment-layer teacher picture ("调整图层") opened for a lesson
// thread: the step asks for it and goes on, waits until the learner has
// closed it, and asks for it to go. It is born, changed and destroyed on the
// UI thread, in the order asked (ui_thread.h); the lesson thread never waits
// for that thread.
#pragma once

#include "cstring.h"

struct AdjustPictureRequest {
    CString picture;       // the teacher's screenshot of the page shown first
    CString pageName;      // the page ("蒙版", "调整图层" or a channel or colour name)
    int adjustIndex = 1;   // n of the page records' section "vesk_<n>"
    bool multiPanel = false;  // the teacher set more than one page
};

// Opens the picture beside the properties panel, in place of one opened
// before; g_ComparisonWnd becomes it. false when there is no UI thread.
bool OpenAdjustPicture(const AdjustPictureRequest& request);
// The picture is shown (the learner has not closed it yet).
bool AdjustPictureUp();
// Destroys the picture opened last; nothing when none is open.
void DestroyAdjustPicture();
