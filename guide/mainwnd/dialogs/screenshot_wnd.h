// The teacher screenshot viewer (skin "screenshot.xml"): one picture of the
// teacher's screen (typically a dialog's settings with the values to copy in
// a red frame) under a title, docked at the left edge of the screen. It
// speaks its hints once when it opens; the learner can slide it out of sight
// to the left ("yinbtn") and back ("zhanbtn"), or close it. The main bar opens
// one per request WM_SHOW_SCREENSHOT; the window deletes its object when gone.
#pragma once

#include <windows.h>

#include <vector>

#include "cstring.h"
#include "dialogs/self_deleting_dialog.h"

class CScreenShotWnd : public CSelfDeletingDialog {
public:
    CScreenShotWnd() = default;

    void InitWindow() override;
    void OnClick(KiteLib::TNotifyUI& msg) override;

    // An empty title keeps the skin's.
    void SetMessageTitle(const char* title);
    // Shows the picture (or, when the path does not exist, the last one that
    // did) and docks the window at the left edge, sized around it. A picture
    // that cannot be loaded leaves the window where and as it was, empty.
    void SetPicture(const char* path);
    // The hint sequence, once per viewer.
    LRESULT OnTimer(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);

protected:
    LPCSTR GetWindowClassName() const override { return "ScreenShotWnd"; }
    KiteLib::CKiteString GetSkinFile() override { return "screenshot.xml"; }
    LRESULT HandleCustomMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override;

private:
    // Slides the window 5 pixels a step to the left until its right edge is
    // within 10 pixels of the work area's left edge (collapse), or to the
    // right until its left edge is back on the work area (expand); then swaps
    // the two buttons and gives the keyboard back to Photoshop.
    void Slide(bool collapse);
};

// The last picture path that existed when a viewer was given a picture.
extern CString g_LastScreenShotPath;

// The prompts the viewer speaks for a step whose record's field 5 is given,
// in order ("" between two prompts stands for a 500 ms pause).
std::vector<CString> ScreenshotHintPrompts(const CString& stepField5);

// Dispatches every message waiting in the calling thread's queue; 0 when it
// took out WM_QUIT (posted again for the outer loop), 1 when the queue is empty.
int PumpPendingMessages();

// Opens a viewer with the title and picture and runs it modally until the
// learner closes it (0 then).
UINT ShowTeacherScreenshot(const char* title, const char* picturePath);
