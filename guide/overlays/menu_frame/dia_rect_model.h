// CDiaRectModel: the menu-area frame, the red frame laid over a menu item, a
// tool button, a Layers-panel row or a found area of Photoshop.
//
// A borderless, topmost, click-through dialog whose white is made transparent
// by a colour key. It does not find its target: at every paint it reads the
// hand-over record (menu_rect_ini.h), places itself around the rectangle by
// the shape number and draws that shape. The main window creates the one
// frame hidden at start-up; the guidance shows it by writing the record,
// invalidating the frame and showing it without activation, or moves it with
// WM_MENU_RECT_RELOAD before showing it.
#pragma once

#include "dialog.h"

enum : UINT {
    WM_MENU_RECT_RELOAD = WM_USER + 405,  // 1429: move to the record's x, y; wParam, lParam unused
};

class CDiaRectModel : public CDialogEx {
public:
    explicit CDiaRectModel(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;

protected:
    void OnPaint();
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
    LRESULT OnMenuRectReload(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    // Topmost at the rectangle without activation, then moved there with repaint.
    void PlaceTopmost(const CRect& place, UINT flags);

    CBrush m_hBkBrush;  // white: the dialog's background, the colour key
};
