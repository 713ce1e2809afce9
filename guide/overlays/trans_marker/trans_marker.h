// The two green markers that point out a spot the learner must reach, above
// all the place in the Layers panel onto which a layer is dragged.
//
// CTransDialog (tab down, or up when its file says so) and CTrans_dia_up
// (tab up) are twins: small topmost dialogs made semi-transparent and shaped
// by a window region, created hidden by the main window at start-up
// (CreateOverlayDialogs) and kept until the program ends. Each reads its
// hand-over file, .//other_trans_rect.ini or .//other_trans_rect_up.ini, when
// it initialises and at every paint, places itself at the target point and
// bounces towards its tab until the learner's cursor reaches it. The step
// guidance shows them with WriteTransRect and WriteTransRectUp; the lesson
// runner hides them (HideTransMarker).
//
// Both windows live on the UI thread; the record they share (g_TransFrame:
// the last file read and the bounce step) is touched there only.
#pragma once

#include <atomic>

#include "dialog.h"

struct TransFrame {
    int kind = 0;    // the file's "bmp": 4 tab up, 5 tab down, other: plain frame
    int x = 0;       // the target point, screen pixels
    int y = 0;
    int width = 0;   // used by the first placement only
    int bounce = 0;  // animation step, 0 to 7
};
extern TransFrame g_TransFrame;

// The marker dialogs' common behaviour; each twin gives its file, caption,
// latch and the kinds it shapes.
class CTransMarker : public CDialogEx {
public:
    BOOL OnInitDialog() override;

protected:
    CTransMarker(CWnd* parent, const char* iniPath, const char* caption, std::atomic<int>& latch,
                 bool shapesTabDown);

    void DoDataExchange(CDataExchange* dx) override { CDialogEx::DoDataExchange(dx); }
    void OnPaint();
    void OnTimer(UINT_PTR id);
    void OnMouseMove(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

    // The plain frame of a kind without a tab.
    virtual void DrawPlainFrame(CDC& dc, const CRect& client) = 0;

private:
    void ReadFile();
    bool Shapes(int kind) const { return kind == 4 || (kind == 5 && m_bShapesTabDown); }
    void PlaceTopmost(int x, int y, int width, int height);

    const char* m_pszIniPath;
    const char* m_pszCaption;
    std::atomic<int>& m_latch;
    bool m_bShapesTabDown;
};

class CTransDialog : public CTransMarker {
public:
    explicit CTransDialog(CWnd* parent = nullptr);

protected:
    // The rectangle inset by 6 pixels with the DC's default pen and brush.
    void DrawPlainFrame(CDC& dc, const CRect& client) override;
};

class CTrans_dia_up : public CTransMarker {
public:
    explicit CTrans_dia_up(CWnd* parent = nullptr);

protected:
    void DrawPlainFrame(CDC&, const CRect&) override {}
};

// The two markers, set once by CreateOverlayDialogs; null until then.
extern std::atomic<CTransDialog*> g_TransDialog;
extern std::atomic<CTrans_dia_up*> g_TransDialogUp;

extern const char kTransRectIniPath[];    // ".//other_trans_rect.ini"
extern const char kTransRectUpIniPath[];  // ".//other_trans_rect_up.ini"

// The lesson runner's end of a marker step, from any thread: hides the marker
// and sets its latch (g_TransEntered or g_TransUpEntered), after which the
// marker no longer bounces. `up` chooses CTrans_dia_up.
void HideTransMarker(bool up);
