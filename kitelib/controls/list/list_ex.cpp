// The extended list: column properties read from its header items, one
// in-place editor and one drop-down that serve every cell, the edited text
// written back into the row, and the check boxes of header and rows in step.
#include "list/list_ex.h"

#include <string.h>

#include "combo/combo.h"
#include "edit/edit.h"
#include "paint_manager.h"

namespace KiteLib {

namespace {
const char kEditName[] = "ListEx_Edit";
const char kComboName[] = "ListEx_Combo";
}  // namespace

CListExUI::CListExUI()
    : m_pEditUI(NULL),
      m_pComboBoxUI(NULL),
      m_bAddMessageFilter(false),
      m_nRow(-1),
      m_nColum(-1),
      m_pXCallback(NULL),
      m_pShown(NULL)
{
    ::SetRectEmpty(&m_rcShown);
}

CControlUI* CListExUI::CreateControl() { return new CListExUI; }

LPCSTR CListExUI::GetClass() const { return "XListUI"; }

LPVOID CListExUI::GetInterface(LPCSTR pstrName)
{
    if (_stricmp(pstrName, "ListEx") == 0) return static_cast<IListUI*>(this);
    return CListUI::GetInterface(pstrName);
}

void CListExUI::DoEvent(TEventUI& event)
{
    if (event.nType == EventButtonDown) HideEditAndComboCtrl();
    CListUI::DoEvent(event);
}

CListContainerHeaderItemUI* CListExUI::HeaderItemAt(int nColum) const
{
    if (m_pHeader == NULL) return NULL;
    CControlUI* pItem = m_pHeader->GetItemAt(nColum);
    if (pItem == NULL) return NULL;
    return static_cast<CListContainerHeaderItemUI*>(pItem->GetInterface("ListContainerHeaderItem"));
}

CListTextExtElementUI* CListExUI::ExtRowAt(int nIndex) const
{
    CControlUI* pRow = GetItemAt(nIndex);
    return pRow != NULL ? static_cast<CListTextExtElementUI*>(pRow->GetInterface("ListTextExElement")) : NULL;
}

int CListExUI::CheckColumEditable(int nColum)
{
    CListContainerHeaderItemUI* pItem = HeaderItemAt(nColum);
    return pItem != NULL && pItem->GetColumeEditable() ? TRUE : FALSE;
}

int CListExUI::CheckColumComboBoxable(int nColum)
{
    CListContainerHeaderItemUI* pItem = HeaderItemAt(nColum);
    return pItem != NULL && pItem->GetColumeComboable() ? TRUE : FALSE;
}

int CListExUI::CheckColumCheckBoxable(int nColum)
{
    CListContainerHeaderItemUI* pItem = HeaderItemAt(nColum);
    return pItem != NULL && pItem->GetColumeCheckable() ? TRUE : FALSE;
}

void CListExUI::SetPos(RECT rc, bool bNeedInvalidate)
{
    CListUI::SetPos(rc, bNeedInvalidate);
    if (m_pShown != NULL) m_pShown->SetPos(m_rcShown, false);
}

void CListExUI::Hide(CControlUI* pControl)
{
    if (pControl == NULL) return;
    if (pControl == m_pShown) m_pShown = NULL;
    RECT rcNull = {0, 0, 0, 0};
    pControl->SetPos(rcNull, true);
}

void CListExUI::ShowOver(CControlUI* pControl, const RECT& rcCell)
{
    m_pShown = pControl;
    m_rcShown = rcCell;
    pControl->SetPos(rcCell, true);
}

void CListExUI::AdoptInPlaceControl(CControlUI* pControl, LPCSTR pstrName, LPCSTR pstrClass)
{
    pControl->SetName(pstrName);
    // The in-place controls lie over the cells, outside the list's column of
    // header and body; the window's defaults for their class may add more.
    pControl->SetFloat(true);
    LPCSTR pDefaultAttributes = m_pManager != NULL ? m_pManager->GetDefaultAttributeList(pstrClass) : NULL;
    if (pDefaultAttributes != NULL) pControl->ApplyAttributeList(pDefaultAttributes);
    Add(pControl);
}

CControlUI* CListExUI::EditControl() const { return m_pEditUI; }

CEditUI* CListExUI::GetEditUI()
{
    if (m_pEditUI == NULL) {
        m_pEditUI = new CEditUI;
        AdoptInPlaceControl(m_pEditUI, kEditName, "Edit");
    }
    Hide(m_pComboBoxUI);
    return m_pEditUI;
}

CComboBoxUI* CListExUI::GetComboBoxUI()
{
    if (m_pComboBoxUI == NULL) {
        m_pComboBoxUI = new CComboBoxUI;
        AdoptInPlaceControl(m_pComboBoxUI, kComboName, "Combo");
    }
    Hide(EditControl());
    return m_pComboBoxUI;
}

void CListExUI::HideEditAndComboCtrl()
{
    Hide(EditControl());
    Hide(m_pComboBoxUI);
}

IListComboCallbackUI* CListExUI::GetTextArrayCallback() const { return m_pXCallback; }
void CListExUI::SetTextArrayCallback(IListComboCallbackUI* pCallback) { m_pXCallback = pCallback; }

void CListExUI::InitListCtrl()
{
    if (m_bAddMessageFilter || m_pManager == NULL) return;
    m_pManager->AddNotifier(this);
    m_bAddMessageFilter = true;
}

void CListExUI::OnListItemClicked(int nIndex, int nColum, RECT* lpRcColum, LPCSTR lpstrText)
{
    RECT rcColum = lpRcColum != NULL ? *lpRcColum : RECT();
    CControlUI* pEdit = nColum >= 0 && CheckColumEditable(nColum) && GetEditUI() != NULL ? EditControl() : NULL;
    if (pEdit != NULL) {
        m_nRow = nIndex;
        m_nColum = nColum;
        pEdit->SetText(lpstrText);
        pEdit->SetVisible(true);
        ShowOver(pEdit, rcColum);
        return;
    }
    CComboBoxUI* pCombo = NULL;
    if (nColum >= 0 && CheckColumComboBoxable(nColum) && (pCombo = GetComboBoxUI()) != NULL) {
        pCombo->RemoveAll();
        m_nRow = nIndex;
        m_nColum = nColum;
        pCombo->SetText(lpstrText);
        if (m_pXCallback != NULL) m_pXCallback->GetItemText(pCombo, nIndex, nColum);
        ShowOver(pCombo, rcColum);
        pCombo->SetVisible(true);
        return;
    }
    HideEditAndComboCtrl();
}

void CListExUI::OnListItemChecked(int /*nIndex*/, int nColum, BOOL bChecked)
{
    CListContainerHeaderItemUI* pItem = HeaderItemAt(nColum);
    if (pItem == NULL) return;
    bool bAll = bChecked != FALSE;
    for (int i = 0; bAll && i < GetCount(); i++) {
        CListTextExtElementUI* pRow = ExtRowAt(i);
        if (pRow != NULL && !pRow->GetCheck()) bAll = false;
    }
    pItem->SetCheck(bAll);
}

void CListExUI::WriteBackToCell(const CKiteString& sText)
{
    CListTextExtElementUI* pRow = ExtRowAt(m_nRow);
    if (pRow != NULL) pRow->SetText(m_nColum, sText.GetData());
}

void CListExUI::Notify(TNotifyUI& msg)
{
    CKiteString sName = msg.pSender != NULL ? msg.pSender->GetName() : CKiteString();
    if (_stricmp(msg.sType.GetData(), "listheaditemchecked") == 0) {
        bool bOurs = false;
        for (int i = 0; m_pHeader != NULL && i < m_pHeader->GetCount() && !bOurs; i++)
            bOurs = m_pHeader->GetItemAt(i) == msg.pSender;
        for (int i = 0; bOurs && i < GetCount(); i++) {
            CListTextExtElementUI* pRow = ExtRowAt(i);
            if (pRow != NULL) pRow->SetCheck(msg.lParam != 0);
        }
    } else if (_stricmp(msg.sType.GetData(), "listitemchecked") == 0) {
        for (int i = 0; i < GetCount(); i++) {
            CListTextExtElementUI* pRow = ExtRowAt(i);
            if (pRow == NULL || static_cast<CControlUI*>(pRow) != msg.pSender) continue;
            OnListItemChecked(LOWORD(msg.wParam), HIWORD(msg.wParam), static_cast<BOOL>(msg.lParam));
            break;
        }
    }

    const bool bEditing = m_nRow >= 0 && m_nColum >= 0;
    CControlUI* pEdit = EditControl();
    if (_stricmp(sName.GetData(), kEditName) == 0 && pEdit != NULL && bEditing) {
        if (_stricmp(msg.sType.GetData(), "killfocus") == 0) {
            WriteBackToCell(pEdit->GetText());
            m_nRow = -1;
            m_nColum = -1;
            Hide(pEdit);
        }
    } else if (_stricmp(sName.GetData(), kComboName) == 0 && m_pComboBoxUI != NULL && bEditing) {
        // The drop-down announces a choice with "itemselect": the choice goes
        // into the cell, and the drop-down closes over it.
        if (_stricmp(msg.sType.GetData(), "itemselect") == 0 && static_cast<int>(msg.wParam) >= 0) {
            WriteBackToCell(m_pComboBoxUI->GetText());
            Hide(m_pComboBoxUI);
        }
    } else if (_stricmp(msg.sType.GetData(), "scroll") == 0 && (pEdit != NULL || m_pComboBoxUI != NULL) && bEditing) {
        HideEditAndComboCtrl();
    }
}

}  // namespace KiteLib
