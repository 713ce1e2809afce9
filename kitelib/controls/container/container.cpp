#include "container.h"

#include <new>
#include <string.h>

#include "attribute_values.h"
#include "paint_manager.h"
#include "render_clip.h"
#include "scrollbar/scroll_bar.h"

namespace KiteLib {

CContainerUI::CContainerUI()
    : m_iChildPadding(0),
      m_iChildAlign(DT_LEFT),
      m_iChildVAlign(DT_TOP),
      m_bAutoDestroy(true),
      m_bDelayedDestroy(true),
      m_bMouseChildEnabled(true),
      m_nScrollStepSize(0),
      m_pVerticalScrollBar(NULL),
      m_pHorizontalScrollBar(NULL)
{
    ::SetRectEmpty(&m_rcInset);
}

CContainerUI::~CContainerUI()
{
    m_bDelayedDestroy = false;
    RemoveAll();
    delete m_pVerticalScrollBar;
    m_pVerticalScrollBar = NULL;
    delete m_pHorizontalScrollBar;
    m_pHorizontalScrollBar = NULL;
}

CControlUI* CContainerUI::CreateControl() { return new (std::nothrow) CContainerUI; }

LPCSTR CContainerUI::GetClass() const { return "ContainerUI"; }

LPVOID CContainerUI::GetInterface(LPCSTR pstrName)
{
    if (pstrName != NULL && _stricmp(pstrName, "IContainer") == 0) return static_cast<IContainerUI*>(this);
    if (pstrName != NULL && _stricmp(pstrName, "Container") == 0) return static_cast<CContainerUI*>(this);
    return CControlUI::GetInterface(pstrName);
}

// --- Child list ------------------------------------------------------------------------

CControlUI* CContainerUI::GetItemAt(int iIndex) const
{
    if (iIndex < 0 || iIndex >= m_items.GetSize()) return NULL;
    return static_cast<CControlUI*>(m_items[iIndex]);
}

int CContainerUI::GetItemIndex(CControlUI* pControl) const { return m_items.Find(pControl); }

// A new place outside the list leaves the control where it was.
bool CContainerUI::SetItemIndex(CControlUI* pControl, int iNewIndex)
{
    const int iOld = m_items.Find(pControl);
    if (iOld < 0) return false;
    if (iNewIndex < 0 || iNewIndex > m_items.GetSize() - 1) return false;
    NeedUpdate();
    m_items.Remove(iOld);
    return m_items.InsertAt(iNewIndex, pControl);
}

int CContainerUI::GetCount() const { return m_items.GetSize(); }

bool CContainerUI::Add(CControlUI* pControl)
{
    if (pControl == NULL) return false;
    if (m_pManager != NULL) m_pManager->InitControls(pControl, this);
    if (IsVisible()) NeedUpdate();
    else pControl->SetInternVisible(false);
    return m_items.Add(pControl);
}

bool CContainerUI::AddAt(CControlUI* pControl, int iIndex)
{
    if (pControl == NULL) return false;
    if (m_pManager != NULL) m_pManager->InitControls(pControl, this);
    if (IsVisible()) NeedUpdate();
    else pControl->SetInternVisible(false);
    return m_items.InsertAt(iIndex, pControl);
}

void CContainerUI::DisposeChild(CControlUI* pControl)
{
    if (!m_bAutoDestroy || pControl == NULL) return;
    if (m_bDelayedDestroy && m_pManager != NULL) m_pManager->AddDelayedCleanup(pControl);
    else delete pControl;
}

bool CContainerUI::Remove(CControlUI* pControl)
{
    if (pControl == NULL) return false;
    const int index = m_items.Find(pControl);
    if (index < 0) return false;
    NeedUpdate();
    // Out of the list first: a control deleted at once must not be found in it.
    const bool removed = m_items.Remove(index);
    DisposeChild(pControl);
    return removed;
}

bool CContainerUI::RemoveAt(int iIndex)
{
    CControlUI* pControl = GetItemAt(iIndex);
    if (pControl == NULL) return false;
    return CContainerUI::Remove(pControl);
}

void CContainerUI::RemoveAll()
{
    // The list is emptied before the children go, so that nothing reached
    // from a child's destructor walks over deleted children.
    CStdPtrArray items(m_items);
    m_items.Empty();
    for (int i = 0; i < items.GetSize(); i++) DisposeChild(static_cast<CControlUI*>(items[i]));
    NeedUpdate();
}

// --- Properties --------------------------------------------------------------------------

RECT CContainerUI::GetInset() const { return Scaled(m_rcInset); }

void CContainerUI::SetInset(RECT rcInset)
{
    m_rcInset = rcInset;
    NeedUpdate();
}

int CContainerUI::GetChildPadding() const { return Scaled(m_iChildPadding); }

void CContainerUI::SetChildPadding(int iPadding)
{
    m_iChildPadding = iPadding;
    NeedUpdate();
}

UINT CContainerUI::GetChildAlign() const { return m_iChildAlign; }

void CContainerUI::SetChildAlign(UINT iAlign)
{
    m_iChildAlign = iAlign;
    NeedUpdate();
}

UINT CContainerUI::GetChildVAlign() const { return m_iChildVAlign; }

void CContainerUI::SetChildVAlign(UINT iVAlign)
{
    m_iChildVAlign = iVAlign;
    NeedUpdate();
}

bool CContainerUI::IsAutoDestroy() const { return m_bAutoDestroy; }

void CContainerUI::SetAutoDestroy(bool bAuto) { m_bAutoDestroy = bAuto; }

bool CContainerUI::IsDelayedDestroy() const { return m_bDelayedDestroy; }

void CContainerUI::SetDelayedDestroy(bool bDelayed) { m_bDelayedDestroy = bDelayed; }

bool CContainerUI::IsMouseChildEnabled() const { return m_bMouseChildEnabled; }

void CContainerUI::SetMouseChildEnabled(bool bEnable) { m_bMouseChildEnabled = bEnable; }

// --- State handed down -------------------------------------------------------------------

void CContainerUI::SetVisible(bool bVisible)
{
    if (m_bVisible == bVisible) return;
    CControlUI::SetVisible(bVisible);
    for (int i = 0; i < m_items.GetSize(); i++) static_cast<CControlUI*>(m_items[i])->SetInternVisible(IsVisible());
}

void CContainerUI::SetInternVisible(bool bVisible)
{
    CControlUI::SetInternVisible(bVisible);
    for (int i = 0; i < m_items.GetSize(); i++) static_cast<CControlUI*>(m_items[i])->SetInternVisible(IsVisible());
}

void CContainerUI::SetEnabled(bool bEnabled)
{
    if (m_bEnabled == bEnabled) return;
    m_bEnabled = bEnabled;
    for (int i = 0; i < m_items.GetSize(); i++) static_cast<CControlUI*>(m_items[i])->SetEnabled(m_bEnabled);
    Invalidate();
}

void CContainerUI::SetMouseEnabled(bool bEnabled)
{
    if (m_pVerticalScrollBar != NULL) m_pVerticalScrollBar->SetMouseEnabled(bEnabled);
    if (m_pHorizontalScrollBar != NULL) m_pHorizontalScrollBar->SetMouseEnabled(bEnabled);
    CControlUI::SetMouseEnabled(bEnabled);
}

void CContainerUI::SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit)
{
    for (int i = 0; i < m_items.GetSize(); i++)
        static_cast<CControlUI*>(m_items[i])->SetManager(pManager, this, bInit);
    if (m_pVerticalScrollBar != NULL) m_pVerticalScrollBar->SetManager(pManager, this, bInit);
    if (m_pHorizontalScrollBar != NULL) m_pHorizontalScrollBar->SetManager(pManager, this, bInit);
    CControlUI::SetManager(pManager, pParent, bInit);
}

