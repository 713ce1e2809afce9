// The menu item: an icon, a text and an expand arrow, or a separator line;
// its checked state lives in the application's check-info map under its name;
// the mouse and the Right arrow open its sub-menu or choose it.
#include "menu/menu.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <new>

#include "attribute_values.h"
#include "draw_info.h"
#include "markup.h"
#include "render_engine.h"

namespace KiteLib {

namespace {

const int kDefaultWidth = 150;
const int kDefaultHeight = 30;
const int kLineHeight = 6;
const int kExpandArrowRoom = 20;  // unscaled; the arrow sits a third of it from the right edge

void DrawImageAt(CControlUI* pControl, HDC hDC, LPCSTR pstrImage, const RECT& rcDest)
{
    char modify[96];
    _snprintf(modify, sizeof(modify), "dest='%ld,%ld,%ld,%ld'", rcDest.left, rcDest.top, rcDest.right,
              rcDest.bottom);
    modify[sizeof(modify) - 1] = '\0';
    pControl->DrawImage(hDC, pstrImage, modify);
}

}  // namespace

CMenuElementUI::CMenuElementUI()
    : m_pWindow(NULL),
      m_bDrawLine(false),
      m_dwLineColor(0xFFBCBFC4),
      m_bCheckItem(false),
      m_bShowExplandIcon(false)
{
    m_rcLinePadding.left = 29;
    m_rcLinePadding.top = 0;
    m_rcLinePadding.right = 7;
    m_rcLinePadding.bottom = 0;
    m_szIconSize.cx = 16;
    m_szIconSize.cy = 16;
    m_cxyFixed.cx = kDefaultWidth;
    m_cxyFixed.cy = kDefaultHeight;
}

CMenuElementUI::~CMenuElementUI() {}

CControlUI* CMenuElementUI::CreateControl() { return new CMenuElementUI; }

LPCSTR CMenuElementUI::GetClass() const { return "MenuElementUI"; }

LPVOID CMenuElementUI::GetInterface(LPCSTR pstrName)
{
    if (_stricmp(pstrName, "MenuElement") == 0) return static_cast<CMenuElementUI*>(this);
    return CListContainerElementUI::GetInterface(pstrName);
}

// --- Settings ----------------------------------------------------------------------

void CMenuElementUI::SetIcon(LPCSTR pstrIcon) { m_strIcon = pstrIcon; }

void CMenuElementUI::SetSelectedIcon(LPCSTR pstrIcon)
{
    if (pstrIcon == NULL) m_strSelectedIcon.Empty();
    else m_strSelectedIcon = pstrIcon;
}

void CMenuElementUI::SetIconSize(LONG cx, LONG cy)
{
    m_szIconSize.cx = cx;
    m_szIconSize.cy = cy;
}

void CMenuElementUI::SetCheckItem(bool bCheckItem) { m_bCheckItem = bCheckItem; }
void CMenuElementUI::SetShowExplandIcon(bool bShow) { m_bShowExplandIcon = bShow; }
void CMenuElementUI::SetLineColor(DWORD dwColor) { m_dwLineColor = dwColor; }
void CMenuElementUI::SetLinePadding(RECT rcPadding) { m_rcLinePadding = rcPadding; }

void CMenuElementUI::SetLineType()
{
    m_bDrawLine = true;
    if (m_cxyFixed.cy == 0 || m_cxyFixed.cy == kDefaultHeight) SetFixedHeight(kLineHeight);
    SetMouseChildEnabled(false);
    SetMouseEnabled(false);
    SetEnabled(false);
}

void CMenuElementUI::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    if (_stricmp(pstrName, "icon") == 0) {
        SetIcon(pstrValue);
    } else if (_stricmp(pstrName, "selectedicon") == 0) {
        SetSelectedIcon(pstrValue);
    } else if (_stricmp(pstrName, "iconsize") == 0) {
        const SIZE sz = KiteReadSize(pstrValue);
        SetIconSize(sz.cx, sz.cy);
    } else if (_stricmp(pstrName, "checkitem") == 0) {
        SetCheckItem(KiteIsTrue(pstrValue));
    } else if (_stricmp(pstrName, "ischeck") == 0) {
        // What the application recorded for the name wins over the skin.
        CStdStringPtrMap* pInfo = CMenuWnd::GetGlobalContextMenuObserver().GetMenuCheckInfo();
        if (pInfo == NULL) return;
        for (int i = 0; i < pInfo->GetSize(); i++) {
            LPCSTR key = pInfo->GetAt(i);
            if (key != NULL && _stricmp(key, GetName().GetData()) == 0) return;
        }
        SetChecked(KiteIsTrue(pstrValue));
    } else if (_stricmp(pstrName, "linetype") == 0) {
        if (KiteIsTrue(pstrValue)) SetLineType();
    } else if (_stricmp(pstrName, "expland") == 0) {
        SetShowExplandIcon(KiteIsTrue(pstrValue));
    } else if (_stricmp(pstrName, "linecolor") == 0) {
        SetLineColor(KiteReadColour(pstrValue));
    } else if (_stricmp(pstrName, "linepadding") == 0) {
        SetLinePadding(KiteReadRect(pstrValue));
    } else if (_stricmp(pstrName, "height") == 0) {
        SetFixedHeight(atoi(pstrValue));
    } else {
        CListContainerElementUI::SetAttribute(pstrName, pstrValue);
    }
}

