// Painting: the layout that controls asked for, then the tree drawn into an
// off-screen 32-bit surface, copied to the window or handed with per-pixel
// alpha to UpdateLayeredWindow; the drawn caret of rich edits; printing into
// a given DC.
#include "paint_manager.h"

#include "control.h"
#include "richedit/rich_edit.h"
#include "render_engine.h"

namespace KiteLib {

namespace {

typedef BOOL(WINAPI* PFNUPDATELAYEREDWINDOW)(HWND, HDC, POINT*, SIZE*, HDC, POINT*, COLORREF, BLENDFUNCTION*, DWORD);

// Plain GDI leaves alpha 0 where it draws: any pixel with colour gets alpha
// 255, so only pixels nothing painted (all 0) stay transparent.
void MakeDrawnPixelsOpaque(LPDWORD pBits, int width, int height, const RECT& rc)
{
    for (int y = rc.top; y < rc.bottom; y++) {
        LPDWORD row = pBits + static_cast<size_t>(height - 1 - y) * width;
        for (int x = rc.left; x < rc.right; x++) {
            if ((row[x] & 0xFF000000) == 0 && (row[x] & 0x00FFFFFF) != 0) row[x] |= 0xFF000000;
        }
    }
}

RECT ClientRectOfChild(HWND hParent, HWND hChild)
{
    RECT rc = {0, 0, 0, 0};
    ::GetWindowRect(hChild, &rc);
    ::ScreenToClient(hParent, reinterpret_cast<LPPOINT>(&rc));
    ::ScreenToClient(hParent, reinterpret_cast<LPPOINT>(&rc) + 1);
    return rc;
}

}  // namespace

void CPaintManagerUI::LayoutAtPaint(const RECT& rcClient, bool& bNeedSizeMsg)
{
    m_bRelayoutNeeded = false;
    if (::IsRectEmpty(&rcClient) || ::IsIconic(m_hPaintWnd)) return;
    if (m_pRootControl->IsUpdateNeeded()) {
        // The whole tree changes: the surface is made again at the new size.
        if (m_hOffscreenDC != NULL) ::DeleteDC(m_hOffscreenDC);
        if (m_hOffscreenBitmap != NULL) ::DeleteObject(m_hOffscreenBitmap);
        m_hOffscreenDC = NULL;
        m_hOffscreenBitmap = NULL;
        m_pOffscreenBits = NULL;
        m_pRootControl->SetPos(rcClient, true);
    } else {
        m_aFoundControls.Empty();
        m_pRootControl->FindControl(__FindControlsFromUpdate, NULL, FindVisible | FindMeFirst | FindUpdateTest);
        for (int i = 0; i < m_aFoundControls.GetSize(); i++) {
            CControlUI* pControl = static_cast<CControlUI*>(m_aFoundControls[i]);
            if (pControl->IsFloat()) pControl->SetPos(pControl->GetRelativePos(), true);
            else pControl->SetPos(pControl->GetPos(), true);
        }
    }
    bNeedSizeMsg = true;
    if (m_bFirstLayout) {
        m_bFirstLayout = false;
        SendNotify(m_pRootControl, "windowinit");
        m_Shadow.Update(m_hPaintWnd);
    }
}

bool CPaintManagerUI::Paint()
{
    RECT rcPaint = {0, 0, 0, 0};
    if (!::GetUpdateRect(m_hPaintWnd, &rcPaint, FALSE)) return true;
    if (m_pRootControl == NULL) {
        PAINTSTRUCT ps = {0};
        ::BeginPaint(m_hPaintWnd, &ps);
        ::EndPaint(m_hPaintWnd, &ps);
        return true;
    }

    RECT rcClient = {0, 0, 0, 0};
    ::GetClientRect(m_hPaintWnd, &rcClient);
    const int width = rcClient.right - rcClient.left;
    const int height = rcClient.bottom - rcClient.top;
    SetPainting(true);
    bool bNeedSizeMsg = false;
    if (m_bRelayoutNeeded) LayoutAtPaint(rcClient, bNeedSizeMsg);
    if (m_bFocusNeeded) SetNextTabControl();

    if (m_bLayeredWnd) {
        const DWORD dwExStyle = static_cast<DWORD>(::GetWindowLong(m_hPaintWnd, GWL_EXSTYLE));
        if ((dwExStyle & WS_EX_LAYERED) == 0) ::SetWindowLong(m_hPaintWnd, GWL_EXSTYLE, dwExStyle | WS_EX_LAYERED);
        ::UnionRect(&rcPaint, &rcPaint, &m_rcLayeredDirty);
        if (rcPaint.right > rcClient.right) rcPaint.right = rcClient.right;
        if (rcPaint.bottom > rcClient.bottom) rcPaint.bottom = rcClient.bottom;
        ::SetRectEmpty(&m_rcLayeredDirty);
    }

    if (m_hOffscreenBitmap == NULL && width > 0 && height > 0) {
        m_hOffscreenDC = ::CreateCompatibleDC(m_hPaintDC);
        BYTE* pBits = NULL;
        m_hOffscreenBitmap = CRenderEngine::CreateARGB32Bitmap(m_hPaintDC, width, height, &pBits);
        m_pOffscreenBits = reinterpret_cast<LPDWORD>(pBits);
    }

    PAINTSTRUCT ps = {0};
    ::BeginPaint(m_hPaintWnd, &ps);
    if (m_hOffscreenBitmap != NULL && m_hOffscreenDC != NULL) {
        HBITMAP hOldBitmap = static_cast<HBITMAP>(::SelectObject(m_hOffscreenDC, m_hOffscreenBitmap));
        const int iSaveDC = ::SaveDC(m_hOffscreenDC);
        if (m_bLayeredWnd && m_pOffscreenBits != NULL) {
            for (int y = rcPaint.top; y < rcPaint.bottom; y++) {
                LPDWORD row = m_pOffscreenBits + static_cast<size_t>(height - 1 - y) * width;
                for (int x = rcPaint.left; x < rcPaint.right; x++) row[x] = 0;
            }
        }
        m_pRootControl->DoPaint(m_hOffscreenDC, rcPaint);
        DrawCaret(m_hOffscreenDC, rcPaint);
        for (int i = 0; i < m_aPostPainters.GetSize(); i++)
            static_cast<CControlUI*>(m_aPostPainters[i])->DoPostPaint(m_hOffscreenDC, rcPaint);
        if (m_bLayeredWnd && m_pOffscreenBits != NULL) {
            ::GdiFlush();
            MakeDrawnPixelsOpaque(m_pOffscreenBits, width, height, rcPaint);
            PaintLayeredChildren(rcPaint);
        }
        ::RestoreDC(m_hOffscreenDC, iSaveDC);

        if (m_bLayeredWnd && m_pfnUpdateLayeredWindow != NULL) {
            RECT rcWnd = {0, 0, 0, 0};
            ::GetWindowRect(m_hPaintWnd, &rcWnd);
            POINT ptDest = {rcWnd.left, rcWnd.top};
            SIZE szLayered = {width, height};
            POINT ptSrc = {0, 0};
            BLENDFUNCTION bf = {AC_SRC_OVER, 0, m_nWindowAlpha, AC_SRC_ALPHA};
            reinterpret_cast<PFNUPDATELAYEREDWINDOW>(m_pfnUpdateLayeredWindow)(
                m_hPaintWnd, m_hPaintDC, &ptDest, &szLayered, m_hOffscreenDC, &ptSrc, 0, &bf, ULW_ALPHA);
        } else {
            ::BitBlt(m_hPaintDC, rcPaint.left, rcPaint.top, rcPaint.right - rcPaint.left, rcPaint.bottom - rcPaint.top,
                     m_hOffscreenDC, rcPaint.left, rcPaint.top, SRCCOPY);
        }
        ::SelectObject(m_hOffscreenDC, hOldBitmap);
        if (m_bShowDirtyRects) CRenderEngine::DrawRect(m_hPaintDC, rcPaint, 1, 0xFFFF0000);
    }
    ::EndPaint(m_hPaintWnd, &ps);

    if (m_bRelayoutNeeded) Invalidate();
    SetPainting(false);
    if (bNeedSizeMsg) SendNotify(m_pRootControl, "windowsize", 0, 0, true);
    return true;
}

// Native child windows of a layered window print themselves into the surface.
void CPaintManagerUI::PaintLayeredChildren(const RECT& rcPaint)
{
    for (int i = 0; i < m_aChildPaintWnds.GetSize();) {
        HWND hChildWnd = static_cast<HWND>(m_aChildPaintWnds[i]);
        if (!::IsWindow(hChildWnd)) {
            m_aChildPaintWnds.Remove(i);
            continue;
        }
        i++;
        if (!::IsWindowVisible(hChildWnd)) continue;
        const RECT rcChild = ClientRectOfChild(m_hPaintWnd, hChildWnd);
        RECT rcTemp = {0, 0, 0, 0};
        if (!::IntersectRect(&rcTemp, &rcPaint, &rcChild)) continue;
        const int cx = rcChild.right - rcChild.left;
        const int cy = rcChild.bottom - rcChild.top;
        HDC hChildDC = ::CreateCompatibleDC(m_hPaintDC);
        BYTE* pBits = NULL;
        HBITMAP hChildBitmap = CRenderEngine::CreateARGB32Bitmap(m_hPaintDC, cx, cy, &pBits);
        if (hChildDC != NULL && hChildBitmap != NULL && pBits != NULL) {
            memset(pBits, 0, static_cast<size_t>(cx) * cy * 4);
            HBITMAP hOld = static_cast<HBITMAP>(::SelectObject(hChildDC, hChildBitmap));
            ::SendMessage(hChildWnd, WM_PRINT, reinterpret_cast<WPARAM>(hChildDC),
                          PRF_CHECKVISIBLE | PRF_CHILDREN | PRF_CLIENT | PRF_OWNED);
            ::GdiFlush();
            LPDWORD pPixels = reinterpret_cast<LPDWORD>(pBits);
            for (int p = 0; p < cx * cy; p++) {
                if (pPixels[p] != 0) pPixels[p] |= 0xFF000000;
            }
            ::BitBlt(m_hOffscreenDC, rcChild.left, rcChild.top, cx, cy, hChildDC, 0, 0, SRCCOPY);
            ::SelectObject(hChildDC, hOld);
        }
        if (hChildBitmap != NULL) ::DeleteObject(hChildBitmap);
        if (hChildDC != NULL) ::DeleteDC(hChildDC);
    }
}

void CPaintManagerUI::PrintClient(HDC hDC, LPARAM lParam)
{
    if (m_pRootControl == NULL) return;
    RECT rcClient = {0, 0, 0, 0};
    ::GetClientRect(m_hPaintWnd, &rcClient);
    const int iSaveDC = ::SaveDC(hDC);
    m_pRootControl->DoPaint(hDC, rcClient);
    ::RestoreDC(hDC, iSaveDC);
    if ((lParam & PRF_CHILDREN) == 0) return;
    for (HWND hWndChild = ::GetWindow(m_hPaintWnd, GW_CHILD); hWndChild != NULL;
         hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT)) {
        const RECT rcPos = ClientRectOfChild(m_hPaintWnd, hWndChild);
        ::SetWindowOrgEx(hDC, -rcPos.left, -rcPos.top, NULL);
        ::SendMessage(hWndChild, WM_PRINT, reinterpret_cast<WPARAM>(hDC), lParam | PRF_NONCLIENT);
    }
}

