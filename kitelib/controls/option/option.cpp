#include "option.h"

#include <new>
#include <stdlib.h>

#include "attribute_values.h"
#include "paint_manager.h"
#include "ptr_array.h"
#include "render_engine.h"

namespace KiteLib {

COptionUI::COptionUI()
    : m_bSelected(false), m_dwSelectedBkColor(0), m_dwSelectedTextColor(0), m_nSelectedStateCount(0)
{
}

COptionUI::~COptionUI()
{
    if (!m_sGroupName.IsEmpty() && m_pManager != NULL) m_pManager->RemoveOptionGroup(m_sGroupName, this);
}

CControlUI* COptionUI::CreateControl() { return new (std::nothrow) COptionUI; }

LPCSTR COptionUI::GetClass() const { return "OptionUI"; }

LPVOID COptionUI::GetInterface(LPCSTR pstrName)
{
    if (pstrName != NULL && _stricmp(pstrName, "Option") == 0) return this;
    return CButtonUI::GetInterface(pstrName);
}

// --- Group and selection -----------------------------------------------------------------

void COptionUI::SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit)
{
    CControlUI::SetManager(pManager, pParent, bInit);
    if (bInit && !m_sGroupName.IsEmpty() && m_pManager != NULL) m_pManager->AddOptionGroup(m_sGroupName, this);
}

LPCSTR COptionUI::GetGroup() const { return m_sGroupName; }

void COptionUI::SetGroup(LPCSTR pStrGroupName)
{
    if (pStrGroupName == NULL) {
        if (m_sGroupName.IsEmpty()) return;
        if (m_pManager != NULL) m_pManager->RemoveOptionGroup(m_sGroupName, this);
        m_sGroupName.Empty();
    } else {
        if (m_sGroupName == pStrGroupName) return;
        if (!m_sGroupName.IsEmpty() && m_pManager != NULL) m_pManager->RemoveOptionGroup(m_sGroupName, this);
        m_sGroupName = pStrGroupName;
        if (!m_sGroupName.IsEmpty() && m_pManager != NULL) m_pManager->AddOptionGroup(m_sGroupName, this);
    }
    Selected(m_bSelected);
}

bool COptionUI::IsSelected() const { return m_bSelected; }

void COptionUI::Selected(bool bSelected) { ChangeSelection(bSelected, false); }

void COptionUI::ChangeSelection(bool bSelected, bool bStateInNotice)
{
    if (m_bSelected == bSelected) return;
    m_bSelected = bSelected;
    if (m_bSelected) m_uButtonState |= UISTATE_SELECTED;
    else m_uButtonState &= ~UISTATE_SELECTED;

    if (m_pManager != NULL) {
        const WPARAM wParam = bStateInNotice ? (m_bSelected ? 1 : 0) : 0;
        if (m_sGroupName.IsEmpty()) {
            m_pManager->SendNotify(this, "selectchanged", wParam);
        } else if (m_bSelected) {
            // Each deselection below sends nothing (a grouped option is quiet
            // when it loses the selection), so only this member notifies.
            CStdPtrArray* aGroup = m_pManager->GetOptionGroup(m_sGroupName);
            for (int i = 0; aGroup != NULL && i < aGroup->GetSize(); i++) {
                COptionUI* pOther = static_cast<COptionUI*>(aGroup->GetAt(i));
                if (pOther != this) pOther->Selected(false);
            }
            m_pManager->SendNotify(this, "selectchanged", wParam);
        }
    }
    Invalidate();
}

bool COptionUI::Activate()
{
    if (!CButtonUI::Activate()) return false;
    if (!m_sGroupName.IsEmpty()) Selected(true);
    else Selected(!m_bSelected);
    return true;
}

void COptionUI::SetEnabled(bool bEnable)
{
    CControlUI::SetEnabled(bEnable);
    if (!IsEnabled()) m_uButtonState = m_bSelected ? UISTATE_SELECTED : 0;
}

