// What every row kind shares: its place in the owner, the selection contract
// with the owner, the hot state, the background painted from the owner's
// drawing record, and the clipped repaint.
#include "list/list_owner.h"

#include "container/container.h"
#include "paint_manager.h"
#include "render_engine.h"
#include "scrollbar/scroll_bar.h"

namespace KiteLib {

CListRowState::CListRowState() : index(-1), selected(false), buttonState(0), owner(NULL) {}

void CListRowState::SetOwner(CControlUI* pOwner)
{
    owner = pOwner != NULL ? static_cast<IListOwnerUI*>(pOwner->GetInterface("IListOwner")) : NULL;
}

bool CListRowState::Select(CControlUI* pRow, bool bSelect)
{
    if (!pRow->IsEnabled()) return false;
    if (owner != NULL && selected) owner->UnSelectItem(index, true);
    if (bSelect == selected) return true;
    selected = bSelect;
    if (bSelect && owner != NULL) owner->SelectItem(index, false);
    InvalidateListRow(pRow);
    return true;
}

bool CListRowState::SelectMulti(CControlUI* pRow, bool bSelect)
{
    if (!pRow->IsEnabled()) return false;
    if (bSelect == selected) return true;
    selected = bSelect;
    if (bSelect && owner != NULL) owner->SelectMultiItem(index, false);
    InvalidateListRow(pRow);
    return true;
}

void CListRowState::AfterVisibilityChange(CControlUI* pRow)
{
    if (pRow->IsVisible() || !selected) return;
    selected = false;
    if (owner != NULL) owner->SelectItem(-1, false);
}

bool CListRowState::HandlePress(CControlUI* pRow, const TEventUI& event)
{
    const bool press = event.nType == EventButtonDown ||
                       (event.nType == EventRButtonDown && owner != NULL && owner->GetListInfo()->rightButtonSelect);
    if (!press) return false;
    if (!pRow->IsEnabled()) return true;
    IListItemUI* pItem = ListItemOf(pRow);
    if ((::GetKeyState(VK_CONTROL) & 0x8000) == 0) pItem->Select(true);
    // Ctrl on a selected row takes it out of the owner's selection too, so the
    // owner's count and walk never name a row that shows as unselected.
    else if (!(pItem->IsSelected() && owner != NULL && owner->UnSelectItem(index, false)))
        pItem->SelectMulti(!pItem->IsSelected());
    return true;
}

bool CListRowState::HandleHot(CControlUI* pRow, const TEventUI& event)
{
    if (event.nType == EventMouseEnter) {
        if (pRow->IsEnabled()) {
            buttonState |= UISTATE_HOT;
            InvalidateListRow(pRow);
        }
        return true;
    }
    if (event.nType == EventMouseLeave) {
        if ((buttonState & UISTATE_HOT) != 0) {
            buttonState &= ~UISTATE_HOT;
            InvalidateListRow(pRow);
        }
        return true;
    }
    return false;
}

DWORD CListRowState::TextColour(const CControlUI* pRow) const
{
    const TListInfoUI* pInfo = owner->GetListInfo();
    DWORD colour = pInfo->textColor;
    if ((buttonState & UISTATE_HOT) != 0) colour = pInfo->hotTextColor;
    if (selected) colour = pInfo->selectedTextColor;
    if (!pRow->IsEnabled()) colour = pInfo->disabledTextColor;
    return colour;
}

int CListRowState::ItemFontHeight(CControlUI* pRow) const
{
    CPaintManagerUI* pManager = pRow->GetManager();
    if (pManager == NULL || owner == NULL) return 0;
    return pManager->GetFontInfo(owner->GetListInfo()->font)->tmMetrics.tmHeight;
}

void CListRowState::DrawItemBk(CControlUI* pRow, HDC hDC, LPCSTR pstrOwnBkImage)
{
    if (owner == NULL) return;
    const TListInfoUI* pInfo = owner->GetListInfo();
    const bool evenOrAll = !pInfo->alternateBk || index % 2 == 0;
    const bool hot = (buttonState & UISTATE_HOT) != 0;
    DWORD colour = evenOrAll ? pInfo->bkColor : 0;
    if (hot && pInfo->hotBkColor != 0) colour = pInfo->hotBkColor;
    if (selected && pInfo->selectedBkColor != 0) colour = pInfo->selectedBkColor;
    if (!pRow->IsEnabled() && pInfo->disabledBkColor != 0) colour = pInfo->disabledBkColor;
    const RECT& rcItem = pRow->GetPos();
    if (colour != 0) CRenderEngine::DrawColor(hDC, rcItem, pRow->GetAdjustColor(colour));

    if (!pRow->IsEnabled() && !pInfo->disabledImage.IsEmpty() && pRow->DrawImage(hDC, pInfo->disabledImage.GetData())) return;
    if (selected && !pInfo->selectedImage.IsEmpty() && pRow->DrawImage(hDC, pInfo->selectedImage.GetData())) return;
    if (hot && !pInfo->hotImage.IsEmpty() && pRow->DrawImage(hDC, pInfo->hotImage.GetData())) return;

    const bool ownImage = pstrOwnBkImage != NULL && pstrOwnBkImage[0] != '\0';
    if (ownImage && evenOrAll) pRow->DrawImage(hDC, pstrOwnBkImage);
    if (!ownImage && !pInfo->bkImage.IsEmpty() && pRow->DrawImage(hDC, pInfo->bkImage.GetData())) return;

    if (pInfo->lineColor == 0) return;
    const DWORD line = pRow->GetAdjustColor(pInfo->lineColor);
    if (pInfo->showRowLine) {
        RECT rcLine = {rcItem.left, rcItem.bottom - 1, rcItem.right, rcItem.bottom - 1};
        CRenderEngine::DrawLine(hDC, rcLine, 1, line);
    }
    if (pInfo->showColumnLine) {
        for (int i = 0; i < pInfo->columnCount; i++) {
            RECT rcLine = {pInfo->columnRects[i].right - 1, rcItem.top, pInfo->columnRects[i].right - 1, rcItem.bottom};
            CRenderEngine::DrawLine(hDC, rcLine, 1, line);
        }
    }
}

void InvalidateListRow(CControlUI* pRow)
{
    if (!pRow->IsVisible()) return;
    CControlUI* pParent = pRow->GetParent();
    CContainerUI* pContainer = pParent != NULL ? static_cast<CContainerUI*>(pParent->GetInterface("Container")) : NULL;
    if (pContainer == NULL) {
        pRow->Invalidate();
        return;
    }
    RECT rcParent = pContainer->GetPos();
    RECT rcInset = pContainer->GetInset();
    rcParent.left += rcInset.left;
    rcParent.top += rcInset.top;
    rcParent.right -= rcInset.right;
    rcParent.bottom -= rcInset.bottom;
    CScrollBarUI* pBar = pContainer->GetVerticalScrollBar();
    if (pBar != NULL && pBar->IsVisible()) rcParent.right -= pBar->GetFixedWidth();
    pBar = pContainer->GetHorizontalScrollBar();
    if (pBar != NULL && pBar->IsVisible()) rcParent.bottom -= pBar->GetFixedHeight();
    RECT rcArea;
    if (!::IntersectRect(&rcArea, &pRow->GetPos(), &rcParent)) return;
    for (CControlUI* pAncestor = pParent->GetParent(); pAncestor != NULL; pAncestor = pAncestor->GetParent()) {
        RECT rcTemp = rcArea;
        if (!::IntersectRect(&rcArea, &rcTemp, &pAncestor->GetPos())) return;
    }
    if (pRow->GetManager() != NULL) pRow->GetManager()->Invalidate(rcArea);
}

}  // namespace KiteLib