void CPaintManagerUI::SetLayered(bool bLayered)
{
    if (m_hPaintWnd == NULL || bLayered == m_bLayeredWnd) return;
    if ((::GetWindowLong(m_hPaintWnd, GWL_STYLE) & WS_CHILD) != 0) return;
    if (m_pfnUpdateLayeredWindow == NULL) {
        m_pfnUpdateLayeredWindow = reinterpret_cast<PVOID>(
            ::GetProcAddress(::GetModuleHandleA("User32.dll"), "UpdateLayeredWindow"));
        if (m_pfnUpdateLayeredWindow == NULL) return;
    }
    m_bLayeredWnd = bLayered;
    if (m_pRootControl != NULL) m_pRootControl->NeedUpdate();
    Invalidate();
}

void CPaintManagerUI::SetLayeredOpacity(BYTE nOpacity)
{
    m_nWindowAlpha = nOpacity;
    Invalidate();
}

// --- The caret ------------------------------------------------------------------

bool CPaintManagerUI::ShowCaret(bool bShow)
{
    if (m_bCaretShown == bShow) return true;
    m_bCaretShown = bShow;
    if (bShow) {
        ::SetTimer(m_hPaintWnd, KITE_CARET_TIMER_ID, ::GetCaretBlinkTime(), NULL);
        if (!m_bCaretBlinkOn) {
            Invalidate(m_rcCaret);
            m_bCaretBlinkOn = true;
        }
    } else {
        StopCaretBlink();
    }
    return true;
}