// --- Checked state -------------------------------------------------------------------

bool CMenuElementUI::GetChecked() const
{
    if (m_sName.IsEmpty()) return false;
    CStdStringPtrMap* pInfo = CMenuWnd::GetGlobalContextMenuObserver().GetMenuCheckInfo();
    if (pInfo == NULL) return false;
    const MenuItemInfo* pRecord = static_cast<const MenuItemInfo*>(pInfo->Find(m_sName.GetData()));
    return pRecord != NULL && pRecord->bChecked;
}

void CMenuElementUI::SetChecked(bool bCheck) { SetItemInfo(m_sName.GetData(), bCheck); }

MenuItemInfo* CMenuElementUI::SetItemInfo(LPCSTR pstrName, bool bChecked)
{
    return KiteRecordMenuItemState(pstrName, bChecked);
}

// --- Size and painting ------------------------------------------------------------------

SIZE CMenuElementUI::EstimateSize(SIZE szAvailable)
{
    const int fx = GetFixedWidth();
    const int fy = GetFixedHeight();
    SIZE cxy = {0, 0};
    for (int i = 0; i < GetCount(); i++) {
        CControlUI* pChild = GetItemAt(i);
        if (!pChild->IsVisible()) continue;
        const SIZE sz = pChild->EstimateSize(szAvailable);
        cxy.cy += sz.cy;
        if (sz.cx > cxy.cx) cxy.cx = sz.cx;
    }
    if (cxy.cy == 0 && m_row.owner != NULL && m_pManager != NULL) {
        const TListInfoUI* pInfo = m_row.owner->GetListInfo();
        const RECT rcPadding = Scaled(pInfo->textPadding);
        RECT rcText = {0, 0, szAvailable.cx > fx ? szAvailable.cx : fx, 9999};
        rcText.left += rcPadding.left;
        rcText.right -= rcPadding.right;
        const UINT style = DT_CALCRECT | pInfo->textStyle;
        if (pInfo->showHtml) {
            int nLinks = 0;
            CRenderEngine::DrawHtmlText(m_pManager->GetPaintDC(), m_pManager, rcText, m_sText, 0, NULL, NULL, nLinks,
                                        KITE_HTML_FONT_AND_STYLE(pInfo->font, style));
        } else {
            CRenderEngine::DrawText(m_pManager->GetPaintDC(), m_pManager, rcText, m_sText, 0, pInfo->font, style);
        }
        cxy.cx = rcText.right - rcText.left + rcPadding.left + rcPadding.right;
        cxy.cy = rcText.bottom - rcText.top + rcPadding.top + rcPadding.bottom;
    }
    if (fy != 0) cxy.cy = fy;
    if (cxy.cx < fx) cxy.cx = fx;
    m_cxyFixed.cx = ScaledBack(cxy.cx);
    m_cxyFixed.cy = ScaledBack(cxy.cy);
    return cxy;
}