// --- Geometry ----------------------------------------------------------------------------

bool CContainerUI::IsShown(const CScrollBarUI* pBar) { return pBar != NULL && pBar->IsVisible(); }

RECT CContainerUI::InnerRect(const RECT& rc, const RECT& rcInset) const
{
    RECT rcInner = rc;
    rcInner.left += rcInset.left;
    rcInner.top += rcInset.top;
    rcInner.right -= rcInset.right;
    rcInner.bottom -= rcInset.bottom;
    if (IsShown(m_pVerticalScrollBar)) rcInner.right -= m_pVerticalScrollBar->GetFixedWidth();
    if (IsShown(m_pHorizontalScrollBar)) rcInner.bottom -= m_pHorizontalScrollBar->GetFixedHeight();
    return rcInner;
}

RECT CContainerUI::ContentRect(const RECT& rc) const
{
    RECT rcContent = InnerRect(rc);
    if (IsShown(m_pVerticalScrollBar)) {
        rcContent.top -= m_pVerticalScrollBar->GetScrollPos();
        rcContent.bottom -= m_pVerticalScrollBar->GetScrollPos();
        rcContent.bottom += m_pVerticalScrollBar->GetScrollRange();
    }
    if (IsShown(m_pHorizontalScrollBar)) {
        rcContent.left -= m_pHorizontalScrollBar->GetScrollPos();
        rcContent.right -= m_pHorizontalScrollBar->GetScrollPos();
        rcContent.right += m_pHorizontalScrollBar->GetScrollRange();
    }
    return rcContent;
}