void CPaintManagerUI::StopCaretBlink()
{
    ::KillTimer(m_hPaintWnd, KITE_CARET_TIMER_ID);
    if (m_bCaretBlinkOn) Invalidate(m_rcCaret);
    m_bCaretBlinkOn = false;
}

bool CPaintManagerUI::SetCaretPos(CRichEditUI* obj, int x, int y)
{
    if (!::SetCaretPos(x, y)) return false;
    m_pCaretOwner = obj;
    RECT rcOld = m_rcCaret;
    ::OffsetRect(&m_rcCaret, x - m_rcCaret.left, y - m_rcCaret.top);
    Invalidate(rcOld);
    RECT rcNew = m_rcCaret;
    Invalidate(rcNew);
    return true;
}

// The caret takes its owner's text colour, or the window's default text
// colour when the owner has none.
DWORD CPaintManagerUI::GetCaretColor() const
{
    const DWORD dwColor = m_pCaretOwner != NULL ? m_pCaretOwner->GetTextColor() : 0;
    return dwColor != 0 ? dwColor : m_WndRes.dwTextColor;
}

void CPaintManagerUI::DrawCaret(HDC hDC, const RECT& rcPlace)
{
    if (m_pCaretOwner != NULL) {
        const CControlUI* pOwner = reinterpret_cast<const CControlUI*>(m_pCaretOwner);
        if (!pOwner->IsFocused() || ::GetFocus() != m_hPaintWnd) {
            StopCaretBlink();
            return;
        }
    }
    if (!m_bCaretBlinkOn || !m_bCaretShown || m_pCaretOwner == NULL) return;
    RECT rcTemp = {0, 0, 0, 0};
    if (!::IntersectRect(&rcTemp, &rcPlace, &m_rcCaret)) return;
    CRenderEngine::DrawColor(hDC, rcTemp, GetCaretColor());
}

}  // namespace KiteLib
