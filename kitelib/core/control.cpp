// CControlUI: identity, place in the tree, geometry, visibility, invalidation
// and lifecycle.
#include "control.h"

#include <new>

#include "paint_manager.h"
#include "resource_manager.h"

namespace KiteLib {

CControlUI::CControlUI()
    : m_pManager(NULL),
      m_pParent(NULL),
      m_bUpdateNeeded(true),
      m_bMenuUsed(false),
      m_bVisible(true),
      m_bInternVisible(true),
      m_bEnabled(true),
      m_bMouseEnabled(true),
      m_bKeyboardEnabled(true),
      m_bFocused(false),
      m_bFloat(false),
#if !KITE_SHARED_REVISION
      m_uFloatAlign(0),
#endif
      m_bSetPos(false),
      m_bDragEnabled(false),
      m_bDropEnabled(false),
      m_bResourceText(false),
      m_chShortcut('\0'),
      m_pTag(0),
      m_dwBackColor(0),
      m_dwBackColor2(0),
      m_dwBackColor3(0),
      m_dwForeColor(0),
      m_dwBorderColor(0),
      m_dwFocusBorderColor(0),
      m_bColorHSL(false),
      m_nBorderSize(0),
      m_nBorderStyle(PS_SOLID),
      m_nTooltipWidth(300),
      m_wCursor(0)
#if !KITE_SHARED_REVISION
      ,
      m_mCustomAttrHash(83)
#endif
{
    ::SetRectEmpty(&m_rcItem);
    ::SetRectEmpty(&m_rcPadding);
    ::SetRectEmpty(&m_rcPaint);
    ::SetRectEmpty(&m_rcBorderSize);
    m_cXY.cx = m_cXY.cy = 0;
    m_cxyFixed.cx = m_cxyFixed.cy = 0;
    m_cxyMin.cx = m_cxyMin.cy = 0;
    m_cxyMax.cx = m_cxyMax.cy = 9999;
    m_cxyBorderRound.cx = m_cxyBorderRound.cy = 0;
    m_piFloatPercent.left = m_piFloatPercent.top = m_piFloatPercent.right = m_piFloatPercent.bottom = 0.0;
}

CControlUI::~CControlUI()
{
    if (OnDestroy) OnDestroy(this);
#if !KITE_SHARED_REVISION
    RemoveAllCustomAttribute();
#endif
    if (m_pManager != NULL) m_pManager->ReapObjects(this);
}

CControlUI* CControlUI::CreateControl() { return new (std::nothrow) CControlUI; }

CKiteString CControlUI::GetName() const { return m_sName; }

void CControlUI::SetName(LPCSTR pstrName) { m_sName = pstrName; }

LPCSTR CControlUI::GetClass() const { return "ControlUI"; }

LPVOID CControlUI::GetInterface(LPCSTR pstrName)
{
    if (pstrName != NULL && _stricmp(pstrName, "Control") == 0) return this;
    return NULL;
}

UINT CControlUI::GetControlFlags() const { return 0; }

CPaintManagerUI* CControlUI::GetManager() const { return m_pManager; }

void CControlUI::SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit)
{
    m_pManager = pManager;
    m_pParent = pParent;
    if (bInit && m_pParent != NULL) Init();
}

CControlUI* CControlUI::GetParent() const { return m_pParent; }

CKiteString CControlUI::GetText() const
{
    if (!m_bResourceText) return m_sText;
    CResourceManager* pResources = CResourceManager::GetInstance();
    return pResources != NULL ? pResources->GetText(m_sText) : CKiteString();
}

void CControlUI::SetText(LPCSTR pstrText)
{
    if (m_sText == pstrText) return;
    m_sText = pstrText;
    Invalidate();
}

bool CControlUI::IsResourceText() const { return m_bResourceText; }

void CControlUI::SetResourceText(bool bResource)
{
    if (m_bResourceText == bResource) return;
    m_bResourceText = bResource;
    Invalidate();
}

bool CControlUI::IsDragEnabled() const { return m_bDragEnabled; }

void CControlUI::SetDragEnable(bool bDrag) { m_bDragEnabled = bDrag; }

bool CControlUI::IsDropEnabled() const { return m_bDropEnabled; }

void CControlUI::SetDropEnable(bool bDrop) { m_bDropEnabled = bDrop; }

// --- Geometry --------------------------------------------------------------------

int CControlUI::Scaled(int value) const
{
#if KITE_SHARED_REVISION
    return CDpiScale::GetProcessScale()->Scale(value);
#else
    return m_pManager != NULL ? m_pManager->GetDpiScale()->Scale(value) : value;
#endif
}

