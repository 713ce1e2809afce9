// The list's skin attributes and the setters of the row appearance kept in
// the drawing record.
#include "list/list.h"

#include <stdlib.h>
#include <string.h>

#include "attribute_values.h"

namespace KiteLib {

void CListUI::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    if (_stricmp(pstrName, "header") == 0) GetHeader()->SetVisible(_stricmp(pstrValue, "hidden") != 0);
    else if (_stricmp(pstrName, "headerbkimage") == 0) GetHeader()->SetBkImage(pstrValue);
    else if (_stricmp(pstrName, "scrollselect") == 0) SetScrollSelect(KiteIsTrue(pstrValue));
    else if (_stricmp(pstrName, "fixedscrollbar") == 0) SetFixedScrollbar(KiteIsTrue(pstrValue));
    else if (_stricmp(pstrName, "multiexpanding") == 0) SetMultiExpanding(KiteIsTrue(pstrValue));
    else if (_stricmp(pstrName, "itemshowrowline") == 0) SetItemShowRowLine(KiteIsTrue(pstrValue));
    else if (_stricmp(pstrName, "itemshowcolumnline") == 0) SetItemShowColumnLine(KiteIsTrue(pstrValue));
    else if (ReadListInfoAttribute(m_ListInfo, pstrName, pstrValue)) NeedUpdate();
    // These two names and their value "true" are matched with their case.
    else if (strcmp(pstrName, "multiselect") == 0) SetMultiSelect(strcmp(pstrValue, "true") == 0);
    else if (strcmp(pstrName, "itemrselected") == 0) SetItemRSelected(strcmp(pstrValue, "true") == 0);
    else CVerticalLayoutUI::SetAttribute(pstrName, pstrValue);
}

void CListUI::SetItemFont(int index)
{
    m_ListInfo.font = index;
    NeedUpdate();
}

void CListUI::SetItemTextStyle(UINT uStyle)
{
    m_ListInfo.textStyle = uStyle;
    NeedUpdate();
}

void CListUI::SetItemTextPadding(RECT rc)
{
    m_ListInfo.textPadding = rc;
    NeedUpdate();
}

RECT CListUI::GetItemTextPadding() const { return m_ListInfo.textPadding; }

void CListUI::SetItemIconPadding(RECT rc)
{
    m_ListInfo.iconPadding = rc;
    NeedUpdate();
}

// A field of the record set and the list repainted.
#define KITE_LIST_REPAINTING_SETTER(Setter, Type, field) \
    void CListUI::Setter(Type value)                      \
    {                                                     \
        m_ListInfo.field = value;                         \
        Invalidate();                                     \
    }
KITE_LIST_REPAINTING_SETTER(SetItemTextColor, DWORD, textColor)
KITE_LIST_REPAINTING_SETTER(SetItemBkColor, DWORD, bkColor)
KITE_LIST_REPAINTING_SETTER(SetItemBkImage, LPCSTR, bkImage)
KITE_LIST_REPAINTING_SETTER(SetAlternateBk, bool, alternateBk)
KITE_LIST_REPAINTING_SETTER(SetSelectedItemTextColor, DWORD, selectedTextColor)
KITE_LIST_REPAINTING_SETTER(SetSelectedItemBkColor, DWORD, selectedBkColor)
KITE_LIST_REPAINTING_SETTER(SetSelectedItemImage, LPCSTR, selectedImage)
KITE_LIST_REPAINTING_SETTER(SetHotItemTextColor, DWORD, hotTextColor)
KITE_LIST_REPAINTING_SETTER(SetHotItemBkColor, DWORD, hotBkColor)
KITE_LIST_REPAINTING_SETTER(SetHotItemImage, LPCSTR, hotImage)
KITE_LIST_REPAINTING_SETTER(SetDisabledItemTextColor, DWORD, disabledTextColor)
KITE_LIST_REPAINTING_SETTER(SetDisabledItemBkColor, DWORD, disabledBkColor)
KITE_LIST_REPAINTING_SETTER(SetDisabledItemImage, LPCSTR, disabledImage)
KITE_LIST_REPAINTING_SETTER(SetItemLineColor, DWORD, lineColor)
KITE_LIST_REPAINTING_SETTER(SetItemShowRowLine, bool, showRowLine)
KITE_LIST_REPAINTING_SETTER(SetItemShowColumnLine, bool, showColumnLine)
#undef KITE_LIST_REPAINTING_SETTER

DWORD CListUI::GetItemTextColor() const { return m_ListInfo.textColor; }
DWORD CListUI::GetItemBkColor() const { return m_ListInfo.bkColor; }
LPCSTR CListUI::GetItemBkImage() const { return m_ListInfo.bkImage.GetData(); }
bool CListUI::IsAlternateBk() const { return m_ListInfo.alternateBk; }
DWORD CListUI::GetSelectedItemTextColor() const { return m_ListInfo.selectedTextColor; }
DWORD CListUI::GetSelectedItemBkColor() const { return m_ListInfo.selectedBkColor; }
LPCSTR CListUI::GetSelectedItemImage() const { return m_ListInfo.selectedImage.GetData(); }
DWORD CListUI::GetHotItemTextColor() const { return m_ListInfo.hotTextColor; }
DWORD CListUI::GetHotItemBkColor() const { return m_ListInfo.hotBkColor; }
LPCSTR CListUI::GetHotItemImage() const { return m_ListInfo.hotImage.GetData(); }
DWORD CListUI::GetDisabledItemTextColor() const { return m_ListInfo.disabledTextColor; }
DWORD CListUI::GetDisabledItemBkColor() const { return m_ListInfo.disabledBkColor; }
LPCSTR CListUI::GetDisabledItemImage() const { return m_ListInfo.disabledImage.GetData(); }
DWORD CListUI::GetItemLineColor() const { return m_ListInfo.lineColor; }
bool CListUI::IsItemShowHtml() const { return m_ListInfo.showHtml; }

void CListUI::SetItemShowHtml(bool bShowHtml)
{
    if (m_ListInfo.showHtml == bShowHtml) return;
    m_ListInfo.showHtml = bShowHtml;
    NeedUpdate();
}

void CListUI::SetItemRSelected(bool bSelected)
{
    if (m_ListInfo.rightButtonSelect == bSelected) return;
    m_ListInfo.rightButtonSelect = bSelected;
    NeedUpdate();
}

void CListUI::SetMultiExpanding(bool bMultiExpandable) { m_ListInfo.multiExpandable = bMultiExpandable; }

}  // namespace KiteLib
