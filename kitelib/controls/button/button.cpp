#include "button.h"

#include <new>
#include <stdlib.h>

#include "attribute_values.h"
#include "draw_info.h"
#include "paint_manager.h"
#include "render_engine.h"
#include "tab/tab_layout.h"

namespace KiteLib {

CButtonUI::CButtonUI()
    : m_uButtonState(0),
      m_dwHotBkColor(0),
      m_dwPushedBkColor(0),
      m_dwHotTextColor(0),
      m_dwPushedTextColor(0),
      m_dwFocusedTextColor(0),
      m_nStateCount(0),
      m_iBindTabIndex(-1)
{
    m_uTextStyle = DT_SINGLELINE | DT_VCENTER | DT_CENTER;
}

CButtonUI::~CButtonUI() {}

CControlUI* CButtonUI::CreateControl() { return new (std::nothrow) CButtonUI; }

LPCSTR CButtonUI::GetClass() const { return "ButtonUI"; }

LPVOID CButtonUI::GetInterface(LPCSTR pstrName)
{
    if (pstrName != NULL && _stricmp(pstrName, "Button") == 0) return this;
    return CLabelUI::GetInterface(pstrName);
}

UINT CButtonUI::GetControlFlags() const
{
    return (IsKeyboardEnabled() ? ControlFlagTabStop : 0) | (IsEnabled() ? ControlFlagSetCursor : 0);
}

bool CButtonUI::Activate()
{
    if (!CControlUI::Activate()) return false;
    if (m_pManager != NULL) {
        m_pManager->SendNotify(this, "click");
        BindTriggerTabSel();
    }
    return true;
}

void CButtonUI::SetEnabled(bool bEnable)
{
    CControlUI::SetEnabled(bEnable);
    if (!IsEnabled()) m_uButtonState = 0;
}

void CButtonUI::DoEvent(TEventUI& event)
{
    if (!IsMouseEnabled() && event.nType > EventMouseBegin && event.nType < EventMouseEnd) {
        if (m_pParent != NULL) m_pParent->DoEvent(event);
        else CLabelUI::DoEvent(event);
        return;
    }
    switch (event.nType) {
    case EventSetFocus:
    case EventKillFocus:
        Invalidate();
        break;
    case EventKeyDown:
        if (IsKeyboardEnabled() && (event.chKey == VK_SPACE || event.chKey == VK_RETURN)) {
            Activate();
            return;
        }
        break;
    case EventButtonDown:
    case EventDblClick:
        if (::PtInRect(&m_rcItem, event.ptCursor) && IsEnabled()) {
            m_uButtonState |= UISTATE_PUSHED | UISTATE_CAPTURED;
            Invalidate();
        }
        return;
    case EventMouseMove:
        if ((m_uButtonState & UISTATE_CAPTURED) != 0) {
            if (::PtInRect(&m_rcItem, event.ptCursor)) m_uButtonState |= UISTATE_PUSHED;
            else m_uButtonState &= ~UISTATE_PUSHED;
            Invalidate();
        }
        return;
    case EventButtonUp:
        if ((m_uButtonState & UISTATE_CAPTURED) != 0) {
            m_uButtonState &= ~(UISTATE_PUSHED | UISTATE_CAPTURED);
            Invalidate();
            if (::PtInRect(&m_rcItem, event.ptCursor)) Activate();
        }
        return;
    case EventContextMenu:
        if (IsContextMenuUsed() && m_pManager != NULL)
            m_pManager->SendNotify(this, "menu", event.wParam, event.lParam);
        return;
    case EventMouseEnter:
        if (IsEnabled()) {
            m_uButtonState |= UISTATE_HOT;
            Invalidate();
        }
        break;
    case EventMouseLeave:
        if (IsEnabled()) {
            m_uButtonState &= ~UISTATE_HOT;
            Invalidate();
        }
        break;
    default:
        break;
    }
    CLabelUI::DoEvent(event);
}

// --- Images and colours ------------------------------------------------------------------

#define KITE_BUTTON_IMAGE(name, member)                                  \
    LPCSTR CButtonUI::Get##name() { return member; }                     \
    void CButtonUI::Set##name(LPCSTR pStrImage)                          \
    {                                                                    \
        member = pStrImage;                                              \
        Invalidate();                                                    \
    }
KITE_BUTTON_IMAGE(NormalImage, m_sNormalImage)
KITE_BUTTON_IMAGE(HotImage, m_sHotImage)
KITE_BUTTON_IMAGE(PushedImage, m_sPushedImage)
KITE_BUTTON_IMAGE(FocusedImage, m_sFocusedImage)
KITE_BUTTON_IMAGE(DisabledImage, m_sDisabledImage)
KITE_BUTTON_IMAGE(HotForeImage, m_sHotForeImage)
#undef KITE_BUTTON_IMAGE

LPCSTR CButtonUI::GetStateImage() { return m_sStateImage; }

void CButtonUI::SetStateImage(LPCSTR pStrImage)
{
    m_sNormalImage.Empty();
    m_sStateImage = pStrImage;
    Invalidate();
}

void CButtonUI::SetStateCount(int nCount)
{
    m_nStateCount = nCount;
    Invalidate();
}

int CButtonUI::GetStateCount() const { return m_nStateCount; }

#define KITE_BUTTON_COLOUR(name, member)                        \
    void CButtonUI::Set##name(DWORD dwColor) { member = dwColor; } \
    DWORD CButtonUI::Get##name() const { return member; }
KITE_BUTTON_COLOUR(HotBkColor, m_dwHotBkColor)
KITE_BUTTON_COLOUR(PushedBkColor, m_dwPushedBkColor)
KITE_BUTTON_COLOUR(HotTextColor, m_dwHotTextColor)
KITE_BUTTON_COLOUR(PushedTextColor, m_dwPushedTextColor)
KITE_BUTTON_COLOUR(FocusedTextColor, m_dwFocusedTextColor)
#undef KITE_BUTTON_COLOUR

// --- Tab binding -------------------------------------------------------------------------

void CButtonUI::BindTabIndex(int _BindTabIndex)
{
    if (_BindTabIndex >= 0) m_iBindTabIndex = _BindTabIndex;
}

void CButtonUI::BindTabLayoutName(LPCSTR _TabLayoutName)
{
    if (_TabLayoutName != NULL) m_sBindTabLayoutName = _TabLayoutName;
}

// Selects the bound page of the bound tab layout; a control of that name that
// is no tab layout is left alone.
void CButtonUI::BindTriggerTabSel(int _SetSelectIndex)
{
    if (_SetSelectIndex < 0 && m_iBindTabIndex < 0) return;
    if (m_pManager == NULL || m_sBindTabLayoutName.IsEmpty()) return;
    CControlUI* pTabLayout = m_pManager->FindControl(m_sBindTabLayoutName);
    CTabLayoutUI* pTab = pTabLayout != NULL ? static_cast<CTabLayoutUI*>(pTabLayout->GetInterface("TabLayout")) : NULL;
    if (pTab == NULL) return;
    pTab->SelectItem(_SetSelectIndex >= 0 ? _SetSelectIndex : m_iBindTabIndex);
}

void CButtonUI::RemoveBindTabIndex()
{
    m_iBindTabIndex = -1;
    m_sBindTabLayoutName.Empty();
}

int CButtonUI::GetBindTabLayoutIndex() const { return m_iBindTabIndex; }

LPCSTR CButtonUI::GetBindTabLayoutName() const { return m_sBindTabLayoutName; }

// --- Attributes --------------------------------------------------------------------------

void CButtonUI::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    if (_stricmp(pstrName, "normalimage") == 0) SetNormalImage(pstrValue);
    else if (_stricmp(pstrName, "hotimage") == 0) SetHotImage(pstrValue);
    else if (_stricmp(pstrName, "pushedimage") == 0) SetPushedImage(pstrValue);
    else if (_stricmp(pstrName, "focusedimage") == 0) SetFocusedImage(pstrValue);
    else if (_stricmp(pstrName, "disabledimage") == 0) SetDisabledImage(pstrValue);
    else if (_stricmp(pstrName, "hotforeimage") == 0) SetHotForeImage(pstrValue);
    else if (_stricmp(pstrName, "stateimage") == 0) SetStateImage(pstrValue);
    else if (_stricmp(pstrName, "statecount") == 0) SetStateCount(atoi(pstrValue));
    else if (_stricmp(pstrName, "bindtabindex") == 0) BindTabIndex(atoi(pstrValue));
    else if (_stricmp(pstrName, "bindtablayoutname") == 0) BindTabLayoutName(pstrValue);
    else if (_stricmp(pstrName, "hotbkcolor") == 0) SetHotBkColor(KiteReadColour(pstrValue));
    else if (_stricmp(pstrName, "pushedbkcolor") == 0) SetPushedBkColor(KiteReadColour(pstrValue));
    else if (_stricmp(pstrName, "hottextcolor") == 0) SetHotTextColor(KiteReadColour(pstrValue));
    else if (_stricmp(pstrName, "pushedtextcolor") == 0) SetPushedTextColor(KiteReadColour(pstrValue));
    else if (_stricmp(pstrName, "focusedtextcolor") == 0) SetFocusedTextColor(KiteReadColour(pstrValue));
    else CLabelUI::SetAttribute(pstrName, pstrValue);
}