SIZE CControlUI::Scaled(SIZE value) const
{
    value.cx = Scaled(static_cast<int>(value.cx));
    value.cy = Scaled(static_cast<int>(value.cy));
    return value;
}

RECT CControlUI::Scaled(RECT value) const
{
#if KITE_SHARED_REVISION
    CDpiScale::GetProcessScale()->Scale(&value);
#else
    if (m_pManager != NULL) m_pManager->GetDpiScale()->Scale(&value);
#endif
    return value;
}

int CControlUI::ScaledBack(int value) const
{
#if KITE_SHARED_REVISION
    return CDpiScale::GetProcessScale()->ScaleBack(value);
#else
    return m_pManager != NULL ? m_pManager->GetDpiScale()->ScaleBack(value) : value;
#endif
}

RECT CControlUI::GetRelativePos() const
{
    RECT rc = {0, 0, 0, 0};
    if (m_pParent == NULL) return rc;
    const RECT rcParent = m_pParent->GetPos();
    rc = m_rcItem;
    ::OffsetRect(&rc, -rcParent.left, -rcParent.top);
    return rc;
}

RECT CControlUI::GetClientPos() const { return m_rcItem; }

const RECT& CControlUI::GetPos() const { return m_rcItem; }

void CControlUI::SetPos(RECT rc, bool bNeedInvalidate)
{
    if (rc.right < rc.left) rc.right = rc.left;
    if (rc.bottom < rc.top) rc.bottom = rc.top;
    CKiteRect invalidateRc = m_rcItem;
    if (::IsRectEmpty(&invalidateRc)) invalidateRc = rc;

#if KITE_SHARED_REVISION
    // A float control's rectangle is relative to its parent; the fixed place
    // and size follow it, so that the percent placement reproduces it.
    if (m_bFloat) {
        if (m_pParent != NULL) {
            const RECT rcParent = m_pParent->GetPos();
            const int W = rcParent.right - rcParent.left;
            const int H = rcParent.bottom - rcParent.top;
            const int l = static_cast<int>(W * m_piFloatPercent.left);
            const int t = static_cast<int>(H * m_piFloatPercent.top);
            const int r = static_cast<int>(W * m_piFloatPercent.right);
            const int b = static_cast<int>(H * m_piFloatPercent.bottom);
            m_rcItem = rc;
            ::OffsetRect(&m_rcItem, rcParent.left, rcParent.top);
            m_cXY.cx = rc.left - l;
            m_cXY.cy = rc.top - t;
            m_cxyFixed.cx = rc.right - (rc.left - l) - r;
            m_cxyFixed.cy = rc.bottom - (rc.top - t) - b;
        }
    } else {
        m_rcItem = rc;
    }
#else
    m_rcItem = rc;
#endif
    if (m_pManager == NULL) return;

    if (!m_bSetPos) {
        m_bSetPos = true;
        if (OnSize) OnSize(this);
        m_bSetPos = false;
    }
    m_bUpdateNeeded = false;

    if (bNeedInvalidate && IsVisible()) {
        invalidateRc.Join(m_rcItem);
        for (CControlUI* pParent = m_pParent; pParent != NULL; pParent = pParent->GetParent()) {
            if (!pParent->IsVisible()) return;
            RECT rcTemp = invalidateRc;
            const RECT rcParent = pParent->GetPos();
            if (!::IntersectRect(&invalidateRc, &rcTemp, &rcParent)) return;
        }
        m_pManager->Invalidate(invalidateRc);
    }
}

void CControlUI::Move(SIZE szOffset, bool bNeedInvalidate)
{
    m_cXY.cx += szOffset.cx;
    m_cXY.cy += szOffset.cy;
#if KITE_SHARED_REVISION
    SetPos(m_rcItem, bNeedInvalidate);
#else
    (void)bNeedInvalidate;
    NeedParentUpdate();
#endif
}

int CControlUI::GetWidth() const { return m_rcItem.right - m_rcItem.left; }

int CControlUI::GetHeight() const { return m_rcItem.bottom - m_rcItem.top; }

int CControlUI::GetX() const { return m_rcItem.left; }

int CControlUI::GetY() const { return m_rcItem.top; }

RECT CControlUI::GetPadding() const { return Scaled(m_rcPadding); }

void CControlUI::SetPadding(RECT rcPadding)
{
    m_rcPadding = rcPadding;
    NeedParentUpdate();
}

// A layout value changed: the shared library's float controls lay out only
// themselves, everything else asks its parent.
#if KITE_SHARED_REVISION
#define KITE_LAYOUT_CHANGED() (m_bFloat ? NeedUpdate() : NeedParentUpdate())
#else
#define KITE_LAYOUT_CHANGED() NeedParentUpdate()
#endif

