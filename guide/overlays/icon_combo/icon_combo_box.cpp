/*
 * Draws and measures combo box items that carry an icon and an optional badge. AddItem ties a heap
 * record to each item through its item data, and drawing and the badge accessors reach it again
 * through RecordOf. SetImageLists supplies the pictures and the icon size that drawing uses.
 */
#include "icon_combo/icon_combo_box.h"

#include <algorithm>

#include "scoped.h"

namespace {
const int kMinItemHeight = 22;  // a 16-pixel icon with 3 pixels above and below
}

int CComboBoxXI::AddItem(LPCSTR text, int icon, int badge)
{
    int index = AddString(text);
    if (index == CB_ERR || index == CB_ERRSPACE) return index;
    // The vector holds pointers, so its growth leaves the record addresses stored as item data
    // valid. Records stay until the control object is destroyed, even if their item is removed
    // earlier.
    m_records.push_back(std::make_unique<ItemRecord>(ItemRecord{icon, badge, 0}));
    SetItemData(index, reinterpret_cast<DWORD_PTR>(m_records.back().get()));
    return index;
}

void CComboBoxXI::SetImageLists(CImageList* icons, CImageList* badges)
{
    m_pItemIcons = icons;
    m_pBadgeIcons = badges;
    int cx = 0, cy = 0;
    if (icons) ImageList_GetIconSize(icons->GetSafeHandle(), &cx, &cy);
    m_iconSize = CSize(cx, cy);
    InvalidateRect(nullptr, TRUE);
}

CComboBoxXI::ItemRecord* CComboBoxXI::RecordOf(int index) const
{
    DWORD_PTR data = GetItemData(index);
    // An item added without AddItem has data 0 by default, and an invalid index yields CB_ERR;
    // neither may be dereferenced.
    if (data == 0 || data == (DWORD_PTR)CB_ERR) return nullptr;
    return reinterpret_cast<ItemRecord*>(data);
}

int CComboBoxXI::SetItemBadge(int index, int badge, int redraw)
{
    ItemRecord* record = RecordOf(index);
    if (!record) return -1;
    record->badge = badge;
    if (redraw) InvalidateRect(nullptr, TRUE);
    return 0;
}

int CComboBoxXI::GetItemBadge(int index) const
{
    ItemRecord* record = RecordOf(index);
    return record ? record->badge : -1;
}

bool CComboBoxXI::DrawIcon(CDC& dc, CImageList* list, int index, CPoint at) const
{
    HICON icon = list->ExtractIcon(index);
    if (!icon) return false;
    dc.DrawState(at, m_iconSize, icon, DSS_NORMAL);
    // ExtractIcon makes a new icon on each call, so it must be destroyed after drawing or every
    // repaint would leak a handle.
    DestroyIcon(icon);
    return true;
}

void CComboBoxXI::DrawItem(LPDRAWITEMSTRUCT item)
{
    if ((int)item->itemID == -1) return;  // an empty selection field
    CDC dc;
    dc.Attach(item->hDC);
    dc.SetBkMode(TRANSPARENT);
    CString text;
    GetLBText(item->itemID, text);
    const ItemRecord* record = RecordOf(item->itemID);
    if (record) {
        bool selected = (item->itemState & ODS_SELECTED) != 0;
        CRect area(item->rcItem);
        if (selected) {
            // FillSolidRect leaves its colour as the DC's background colour. The earlier one is
            // put back so that a later fill reading GetBkColor does not pick up the highlight.
            COLORREF previous = dc.GetBkColor();
            dc.FillSolidRect(area, GetSysColor(COLOR_HIGHLIGHT));
            dc.SetBkColor(previous);
        } else {
            dc.FillSolidRect(area, dc.GetBkColor());
        }
        int textStart = area.left;
        if (m_pItemIcons && DrawIcon(dc, m_pItemIcons, record->icon, CPoint(area.left + 6, area.top + 3))) {
            textStart = area.left + m_iconSize.cx + 4;
        }
        if (record->badge && m_pBadgeIcons) DrawIcon(dc, m_pBadgeIcons, 0, CPoint(area.right - 18, area.top + 3));
        dc.SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        CRect textArea(area);
        // With a 16-pixel icon and area.left 0, the icon covers 6 to 22 and the text starts at 16
        // + 4 + 10 = 30; without an icon it starts at 10.
        textArea.left = textStart + 10;
        dc.DrawText(text, &textArea, DT_SINGLELINE | DT_VCENTER | DT_WORDBREAK);
    }
    // The DC belongs to the sender of the draw request; detaching keeps the CDC destructor from
    // deleting it.
    dc.Detach();
}

void CComboBoxXI::MeasureItem(LPMEASUREITEMSTRUCT item)
{
    // The height of a line of the control's font; the item data is a record,
    // never text.
    TEXTMETRICA metrics = {};
    {
        ScopedGetDC dc(m_hWnd);
        HGDIOBJ font = (HGDIOBJ)SendMessage(WM_GETFONT);
        ScopedSelectObject select(dc, font ? font : GetStockObject(SYSTEM_FONT));
        GetTextMetricsA(dc, &metrics);
    }
    m_iconSize.cy = 16;
    int height = std::max<int>(metrics.tmHeight, kMinItemHeight);
    item->itemHeight = height;
    // The selection field only grows: a font height of 18 gives 22, a later 30 raises it to 30,
    // and smaller heights then change nothing.
    if (m_bAdjustSelectionField == 1 && height > m_nLargestItemHeight) {
        m_nLargestItemHeight = height;
        SetItemHeight(-1, height);
    }
}