RECT CContainerUI::GetClientPos() const { return ContentRect(m_rcItem); }

void CContainerUI::SetPos(RECT rc, bool bNeedInvalidate)
{
    CControlUI::SetPos(rc, bNeedInvalidate);
    if (m_items.IsEmpty()) return;
    const RECT rcContent = ContentRect(m_rcItem);
    for (int i = 0; i < m_items.GetSize(); i++) {
        CControlUI* pControl = static_cast<CControlUI*>(m_items[i]);
        if (!pControl->IsVisible()) continue;
        if (pControl->IsFloat()) {
            SetFloatPos(i);
            continue;
        }
        int cx = rcContent.right - rcContent.left;
        if (cx < pControl->GetMinWidth()) cx = pControl->GetMinWidth();
        if (cx > pControl->GetMaxWidth()) cx = pControl->GetMaxWidth();
        int cy = rcContent.bottom - rcContent.top;
        if (cy < pControl->GetMinHeight()) cy = pControl->GetMinHeight();
        if (cy > pControl->GetMaxHeight()) cy = pControl->GetMaxHeight();
        RECT rcCtrl = {rcContent.left, rcContent.top, rcContent.left + cx, rcContent.top + cy};
        pControl->SetPos(rcCtrl, false);
    }
}

// The installer's revision places a float child in window coordinates, by its
// float alignment or its percentages; the shared library's float controls take
// rectangles relative to their parent and have no alignment.
void CContainerUI::SetFloatPos(int iIndex)
{
    CControlUI* pControl = GetItemAt(iIndex);
    if (pControl == NULL || !pControl->IsVisible() || !pControl->IsFloat()) return;
    const SIZE szXY = pControl->GetFixedXY();
    const int w = pControl->GetFixedWidth();
    const int h = pControl->GetFixedHeight();
    const int W = m_rcItem.right - m_rcItem.left;
    const int H = m_rcItem.bottom - m_rcItem.top;
    const TPercentInfo rcPercent = pControl->GetFloatPercent();
    RECT rcCtrl = {0, 0, 0, 0};
#if KITE_SHARED_REVISION
    rcCtrl.left = static_cast<LONG>(W * rcPercent.left) + szXY.cx;
    rcCtrl.top = static_cast<LONG>(H * rcPercent.top) + szXY.cy;
    rcCtrl.right = static_cast<LONG>(W * rcPercent.right) + szXY.cx + w;
    rcCtrl.bottom = static_cast<LONG>(H * rcPercent.bottom) + szXY.cy + h;
#else
    const LONG L = m_rcItem.left;
    const LONG T = m_rcItem.top;
    const UINT uAlign = pControl->GetFloatAlign();
    if (uAlign != 0) {
        RECT rc = {0, 0, w, h};
        int dx = szXY.cx;
        if ((uAlign & DT_CENTER) != 0) dx = (W - w) / 2;
        else if ((uAlign & DT_RIGHT) != 0) dx = W - w;
        int dy = szXY.cy;
        if ((uAlign & DT_VCENTER) != 0) dy = (H - h) / 2;
        else if ((uAlign & DT_BOTTOM) != 0) dy = H - h;
        ::OffsetRect(&rc, dx + L, dy + T);
        rcCtrl = rc;
    } else {
        rcCtrl.left = L + static_cast<LONG>(W * rcPercent.left) + szXY.cx;
        rcCtrl.top = T + static_cast<LONG>(H * rcPercent.top) + szXY.cy;
        rcCtrl.right = L + static_cast<LONG>(W * rcPercent.right) + szXY.cx + w;
        rcCtrl.bottom = T + static_cast<LONG>(H * rcPercent.bottom) + szXY.cy + h;
    }
#endif
    pControl->SetPos(rcCtrl, false);
}

