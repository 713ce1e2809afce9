// CTheTurePic2: the teacher picture of a Lighting Effects step.
//
// A modal dialog that the lesson runner opens on its own thread for the step
// and that the mouse hook closes (WM_CLOSE) when the learner confirms the
// filter. At the screen's left edge it shows the teacher's settings of the
// filter (the "panel" picture) at its own size, with the teacher's result
// reduced to 288 pixels wide in its lower-left corner; while the cursor rests
// on it the result is shown large in the reference-picture window. A button
// on its right edge slides it out to the screen's left edge and back. Both
// pictures follow the current step (g_CurrentStep) at every paint.
#pragma once

#include <atomic>

#include "bitmap_buttons/state_bitmap_button.h"
#include "dialog.h"

// 1 while this dialog's hover preview has the reference-picture window open.
extern std::atomic<int> g_LightingPreviewShown;

// The window height for a panel picture of that height: the picture and a
// 20-pixel frame, or the screen height less 113 when that would not fit.
int LightingWindowHeight(int pictureHeight, int screenHeight);
// The height of the result picture drawn 288 wide (the fraction dropped).
int LightingResultHeight(int width, int height);

class CTheTurePic2 : public CDialogEx {
public:
    explicit CTheTurePic2(CWnd* parent = nullptr);
    // Clears g_LightingPicturesShown and closes a preview this dialog left
    // open, so the next lighting step starts with none.
    ~CTheTurePic2() override;

    BOOL OnInitDialog() override;
    // The dialog made modeless from its template and shown (on the UI
    // thread); WM_CLOSE hides it, its owner destroys it. FALSE when its window
    // could not be made.
    BOOL CreateShown();

    // "<g_DataDir>\截图\<section>\<step>.光照效果_step_compare_mianban.jpg"
    // and "..._result.jpg" for step g_CurrentStep + 1.
    static CString PanelPicturePath();
    static CString ResultPicturePath();

protected:
    void DoDataExchange(CDataExchange* dx) override { CDialogEx::DoDataExchange(dx); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint();
    void OnTimer(UINT_PTR id);
    DECLARE_MESSAGE_MAP()

    CString m_strPanelPicPath;
    CString m_strResultPicPath;
    int m_nWndWidth = 0;
    int m_nWndHeight = 0;
    CButton_two_type m_btnExpand;  // m_bFirstSet: 1 while the dialog is out, 0 while slid away

private:
    void ClosePreview();
};