SIZE CControlUI::GetFixedXY() const { return Scaled(m_cXY); }

void CControlUI::SetFixedXY(SIZE szXY)
{
    m_cXY.cx = szXY.cx;
    m_cXY.cy = szXY.cy;
    KITE_LAYOUT_CHANGED();
}

int CControlUI::GetFixedWidth() const { return Scaled(static_cast<int>(m_cxyFixed.cx)); }

void CControlUI::SetFixedWidth(int cx)
{
    if (cx < 0) return;
    m_cxyFixed.cx = cx;
    KITE_LAYOUT_CHANGED();
}

int CControlUI::GetFixedHeight() const { return Scaled(static_cast<int>(m_cxyFixed.cy)); }

void CControlUI::SetFixedHeight(int cy)
{
    if (cy < 0) return;
    m_cxyFixed.cy = cy;
    KITE_LAYOUT_CHANGED();
}

int CControlUI::GetMinWidth() const { return Scaled(static_cast<int>(m_cxyMin.cx)); }

void CControlUI::SetMinWidth(int cx)
{
    if (m_cxyMin.cx == cx || cx < 0) return;
    m_cxyMin.cx = cx;
    KITE_LAYOUT_CHANGED();
}

int CControlUI::GetMaxWidth() const { return Scaled(static_cast<int>(m_cxyMax.cx)); }

void CControlUI::SetMaxWidth(int cx)
{
    if (m_cxyMax.cx == cx || cx < 0) return;
    m_cxyMax.cx = cx;
    KITE_LAYOUT_CHANGED();
}

int CControlUI::GetMinHeight() const { return Scaled(static_cast<int>(m_cxyMin.cy)); }

void CControlUI::SetMinHeight(int cy)
{
    if (m_cxyMin.cy == cy || cy < 0) return;
    m_cxyMin.cy = cy;
    KITE_LAYOUT_CHANGED();
}

int CControlUI::GetMaxHeight() const { return Scaled(static_cast<int>(m_cxyMax.cy)); }

void CControlUI::SetMaxHeight(int cy)
{
    if (m_cxyMax.cy == cy || cy < 0) return;
    m_cxyMax.cy = cy;
    KITE_LAYOUT_CHANGED();
}

#undef KITE_LAYOUT_CHANGED

TPercentInfo CControlUI::GetFloatPercent() const { return m_piFloatPercent; }

void CControlUI::SetFloatPercent(TPercentInfo piFloatPercent)
{
    m_piFloatPercent = piFloatPercent;
    NeedParentUpdate();
}

#if !KITE_SHARED_REVISION
void CControlUI::SetFloatAlign(UINT uAlign)
{
    m_uFloatAlign = uAlign;
    NeedParentUpdate();
}

UINT CControlUI::GetFloatAlign() const { return m_uFloatAlign; }
#endif

// --- Texts and small properties --------------------------------------------------------

CKiteString CControlUI::GetToolTip() const
{
    if (!m_bResourceText) return m_sToolTip;
    CResourceManager* pResources = CResourceManager::GetInstance();
    return pResources != NULL ? pResources->GetText(m_sToolTip) : CKiteString();
}

void CControlUI::SetToolTip(LPCSTR pstrText)
{
    CKiteString strTemp(pstrText);
    strTemp.Replace("<n>", "\r\n");
    m_sToolTip = strTemp;
}

void CControlUI::SetToolTipWidth(int nWidth) { m_nTooltipWidth = nWidth; }

int CControlUI::GetToolTipWidth() { return Scaled(m_nTooltipWidth); }

WORD CControlUI::GetCursor() { return m_wCursor; }

void CControlUI::SetCursor(WORD wCursor)
{
    m_wCursor = wCursor;
    Invalidate();
}

char CControlUI::GetShortcut() const { return m_chShortcut; }

void CControlUI::SetShortcut(char ch) { m_chShortcut = ch; }

bool CControlUI::IsContextMenuUsed() const { return m_bMenuUsed; }

void CControlUI::SetContextMenuUsed(bool bMenuUsed) { m_bMenuUsed = bMenuUsed; }

const CKiteString& CControlUI::GetUserData() { return m_sUserData; }

void CControlUI::SetUserData(LPCSTR pstrText) { m_sUserData = pstrText; }

UINT_PTR CControlUI::GetTag() const { return m_pTag; }

void CControlUI::SetTag(UINT_PTR pTag) { m_pTag = pTag; }

// --- State ---------------------------------------------------------------------------------

bool CControlUI::IsVisible() const { return m_bVisible && m_bInternVisible; }

