// The combo's skin attributes and setters.
#include "combo/combo.h"

#include <stdlib.h>
#include <string.h>

#include "attribute_values.h"

namespace KiteLib {

// Applies one skin attribute, with names compared without regard to case. The combo's own names
// are tried first, then those of the list settings shared with the rows, and what is left goes to
// the container. A new name must therefore be tested before the list settings if the combo is to
// have it.
void CComboUI::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    if (_stricmp(pstrName, "align") == 0) {
        // The three tests are independent, so when a value holds several words the last test that
        // matches wins. Left and right drop DT_SINGLELINE while center keeps it; valign sets it
        // again, so the order in which the two attributes arrive affects the result.
        if (strstr(pstrValue, "left") != NULL) m_uTextStyle &= ~(DT_CENTER | DT_RIGHT | DT_SINGLELINE);
        if (strstr(pstrValue, "center") != NULL) m_uTextStyle = (m_uTextStyle & ~DT_RIGHT) | DT_CENTER;
        if (strstr(pstrValue, "right") != NULL) m_uTextStyle = (m_uTextStyle & ~(DT_CENTER | DT_SINGLELINE)) | DT_RIGHT;
    }
    else if (_stricmp(pstrName, "valign") == 0) {
        // DrawText honours DT_VCENTER and DT_BOTTOM only together with DT_SINGLELINE, which is why
        // the bit is set along with them. The rival vertical bits are cleared so that no two are
        // left on.
        if (strstr(pstrValue, "top") != NULL) m_uTextStyle = (m_uTextStyle & ~(DT_VCENTER | DT_BOTTOM)) | DT_SINGLELINE;
        if (strstr(pstrValue, "vcenter") != NULL) m_uTextStyle = (m_uTextStyle & ~DT_BOTTOM) | DT_VCENTER | DT_SINGLELINE;
        if (strstr(pstrValue, "bottom") != NULL) m_uTextStyle = (m_uTextStyle & ~DT_VCENTER) | DT_BOTTOM | DT_SINGLELINE;
    }
    else if (_stricmp(pstrName, "endellipsis") == 0) {
        if (KiteIsTrue(pstrValue)) m_uTextStyle |= DT_END_ELLIPSIS;
        else m_uTextStyle &= ~DT_END_ELLIPSIS;
    }
    else if (_stricmp(pstrName, "wordbreak") == 0) {
        // Wrapping and DT_SINGLELINE exclude each other, so each direction of the switch clears
        // one and sets the other.
        if (KiteIsTrue(pstrValue)) m_uTextStyle = (m_uTextStyle & ~DT_SINGLELINE) | DT_WORDBREAK | DT_EDITCONTROL;
        else m_uTextStyle = (m_uTextStyle & ~(DT_WORDBREAK | DT_EDITCONTROL)) | DT_SINGLELINE;
    }
    else if (_stricmp(pstrName, "font") == 0) SetFont(atoi(pstrValue));
    else if (_stricmp(pstrName, "textcolor") == 0) SetTextColor(KiteReadColour(pstrValue));
    else if (_stricmp(pstrName, "disabledtextcolor") == 0) SetDisabledTextColor(KiteReadColour(pstrValue));
    else if (_stricmp(pstrName, "textpadding") == 0) SetTextPadding(KiteReadRect(pstrValue));
    else if (_stricmp(pstrName, "showhtml") == 0) SetShowHtml(KiteIsTrue(pstrValue));
    else if (_stricmp(pstrName, "showshadow") == 0) SetShowShadow(KiteIsTrue(pstrValue));
    else if (_stricmp(pstrName, "normalimage") == 0) SetNormalImage(pstrValue);
    else if (_stricmp(pstrName, "hotimage") == 0) SetHotImage(pstrValue);
    else if (_stricmp(pstrName, "pushedimage") == 0) SetPushedImage(pstrValue);
    else if (_stricmp(pstrName, "focusedimage") == 0) SetFocusedImage(pstrValue);
    else if (_stricmp(pstrName, "disabledimage") == 0) SetDisabledImage(pstrValue);
    else if (_stricmp(pstrName, "scrollselect") == 0) SetScrollSelect(KiteIsTrue(pstrValue));
    else if (_stricmp(pstrName, "dropbox") == 0) SetDropBoxAttributeList(pstrValue);
    else if (_stricmp(pstrName, "dropboxsize") == 0) SetDropBoxSize(KiteReadSize(pstrValue));
    else if (ReadListInfoAttribute(m_ListInfo, pstrName, pstrValue)) Invalidate();
    else CContainerUI::SetAttribute(pstrName, pstrValue);
}

