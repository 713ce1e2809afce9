// The adjustment-layer teacher picture opened for a lesson thread: the step
// asks for it and goes on; the window is born and destroyed on the UI thread
// in the order asked (ui_thread.h), so the lesson thread never waits on it.
// Other threads find it by its title ("#32770" / "调整图层").
#pragma once

#include "cstring.h"

struct AdjustPictureRequest {
    CString picture;     // the teacher's screenshot of the panel page
    CString pageName;    // the page shown first
    int recordNo = 1;    // n of the page records' section ("vesk_<n>")
    int multiPanel = 1;  // the tabs act only while set
};

// Opens the picture beside the Properties panel, in place of one opened
// before. false when there is no UI thread to open it on.
bool OpenAdjustPicture(const AdjustPictureRequest& request);
// Destroys the picture opened last; nothing when none is open.
void DestroyAdjustPicture();
