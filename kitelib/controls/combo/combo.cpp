/*
 * Keeps a list of items, one selected index and a pointer to the open drop-down, and paints the
 * closed box from them. Keys, the wheel and callers change the selection through SelectItem, which
 * moves the mark from row to row and sends the notification. Each method that adds, removes or
 * moves items must keep three things in step: the container's order, the index stored in each row,
 * and m_iCurSel. Removal also closes an open drop-down first. The box's state bits are set by
 * events and by painting, and choose the image drawn.
 */
#include "combo/combo.h"

#include <string.h>

#include "list/list_owner.h"
#include "render_engine.h"

namespace KiteLib {

// An index of -1 means that nothing is selected. A text colour of 0 means "not set": PaintText
// replaces it with the manager's default.
CComboUI::CComboUI()
    : m_pWindow(NULL),
      m_iCurSel(-1),
      m_dwTextColor(0),
      m_dwDisabledTextColor(0),
      m_iFont(-1),
      m_uTextStyle(DT_VCENTER | DT_SINGLELINE),
      m_bShowHtml(false),
      m_bShowShadow(false),
      m_uButtonState(0),
      m_bScrollSelect(true)
{
    ::ZeroMemory(&m_rcTextPadding, sizeof(m_rcTextPadding));
    m_szDropBox.cx = 0;
    m_szDropBox.cy = 150;
    InitListInfo(m_ListInfo);
    m_ListInfo.textStyle = DT_VCENTER;
}

CComboUI::~CComboUI()
{
    // An open drop-down holds the items and a pointer to this combo: it is
    // closed now, before the items go.
    if (m_pWindow != NULL) m_pWindow->OwnerGone();
}

CControlUI* CComboUI::CreateControl() { return new CComboUI; }

LPCSTR CComboUI::GetClass() const { return "ComboUI"; }

// The result is an untyped pointer, so each name must return exactly the base it stands for.
// IListOwnerUI is the second base, and its cast yields a different address from the combo's own.
LPVOID CComboUI::GetInterface(LPCSTR pstrName)
{
    if (_stricmp(pstrName, "Combo") == 0) return static_cast<CComboUI*>(this);
    if (_stricmp(pstrName, "IListOwner") == 0) return static_cast<IListOwnerUI*>(this);
    return CContainerUI::GetInterface(pstrName);
}

UINT CComboUI::GetControlFlags() const { return ControlFlagTabStop | ControlFlagSetCursor; }

HWND CComboUI::GetDropWindow() const { return m_pWindow != NULL ? m_pWindow->GetHWND() : NULL; }

CKiteString CComboUI::GetText() const
{
    if (m_iCurSel < 0) return CKiteString();
    CControlUI* pControl = GetItemAt(m_iCurSel);
    return pControl != NULL ? pControl->GetText() : CKiteString();
}

int CComboUI::GetOwnerKind() { return ListOwnerCombo; }
TListInfoUI* CComboUI::GetListInfo() { return &m_ListInfo; }
int CComboUI::GetCurSel() const { return m_iCurSel; }
// A combo has at most one selected row, so a multiple selection is an ordinary one and a single
// row cannot be unselected.
bool CComboUI::SelectMultiItem(int iIndex, bool bTakeFocus) { return SelectItem(iIndex, bTakeFocus); }
bool CComboUI::UnSelectItem(int, bool) { return false; }

// Moves the selection to iIndex. The old row is let go before the new one is checked, so a false
// return after that point leaves nothing selected: with row 2 selected, SelectItem(-1) clears it
// and sends no "itemselect". Choosing the current row again returns true without a notification.
bool CComboUI::SelectItem(int iIndex, bool bTakeFocus)
{
    if (iIndex == m_iCurSel) return true;
    // Saved now because m_iCurSel is reset below and the notification reports the old index, or -1
    // if there was none.
    const int iOldSel = m_iCurSel;
    if (m_iCurSel >= 0) {
        CControlUI* pOld = GetItemAt(m_iCurSel);
        if (pOld == NULL) return false;
        IListItemUI* pOldItem = ListItemOf(pOld);
        if (pOldItem != NULL) pOldItem->Select(false);
        m_iCurSel = -1;
    }
    if (iIndex < 0 || GetCount() == 0) return false;
    // An index past the end means the last row: with 5 items, 9 becomes 4.
    if (iIndex >= GetCount()) iIndex = GetCount() - 1;
    CControlUI* pControl = GetItemAt(iIndex);
    IListItemUI* pItem = ListItemOf(pControl);
    if (pControl == NULL || !pControl->IsEnabled() || pItem == NULL) return false;
    m_iCurSel = iIndex;
    if (m_pWindow != NULL || bTakeFocus) pControl->SetFocus();
    pItem->Select(true);
    if (m_pManager != NULL) m_pManager->SendNotify(this, "itemselect", m_iCurSel, iOldSel);
    Invalidate();
    return true;
}

bool CComboUI::Activate()
{
    if (!CControlUI::Activate()) return false;
    // Sent before the test for an open window, so it also goes out when the drop-down is already
    // showing.
    if (m_pManager != NULL) m_pManager->SendNotify(this, "predropdown");
    if (m_pWindow != NULL) return true;
    if (m_pManager == NULL) return false;  // no window to drop from
    m_pWindow = new CComboWnd;
    m_pWindow->Init(this);
    if (m_pManager != NULL) m_pManager->SendNotify(this, "dropdown");
    Invalidate();
    return true;
}

void CComboUI::DropDownClosed()
{
    // Only the pointer is dropped here; the window object is not deleted. PUSHED, set when the
    // mouse button went down, ends with the drop-down.
    m_pWindow = NULL;
    m_uButtonState &= ~UISTATE_PUSHED;
    Invalidate();
}

// --- Items ------------------------------------------------------------------

void CComboUI::RenumberItems(int iFrom, int iTo)
{
    // The range is cut to the existing items, so callers may pass one that runs past the end. In
    // an empty combo iTo becomes -1 and the loop does not run.
    if (iFrom < 0) iFrom = 0;
    if (iTo > GetCount() - 1) iTo = GetCount() - 1;
    for (int i = iFrom; i <= iTo; i++) {
        IListItemUI* pItem = ListItemOf(GetItemAt(i));
        if (pItem != NULL) pItem->SetIndex(i);
    }
}

void CComboUI::ClearItemPositions()
{
    RECT rcNull = {0, 0, 0, 0};
    for (int i = 0; i < GetCount(); i++) GetItemAt(i)->SetPos(rcNull, true);
}

bool CComboUI::Add(CControlUI* pControl)
{
    if (pControl == NULL) return false;
    IListItemUI* pItem = ListItemOf(pControl);
    if (pItem != NULL) {
        pItem->SetOwner(this);
        // The count before the insertion is the place the new row will take: the third item gets
        // index 2.
        pItem->SetIndex(GetCount());
    }
    return CContainerUI::Add(pControl);
}

bool CComboUI::AddAt(CControlUI* pControl, int iIndex)
{
    if (pControl == NULL) return false;
    if (!CContainerUI::AddAt(pControl, iIndex)) return false;
    IListItemUI* pItem = ListItemOf(pControl);
    if (pItem != NULL) {
        pItem->SetOwner(this);
        pItem->SetIndex(iIndex);
    }
    RenumberItems(iIndex + 1, GetCount() - 1);
    // The selection follows its row: with row 2 selected, an insertion at 1 makes it 3, while -1
    // stays -1.
    if (m_iCurSel >= iIndex) m_iCurSel += 1;
    return true;
}

bool CComboUI::Remove(CControlUI* pControl)
{
    int iIndex = GetItemIndex(pControl);
    if (iIndex == -1) return false;
    // Goes through RemoveAt so that the drop-down, the row numbers and the selection are looked
    // after there.
    return RemoveAt(iIndex);
}

bool CComboUI::RemoveAt(int iIndex)
{
    // An open drop-down shows the items: it is closed before one goes.
    if (m_pWindow != NULL) m_pWindow->OwnerGone();
    if (!CContainerUI::RemoveAt(iIndex)) return false;
    RenumberItems(iIndex, GetCount() - 1);
    if (iIndex == m_iCurSel) {
        // Reset before SelectItem is called. If row 2 was removed and its successor is now row 2,
        // SelectItem(2) would otherwise see no change and return without marking the new row.
        m_iCurSel = -1;
        SelectItem(FindSelectable(iIndex, false), false);
    } else if (iIndex < m_iCurSel) {
        // A row above the selected one has gone: selection 4 becomes 3 and still means the same
        // item.
        m_iCurSel -= 1;
    }
    return true;
}

void CComboUI::RemoveAll()
{
    if (m_pWindow != NULL) m_pWindow->OwnerGone();
    m_iCurSel = -1;
    CContainerUI::RemoveAll();
}

bool CComboUI::SetItemIndex(CControlUI* pControl, int iNewIndex)
{
    int iOldIndex = GetItemIndex(pControl);
    if (iOldIndex == -1) return false;
    if (iOldIndex == iNewIndex) return true;
    // The selected row is remembered by pointer because the move may change its index. After
    // renumbering it is asked for its new one: with row 2 selected, moving row 0 to place 3 makes
    // the selection 1.
    IListItemUI* pSelected = m_iCurSel >= 0 ? ListItemOf(GetItemAt(m_iCurSel)) : NULL;
    if (!CContainerUI::SetItemIndex(pControl, iNewIndex)) return false;
    RenumberItems(iOldIndex < iNewIndex ? iOldIndex : iNewIndex, iOldIndex < iNewIndex ? iNewIndex : iOldIndex);
    if (m_iCurSel >= 0 && pSelected != NULL) m_iCurSel = pSelected->GetIndex();
    return true;
}

// --- Geometry and events ---------------------------------------------------------

void CComboUI::SetPos(RECT rc, bool bNeedInvalidate)
{
    // Nothing to do at the place the combo has. The shared library gives a
    // float control its rectangle relative to its parent, so that is where
    // it is compared: a combo placed before its parent was laid out would
    // otherwise never follow the parent.
    RECT rcPlace = rc;
#if KITE_SHARED_REVISION
    if (IsFloat() && GetParent() != NULL) {
        const RECT rcParent = GetParent()->GetPos();
        ::OffsetRect(&rcPlace, rcParent.left, rcParent.top);
    }
#endif
    if (::EqualRect(&rcPlace, &m_rcItem)) return;
    if (m_pWindow != NULL && ::IsWindow(m_pWindow->GetHWND())) m_pWindow->Close(1);
    // While the drop-down is open the items have places in its window.
    if (m_pWindow == NULL) ClearItemPositions();
    // Calls CControlUI directly, passing over the container's layout, because the items have their
    // places in the drop-down and not inside the box.
    CControlUI::SetPos(rc, bNeedInvalidate);
}

void CComboUI::Move(SIZE szOffset, bool bNeedInvalidate) { CControlUI::Move(szOffset, bNeedInvalidate); }

void CComboUI::SetEnabled(bool bEnable)
{
    CContainerUI::SetEnabled(bEnable);
    if (!IsEnabled()) m_uButtonState = 0;
}

SIZE CComboUI::EstimateSize(SIZE szAvailable)
{
    if (m_cxyFixed.cy == 0 && m_pManager != NULL) {
        // Without a fixed height the box is the default font's height plus 12: a font of 16 gives
        // 28.
        SIZE sz = {GetFixedWidth(), m_pManager->GetDefaultFontInfo()->tmMetrics.tmHeight + 12};
        return sz;
    }
    return CControlUI::EstimateSize(szAvailable);
}

void CComboUI::DoEvent(TEventUI& event)
{
    if (!IsMouseEnabled() && IsMouseEvent(event.nType)) {
        if (m_pParent != NULL) m_pParent->DoEvent(event);
        else CContainerUI::DoEvent(event);
        return;
    }
    switch (event.nType) {
    case EventSetFocus:
    case EventKillFocus:
        Invalidate();
        break;
    case EventButtonDown:
        if (IsEnabled()) {
            Activate();
            // Set after Activate and left alone on button up, which ends only the capture. The box
            // therefore keeps its pushed look until DropDownClosed clears the bit.
            m_uButtonState |= UISTATE_PUSHED | UISTATE_CAPTURED;
        }
        return;
    case EventButtonUp:
        if ((m_uButtonState & UISTATE_CAPTURED) != 0) {
            m_uButtonState &= ~UISTATE_CAPTURED;
            Invalidate();
        }
        return;
    case EventMouseMove:
    case EventContextMenu:
        return;
    case EventKeyDown:
        switch (static_cast<BYTE>(event.chKey)) {
        case VK_F4: Activate(); return;
        // Page Up and Page Down start from the neighbouring row, just as the arrow keys do.
        case VK_UP:
        case VK_PRIOR: SelectItem(FindSelectable(m_iCurSel - 1, false)); return;
        case VK_DOWN:
        case VK_NEXT: SelectItem(FindSelectable(m_iCurSel + 1, true)); return;
        case VK_HOME: SelectItem(FindSelectable(0, false)); return;
        case VK_END: SelectItem(FindSelectable(GetCount() - 1, true)); return;
        default: break;
        }
        break;
    case EventScrollWheel:
        // The wheel event is consumed even when wheel selection is off, so it does not go on to
        // CControlUI.
        if (m_bScrollSelect) {
            const bool down = LOWORD(event.wParam) == SB_LINEDOWN;
            SelectItem(FindSelectable(m_iCurSel + (down ? 1 : -1), down));
        }
        return;
    case EventMouseEnter:
        if (::PtInRect(&m_rcItem, event.ptCursor) && (m_uButtonState & UISTATE_HOT) == 0) {
            m_uButtonState |= UISTATE_HOT;
            Invalidate();
        }
        return;
    case EventMouseLeave:
        if ((m_uButtonState & UISTATE_HOT) != 0) {
            m_uButtonState &= ~UISTATE_HOT;
            Invalidate();
        }
        return;
    default:
        break;
    }
    CControlUI::DoEvent(event);
}

// --- Painting ------------------------------------------------------------------

void CComboUI::DoPaint(HDC hDC, const RECT& rcPaint) { CControlUI::DoPaint(hDC, rcPaint); }

void CComboUI::PaintStatusImage(HDC hDC)
{
    // Focus and disabled bits are worked out afresh at each painting, while hot and pushed come
    // from the events.
    if (IsFocused()) m_uButtonState |= UISTATE_FOCUSED;
    else m_uButtonState &= ~UISTATE_FOCUSED;
    if (!IsEnabled()) m_uButtonState |= UISTATE_DISABLED;
    else m_uButtonState &= ~UISTATE_DISABLED;
    const CKiteString* pState = NULL;
    if ((m_uButtonState & UISTATE_DISABLED) != 0) pState = &m_sDisabledImage;
    else if ((m_uButtonState & UISTATE_PUSHED) != 0) pState = &m_sPushedImage;
    else if ((m_uButtonState & UISTATE_HOT) != 0) pState = &m_sHotImage;
    else if ((m_uButtonState & UISTATE_FOCUSED) != 0) pState = &m_sFocusedImage;
    // Only the first matching state is tried: a pushed combo without a pushed image shows the
    // normal one, even if a hot image is set.
    if (pState != NULL && !pState->IsEmpty() && DrawImage(hDC, pState->GetData())) return;
    if (!m_sNormalImage.IsEmpty()) DrawImage(hDC, m_sNormalImage.GetData());
}

void CComboUI::PaintText(HDC hDC)
{
    if (m_pManager == NULL) return;
    // The default is stored in the field, so a later change of the manager's default does not
    // reach this combo unless the colour is set to 0 again.
    if (m_dwTextColor == 0) m_dwTextColor = m_pManager->GetDefaultFontColor();
    if (m_dwDisabledTextColor == 0) m_dwDisabledTextColor = m_pManager->GetDefaultDisabledColor();
    RECT rc = m_rcItem;
    rc.left += m_rcTextPadding.left;
    rc.right -= m_rcTextPadding.right;
    rc.top += m_rcTextPadding.top;
    rc.bottom -= m_rcTextPadding.bottom;
    CKiteString sText = GetText();
    if (sText.IsEmpty()) return;
    const DWORD colour = IsEnabled() ? m_dwTextColor : m_dwDisabledTextColor;
    if (m_bShowHtml) {
        int nLinks = 0;
        CRenderEngine::DrawHtmlText(hDC, m_pManager, rc, sText.GetData(), colour, NULL, NULL, nLinks,
                                    KITE_HTML_FONT_AND_STYLE(m_iFont, m_uTextStyle));
    } else {
        CRenderEngine::DrawText(hDC, m_pManager, rc, sText.GetData(), colour, m_iFont, m_uTextStyle);
    }
}

}  // namespace KiteLib