void CMenuElementUI::DoPaint(HDC hDC, const RECT& rcPaint)
{
    if (!::IntersectRect(&m_rcPaint, &rcPaint, &m_rcItem)) return;
    if (m_bDrawLine) {
        const RECT rcPadding = Scaled(m_rcLinePadding);
        const int y = m_rcItem.top + GetFixedHeight() / 2;
        RECT rcLine = {m_rcItem.left + rcPadding.left, y, m_rcItem.right - rcPadding.right, y};
        CRenderEngine::DrawLine(hDC, rcLine, 1, GetAdjustColor(m_dwLineColor));
        return;
    }
    DrawItemBk(hDC, m_rcItem);
    DrawItemText(hDC, m_rcItem);
    DrawItemIcon(hDC, m_rcItem);
    DrawItemExpland(hDC, m_rcItem);
    for (int i = 0; i < GetCount(); i++) {
        CControlUI* pChild = GetItemAt(i);
        if (IsMenuElement(pChild)) continue;
        pChild->DoPaint(hDC, rcPaint);
    }
}

void CMenuElementUI::DrawItemText(HDC hDC, const RECT& rcItem)
{
    if (m_sText.IsEmpty() || m_row.owner == NULL || m_pManager == NULL) return;
    const TListInfoUI* pInfo = m_row.owner->GetListInfo();
    const RECT rcPadding = Scaled(pInfo->textPadding);
    RECT rcText = rcItem;
    rcText.left += rcPadding.left;
    rcText.top += rcPadding.top;
    rcText.right -= rcPadding.right;
    rcText.bottom -= rcPadding.bottom;
    const DWORD colour = m_row.TextColour(this);
    const UINT style = DT_SINGLELINE | pInfo->textStyle;
    if (pInfo->showHtml) {
        int nLinks = 0;
        CRenderEngine::DrawHtmlText(hDC, m_pManager, rcText, m_sText, colour, NULL, NULL, nLinks,
                                    KITE_HTML_FONT_AND_STYLE(pInfo->font, style));
    } else {
        CRenderEngine::DrawText(hDC, m_pManager, rcText, m_sText, colour, pInfo->font, style);
    }
}

void CMenuElementUI::DrawItemIcon(HDC hDC, const RECT&)
{
    if (m_strIcon.IsEmpty()) return;
    if (m_bCheckItem && !GetChecked()) return;  // a check item shows its icon only while checked
    const CKiteString& sImage = IsSelected() ? m_strSelectedIcon : m_strIcon;
    if (sImage.IsEmpty()) return;
    const LONG left = m_row.owner != NULL ? m_row.owner->GetListInfo()->iconPadding.left : 0;
    const LONG top = (m_cxyFixed.cy - m_szIconSize.cy) / 2;
    const RECT rcDest = {left, top, left + m_szIconSize.cx, top + m_szIconSize.cy};
    DrawImageAt(this, hDC, sImage, rcDest);
}

void CMenuElementUI::DrawItemExpland(HDC hDC, const RECT&)
{
    if (!m_bShowExplandIcon || m_pManager == NULL) return;
    LPCSTR pstrArrow = m_pManager->GetDefaultAttributeList("ExplandIcon");
    if (pstrArrow == NULL || pstrArrow[0] == '\0') return;
    const TDrawInfo* pDrawInfo = m_pManager->GetDrawInfo(pstrArrow, "");
    if (pDrawInfo == NULL || pDrawInfo->sImageName.IsEmpty()) return;
    const TImageInfo* pImage =
        m_pManager->GetImageEx(pDrawInfo->sImageName, pDrawInfo->sResType.IsEmpty() ? NULL : pDrawInfo->sResType.GetData());
    if (pImage == NULL) return;
    const int fw = GetFixedWidth();
    const int fh = GetFixedHeight();
    const int margin = Scaled(kExpandArrowRoom) / 3;
    RECT rcDest;
    rcDest.right = fw - margin;
    rcDest.left = rcDest.right - pImage->nWidth;
    rcDest.top = (fh - pImage->nHeight) / 2;
    rcDest.bottom = rcDest.top + pImage->nHeight;
    m_pManager->GetDpiScale()->ScaleBack(&rcDest);
    DrawImageAt(this, hDC, pstrArrow, rcDest);
}

// --- Events ---------------------------------------------------------------------------

bool CMenuElementUI::HasSubItems() const
{
    for (int i = 0; i < GetCount(); i++)
        if (IsMenuElement(GetItemAt(i))) return true;
    return false;
}