void CControlUI::SetVisible(bool bVisible)
{
    if (m_bVisible == bVisible) return;
    const bool v = IsVisible();
    m_bVisible = bVisible;
    if (m_bFocused) m_bFocused = false;
    if (!bVisible && m_pManager != NULL && m_pManager->GetFocus() == this) m_pManager->SetFocus(NULL);
    if (IsVisible() != v) NeedParentUpdate();
}

void CControlUI::SetInternVisible(bool bVisible)
{
    m_bInternVisible = bVisible;
    if (!bVisible && m_pManager != NULL && m_pManager->GetFocus() == this) m_pManager->SetFocus(NULL);
}

bool CControlUI::IsEnabled() const { return m_bEnabled; }

void CControlUI::SetEnabled(bool bEnabled)
{
    if (m_bEnabled == bEnabled) return;
    m_bEnabled = bEnabled;
    Invalidate();
}

bool CControlUI::IsMouseEnabled() const { return m_bMouseEnabled; }

void CControlUI::SetMouseEnabled(bool bEnabled) { m_bMouseEnabled = bEnabled; }

bool CControlUI::IsKeyboardEnabled() const { return m_bKeyboardEnabled; }

void CControlUI::SetKeyboardEnabled(bool bEnabled) { m_bKeyboardEnabled = bEnabled; }

bool CControlUI::IsFocused() const { return m_bFocused; }

void CControlUI::SetFocus()
{
    if (m_pManager != NULL) m_pManager->SetFocus(this);
}

bool CControlUI::IsFloat() const { return m_bFloat; }

void CControlUI::SetFloat(bool bFloat)
{
    if (m_bFloat == bFloat) return;
    m_bFloat = bFloat;
    NeedParentUpdate();
}

CControlUI* CControlUI::FindControl(FINDCONTROLPROC Proc, LPVOID pData, UINT uFlags)
{
    if ((uFlags & FindVisible) != 0 && !IsVisible()) return NULL;
    if ((uFlags & FindEnabled) != 0 && !IsEnabled()) return NULL;
    if ((uFlags & FindHitTest) != 0 &&
        (!m_bMouseEnabled || !::PtInRect(&m_rcItem, *static_cast<const POINT*>(pData))))
        return NULL;
    return Proc(this, pData);
}

void CControlUI::Init()
{
    DoInit();
    if (OnInit) OnInit(this);
}

void CControlUI::DoInit() {}

SIZE CControlUI::EstimateSize(SIZE /*szAvailable*/) { return Scaled(m_cxyFixed); }

// --- Invalidation and layout requests ------------------------------------------------------

void CControlUI::Invalidate()
{
    if (!IsVisible()) return;
    RECT invalidateRc = m_rcItem;
    for (CControlUI* pParent = m_pParent; pParent != NULL; pParent = pParent->GetParent()) {
        RECT rcTemp = invalidateRc;
        const RECT rcParent = pParent->GetPos();
        if (!::IntersectRect(&invalidateRc, &rcTemp, &rcParent)) return;
    }
    if (m_pManager != NULL) m_pManager->Invalidate(invalidateRc);
}

bool CControlUI::IsUpdateNeeded() const { return m_bUpdateNeeded; }

void CControlUI::NeedUpdate()
{
    if (!IsVisible()) return;
    m_bUpdateNeeded = true;
    Invalidate();
    if (m_pManager != NULL) m_pManager->NeedUpdate();
}

void CControlUI::NeedParentUpdate()
{
    if (m_pParent != NULL) {
        m_pParent->NeedUpdate();
        m_pParent->Invalidate();
    } else {
        NeedUpdate();
    }
    if (m_pManager != NULL) m_pManager->NeedUpdate();
}

void CControlUI::SetVirtualWnd(LPCSTR pstrValue)
{
    m_sVirtualWnd = pstrValue;
    if (m_pManager != NULL) m_pManager->UsedVirtualWnd(true);
}

CKiteString CControlUI::GetVirtualWnd() const
{
    if (!m_sVirtualWnd.IsEmpty()) return m_sVirtualWnd;
    if (m_pParent != NULL) return m_pParent->GetVirtualWnd();
    return CKiteString();
}

#if KITE_SHARED_REVISION
bool CControlUI::SetTimer(UINT nTimerID, UINT nElapse)
{
    if (m_pManager == NULL) return false;
    return m_pManager->SetTimer(this, nTimerID, nElapse);
}

void CControlUI::KillTimer(UINT nTimerID)
{
    if (m_pManager != NULL) m_pManager->KillTimer(this, nTimerID);
}
#endif

}  // namespace KiteLib