// --- Painting ----------------------------------------------------------------------------

void CButtonUI::RefreshStateBits()
{
    if (IsFocused()) m_uButtonState |= UISTATE_FOCUSED;
    else m_uButtonState &= ~UISTATE_FOCUSED;
    if (!IsEnabled()) m_uButtonState |= UISTATE_DISABLED;
    else m_uButtonState &= ~UISTATE_DISABLED;
}

void CButtonUI::PaintBkColor(HDC hDC)
{
    if ((m_uButtonState & UISTATE_PUSHED) != 0) {
        if (m_dwPushedBkColor != 0) CRenderEngine::DrawColor(hDC, m_rcPaint, GetAdjustColor(m_dwPushedBkColor));
        else CControlUI::PaintBkColor(hDC);
        return;
    }
    if ((m_uButtonState & UISTATE_HOT) != 0) {
        if (m_dwHotBkColor != 0) CRenderEngine::DrawColor(hDC, m_rcPaint, GetAdjustColor(m_dwHotBkColor));
        else CControlUI::PaintBkColor(hDC);
        return;
    }
    CControlUI::PaintBkColor(hDC);
}

bool CButtonUI::CutImageStrip(LPCSTR pStrip, int nCount, CKiteString* cut, int nMax)
{
    if (m_pManager == NULL || nCount <= 0) return false;
    tagTDrawInfo info;
    info.Parse(pStrip, "", m_pManager);
    const tagTImageInfo* pImage = m_pManager->GetImageEx(info.sImageName, info.sResType.IsEmpty() ? NULL : info.sResType.GetData(),
                                                         info.dwMask, info.bHSL);
    if (pImage == NULL) return false;
    const int width = pImage->nWidth;
    const int height = pImage->nHeight;
    if (width <= 0 || height <= 0) return false;
    const int cell = width / nCount;
    for (int i = 0; i < nMax && i < nCount; i++) {
        cut[i].Format("res='%s' restype='%s' dest='%d,%d,%d,%d' source='%d,%d,%d,%d'", info.sImageName.GetData(),
                      info.sResType.GetData(), info.rcDest.left, info.rcDest.top, info.rcDest.right,
                      info.rcDest.bottom, i * cell, 0, (i + 1) * cell, height);
    }
    return true;
}