CKiteString CComboUI::GetDropBoxAttributeList() { return m_sDropBoxAttributes; }
// Text and size of the drop box are only stored: painting the closed box reads neither, so no
// repaint is asked for.
void CComboUI::SetDropBoxAttributeList(LPCSTR pstrList) { m_sDropBoxAttributes = pstrList; }
SIZE CComboUI::GetDropBoxSize() const { return m_szDropBox; }
void CComboUI::SetDropBoxSize(SIZE szDropBox) { m_szDropBox = szDropBox; }
bool CComboUI::IsShowShadow() const { return m_bShowShadow; }
bool CComboUI::GetScrollSelect() const { return m_bScrollSelect; }
// Read at each wheel event, so a change takes effect from the next one.
void CComboUI::SetScrollSelect(bool bScrollSelect) { m_bScrollSelect = bScrollSelect; }
RECT CComboUI::GetTextPadding() const { return m_rcTextPadding; }
bool CComboUI::IsShowHtml() const { return m_bShowHtml; }

void CComboUI::SetShowShadow(bool bShow)
{
    // An unchanged value returns early and saves a repaint.
    if (m_bShowShadow == bShow) return;
    m_bShowShadow = bShow;
    Invalidate();
}

void CComboUI::SetShowHtml(bool bShowHtml)
{
    if (m_bShowHtml == bShowHtml) return;
    m_bShowHtml = bShowHtml;
    Invalidate();
}

void CComboUI::SetItemShowHtml(bool bShowHtml)
{
    if (m_ListInfo.showHtml == bShowHtml) return;
    // GetListInfo hands out the address of this same structure, so rows that read through it see
    // the new value without being told.
    m_ListInfo.showHtml = bShowHtml;
    Invalidate();
}

// A field stored and the combo repainted.
#define KITE_COMBO_REPAINTING_SETTER(Setter, Type, field) \
    void CComboUI::Setter(Type value)                      \
    {                                                      \
        field = value;                                     \
        Invalidate();                                      \
    }
// These setters repaint even when the value is unchanged. Setting either text colour to 0 makes
// PaintText take the manager's default again. The three item setters write to m_ListInfo and not
// to the box's own font, padding and colour.
KITE_COMBO_REPAINTING_SETTER(SetTextColor, DWORD, m_dwTextColor)
KITE_COMBO_REPAINTING_SETTER(SetDisabledTextColor, DWORD, m_dwDisabledTextColor)
KITE_COMBO_REPAINTING_SETTER(SetFont, int, m_iFont)
KITE_COMBO_REPAINTING_SETTER(SetTextPadding, RECT, m_rcTextPadding)
KITE_COMBO_REPAINTING_SETTER(SetNormalImage, LPCSTR, m_sNormalImage)
KITE_COMBO_REPAINTING_SETTER(SetHotImage, LPCSTR, m_sHotImage)
KITE_COMBO_REPAINTING_SETTER(SetPushedImage, LPCSTR, m_sPushedImage)
KITE_COMBO_REPAINTING_SETTER(SetFocusedImage, LPCSTR, m_sFocusedImage)
KITE_COMBO_REPAINTING_SETTER(SetDisabledImage, LPCSTR, m_sDisabledImage)
KITE_COMBO_REPAINTING_SETTER(SetItemFont, int, m_ListInfo.font)
KITE_COMBO_REPAINTING_SETTER(SetItemTextPadding, RECT, m_ListInfo.textPadding)
KITE_COMBO_REPAINTING_SETTER(SetItemTextColor, DWORD, m_ListInfo.textColor)
#undef KITE_COMBO_REPAINTING_SETTER

}  // namespace KiteLib