HWND CMenuElementUI::PaintWindow() const { return m_pManager != NULL ? m_pManager->GetPaintWindow() : NULL; }

void CMenuElementUI::SelectInOwner(int iIndex)
{
    if (m_row.owner != NULL) m_row.owner->SelectItem(iIndex, true);
}

void CMenuElementUI::OpenSubMenu(bool bSelect)
{
    for (int i = 0; i < GetCount(); i++) {
        CControlUI* pChild = GetItemAt(i);
        if (!IsMenuElement(pChild)) continue;
        pChild->SetVisible(true);
        pChild->SetInternVisible(true);
    }
    if (bSelect) SelectInOwner(GetIndex());
    CreateMenuWnd();
}

void CMenuElementUI::CloseSiblingSubMenus()
{
    ContextMenuParam param = {MenuCloseDescendants, PaintWindow()};
    CMenuWnd::GetGlobalContextMenuObserver().RBroadcast(param);
    SelectInOwner(GetIndex());
}

void CMenuElementUI::Choose()
{
    const bool bChecked = !GetChecked();
    SetChecked(bChecked);
    const HWND hPaint = PaintWindow();
    CMenuWnd* pMenuWnd = NULL;
    if (m_row.owner != NULL && m_row.owner->GetOwnerKind() == ListOwnerMenu)
        pMenuWnd = static_cast<CMenuUI*>(static_cast<IListUI*>(m_row.owner))->GetMenuWnd();
    CPaintManagerUI* pMain = CMenuWnd::GetGlobalContextMenuObserver().GetManager();
    if (::IsWindow(hPaint) && !(pMenuWnd != NULL && pMenuWnd->IsClosing()) && pMain != NULL) {
        // The receiver takes the record (KiteTakeMenuItemClick) and frees it
        // with CPaintManagerUI::DeletePtr (free).
        MenuItemClickInfo* pInfo = static_cast<MenuItemClickInfo*>(calloc(1, sizeof(MenuItemClickInfo)));
        if (pInfo != NULL) {
            KiteBoundedCopy(pInfo->szName, m_sName.GetData(), sizeof(pInfo->szName) - 1);
            KiteBoundedCopy(pInfo->szUserData, GetUserData().GetData(), sizeof(pInfo->szUserData) - 1);
            KiteBoundedCopy(pInfo->szText, GetText().GetData(), sizeof(pInfo->szText) - 1);
            pInfo->nChecked = GetChecked() ? 1 : 0;
            if (!KitePostMenuItemClick(pMain->GetPaintWindow(), pInfo, reinterpret_cast<LPARAM>(this))) free(pInfo);
        }
    }
    ContextMenuParam param = {MenuCloseAll, hPaint};
    CMenuWnd::GetGlobalContextMenuObserver().RBroadcast(param);
}

void CMenuElementUI::DoEvent(TEventUI& event)
{
    switch (event.nType) {
    case EventMouseEnter:
        CListContainerElementUI::DoEvent(event);
        if (m_pWindow != NULL) return;
        if (HasSubItems()) OpenSubMenu(true);
        else CloseSiblingSubMenus();
        return;
    case EventMouseLeave:
        if (!HasSubItems()) SelectInOwner(-1);
        CListContainerElementUI::DoEvent(event);
        return;
    case EventButtonUp:
        if (!IsEnabled()) return;
        CListContainerElementUI::DoEvent(event);
        if (m_pWindow != NULL) return;
        if (HasSubItems()) OpenSubMenu(false);
        else Choose();
        return;
    case EventKeyDown:
        if (event.chKey != VK_RIGHT) break;
        if (m_pWindow != NULL) return;
        if (HasSubItems()) OpenSubMenu(true);
        else CloseSiblingSubMenus();
        return;
    default:
        break;
    }
    CListContainerElementUI::DoEvent(event);
}

void CMenuElementUI::CreateMenuWnd()
{
    if (m_pWindow != NULL) return;
    m_pWindow = new (std::nothrow) CMenuWnd;
    if (m_pWindow == NULL) return;
    ContextMenuParam param = {MenuCloseDescendants, PaintWindow()};
    CMenuWnd::GetGlobalContextMenuObserver().RBroadcast(param);
    POINT origin = {0, 0};
    m_pWindow->Init(this, "", origin, NULL, NULL, 6);
}

}  // namespace KiteLib
