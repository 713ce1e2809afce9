// Window settings that the skin's Window element gives, invalidation, and the
// named groups of option controls.
#include "paint_manager.h"

#include "control.h"

namespace KiteLib {

HWND CPaintManagerUI::GetPaintWindow() const { return m_hPaintWnd; }

HDC CPaintManagerUI::GetPaintDC() const { return m_hPaintDC; }

LPCSTR CPaintManagerUI::GetName() const { return m_sManagerName; }

CControlUI* CPaintManagerUI::GetRoot() const { return m_pRootControl; }

POINT CPaintManagerUI::GetMousePos() const { return m_ptLastMouse; }

SIZE CPaintManagerUI::GetInitSize() { return m_szInitial; }

void CPaintManagerUI::SetInitSize(int cx, int cy)
{
    m_szInitial.cx = cx;
    m_szInitial.cy = cy;
    if (m_pRootControl == NULL && m_hPaintWnd != NULL) {
        ::SetWindowPos(m_hPaintWnd, NULL, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    }
}

RECT& CPaintManagerUI::GetSizeBox() { return m_rcResizeBorder; }

void CPaintManagerUI::SetSizeBox(RECT& rcSizeBox) { m_rcResizeBorder = rcSizeBox; }

RECT& CPaintManagerUI::GetCaptionRect() { return m_rcCaptionArea; }

void CPaintManagerUI::SetCaptionRect(RECT& rcCaption) { m_rcCaptionArea = rcCaption; }

SIZE CPaintManagerUI::GetRoundCorner() const { return m_szCornerRound; }

void CPaintManagerUI::SetRoundCorner(int cx, int cy)
{
    m_szCornerRound.cx = cx;
    m_szCornerRound.cy = cy;
}

SIZE CPaintManagerUI::GetMinInfo() const { return m_szMinTrack; }

void CPaintManagerUI::SetMinInfo(int cx, int cy)
{
    m_szMinTrack.cx = cx;
    m_szMinTrack.cy = cy;
}

SIZE CPaintManagerUI::GetMaxInfo() const { return m_szMaxTrack; }

void CPaintManagerUI::SetMaxInfo(int cx, int cy)
{
    m_szMaxTrack.cx = cx;
    m_szMaxTrack.cy = cy;
}

bool CPaintManagerUI::IsShowUpdateRect() const { return m_bShowDirtyRects; }

void CPaintManagerUI::SetShowUpdateRect(bool show) { m_bShowDirtyRects = show; }

bool CPaintManagerUI::IsUseGdiplusText() const { return m_bGdiplusText; }

void CPaintManagerUI::SetUseGdiplusText(bool bUse) { m_bGdiplusText = bUse; }

int CPaintManagerUI::GetGdiplusTextRenderingHint() const { return m_nTextRenderHint; }

void CPaintManagerUI::SetGdiplusTextRenderingHint(int trh) { m_nTextRenderHint = trh; }

int CPaintManagerUI::GetTooltipHoverTime() const { return m_nTooltipHoverMs; }

void CPaintManagerUI::SetTooltipHoverTime(int iTime) { m_nTooltipHoverMs = iTime; }

BYTE CPaintManagerUI::GetOpacity() const { return m_nWindowAlpha; }

// The system's window-wide transparency, independent of per-pixel layered
// drawing.
void CPaintManagerUI::SetOpacity(BYTE nOpacity)
{
    m_nWindowAlpha = nOpacity;
    if (m_hPaintWnd == NULL) return;
    typedef BOOL(WINAPI * PFUNCSETLAYEREDWINDOWATTR)(HWND, COLORREF, BYTE, DWORD);
    PFUNCSETLAYEREDWINDOWATTR fSetLayeredWindowAttributes = reinterpret_cast<PFUNCSETLAYEREDWINDOWATTR>(
        ::GetProcAddress(::GetModuleHandleA("User32.dll"), "SetLayeredWindowAttributes"));
    if (fSetLayeredWindowAttributes == NULL) return;
    const DWORD dwStyle = static_cast<DWORD>(::GetWindowLong(m_hPaintWnd, GWL_EXSTYLE));
    if ((dwStyle & WS_EX_LAYERED) == 0) ::SetWindowLong(m_hPaintWnd, GWL_EXSTYLE, dwStyle | WS_EX_LAYERED);
    fSetLayeredWindowAttributes(m_hPaintWnd, 0, nOpacity, LWA_ALPHA);
}

bool CPaintManagerUI::IsLayered() const { return m_bLayeredWnd; }

CShadowUI* CPaintManagerUI::GetShadow() { return &m_Shadow; }

CDpiScale* CPaintManagerUI::GetDpiScale()
{
#if KITE_SHARED_REVISION
    // The shared library keeps one scale for the whole process.
    return CDpiScale::GetProcessScale();
#else
    if (m_pDpiScale == NULL) m_pDpiScale = new CDpiScale();
    return m_pDpiScale;
#endif
}

void CPaintManagerUI::NeedUpdate() { m_bRelayoutNeeded = true; }

CRichEditUI* CPaintManagerUI::GetCurrentCaretObject() const { return m_pCaretOwner; }

bool CPaintManagerUI::CreateCaret(HBITMAP hBmp, int nWidth, int nHeight)
{
    ::CreateCaret(m_hPaintWnd, hBmp, nWidth, nHeight);
    m_rcCaret.right = m_rcCaret.left + nWidth;
    m_rcCaret.bottom = m_rcCaret.top + nHeight;
    return true;
}

namespace {

void JoinDirty(RECT& dirty, const RECT& rc)
{
    if (::IsRectEmpty(&dirty)) {
        dirty = rc;
    } else if (!::IsRectEmpty(&rc)) {
        ::UnionRect(&dirty, &dirty, &rc);
    }
}

}  // namespace

void CPaintManagerUI::Invalidate()
{
    RECT rcClient = {0, 0, 0, 0};
    ::GetClientRect(m_hPaintWnd, &rcClient);
    JoinDirty(m_rcLayeredDirty, rcClient);
    ::InvalidateRect(m_hPaintWnd, NULL, FALSE);
}

void CPaintManagerUI::Invalidate(RECT& rcItem)
{
    if (rcItem.left < 0) rcItem.left = 0;
    if (rcItem.top < 0) rcItem.top = 0;
    if (rcItem.right < rcItem.left) rcItem.right = rcItem.left;
    if (rcItem.bottom < rcItem.top) rcItem.bottom = rcItem.top;
    JoinDirty(m_rcLayeredDirty, rcItem);
    ::InvalidateRect(m_hPaintWnd, &rcItem, FALSE);
}

bool CPaintManagerUI::AddOptionGroup(LPCSTR pStrGroupName, CControlUI* pControl)
{
    CStdPtrArray* aOptionGroup = static_cast<CStdPtrArray*>(m_mOptionGroups.Find(pStrGroupName));
    if (aOptionGroup != NULL) {
        if (aOptionGroup->Find(pControl) >= 0) return false;
        return aOptionGroup->Add(pControl);
    }
    aOptionGroup = new CStdPtrArray(6);
    aOptionGroup->Add(pControl);
    if (!m_mOptionGroups.Insert(pStrGroupName, aOptionGroup)) {
        delete aOptionGroup;
        return false;
    }
    return true;
}

CStdPtrArray* CPaintManagerUI::GetOptionGroup(LPCSTR pStrGroupName)
{
    return static_cast<CStdPtrArray*>(m_mOptionGroups.Find(pStrGroupName));
}

void CPaintManagerUI::RemoveOptionGroup(LPCSTR pStrGroupName, CControlUI* pControl)
{
    CStdPtrArray* aOptionGroup = static_cast<CStdPtrArray*>(m_mOptionGroups.Find(pStrGroupName));
    if (aOptionGroup == NULL) return;
    const int index = aOptionGroup->Find(pControl);
    if (index >= 0) aOptionGroup->Remove(index);
    if (aOptionGroup->IsEmpty()) {
        delete aOptionGroup;
        m_mOptionGroups.Remove(pStrGroupName);
    }
}

void CPaintManagerUI::RemoveAllOptionGroups()
{
    for (int i = 0; i < m_mOptionGroups.GetSize(); i++) {
        const char* key = m_mOptionGroups.GetAt(i);
        if (key != NULL) delete static_cast<CStdPtrArray*>(m_mOptionGroups.Find(key));
    }
    m_mOptionGroups.RemoveAll();
}

}  // namespace KiteLib
