// CRoundWnd: the ellipse highlight, a half-transparent red disc of 25 pixels
// that floats above every window on the point a step wants clicked, and goes
// away as soon as the learner's pointer reaches it.
//
// WriteRoundRect (the guidance) writes the point into .//round_stack.ini and
// invalidates and shows the window; every paint reads the point again and
// centres the disc on it.
#pragma once

#include <atomic>

#include "dialog.h"
#include "geometry.h"

extern const char kRoundStackIniPath[];  // ".//round_stack.ini"

// The point of section [RECT], keys "x" and "y" (0 when missing).
CPoint ReadRoundStackIni();

class CRoundWnd : public CDialogEx {
public:
    explicit CRoundWnd(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;

    static const int kSize = 50;     // the window, at (x - 12, y - 12)
    static const int kOffset = 12;
    static const int kDisc = 25;     // the visible disc: the region (0, 0)-(25, 25)
    static const BYTE kAlpha = 120;  // constant opacity of the whole window

protected:
    void DoDataExchange(CDataExchange* dx) override { CDialogEx::DoDataExchange(dx); }
    void OnPaint();
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    // Topmost, not activated, at the point less the offset, 50 x 50.
    void PlaceAt(CPoint point);

    CBrush m_hBkBrush;  // white, for every control-colour request
};

// The one highlight; set by the main window when it creates it.
extern std::atomic<CRoundWnd*> g_RoundWnd;