void CButtonUI::CutStateImage()
{
    if (m_sStateImage.IsEmpty() || m_nStateCount <= 0 || !m_sNormalImage.IsEmpty()) return;
    CKiteString cut[4];
    if (!CutImageStrip(m_sStateImage, m_nStateCount, cut, 4)) return;
    m_sNormalImage = cut[0];
    if (m_nStateCount > 1) {
        m_sHotImage = cut[1];
        m_sPushedImage = cut[1];
    }
    if (m_nStateCount > 2) m_sPushedImage = cut[2];
    if (m_nStateCount > 3) m_sDisabledImage = cut[3];
}

void CButtonUI::PaintStatusImage(HDC hDC)
{
    CutStateImage();
    RefreshStateBits();
    if (m_pManager != NULL && !::IsWindowEnabled(m_pManager->GetPaintWindow())) m_uButtonState &= UISTATE_DISABLED;

    const CKiteString* pImage = NULL;
    if ((m_uButtonState & UISTATE_DISABLED) != 0) pImage = &m_sDisabledImage;
    else if ((m_uButtonState & UISTATE_PUSHED) != 0) pImage = &m_sPushedImage;
    else if ((m_uButtonState & UISTATE_HOT) != 0) pImage = &m_sHotImage;
    else if ((m_uButtonState & UISTATE_FOCUSED) != 0) pImage = &m_sFocusedImage;
    if (pImage != NULL && !pImage->IsEmpty() && DrawImage(hDC, *pImage)) return;
    if (!m_sNormalImage.IsEmpty()) DrawImage(hDC, m_sNormalImage);
}

void CButtonUI::PaintForeImage(HDC hDC)
{
    if ((m_uButtonState & UISTATE_PUSHED) != 0) {
        CControlUI::PaintForeImage(hDC);
        return;
    }
    if ((m_uButtonState & UISTATE_HOT) != 0 && !m_sHotForeImage.IsEmpty()) {
        if (DrawImage(hDC, m_sHotForeImage)) return;
    }
    CControlUI::PaintForeImage(hDC);
}

void CButtonUI::PaintText(HDC hDC)
{
    RefreshStateBits();
    TakeDefaultColours();
    const CKiteString sText = GetText();
    if (sText.IsEmpty()) return;
    RECT rc = TextRect();
    DWORD dwColour = IsEnabled() ? m_dwTextColor : m_dwDisabledTextColor;
    if ((m_uButtonState & UISTATE_PUSHED) != 0 && m_dwPushedTextColor != 0) dwColour = m_dwPushedTextColor;
    else if ((m_uButtonState & UISTATE_HOT) != 0 && m_dwHotTextColor != 0) dwColour = m_dwHotTextColor;
    else if ((m_uButtonState & UISTATE_FOCUSED) != 0 && m_dwFocusedTextColor != 0) dwColour = m_dwFocusedTextColor;
    DrawLabelText(hDC, rc, sText, dwColour, 0);
}

}  // namespace KiteLib
