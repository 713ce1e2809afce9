// The combo box: a combo whose box shows one picture of an arrow strip (normal,
// hot, pushed, focused, disabled from left to right) at its right end, and
// whose selected row draws itself in the box.
#include "combo/combo.h"

#include <stdlib.h>
#include <string.h>

namespace KiteLib {

// The width stays 0 until PaintStatusImage has measured a strip, and until then PaintText reserves
// no room for the arrow.
CComboBoxUI::CComboBoxUI() : m_nArrowWidth(0) {}

CControlUI* CComboBoxUI::CreateControl() { return new CComboBoxUI; }

LPCSTR CComboBoxUI::GetClass() const { return "ComboBoxUI"; }

void CComboBoxUI::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    if (_stricmp(pstrName, "arrowimage") == 0) m_sArrowImage = pstrValue;
    else CComboUI::SetAttribute(pstrName, pstrValue);
}

void CComboBoxUI::PaintStatusImage(HDC hDC)
{
    if (m_sArrowImage.IsEmpty()) {
        CComboUI::PaintStatusImage(hDC);
        return;
    }
    if (IsFocused()) m_uButtonState |= UISTATE_FOCUSED;
    else m_uButtonState &= ~UISTATE_FOCUSED;
    if (!IsEnabled()) m_uButtonState |= UISTATE_DISABLED;
    else m_uButtonState &= ~UISTATE_DISABLED;
    // The numbers are places in the strip, while the order of the tests is the priority: a focused
    // combo under the mouse shows picture 1, not 3.
    int nIndex = 0;
    if ((m_uButtonState & UISTATE_DISABLED) != 0) nIndex = 4;
    else if ((m_uButtonState & UISTATE_PUSHED) != 0) nIndex = 2;
    else if ((m_uButtonState & UISTATE_HOT) != 0) nIndex = 1;
    else if ((m_uButtonState & UISTATE_FOCUSED) != 0) nIndex = 3;

    // The source rectangle of the whole strip, between the quotes after "source".
    const int nSource = m_sArrowImage.Find("source");
    if (nSource < 0) return;
    // Adding 7 steps over "source=" to the opening quote.
    const int nOpen = m_sArrowImage.Find('\'', nSource + 7);
    if (nOpen < 0) return;
    const int nClose = m_sArrowImage.Find('\'', nOpen + 1);
    if (nClose < 0) return;
    const char* p = m_sArrowImage.GetData() + nOpen + 1;
    char* pEnd = NULL;
    RECT rcSource;
    rcSource.left = strtol(p, &pEnd, 10);
    // strtol stops at the separator, and pEnd + 1 steps over it, so exactly one character may
    // stand between a number and the next.
    rcSource.top = strtol(pEnd + 1, &pEnd, 10);
    rcSource.right = strtol(pEnd + 1, &pEnd, 10);
    rcSource.bottom = strtol(pEnd + 1, &pEnd, 10);
    // The strip holds five pictures of equal width. For source 0,0,80,16 each is 16 wide, and the
    // pushed one runs from 32 to 48.
    m_nArrowWidth = (rcSource.right - rcSource.left) / 5;
    rcSource.left += nIndex * m_nArrowWidth;
    rcSource.right = rcSource.left + m_nArrowWidth;

    const int nBorder = GetBorderSize();
    RECT rcDest = {nBorder, nBorder, GetWidth() - nBorder, GetHeight() - nBorder};
    // The arrow sits against the right border: a box 100 wide with a border of 1 and an arrow of
    // 16 gets 83 to 99.
    rcDest.left = rcDest.right - m_nArrowWidth;

    CKiteString sSource = m_sArrowImage.Mid(nSource, nClose + 1 - nSource);
    CKiteString sReplace;
    sReplace.SmallFormat("source='%d,%d,%d,%d' dest='%d,%d,%d,%d'", rcSource.left, rcSource.top, rcSource.right,
                         rcSource.bottom, rcDest.left, rcDest.top, rcDest.right, rcDest.bottom);
    CKiteString sModify = m_sArrowImage;
    sModify.Replace(sSource.GetData(), sReplace.GetData());
    DrawImage(hDC, m_sArrowImage.GetData(), sModify.GetData());
}

void CComboBoxUI::PaintText(HDC hDC)
{
    RECT rcText = m_rcItem;
    rcText.left += m_rcTextPadding.left;
    rcText.right -= m_rcTextPadding.right;
    rcText.top += m_rcTextPadding.top;
    rcText.bottom -= m_rcTextPadding.bottom;
    rcText.right -= m_nArrowWidth;
    if (m_iCurSel < 0) return;
    CControlUI* pControl = GetItemAt(m_iCurSel);
    if (pControl == NULL) return;
    IListItemUI* pItem = ListItemOf(pControl);
    if (pItem != NULL) {
        pItem->DrawItemText(hDC, rcText);
        return;
    }
    // A control that is not a list row can only paint at its own position, so it is moved into the
    // box, painted and put back.
    const RECT rcOld = pControl->GetPos();
    pControl->SetPos(rcText, true);
    pControl->DoPaint(hDC, rcText);
    pControl->SetPos(rcOld, true);
}

}  // namespace KiteLib
