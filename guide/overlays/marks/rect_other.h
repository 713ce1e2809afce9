// CRect_Other: the rectangle frame, a green, red or yellow outline around an
// area of the screen that the current step concerns (a region of an editor
// dialog, a control found by its picture), or a small square on a point.
//
// A borderless, topmost, click-through dialog whose white is made transparent
// by a colour key. At every paint it reads .//other_rect.ini again, places
// itself around the area by the frame kind and draws the outline; after most
// kinds it gives the editor the focus back. The main window creates the one
// frame hidden at start-up; the guidance writes the record and then posts
// WM_OTHER_RECT_RELOAD or invalidates and shows the frame itself.
#pragma once

#include <atomic>

#include "dialog.h"
#include "menu_frame/menu_rect_ini.h"

enum : UINT {
    WM_OTHER_RECT_RELOAD = WM_USER + 511,  // 1535: repaint from the record and show; wParam, lParam unused
};

class CRect_Other : public CDialogEx {
public:
    explicit CRect_Other(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;

    // Hover progress of a kind-15 frame: the pointer over the frame (1), with
    // the left button held (2), or away (0).
    int m_nHoverState = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override { CDialogEx::DoDataExchange(dx); }
    void OnPaint();
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
    LRESULT OnReload(WPARAM, LPARAM);
    void OnTimer(UINT_PTR id);
    DECLARE_MESSAGE_MAP()

private:
    // Topmost at the rectangle without activation, then moved there with repaint.
    void PlaceTopmost(const CRect& place);
    // One step of the hover progress; returns the time until the next step.
    UINT StepHoverProgress();

    CBrush m_hBkBrush;  // white: the dialog's background, the colour key
    RectIni m_record;   // the record as the last paint read it
    int m_nProgress = 0;  // hover progress 0..9
};

// The one frame; set by the main window when it creates it, null before and
// after.
extern std::atomic<CRect_Other*> g_RectOtherWnd;