// --- Selected pictures and colours -------------------------------------------------------

#define KITE_OPTION_IMAGE(name, member)                                  \
    LPCSTR COptionUI::Get##name() { return member; }                     \
    void COptionUI::Set##name(LPCSTR pStrImage)                          \
    {                                                                    \
        member = pStrImage;                                              \
        Invalidate();                                                    \
    }
KITE_OPTION_IMAGE(SelectedImage, m_sSelectedImage)
KITE_OPTION_IMAGE(SelectedHotImage, m_sSelectedHotImage)
KITE_OPTION_IMAGE(SelectedPushedImage, m_sSelectedPushedImage)
KITE_OPTION_IMAGE(SelectedForedImage, m_sSelectedForeImage)
KITE_OPTION_IMAGE(SelectedStateImage, m_sSelectedStateImage)
#undef KITE_OPTION_IMAGE

int COptionUI::GetSelectedStateCount() const { return m_nSelectedStateCount; }

void COptionUI::SetSelectedStateCount(int nCount)
{
    m_nSelectedStateCount = nCount;
    Invalidate();
}

DWORD COptionUI::GetSelectBkColor() const { return m_dwSelectedBkColor; }
void COptionUI::SetSelectedBkColor(DWORD dwBkColor) { m_dwSelectedBkColor = dwBkColor; }
DWORD COptionUI::GetSelectedTextColor() const { return m_dwSelectedTextColor; }
void COptionUI::SetSelectedTextColor(DWORD dwTextColor) { m_dwSelectedTextColor = dwTextColor; }

void COptionUI::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    if (_stricmp(pstrName, "group") == 0) SetGroup(pstrValue);
    else if (_stricmp(pstrName, "selected") == 0) Selected(KiteIsTrue(pstrValue));
    else if (_stricmp(pstrName, "selectedimage") == 0) SetSelectedImage(pstrValue);
    else if (_stricmp(pstrName, "selectedhotimage") == 0) SetSelectedHotImage(pstrValue);
    else if (_stricmp(pstrName, "selectedpushedimage") == 0) SetSelectedPushedImage(pstrValue);
    else if (_stricmp(pstrName, "selectedforeimage") == 0) SetSelectedForedImage(pstrValue);
    else if (_stricmp(pstrName, "selectedstateimage") == 0) SetSelectedStateImage(pstrValue);
    else if (_stricmp(pstrName, "selectedstatecount") == 0) SetSelectedStateCount(atoi(pstrValue));
    else if (_stricmp(pstrName, "selectedbkcolor") == 0) SetSelectedBkColor(KiteReadColour(pstrValue));
    else if (_stricmp(pstrName, "selectedtextcolor") == 0) SetSelectedTextColor(KiteReadColour(pstrValue));
    else CButtonUI::SetAttribute(pstrName, pstrValue);
}

// --- Painting ----------------------------------------------------------------------------

void COptionUI::PaintBkColor(HDC hDC)
{
    if (!m_bSelected) {
        CButtonUI::PaintBkColor(hDC);
        return;
    }
    if (m_dwSelectedBkColor != 0) CRenderEngine::DrawColor(hDC, m_rcPaint, GetAdjustColor(m_dwSelectedBkColor));
}

// An explicit selected image always wins over the strip: it is cut only
// while the selected image is empty.
void COptionUI::CutSelectedStateImage()
{
    if (m_sSelectedStateImage.IsEmpty() || m_nSelectedStateCount <= 0 || !m_sSelectedImage.IsEmpty()) return;
    CKiteString cut[3];
    if (!CutImageStrip(m_sSelectedStateImage, m_nSelectedStateCount, cut, 3)) return;
    m_sSelectedImage = cut[0];
    if (m_nSelectedStateCount > 1) {
        m_sSelectedHotImage = cut[1];
#if !KITE_SHARED_REVISION
        // The shared library leaves the pushed frame empty with two frames:
        // a pushed, selected option shows the hot frame there.
        m_sSelectedPushedImage = cut[1];
#endif
    }
    if (m_nSelectedStateCount > 2) m_sSelectedPushedImage = cut[2];
}

