#include "edit/native_host.h"

#include <string.h>

#include "paint_manager.h"
#include "render_engine.h"

namespace KiteLib {

// --- The window object --------------------------------------------------------

CNativeEditorWnd::CNativeEditorWnd(CNativeHostUI* pOwner) : m_pOwner(pOwner) {}

CNativeEditorWnd::~CNativeEditorWnd() {}

void CNativeEditorWnd::Detach()
{
    m_pOwner = NULL;
    // Destroying the window ends in OnFinalMessage, which deletes the object.
    if (::IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
    else delete this;
}

CPaintManagerUI* CNativeEditorWnd::HostManager() const
{
    return m_pOwner != NULL ? m_pOwner->GetManager() : NULL;
}

bool CNativeEditorWnd::InLayeredHost() const
{
    CPaintManagerUI* pManager = HostManager();
    return pManager != NULL && pManager->IsLayered();
}

bool CNativeEditorWnd::CreateOver(const RECT& rc, DWORD dwStyle)
{
    CPaintManagerUI* pManager = HostManager();
    if (pManager == NULL) return false;
    Create(pManager->GetPaintWindow(), NULL, dwStyle, 0, rc);
    return ::IsWindow(m_hWnd) != FALSE;
}

RECT CNativeEditorWnd::ClipToAncestors(RECT rc) const
{
    static const RECT kEmpty = {0, 0, 0, 0};
    for (CControlUI* pParent = m_pOwner->GetParent(); pParent != NULL; pParent = pParent->GetParent()) {
        if (!pParent->IsVisible()) return kEmpty;
        const RECT rcParent = pParent->GetClientPos();
        if (!::IntersectRect(&rc, &rc, &rcParent)) return kEmpty;
    }
    return rc;
}

RECT CNativeEditorWnd::CentreOnFontLine(RECT rc) const
{
    CPaintManagerUI* pManager = HostManager();
    if (pManager == NULL) return rc;
    const LONG lFontHeight = pManager->GetFontInfo(m_pOwner->GetFont())->tmMetrics.tmHeight;
    if (lFontHeight < rc.bottom - rc.top) {
        rc.top += (rc.bottom - rc.top - lFontHeight) / 2;
        rc.bottom = rc.top + lFontHeight;
    }
    return rc;
}

HFONT CNativeEditorWnd::OwnerFont() const
{
    CPaintManagerUI* pManager = HostManager();
    return pManager != NULL ? pManager->GetFontInfo(m_pOwner->GetFont())->hFont : NULL;
}

void CNativeEditorWnd::OnWindowEnded() {}

void CNativeEditorWnd::OnFinalMessage(HWND hWnd)
{
    OnWindowEnded();
    if (m_pOwner != NULL) {
        CPaintManagerUI* pManager = HostManager();
        if (pManager != NULL && pManager->IsLayered()) pManager->RemovePaintChildWnd(hWnd);
        if (m_pOwner->m_pNativeWnd == this) m_pOwner->m_pNativeWnd = NULL;
    }
    delete this;
}

// --- The control ---------------------------------------------------------------

CNativeHostUI::CNativeHostUI() : m_pNativeWnd(NULL), m_uButtonState(0) {}

// A window still open would write to this control when it ends: it is
// detached and destroyed first.
CNativeHostUI::~CNativeHostUI()
{
    CNativeEditorWnd* pWnd = m_pNativeWnd;
    m_pNativeWnd = NULL;
    if (pWnd != NULL) pWnd->Detach();
}

HWND CNativeHostUI::GetNativeWindow() const { return m_pNativeWnd != NULL ? m_pNativeWnd->GetHWND() : NULL; }

bool CNativeHostUI::IsNativeWindowOpen() const { return m_pNativeWnd != NULL; }

bool CNativeHostUI::OpenNativeWindow()
{
    CNativeEditorWnd* pWnd = NewNativeWindow();
    if (pWnd == NULL) return false;
    m_pNativeWnd = pWnd;
    if (pWnd->Init()) return true;
    // No window: nothing to end it, so the object goes now.
    if (m_pNativeWnd == pWnd) m_pNativeWnd = NULL;
    if (!::IsWindow(pWnd->GetHWND())) delete pWnd;
    return false;
}

void CNativeHostUI::DropNativeFocus()
{
    if (m_pNativeWnd != NULL && m_pManager != NULL) m_pManager->SetFocus(NULL);
}

void CNativeHostUI::SetVisible(bool bVisible)
{
    CControlUI::SetVisible(bVisible);
    if (!IsVisible()) DropNativeFocus();
}

void CNativeHostUI::SetInternVisible(bool /*bVisible*/)
{
    if (!IsVisible()) DropNativeFocus();
}

void CNativeHostUI::OpenOnFocus()
{
    if (OpenNativeWindow()) Invalidate();
}

void CNativeHostUI::OnPress(TEventUI& /*event*/)
{
    if (IsFocused() && m_pNativeWnd == NULL) OpenNativeWindow();
}

bool CNativeHostUI::TracksHotState() const { return true; }

void CNativeHostUI::DoEvent(TEventUI& event)
{
    const bool bMouse = event.nType > EventMouseBegin && event.nType < EventMouseEnd;
    if (!IsMouseEnabled() && bMouse) {
        if (m_pParent != NULL) m_pParent->DoEvent(event);
        else CLabelUI::DoEvent(event);
        return;
    }
    switch (event.nType) {
    case EventSetCursor:
        if (IsEnabled()) {
            ::SetCursor(::LoadCursor(NULL, IDC_IBEAM));
            return;
        }
        break;
    case EventWindowSize:
        // The host takes the keyboard focus, so the window closes.
        if (m_pNativeWnd != NULL && m_pManager != NULL) m_pManager->SetFocusNeeded(this);
        break;
    case EventScrollWheel:
        if (m_pNativeWnd != NULL) return;
        break;
    case EventSetFocus:
        if (IsEnabled()) {
            if (m_pNativeWnd != NULL) return;
            OpenOnFocus();
        }
        break;
    case EventKillFocus:
        if (IsEnabled()) Invalidate();
        break;
    case EventButtonDown:
    case EventDblClick:
    case EventRButtonDown:
        if (IsEnabled()) {
            if (m_pManager != NULL) m_pManager->ReleaseCapture();
            OnPress(event);
        }
        return;
    case EventMouseMove:
    case EventButtonUp:
    case EventContextMenu:
        return;
    case EventMouseEnter:
    case EventMouseLeave:
        if (IsEnabled() && TracksHotState()) {
            if (event.nType == EventMouseEnter) m_uButtonState |= UISTATE_HOT;
            else m_uButtonState &= ~UISTATE_HOT;
            Invalidate();
        }
        return;
    default:
        break;
    }
    CLabelUI::DoEvent(event);
}

LPCSTR CNativeHostUI::GetNormalImage() const { return m_sNormalImage; }
LPCSTR CNativeHostUI::GetHotImage() const { return m_sHotImage; }
LPCSTR CNativeHostUI::GetFocusedImage() const { return m_sFocusedImage; }
LPCSTR CNativeHostUI::GetDisabledImage() const { return m_sDisabledImage; }

void CNativeHostUI::SetNormalImage(LPCSTR pStrImage)
{
    m_sNormalImage = pStrImage;
    Invalidate();
}

void CNativeHostUI::SetHotImage(LPCSTR pStrImage)
{
    m_sHotImage = pStrImage;
    Invalidate();
}

void CNativeHostUI::SetFocusedImage(LPCSTR pStrImage)
{
    m_sFocusedImage = pStrImage;
    Invalidate();
}

void CNativeHostUI::SetDisabledImage(LPCSTR pStrImage)
{
    m_sDisabledImage = pStrImage;
    Invalidate();
}

bool CNativeHostUI::SetStateImageAttribute(LPCSTR pstrName, LPCSTR pstrValue, bool bCaseSensitive)
{
    int (*compare)(const char*, const char*) = bCaseSensitive ? strcmp : _stricmp;
    if (compare(pstrName, "normalimage") == 0) SetNormalImage(pstrValue);
    else if (compare(pstrName, "hotimage") == 0) SetHotImage(pstrValue);
    else if (compare(pstrName, "focusedimage") == 0) SetFocusedImage(pstrValue);
    else if (compare(pstrName, "disabledimage") == 0) SetDisabledImage(pstrValue);
    else return false;
    return true;
}

void CNativeHostUI::PaintStateImages(HDC hDC)
{
    if (IsFocused()) m_uButtonState |= UISTATE_FOCUSED;
    else m_uButtonState &= ~UISTATE_FOCUSED;
    if (!IsEnabled()) m_uButtonState |= UISTATE_DISABLED;
    else m_uButtonState &= ~UISTATE_DISABLED;

    const CKiteString* pState = NULL;
    if ((m_uButtonState & UISTATE_DISABLED) != 0) pState = &m_sDisabledImage;
    else if ((m_uButtonState & UISTATE_FOCUSED) != 0) pState = &m_sFocusedImage;
    else if ((m_uButtonState & UISTATE_HOT) != 0) pState = &m_sHotImage;
    if (pState != NULL && !pState->IsEmpty() && DrawImage(hDC, *pState)) return;
    if (!m_sNormalImage.IsEmpty()) DrawImage(hDC, m_sNormalImage);
}

void CNativeHostUI::PaintSingleLine(HDC hDC, LPCSTR pstrText, DWORD dwEnabledColour, const RECT& rcText)
{
    RECT rc = rcText;
    CRenderEngine::DrawText(hDC, m_pManager, rc, pstrText, IsEnabled() ? dwEnabledColour : m_dwDisabledTextColor,
                            m_iFont, m_uTextStyle | DT_SINGLELINE);
}

RECT CNativeHostUI::PaddedRect(bool bScaled) const
{
    if (bScaled) return TextRect();
    RECT rc = m_rcItem;
    rc.left += m_rcTextPadding.left;
    rc.top += m_rcTextPadding.top;
    rc.right -= m_rcTextPadding.right;
    rc.bottom -= m_rcTextPadding.bottom;
    return rc;
}

SIZE CNativeHostUI::EstimateOneLine(SIZE szAvailable)
{
    if (m_cxyFixed.cy == 0 && m_pManager != NULL) {
        SIZE sz = {m_cxyFixed.cx, m_pManager->GetFontInfo(m_iFont)->tmMetrics.tmHeight + 6};
        return sz;
    }
    return CControlUI::EstimateSize(szAvailable);
}

}  // namespace KiteLib