void CContainerUI::Move(SIZE szOffset, bool bNeedInvalidate)
{
    CControlUI::Move(szOffset, bNeedInvalidate);
    if (IsShown(m_pVerticalScrollBar)) m_pVerticalScrollBar->Move(szOffset, false);
    if (IsShown(m_pHorizontalScrollBar)) m_pHorizontalScrollBar->Move(szOffset, false);
    for (int i = 0; i < m_items.GetSize(); i++) {
        CControlUI* pControl = static_cast<CControlUI*>(m_items[i]);
        if (pControl->IsVisible()) pControl->Move(szOffset, false);
    }
}

// --- Painting ----------------------------------------------------------------------------

void CContainerUI::DoPaint(HDC hDC, const RECT& rcPaint)
{
    RECT rcTemp = {0, 0, 0, 0};
    if (!::IntersectRect(&rcTemp, &rcPaint, &m_rcItem)) return;

    CRenderClip clip;
    CRenderClip::GenerateClip(hDC, rcTemp, clip);
    CControlUI::DoPaint(hDC, rcPaint);

    if (!m_items.IsEmpty()) {
        const RECT rc = InnerRect(m_rcItem, GetInset());  // the paint area

        if (!::IntersectRect(&rcTemp, &rcPaint, &rc)) {
            for (int i = 0; i < m_items.GetSize(); i++) {
                CControlUI* pControl = static_cast<CControlUI*>(m_items[i]);
                if (!pControl->IsVisible()) continue;
                if (!::IntersectRect(&rcTemp, &rcPaint, &pControl->GetPos())) continue;
                if (!pControl->IsFloat()) continue;
                if (!::IntersectRect(&rcTemp, &m_rcItem, &pControl->GetPos())) continue;
                pControl->DoPaint(hDC, rcPaint);
            }
        } else {
            CRenderClip childClip;
            CRenderClip::GenerateClip(hDC, rcTemp, childClip);
            for (int i = 0; i < m_items.GetSize(); i++) {
                CControlUI* pControl = static_cast<CControlUI*>(m_items[i]);
                if (!pControl->IsVisible()) continue;
                if (!::IntersectRect(&rcTemp, &rcPaint, &pControl->GetPos())) continue;
                if (pControl->IsFloat()) {
                    if (!::IntersectRect(&rcTemp, &m_rcItem, &pControl->GetPos())) continue;
                    CRenderClip::UseOldClipBegin(hDC, childClip);
                    pControl->DoPaint(hDC, rcPaint);
                    CRenderClip::UseOldClipEnd(hDC, childClip);
                } else {
                    if (!::IntersectRect(&rcTemp, &rc, &pControl->GetPos())) continue;
                    pControl->DoPaint(hDC, rcPaint);
                }
            }
        }
    }

    if (IsShown(m_pVerticalScrollBar) && ::IntersectRect(&rcTemp, &rcPaint, &m_pVerticalScrollBar->GetPos()))
        m_pVerticalScrollBar->DoPaint(hDC, rcPaint);
    if (IsShown(m_pHorizontalScrollBar) && ::IntersectRect(&rcTemp, &rcPaint, &m_pHorizontalScrollBar->GetPos()))
        m_pHorizontalScrollBar->DoPaint(hDC, rcPaint);
}