void COptionUI::PaintStatusImage(HDC hDC)
{
    if (!m_bSelected) {
        CButtonUI::PaintStatusImage(hDC);
        return;
    }
    CutSelectedStateImage();
    if ((m_uButtonState & UISTATE_PUSHED) != 0 && !m_sSelectedPushedImage.IsEmpty() &&
        DrawImage(hDC, m_sSelectedPushedImage))
        return;
    if ((m_uButtonState & UISTATE_HOT) != 0 && !m_sSelectedHotImage.IsEmpty() && DrawImage(hDC, m_sSelectedHotImage))
        return;
    if (!m_sSelectedImage.IsEmpty()) DrawImage(hDC, m_sSelectedImage);
}

void COptionUI::PaintForeImage(HDC hDC)
{
    if (m_bSelected && !m_sSelectedForeImage.IsEmpty() && DrawImage(hDC, m_sSelectedForeImage)) return;
    CButtonUI::PaintForeImage(hDC);
}

void COptionUI::PaintText(HDC hDC)
{
    if ((m_uButtonState & UISTATE_SELECTED) == 0) {
        CButtonUI::PaintText(hDC);
        return;
    }
    const DWORD dwOldTextColor = m_dwTextColor;
    if (m_dwSelectedTextColor != 0) m_dwTextColor = m_dwSelectedTextColor;
    TakeDefaultColours();
    const CKiteString sText = GetText();
    if (!sText.IsEmpty()) {
        RECT rc = TextRect();
        DrawLabelText(hDC, rc, sText, IsEnabled() ? m_dwTextColor : m_dwDisabledTextColor, 0);
    }
    m_dwTextColor = dwOldTextColor;
}

// --- Check box ---------------------------------------------------------------------------

CCheckBoxUI::CCheckBoxUI() : m_bAutoCheck(false) {}

CControlUI* CCheckBoxUI::CreateControl() { return new (std::nothrow) CCheckBoxUI; }

LPCSTR CCheckBoxUI::GetClass() const { return "CheckBoxUI"; }

LPVOID CCheckBoxUI::GetInterface(LPCSTR pstrName)
{
    if (pstrName != NULL && _stricmp(pstrName, "CheckBox") == 0) return this;
    return COptionUI::GetInterface(pstrName);
}

void CCheckBoxUI::SetCheck(bool bCheck) { Selected(bCheck); }
bool CCheckBoxUI::GetCheck() const { return IsSelected(); }
void CCheckBoxUI::SetAutoCheck(bool bEnable) { m_bAutoCheck = bEnable; }
void CCheckBoxUI::Selected(bool bSelected) { ChangeSelection(bSelected, true); }

void CCheckBoxUI::DoEvent(TEventUI& event)
{
    if (!IsMouseEnabled() && event.nType > EventMouseBegin && event.nType < EventMouseEnd) {
        if (m_pParent != NULL) m_pParent->DoEvent(event);
        else COptionUI::DoEvent(event);
        return;
    }
    // Auto check toggles on the press and consumes it: the button never
    // enters its pushed state, so the release sends no "click".
    if (m_bAutoCheck && (event.nType == EventButtonDown || event.nType == EventDblClick)) {
        if (::PtInRect(&m_rcItem, event.ptCursor) && IsEnabled()) {
            SetCheck(!GetCheck());
            if (m_pManager != NULL) m_pManager->SendNotify(this, "checkclick");
            Invalidate();
        }
        return;
    }
    COptionUI::DoEvent(event);
}

void CCheckBoxUI::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    if (_stricmp(pstrName, "EnableAutoCheck") == 0) SetAutoCheck(KiteIsTrue(pstrValue));
    COptionUI::SetAttribute(pstrName, pstrValue);
}

}  // namespace KiteLib
