#include "trans_marker/trans_marker.h"

#include "globals.h"
#include "menu_frame/menu_rect_ini.h"
#include "overlay_requests.h"
#include "overlay_resource_ids.h"
#include "trans_marker/trans_marker_shape.h"

TransFrame g_TransFrame;
std::atomic<CTransDialog*> g_TransDialog(nullptr);
std::atomic<CTrans_dia_up*> g_TransDialogUp(nullptr);

const char kTransRectIniPath[] = ".//other_trans_rect.ini";
const char kTransRectUpIniPath[] = ".//other_trans_rect_up.ini";

namespace {

const COLORREF kMarkerGreen = RGB(0, 255, 0);
const BYTE kMarkerAlpha = 120;
const UINT_PTR kBounceTimer = 1;

// The pause after each bounce step (index: the new step): the marker slows
// down as it moves out and jumps back.
const DWORD kBouncePauseMs[8] = {0, 20, 30, 40, 50, 60, 70, 0};

}  // namespace

CTransMarker::CTransMarker(CWnd* parent, const char* iniPath, const char* caption, std::atomic<int>& latch,
                           bool shapesTabDown)
    : CDialogEx(IDD_TRANS_MARKER, parent),
      m_pszIniPath(iniPath),
      m_pszCaption(caption),
      m_latch(latch),
      m_bShapesTabDown(shapesTabDown)
{
}

BEGIN_MESSAGE_MAP(CTransMarker, CDialogEx)
    ON_WM_PAINT()
    ON_WM_TIMER()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

void CTransMarker::ReadFile()
{
    RectIni record = ReadRectIni(m_pszIniPath);
    g_TransFrame.x = record.x;
    g_TransFrame.y = record.y;
    g_TransFrame.width = record.width;
    g_TransFrame.kind = record.bmp;
}

void CTransMarker::PlaceTopmost(int x, int y, int width, int height)
{
    SetWindowPos(&wndTopMost, x, y, width, height, SWP_NOACTIVATE);
    MoveWindow(x, y, width, height, TRUE);
}

BOOL CTransMarker::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    ReadFile();
    const TransFrame f = g_TransFrame;
    PlaceTopmost(f.x - 5, f.y - 3, f.width, 40);
    if (Shapes(f.kind)) {
        PlaceTopmost(f.x - 10, f.y - 10, kTransMarkerWidth, kTransMarkerHeight);
        CRect client;
        GetClientRect(&client);
        POINT points[8];
        TransTabPolygon(f.kind, client, points);
        CRgn region;
        region.CreatePolygonRgn(points, 8, ALTERNATE);
        if (SetWindowRgn(region, TRUE)) region.Detach();  // the window owns it now
        ModifyStyleEx(0, WS_EX_LAYERED);
        ::SetLayeredWindowAttributes(m_hWnd, 0, kMarkerAlpha, LWA_ALPHA);
    }
    SetWindowText(m_pszCaption);
    // Made hidden, not minimised: the system gives a window restored from
    // minimised the keyboard focus, even when shown without activation.
    ShowWindow(SW_HIDE);
    SetTimer(kBounceTimer, 100);
    return FALSE;  // no focus given: the dialog would take the foreground from the editor
}

void CTransMarker::OnPaint()
{
    CPaintDC dc(this);
    ReadFile();
    const TransFrame f = g_TransFrame;
    if (f.kind == kTransTabUp) {
        PlaceTopmost(f.x - 10, f.y - 10 - f.bounce, kTransMarkerWidth, kTransMarkerHeight);
    } else if (f.kind == kTransTabDown && m_bShapesTabDown) {
        PlaceTopmost(f.x - 10, f.y - 10 + f.bounce, kTransMarkerWidth, kTransMarkerHeight);
    }
    CRect client;
    GetClientRect(&client);
    if (!Shapes(f.kind)) {
        DrawPlainFrame(dc, client);
        return;
    }
    POINT points[8];
    TransTabPolygon(f.kind, client, points);
    dc.BeginPath();
    dc.MoveTo(points[0].x, points[0].y);
    for (int i = 1; i < 8; ++i) dc.LineTo(points[i].x, points[i].y);
    dc.CloseFigure();
    dc.EndPath();
    CRgn shape;
    if (!shape.CreateFromPath(&dc)) return;
    CBrush green(kMarkerGreen);
    dc.InvertRgn(&shape);
    dc.FillRgn(&shape, &green);
}

void CTransMarker::OnTimer(UINT_PTR id)
{
    if (id == kBounceTimer && IsWindowVisible() && m_latch == 0) {
        if (g_TransFrame.kind == kTransTabUp || g_TransFrame.kind == kTransTabDown) {
            int step = ++g_TransFrame.bounce;
            if (step >= 0 && step < 8 && kBouncePauseMs[step]) Sleep(kBouncePauseMs[step]);
            Invalidate(FALSE);
            if (g_TransFrame.bounce == 7) g_TransFrame.bounce = 0;
        }
        CRect client;
        GetClientRect(&client);
        ClientToScreen(&client);
        POINT cursor;
        ::GetCursorPos(&cursor);
        if (client.PtInRect(cursor) && m_latch == 0) KillTimer(kBounceTimer);
    }
    Default();
}

void CTransMarker::OnMouseMove(UINT, CPoint point)
{
    CRect client;
    GetClientRect(&client);
    if (client.PtInRect(point) && m_latch == 0) m_latch = 1;
    Default();
}

CTransDialog::CTransDialog(CWnd* parent)
    : CTransMarker(parent, kTransRectIniPath, "矩形选框_other_trans", g_TransEntered, true)
{
}

void CTransDialog::DrawPlainFrame(CDC& dc, const CRect& client)
{
    dc.Rectangle(client.left + 6, client.top + 6, client.right - 6, client.bottom - 6);
}

CTrans_dia_up::CTrans_dia_up(CWnd* parent)
    : CTransMarker(parent, kTransRectUpIniPath, "矩形选框_other_trans_up", g_TransUpEntered, false)
{
}

void HideTransMarker(bool up)
{
    CWnd* marker = up ? static_cast<CWnd*>(g_TransDialogUp.load()) : g_TransDialog.load();
    if (marker) HideOverlay(marker->GetSafeHwnd());
    (up ? g_TransUpEntered : g_TransEntered) = 1;
}
