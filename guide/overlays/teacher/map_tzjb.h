// CMapTZJB: the gradient-editor teacher picture ("渐变编辑器"), the teacher's
// screenshot of the editor's Gradient Editor for the step that confirms it,
// framed by blue bands with the caption "老师截屏", docked at the screen's
// left edge level with the editor, with a button on its right edge that
// slides it out to a narrow strip and back. A press anywhere drags it.
//
// The main window creates it hidden at start-up; its initialisation finds
// the step, the picture, the size and the place. ShowForCurrentStep repeats
// that for the step in progress and shows it (the runner's gradient-editor
// steps); from its first paint on it keeps itself shown and in front until
// WM_GRADIENT_PICTURE_HIDE or WM_CLOSE hides it.
#pragma once

#include <atomic>

#include "bitmap_buttons/state_bitmap_button.h"
#include "dialog.h"
#include "shared_value.h"

class CMapTZJB : public CDialogEx {
public:
    explicit CMapTZJB(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Finds the gradient-editor step from the current step on, takes its
    // picture and docks again, then shows the window without activating it.
    // False (and nothing shown) when no step of the lesson script qualifies
    // or its picture does not load. UI thread.
    bool ShowForCurrentStep();

    SharedValue<CString> m_strPicPath;  // the teacher's picture
    int m_nWidth = 0;                   // picture + 30 x picture + 40
    int m_nHeight = 0;
    CButton_two_type m_btnExpand;       // slides the window out and back (id 1623)

    static const UINT kExpandButtonId = 1623;

protected:
    void DoDataExchange(CDataExchange* dx) override { CDialogEx::DoDataExchange(dx); }
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
    void OnPaint();
    LRESULT OnHidePicture(WPARAM, LPARAM);
    void OnTimer(UINT_PTR id);
    void OnLButtonDown(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    // The step's picture path, or empty when no step from the current one
    // (within 300) is a gradient-editor confirmation.
    static CString FindStepPicture();
    // Sizes the window from the picture and docks it; false when it does not load.
    bool DockToPicture();
    void OnExpandClicked();
};

// The one gradient-editor picture; set by the main window when it creates it.
extern std::atomic<CMapTZJB*> g_MapTZJBWnd;
