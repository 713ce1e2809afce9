// CComboBoxXI: an owner-drawn combo box whose items show an icon before their
// text and, on request, a badge icon at their right end.
//
// The control must have CBS_OWNERDRAWVARIABLE and CBS_HASSTRINGS. Each item
// added with AddItem carries a record (icon index, badge flag) as its item
// data; the records belong to the control object. The image lists belong to
// the owner and must outlive the drawing.
#pragma once

#include <memory>
#include <vector>

#include "controls.h"
#include "imagelist.h"

class CComboBoxXI : public CComboBox {
public:
    // The item's index, or CB_ERR / CB_ERRSPACE unchanged (no record then).
    int AddItem(LPCSTR text, int icon, int badge);
    // Icon i of `icons` is item icon i (the icon size is taken from it); icon 0
    // of `badges` is the badge. Either may be null.
    void SetImageLists(CImageList* icons, CImageList* badges);
    // 0, or -1 for an item without a record.
    int SetItemBadge(int index, int badge, int redraw);
    // The item's badge flag, or -1 for an item without a record.
    int GetItemBadge(int index) const;

    void DrawItem(LPDRAWITEMSTRUCT item) override;
    void MeasureItem(LPMEASUREITEMSTRUCT item) override;

private:
    struct ItemRecord {
        int icon;      // index into the item icons; -1 in an empty record
        int badge;     // not 0: draw the badge icon
        int reserved;  // always 0
    };
    ItemRecord* RecordOf(int index) const;
    // Draws icon `index` of the list at the point in the item icon size; false when the list lacks it.
    bool DrawIcon(CDC& dc, CImageList* list, int index, CPoint at) const;

    CImageList* m_pItemIcons = nullptr;
    CSize m_iconSize;
    CImageList* m_pBadgeIcons = nullptr;
    int m_nLargestItemHeight = 0;
    int m_bAdjustSelectionField = 1;  // the selection field follows the largest item height
    std::vector<std::unique_ptr<ItemRecord>> m_records;
};
