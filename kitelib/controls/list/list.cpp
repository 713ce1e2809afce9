/*
 * Joins a column header and a scrolling body into one control and sorts what it is given by
 * KindOf, so that headings land in the header and rows in the body. Row positions are held by the
 * rows themselves, by m_iCurSel, by m_iExpandedItem and by m_aSelItems, so code that inserts,
 * moves or removes rows has to bring these up to date after the body has changed. Column
 * rectangles travel from the header through m_ListInfo to the rows, which is why SetPos lays the
 * body out again after copying them. DoEvent turns keys and the wheel into scrolling or selection.
 */
#include "list/list.h"

#include <string.h>

#include "paint_manager.h"
#include "scrollbar/scroll_bar.h"

namespace KiteLib {

namespace {

// The four kinds a control given to the list is sorted into.
enum ListChildKind { KindHeader, KindHeaderItem, KindItem, KindOther };

// The order matters: the header is recognised by its interface, then headings by class name, then
// rows. The name is searched for as a part, so a derived heading whose class name contains
// "ListHeaderItemUI" still counts as one.
ListChildKind KindOf(CControlUI* pControl)
{
    if (pControl->GetInterface("ListHeader") != NULL) return KindHeader;
    LPCSTR cls = pControl->GetClass();
    if (cls != NULL && strstr(cls, "ListHeaderItemUI") != NULL) return KindHeaderItem;
    if (ListItemOf(pControl) != NULL) return KindItem;
    return KindOther;
}

// Caps the number of columns, because CopyColumnRects uses it as the bound for writing to
// columnRects. Headings past kMaxListColumns stay in the header but get no entry.
int Columns(CContainerUI* pHeader)
{
    int n = pHeader->GetCount();
    return n > kMaxListColumns ? kMaxListColumns : n;
}

}  // namespace

// Resets the record field by field: it contains string objects, which a zero fill over the whole
// record would overwrite.
void InitListInfo(TListInfoUI& info)
{
    info.columnCount = 0;
    ::ZeroMemory(info.columnRects, sizeof(info.columnRects));
    info.font = -1;
    info.textStyle = DT_VCENTER | DT_SINGLELINE;
    ::ZeroMemory(&info.textPadding, sizeof(info.textPadding));
    ::ZeroMemory(&info.iconPadding, sizeof(info.iconPadding));
    info.textColor = 0xFF000000;
    info.bkColor = 0;
    info.bkImage.Empty();
    info.alternateBk = false;
    info.selectedTextColor = 0xFF000000;
    info.selectedBkColor = 0xFFC1E3FF;
    info.selectedImage.Empty();
    info.hotTextColor = 0xFF000000;
    info.hotBkColor = 0xFFE9F5FF;
    info.hotImage.Empty();
    info.disabledTextColor = 0xFFCCCCCC;
    info.disabledBkColor = 0xFFFFFFFF;
    info.disabledImage.Empty();
    info.lineColor = 0;
    info.showRowLine = false;
    info.showColumnLine = false;
    info.showHtml = false;
    info.multiExpandable = false;
    info.rightButtonSelect = false;
}

CListUI::CListUI()
    : m_bFixedScrollbar(false),
      m_bScrollSelect(false),
      m_iCurSel(-1),
      m_bMultiSel(false),
      m_iExpandedItem(-1),
      m_pCallback(NULL),
      m_pList(NULL),
      m_pHeader(NULL)
{
    InitListInfo(m_ListInfo);
    // The body has to exist first, since GetCount, GetItemAt and other overrides use m_pList
    // without a null test. Add then finds m_pHeader equal to its argument, skips the replacement
    // step and puts the header at position 0; the body is appended below it.
    m_pList = new CListBodyUI(this);
    m_pHeader = new CListHeaderUI;
    Add(m_pHeader);
    CVerticalLayoutUI::Add(m_pList);
}

CListUI::~CListUI() {}

CControlUI* CListUI::CreateControl() { return new CListUI; }

LPCSTR CListUI::GetClass() const { return "ListUI"; }

LPVOID CListUI::GetInterface(LPCSTR pstrName)
{
    // The list has more than one base class, so these pointers may differ in address. Each cast
    // must match the requested name, and the caller must cast the void pointer back to that same
    // type.
    if (_stricmp(pstrName, "List") == 0) return static_cast<CListUI*>(this);
    if (_stricmp(pstrName, "IList") == 0) return static_cast<IListUI*>(this);
    if (_stricmp(pstrName, "IListOwner") == 0) return static_cast<IListOwnerUI*>(this);
    return CVerticalLayoutUI::GetInterface(pstrName);
}

UINT CListUI::GetControlFlags() const { return ControlFlagTabStop; }

void CListUI::SetPos(RECT rc, bool bNeedInvalidate)
{
    // The base places header and body first; the columns can be read only after that.
    CVerticalLayoutUI::SetPos(rc, bNeedInvalidate);
    if (m_pHeader == NULL) return;
    m_ListInfo.columnCount = Columns(m_pHeader);
    const bool hidden = !m_pHeader->IsVisible();
    // A hidden header still defines the column widths. Its items are shown for a moment and laid
    // out in a strip of height 0 across the list. They are hidden again only after the copy,
    // because CopyColumnRects skips invisible items.
    if (hidden) {
        for (int i = 0; i < m_pHeader->GetCount(); i++) m_pHeader->GetItemAt(i)->SetInternVisible(true);
        RECT strip = {rc.left, 0, rc.right, 0};
        m_pHeader->SetPos(strip, bNeedInvalidate);
    }
    CopyColumnRects();
    if (hidden) {
        for (int i = 0; i < m_pHeader->GetCount(); i++) m_pHeader->GetItemAt(i)->SetInternVisible(false);
    }
    // The same rectangle is set once more so that the rows are laid out with the columns just
    // copied, not with those of the previous layout.
    m_pList->SetPos(m_pList->GetPos(), bNeedInvalidate);
}

void CListUI::CopyColumnRects()
{
    for (int i = 0; i < m_ListInfo.columnCount; i++) {
        CControlUI* pItem = m_pHeader->GetItemAt(i);
        if (pItem->IsVisible() && !pItem->IsFloat()) m_ListInfo.columnRects[i] = pItem->GetPos();
    }
}

void CListUI::Move(SIZE szOffset, bool bNeedInvalidate)
{
    CVerticalLayoutUI::Move(szOffset, bNeedInvalidate);
    // A hidden header is moved separately and without a repaint, so that the headings' rectangles
    // keep their place relative to the list.
    if (m_pHeader != NULL && !m_pHeader->IsVisible()) m_pHeader->Move(szOffset, false);
}

// --- Item management ---------------------------------------------------------------

CControlUI* CListUI::GetItemAt(int iIndex) const { return m_pList->GetItemAt(iIndex); }

int CListUI::GetCount() const { return m_pList->GetCount(); }

// The meaning of the index depends on the control: a header's place in the outer layout, a
// heading's column, or a row's place in the body.
int CListUI::GetItemIndex(CControlUI* pControl) const
{
    if (pControl == NULL) return -1;
    switch (KindOf(pControl)) {
    case KindHeader: return CVerticalLayoutUI::GetItemIndex(pControl);
    case KindHeaderItem: return m_pHeader->GetItemIndex(pControl);
    default: return m_pList->GetItemIndex(pControl);
    }
}

// The clipping lets callers pass ranges that run off the end. After the last of 5 rows is removed,
// RemoveAt asks for 4 to 3 and the loop does nothing.
void CListUI::RenumberItems(int iFrom, int iTo)
{
    if (iFrom < 0) iFrom = 0;
    if (iTo > GetCount() - 1) iTo = GetCount() - 1;
    for (int i = iFrom; i <= iTo; i++) {
        IListItemUI* pItem = ListItemOf(m_pList->GetItemAt(i));
        if (pItem != NULL) pItem->SetIndex(i);
    }
}

// Moving a row shifts those between its old and new place. If row 1 goes to 4, rows 1 to 4 are
// renumbered, and a current row 3 becomes 2.
bool CListUI::SetItemIndex(CControlUI* pControl, int iNewIndex)
{
    if (pControl == NULL) return false;
    switch (KindOf(pControl)) {
    case KindHeader: return CVerticalLayoutUI::SetItemIndex(pControl, iNewIndex);
    case KindHeaderItem: return m_pHeader->SetItemIndex(pControl, iNewIndex);
    default: break;
    }
    const int iOldIndex = m_pList->GetItemIndex(pControl);
    if (iOldIndex == -1) return false;
    if (iOldIndex == iNewIndex) return true;
    // Indices go stale with the move, so the current row and the selected rows are held as
    // pointers until it is done.
    IListItemUI* pCurrent = m_iCurSel >= 0 ? ListItemOf(m_pList->GetItemAt(m_iCurSel)) : NULL;
    // Selected rows keep their selection wherever they go: remember them by row.
    CStdPtrArray selectedRows;
    // m_aSelItems stores row indices as pointer-sized values, hence the cast back to int;
    // selectedRows holds real control pointers.
    for (int i = 0; i < m_aSelItems.GetSize(); i++)
        selectedRows.Add(m_pList->GetItemAt(static_cast<int>(reinterpret_cast<LONG_PTR>(m_aSelItems[i]))));
    if (!m_pList->SetItemIndex(pControl, iNewIndex)) return false;
    RenumberItems(iOldIndex < iNewIndex ? iOldIndex : iNewIndex, iOldIndex < iNewIndex ? iNewIndex : iOldIndex);
    // Must follow RenumberItems, since it reads the index the row has just been given.
    if (m_iCurSel >= 0 && pCurrent != NULL) m_iCurSel = pCurrent->GetIndex();
    m_aSelItems.Empty();
    for (int i = 0; i < selectedRows.GetSize(); i++) {
        int at = m_pList->GetItemIndex(static_cast<CControlUI*>(selectedRows[i]));
        if (at >= 0) AddSelectedIndex(at);
    }
    return true;
}

bool CListUI::Add(CControlUI* pControl)
{
    if (pControl == NULL) return false;
    switch (KindOf(pControl)) {
    case KindHeader:
        // Another header takes over only while the present one has no headings, as is the case
        // after construction. A skin can thus supply its own header before any column is added.
        if (m_pHeader != pControl && m_pHeader != NULL && m_pHeader->GetCount() == 0) {
            CVerticalLayoutUI::Remove(m_pHeader);
            m_pHeader = static_cast<CListHeaderUI*>(pControl->GetInterface("ListHeader"));
        }
        if (m_pHeader != NULL) m_ListInfo.columnCount = Columns(m_pHeader);
        // Position 0 keeps the header above the body.
        return CVerticalLayoutUI::AddAt(pControl, 0);
    case KindHeaderItem: {
        bool ok = m_pHeader->Add(pControl);
        m_ListInfo.columnCount = Columns(m_pHeader);
        return ok;
    }
    case KindItem: {
        IListItemUI* pItem = ListItemOf(pControl);
        // Owner and index are set before the body takes the row, so they are already in place if
        // adding triggers a layout. GetCount is read before the insertion and therefore equals the
        // row's future index.
        pItem->SetOwner(this);
        pItem->SetIndex(GetCount());
        return m_pList->Add(pControl);
    }
    default:
        return CVerticalLayoutUI::Add(pControl);
    }
}

bool CListUI::AddAt(CControlUI* pControl, int iIndex)
{
    if (pControl == NULL) return false;
    switch (KindOf(pControl)) {
    case KindHeader: return Add(pControl);
    case KindHeaderItem: {
        bool ok = m_pHeader->AddAt(pControl, iIndex);
        m_ListInfo.columnCount = Columns(m_pHeader);
        return ok;
    }
    default: break;
    }
    // Nothing is renumbered or shifted unless the body has accepted the control.
    if (!m_pList->AddAt(pControl, iIndex)) return false;
    IListItemUI* pItem = ListItemOf(pControl);
    if (pItem != NULL) {
        pItem->SetOwner(this);
        pItem->SetIndex(iIndex);
    }
    RenumberItems(iIndex + 1, GetCount() - 1);
    // Inserting at the current row pushes that row down: with row 2 current, an insertion at 2
    // makes it 3, and the same row stays current.
    if (m_iCurSel >= iIndex) m_iCurSel += 1;
    ShiftSelection(iIndex, +1);
    return true;
}

bool CListUI::Remove(CControlUI* pControl)
{
    if (pControl == NULL) return false;
    switch (KindOf(pControl)) {
    case KindHeader: return CVerticalLayoutUI::Remove(pControl);
    case KindHeaderItem: return m_pHeader->Remove(pControl);
    default: break;
    }
    int iIndex = m_pList->GetItemIndex(pControl);
    if (iIndex == -1) return false;
    // Goes through RemoveAt so that selection, current row and expanded row are adjusted in one
    // place.
    return RemoveAt(iIndex);
}

bool CListUI::RemoveAt(int iIndex)
{
    // If the body refuses the index, the list's own records stay untouched.
    if (!m_pList->RemoveAt(iIndex)) return false;
    RenumberItems(iIndex, GetCount() - 1);
    ShiftSelection(iIndex, -1);
    // With row 5 expanded, removing row 2 makes it 4, while removing row 5 itself leaves no row
    // expanded.
    if (m_iExpandedItem == iIndex) m_iExpandedItem = -1;
    else if (m_iExpandedItem > iIndex) m_iExpandedItem -= 1;
    if (iIndex == m_iCurSel && m_iCurSel != -1) {
        // Cleared before selecting, so that SelectItem does not take the removed row for the
        // current one. By now iIndex names the row that followed the removed one, and the search
        // for a new current row starts there.
        m_iCurSel = -1;
        SelectItem(FindSelectable(iIndex, false), false);
    } else if (iIndex < m_iCurSel) {
        m_iCurSel -= 1;
    }
    return true;
}

// Drops every stored index before the rows go, so none is left pointing at a removed row. The
// header and its columns remain.
void CListUI::RemoveAll()
{
    m_iCurSel = -1;
    m_iExpandedItem = -1;
    m_aSelItems.Empty();
    m_pList->RemoveAll();
}

// --- Body pass-throughs ------------------------------------------------------------

int CListUI::GetChildPadding() const { return m_pList->GetChildPadding(); }
// These calls go to the body because it holds the rows and does the scrolling; the list's own
// direct children are the header and the body.
void CListUI::SetChildPadding(int iPadding) { m_pList->SetChildPadding(iPadding); }
bool CListUI::IsDelayedDestroy() const { return m_pList->IsDelayedDestroy(); }
void CListUI::SetDelayedDestroy(bool bDelayed) { m_pList->SetDelayedDestroy(bDelayed); }
SIZE CListUI::GetScrollPos() const { return m_pList->GetScrollPos(); }
SIZE CListUI::GetScrollRange() const { return m_pList->GetScrollRange(); }
void CListUI::SetScrollPos(SIZE szPos, bool bMsg) { m_pList->SetScrollPos(szPos, bMsg); }
void CListUI::LineUp() { m_pList->LineUp(); }
void CListUI::LineDown() { m_pList->LineDown(); }
void CListUI::PageUp() { m_pList->PageUp(); }
void CListUI::PageDown() { m_pList->PageDown(); }
void CListUI::HomeUp() { m_pList->HomeUp(); }
void CListUI::EndDown() { m_pList->EndDown(); }
void CListUI::LineLeft() { m_pList->LineLeft(); }
void CListUI::LineRight() { m_pList->LineRight(); }
void CListUI::PageLeft() { m_pList->PageLeft(); }
void CListUI::PageRight() { m_pList->PageRight(); }
void CListUI::HomeLeft() { m_pList->HomeLeft(); }
void CListUI::EndRight() { m_pList->EndRight(); }
void CListUI::EnableScrollBar(bool bEnableVertical, bool bEnableHorizontal)
{
    m_pList->EnableScrollBar(bEnableVertical, bEnableHorizontal);
}
CScrollBarUI* CListUI::GetVerticalScrollBar() const { return m_pList->GetVerticalScrollBar(); }
CScrollBarUI* CListUI::GetHorizontalScrollBar() const { return m_pList->GetHorizontalScrollBar(); }

int CListUI::CheckColumEditable(int) { return 0; }
CEditUI* CListUI::GetEditUI() { return NULL; }
int CListUI::CheckColumComboBoxable(int) { return 0; }
CComboBoxUI* CListUI::GetComboBoxUI() { return NULL; }

int CListUI::GetOwnerKind() { return ListOwnerList; }
TListInfoUI* CListUI::GetListInfo() { return &m_ListInfo; }
CListHeaderUI* CListUI::GetHeader() const { return m_pHeader; }
CContainerUI* CListUI::GetList() const { return m_pList; }
IListCallbackUI* CListUI::GetTextCallback() const { return m_pCallback; }
void CListUI::SetTextCallback(IListCallbackUI* pCallback) { m_pCallback = pCallback; }

// --- Events ----------------------------------------------------------------------

void CListUI::DoEvent(TEventUI& event)
{
    // With the mouse disabled, mouse events pass to the parent, as if the list were not there;
    // keys and focus changes are still handled below.
    if (!IsMouseEnabled() && IsMouseEvent(event.nType)) {
        if (m_pParent != NULL) m_pParent->DoEvent(event);
        else CVerticalLayoutUI::DoEvent(event);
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
    // The keys listed here are used up even when they change nothing, such as Return without a
    // current row. Other keys go on to the base class.
    if (event.nType == EventKeyDown) {
        switch (static_cast<BYTE>(event.chKey)) {
        case VK_RETURN:
            if (m_iCurSel != -1 && GetItemAt(m_iCurSel) != NULL) GetItemAt(m_iCurSel)->Activate();
            return;
        case VK_PRIOR: PageUp(); return;
        case VK_NEXT: PageDown(); return;
        case VK_END: SelectItem(FindSelectable(GetCount() - 1, false), true); return;
        case VK_HOME: SelectItem(FindSelectable(0, false), true); return;
        // Up and Down step over rows that cannot be selected (hidden, as
        // the rows of a collapsed tree node, or disabled); at either end the
        // selection stays where it is.
        case VK_UP:
            // Up starts above the lowest selected row and Down below the highest, not at the
            // current row. With rows 2, 5 and 7 selected, Up searches from 1 and Down from 8, and
            // the selection shrinks to one row. The target must be worked out before
            // UnSelectAllItems, as it depends on the selection.
            if (m_aSelItems.GetSize() > 0) {
                int i = FindSelectable(GetMinSelItemIndex() - 1, false);
                if (i < 0) i = GetMinSelItemIndex();
                UnSelectAllItems();
                SelectItem(i, true);
            }
            return;
        case VK_DOWN:
            if (m_aSelItems.GetSize() > 0) {
                int i = FindSelectable(GetMaxSelItemIndex() + 1, true);
                if (i < 0) i = GetMaxSelItemIndex();
                UnSelectAllItems();
                SelectItem(i, true);
            }
            return;
        case 'A':
            if (m_bMultiSel && (::GetKeyState(VK_CONTROL) & 0x8000) != 0) SelectAllItems();
            return;
        default:
            break;
        }
    }
    if (event.nType == EventScrollWheel) {
        // The wheel moves the selection only when m_bScrollSelect is set and the list is
        // single-select. With several rows selectable it scrolls, so a turn of the wheel does not
        // discard a multiple selection.
        const bool scrolls = !m_bScrollSelect || m_bMultiSel;
        switch (LOWORD(event.wParam)) {
        case SB_LINEUP:
            if (scrolls) LineUp();
            else SelectItem(FindSelectable(m_iCurSel - 1, false), true);
            return;
        case SB_LINEDOWN:
            if (scrolls) LineDown();
            else SelectItem(FindSelectable(m_iCurSel + 1, true), true);
            return;
        default:
            break;
        }
    }
    CVerticalLayoutUI::DoEvent(event);
}

}  // namespace KiteLib
