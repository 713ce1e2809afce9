// The menu list: a list that takes only menu items, keeps each item's own
// items hidden inside it, and makes all items as wide as the widest.
#include "menu/menu.h"

#include <string.h>

namespace KiteLib {

namespace {

// An item's sub-items stay inside it until its sub-menu shows them.
void HideSubItems(CControlUI* pElement)
{
    CMenuElementUI* pItem = MenuElementOf(pElement);
    for (int i = 0; i < pItem->GetCount(); i++) {
        CControlUI* pChild = pItem->GetItemAt(i);
        if (IsMenuElement(pChild)) pChild->SetInternVisible(false);
    }
}

}  // namespace

CMenuUI::CMenuUI() : m_pWindow(NULL)
{
    if (GetHeader() != NULL) GetHeader()->SetVisible(false);
}

CMenuUI::~CMenuUI() {}

CControlUI* CMenuUI::CreateControl() { return new CMenuUI; }

LPCSTR CMenuUI::GetClass() const { return "MenuUI"; }

LPVOID CMenuUI::GetInterface(LPCSTR pstrName)
{
    if (_stricmp(pstrName, "Menu") == 0) return static_cast<CMenuUI*>(this);
    return CListUI::GetInterface(pstrName);
}

void CMenuUI::DoEvent(TEventUI& event) { CListUI::DoEvent(event); }

void CMenuUI::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue) { CListUI::SetAttribute(pstrName, pstrValue); }

int CMenuUI::GetOwnerKind() { return ListOwnerMenu; }

int CMenuUI::GetItemIndex(CControlUI* pControl) const
{
    if (!IsMenuElement(pControl)) return -1;
    return CListUI::GetItemIndex(pControl);
}

bool CMenuUI::SetItemIndex(CControlUI* pControl, int iIndex)
{
    if (!IsMenuElement(pControl)) return false;
    return CListUI::SetItemIndex(pControl, iIndex);
}

bool CMenuUI::Add(CControlUI* pControl)
{
    if (!IsMenuElement(pControl)) return false;
    HideSubItems(pControl);
    return CListUI::Add(pControl);
}

bool CMenuUI::AddAt(CControlUI* pControl, int iIndex)
{
    if (!IsMenuElement(pControl)) return false;
    HideSubItems(pControl);
    return CListUI::AddAt(pControl, iIndex);
}

bool CMenuUI::Remove(CControlUI* pControl)
{
    if (!IsMenuElement(pControl)) return false;
    return CListUI::Remove(pControl);
}

SIZE CMenuUI::EstimateSize(SIZE szAvailable)
{
    int cx = 0;
    int cy = 0;
    for (int i = 0; i < GetCount(); i++) {
        CControlUI* pItem = GetItemAt(i);
        if (!pItem->IsVisible()) continue;
        const SIZE sz = pItem->EstimateSize(szAvailable);
        cy += sz.cy;
        if (sz.cx > cx) cx = sz.cx;
    }
    const int cxUnscaled = ScaledBack(cx);
    for (int i = 0; i < GetCount(); i++) {
        CControlUI* pItem = GetItemAt(i);
        if (pItem->IsVisible()) pItem->SetFixedWidth(cxUnscaled);
    }
    SIZE sz = {cx, cy};
    return sz;
}

}  // namespace KiteLib