// --- Search ------------------------------------------------------------------------------

CControlUI* CContainerUI::FindControl(FINDCONTROLPROC Proc, LPVOID pData, UINT uFlags)
{
    if ((uFlags & FindVisible) != 0 && !IsVisible()) return NULL;
    if ((uFlags & FindEnabled) != 0 && !IsEnabled()) return NULL;
    const bool bHitTest = (uFlags & FindHitTest) != 0;
    if (bHitTest && !::PtInRect(&m_rcItem, *static_cast<const POINT*>(pData))) return NULL;
    if ((uFlags & FindUpdateTest) != 0 && Proc(this, pData) != NULL) return NULL;

    const bool bOfferMe = !bHitTest || IsMouseEnabled();
    CControlUI* pResult = NULL;
    if ((uFlags & FindMeFirst) != 0 && bOfferMe) {
        pResult = Proc(this, pData);
        if (pResult != NULL) return pResult;
    }
    if (m_pVerticalScrollBar != NULL && bOfferMe) {
        pResult = m_pVerticalScrollBar->FindControl(Proc, pData, uFlags);
        if (pResult != NULL) return pResult;
    }
    if (m_pHorizontalScrollBar != NULL && bOfferMe) {
        pResult = m_pHorizontalScrollBar->FindControl(Proc, pData, uFlags);
        if (pResult != NULL) return pResult;
    }
    if (!bHitTest || m_bMouseChildEnabled) {
        const RECT rcInner = InnerRect(m_rcItem);
        const int count = m_items.GetSize();
        for (int k = 0; k < count; k++) {
            const int i = (uFlags & FindTopFirst) != 0 ? count - 1 - k : k;
            pResult = static_cast<CControlUI*>(m_items[i])->FindControl(Proc, pData, uFlags);
            if (pResult == NULL) continue;
            if (!bHitTest || pResult->IsFloat() || ::PtInRect(&rcInner, *static_cast<const POINT*>(pData)))
                return pResult;
        }
    }
    if ((uFlags & FindMeFirst) == 0 && bOfferMe) return Proc(this, pData);
    return NULL;
}

int CContainerUI::FindSelectable(int iIndex, bool bForward) const
{
    const int count = GetCount();
    if (count == 0) return -1;
    if (iIndex < 0) iIndex = 0;
    if (iIndex > count - 1) iIndex = count - 1;
    if (bForward) {
        for (int i = iIndex; i < count; i++) {
            CControlUI* pControl = GetItemAt(i);
            if (pControl->GetInterface("ListItem") != NULL && pControl->IsVisible() && pControl->IsEnabled()) return i;
        }
        return -1;
    }
    for (int i = iIndex; i >= 0; i--) {
        CControlUI* pControl = GetItemAt(i);
        if (pControl->GetInterface("ListItem") != NULL && pControl->IsVisible() && pControl->IsEnabled()) return i;
    }
    return FindSelectable(0, true);
}

