#include "menu_frame/dia_rect_model.h"

#include "bubble/shared_window_ops.h"
#include "colour_key.h"
#include "globals.h"
#include "menu_frame/frame_shapes.h"
#include "menu_frame/menu_rect_ini.h"
#include "overlay_resource_ids.h"
#include "work_area_fit.h"

namespace {
}

CDiaRectModel::CDiaRectModel(CWnd* parent) : CDialogEx(IDD_DIA_RECT_MODEL, parent) {}

BEGIN_MESSAGE_MAP(CDiaRectModel, CDialogEx)
    ON_WM_PAINT()
    ON_WM_CTLCOLOR()
    ON_MESSAGE(WM_MENU_RECT_RELOAD, &CDiaRectModel::OnMenuRectReload)
END_MESSAGE_MAP()

void CDiaRectModel::PlaceTopmost(const CRect& place, UINT flags)
{
    CRect r = PaintablePlacement(place, WorkAreaOf(place));
    SetWindowPos(&wndTopMost, r.left, r.top, r.Width(), r.Height(), flags);
    MoveWindow(r, TRUE);
}

BOOL CDiaRectModel::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    m_hBkBrush.CreateSolidBrush(kOverlayColourKey);
    RectIni r = ReadMenuRectIni();
    PlaceTopmost(CRect(CPoint(r.x - 5, r.y - 3), CSize(r.width, 40)), SWP_NOACTIVATE);
    // Click-through, no taskbar button, white shows what lies below.
    ModifyStyleEx(0, WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_TOOLWINDOW);
    SetLayeredWindowAttributes(m_hWnd, kOverlayColourKey, 255, LWA_COLORKEY);
    SetWindowRectRegion(m_hWnd, 2000, 2000);
    SetWindowText("矩形选框");
    // Made hidden, not minimised: the system gives a window restored from
    // minimised the keyboard focus, even when shown without activation.
    ShowWindow(SW_HIDE);
    return FALSE;  // no focus given: the dialog would take the foreground from the editor
}

void CDiaRectModel::OnPaint()
{
    CPaintDC dc(this);
    RectIni record = ReadMenuRectIni();
    CRect before, after;
    GetWindowRect(&before);
    PlaceTopmost(FramePlacement(record, g_LayerRowMetrics[0], g_LayerRowMetrics[3]), SWP_SHOWWINDOW | SWP_NOACTIVATE);
    GetWindowRect(&after);
    CRect client;
    GetClientRect(&client);
    DrawFrameShape(dc, record.bmp, client.Width(), client.Height());
    ShowWindow(SW_SHOWNOACTIVATE);
    // This paint was clipped to the area invalid before the move, and the
    // move may keep old pixels: a moved frame is drawn whole once more (the
    // next paint finds it in place and moves nothing).
    if (before != after) Invalidate(TRUE);
}

HBRUSH CDiaRectModel::OnCtlColor(CDC*, CWnd*, UINT)
{
    return m_hBkBrush;
}

LRESULT CDiaRectModel::OnMenuRectReload(WPARAM, LPARAM)
{
    RectIni record = ReadMenuRectIni();
    CRect client;
    GetClientRect(&client);
    PlaceTopmost(CRect(CPoint(record.x - 6, record.y - 6), client.Size()), SWP_NOACTIVATE);
    return 1;
}
