#include "marks/rect_other.h"

#include "bring_photoshop.h"
#include "bubble/shared_window_ops.h"
#include "colour_key.h"
#include "globals.h"
#include "marks/other_rect_ini.h"
#include "marks/other_rect_shapes.h"
#include "menu_frame/frame_shapes.h"
#include "overlay_resource_ids.h"
#include "work_area_fit.h"

std::atomic<CRect_Other*> g_RectOtherWnd{nullptr};

namespace {

const UINT_PTR kOtherFrameHoverTimer = 1;
const UINT kIdleTick = 300;  // ms between looks at the pointer while nothing changes

// The pause that follows a progress value: 10 ms at 0, then 30 ms more per step
// up to 270 ms at 9.
UINT PauseAfter(int progress)
{
    static const UINT pauses[] = {10, 30, 60, 90, 120, 150, 180, 210, 240, 270};
    return progress >= 0 && progress <= 9 ? pauses[progress] : 300;
}

}  // namespace

CRect_Other::CRect_Other(CWnd* parent) : CDialogEx(IDD_RECT_OTHER, parent) {}

BEGIN_MESSAGE_MAP(CRect_Other, CDialogEx)
    ON_WM_PAINT()
    ON_WM_CTLCOLOR()
    ON_MESSAGE(WM_OTHER_RECT_RELOAD, &CRect_Other::OnReload)
    ON_WM_TIMER()
END_MESSAGE_MAP()

void CRect_Other::PlaceTopmost(const CRect& place)
{
    CRect r = PaintablePlacement(place, WorkAreaOf(place));
    SetWindowPos(&wndTopMost, r.left, r.top, r.Width(), r.Height(), SWP_NOACTIVATE);
    MoveWindow(r, TRUE);
}

BOOL CRect_Other::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    m_hBkBrush.CreateSolidBrush(kOverlayColourKey);
    m_nProgress = 0;
    m_record = ReadOtherRectIni();
    PlaceTopmost(CRect(CPoint(m_record.x - 5, m_record.y - 3), CSize(m_record.width, 40)));
    // Click-through, no taskbar button, white shows what lies below.
    ModifyStyleEx(0, WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_TOOLWINDOW);
    SetLayeredWindowAttributes(m_hWnd, kOverlayColourKey, 255, LWA_COLORKEY);
    SetWindowRectRegion(m_hWnd, 2000, 2000);
    SetWindowText("矩形选框_other");
    // The kind-15 hover progress looks at the pointer on a timer.
    SetTimer(kOtherFrameHoverTimer, kIdleTick);
    // Left hidden rather than minimised: a minimised window that is later
    // shown without activation is restored, and a restore may activate it,
    // which a frame over the editor must never be.
    return FALSE;  // no focus given: the dialog would take the foreground from the editor
}

void CRect_Other::OnPaint()
{
    CPaintDC dc(this);
    m_record = ReadOtherRectIni();
    CRect before, after;
    GetWindowRect(&before);
    PlaceTopmost(OtherRectPlacement(m_record));
    GetWindowRect(&after);
    CRect client;
    GetClientRect(&client);
    DrawOtherRectOutline(dc, m_record.bmp, client.Width(), client.Height(), m_nHoverState, m_nProgress);
    if (OtherRectReturnsFocus(m_record.bmp)) BringPhotoshopToFront();
    // This paint was clipped to the area that was invalid before the move: a
    // moved frame is drawn whole once more (the next paint moves nothing).
    if (before != after) Invalidate(TRUE);
}

HBRUSH CRect_Other::OnCtlColor(CDC*, CWnd*, UINT)
{
    return m_hBkBrush;
}

LRESULT CRect_Other::OnReload(WPARAM, LPARAM)
{
    InvalidateRect(nullptr, TRUE);
    ShowWindow(SW_SHOWNOACTIVATE);
    return 0;
}

UINT CRect_Other::StepHoverProgress()
{
    if (m_record.bmp != 15) {
        m_nProgress = 0;
        return kIdleTick;
    }
    if (!IsWindowVisible()) return kIdleTick;
    CRect window;
    GetWindowRect(&window);
    POINT cursor;
    ::GetCursorPos(&cursor);
    if (!window.PtInRect(cursor)) {
        bool changed = m_nHoverState != 0 || m_nProgress != 0;
        m_nHoverState = 0;
        m_nProgress = 0;
        if (changed) Invalidate(TRUE);  // the plain yellow outline again
        return kIdleTick;
    }
    UINT pause;
    if (g_LeftButtonDown) {
        m_nHoverState = 2;
        ++m_nProgress;
        pause = PauseAfter(m_nProgress);
        if (m_nProgress <= 2) ++m_nProgress;
        if (m_nProgress > 9) m_nProgress = 9;
    } else {
        m_nHoverState = 1;
        --m_nProgress;
        pause = PauseAfter(m_nProgress);
        if (m_nProgress < 0) m_nProgress = 0;
    }
    Invalidate(TRUE);
    return pause;
}

void CRect_Other::OnTimer(UINT_PTR id)
{
    // Any timer id: the pauses between the steps set the next tick (the
    // pointer is never waited for on this thread).
    SetTimer(kOtherFrameHoverTimer, StepHoverProgress());
    (void)id;
    Default();
}