namespace {

CControlUI* CALLBACK FindByName(CControlUI* pThis, LPVOID pData)
{
    const char* pstrName = static_cast<const char*>(pData);
    return pThis->GetName().CompareNoCase(pstrName) == 0 ? pThis : NULL;
}

}  // namespace

CControlUI* CContainerUI::FindSubControl(LPCSTR pstrSubControlName)
{
    if (pstrSubControlName == NULL) return NULL;
    return FindControl(FindByName, const_cast<LPSTR>(pstrSubControlName), 0);
}

// --- Events and attributes ---------------------------------------------------------------

void CContainerUI::DoEvent(TEventUI& event)
{
    if (!IsMouseEnabled() && event.nType > EventMouseBegin && event.nType < EventMouseEnd) {
        if (m_pParent != NULL) m_pParent->DoEvent(event);
        else CControlUI::DoEvent(event);
        return;
    }
    if (event.nType == EventSetFocus) {
        m_bFocused = true;
        return;
    }
    if (event.nType == EventKillFocus) {
        m_bFocused = false;
        return;
    }
    if (DoScrollEvent(event)) return;
    CControlUI::DoEvent(event);
}

void CContainerUI::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    if (_stricmp(pstrName, "inset") == 0) {
        SetInset(KiteReadRect(pstrValue));
    } else if (_stricmp(pstrName, "mousechild") == 0) {
        SetMouseChildEnabled(KiteIsTrue(pstrValue));
    } else if (_stricmp(pstrName, "vscrollbar") == 0) {
        EnableScrollBar(KiteIsTrue(pstrValue), m_pHorizontalScrollBar != NULL);
    } else if (_stricmp(pstrName, "vscrollbarstyle") == 0) {
        m_sVerticalScrollBarStyle = pstrValue;
        EnableScrollBar(true, m_pHorizontalScrollBar != NULL);
        if (m_pVerticalScrollBar != NULL) {
            LPCSTR pStyle = m_pManager != NULL ? m_pManager->GetStyle(pstrValue) : NULL;
            m_pVerticalScrollBar->ApplyAttributeList(pStyle != NULL ? pStyle : pstrValue);
        }
    } else if (_stricmp(pstrName, "hscrollbar") == 0) {
        EnableScrollBar(m_pVerticalScrollBar != NULL, KiteIsTrue(pstrValue));
    } else if (_stricmp(pstrName, "hscrollbarstyle") == 0) {
        m_sHorizontalScrollBarStyle = pstrValue;
        EnableScrollBar(m_pVerticalScrollBar != NULL, true);
        if (m_pHorizontalScrollBar != NULL) {
            LPCSTR pStyle = m_pManager != NULL ? m_pManager->GetStyle(pstrValue) : NULL;
            m_pHorizontalScrollBar->ApplyAttributeList(pStyle != NULL ? pStyle : pstrValue);
        }
    } else if (_stricmp(pstrName, "childpadding") == 0) {
        SetChildPadding(atoi(pstrValue));
    } else if (strcmp(pstrName, "childalign") == 0) {
        if (strcmp(pstrValue, "left") == 0) m_iChildAlign = DT_LEFT;
        else if (strcmp(pstrValue, "center") == 0) m_iChildAlign = DT_CENTER;
        else if (strcmp(pstrValue, "right") == 0) m_iChildAlign = DT_RIGHT;
    } else if (strcmp(pstrName, "childvalign") == 0) {
        if (strcmp(pstrValue, "top") == 0) m_iChildVAlign = DT_TOP;
        else if (strcmp(pstrValue, "vcenter") == 0) m_iChildVAlign = DT_VCENTER;
        else if (strcmp(pstrValue, "bottom") == 0) m_iChildVAlign = DT_BOTTOM;
    } else if (_stricmp(pstrName, "scrollstepsize") == 0) {
        SetScrollStepSize(atoi(pstrValue));
    } else {
        CControlUI::SetAttribute(pstrName, pstrValue);
    }
}

}  // namespace KiteLib
