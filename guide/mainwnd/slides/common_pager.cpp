#include "slides/common_pager.h"

#include <string.h>

#include "paint_manager.h"

using namespace KiteLib;

namespace {

// Dark enough to read on the control bar's grey (#E5E5E5).
const DWORD kPageLabelColour = 0xFF404040;
const int kPageLabelWidth = 146;
const int kPageLabelFont = 14;

}  // namespace

CCommonPager::CCommonPager()
{
    Add(new CControlUI);
    m_pPrevBtn = new CButtonUI;
    m_pPrevBtn->SetEnabled(false);
    m_pPrevBtn->OnNotify += MakeDelegate(this, &CCommonPager::OnPageButtonNotify);
    Add(m_pPrevBtn);

    m_pPageLabel = new CLabelUI;
    m_pPageLabel->SetTextColor(kPageLabelColour);
    m_pPageLabel->SetFixedWidth(kPageLabelWidth);
    m_pPageLabel->SetFont(kPageLabelFont);
    m_pPageLabel->SetTextStyle(DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    m_pPageLabel->SetShowHtml(true);
    Add(m_pPageLabel);

    m_pNextBtn = new CButtonUI;
    m_pNextBtn->SetEnabled(false);
    m_pNextBtn->OnNotify += MakeDelegate(this, &CCommonPager::OnPageButtonNotify);
    Add(m_pNextBtn);
    Add(new CControlUI);
}

void CCommonPager::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    if (_stricmp(pstrName, "prebtn_style") == 0) m_sPrevBtnStyle = pstrValue;
    else if (_stricmp(pstrName, "nextbtn_style") == 0) m_sNextBtnStyle = pstrValue;
    else CHorizontalLayoutUI::SetAttribute(pstrName, pstrValue);
}

void CCommonPager::DoInit()
{
    m_pPrevBtn->SetAttribute("style", m_sPrevBtnStyle);
    m_pNextBtn->SetAttribute("style", m_sNextBtnStyle);
    UpdatePageState();
}

void CCommonPager::SetPageCount(int count)
{
    m_nPageCount = count;
    UpdatePageState();
}

void CCommonPager::SetCurrentPage(int page)
{
    m_nCurPage = page;
    UpdatePageState();
}

void CCommonPager::UpdatePageState()
{
    bool previous = true, next = true;
    if (m_nPageCount <= 1) previous = next = false;
    else if (m_nCurPage == 1) previous = false;
    else if (m_nCurPage == m_nPageCount) next = false;
    m_pPrevBtn->SetEnabled(previous);
    m_pNextBtn->SetEnabled(next);

    CKiteString label;
    label.Format("{c #e78608}%d{/c}/%d", m_nCurPage, m_nPageCount);
    m_pPageLabel->SetText(label);
    if (m_pManager != NULL) m_pManager->SendNotify(this, "canvas_pagechanged", m_nCurPage, m_nPageCount);
}

bool CCommonPager::OnPageButtonNotify(void* param)
{
    TNotifyUI* msg = static_cast<TNotifyUI*>(param);
    if (msg->sType != "click") return true;
    if (msg->pSender == m_pPrevBtn) {
        if (m_nCurPage > 1) --m_nCurPage;
        UpdatePageState();
    } else if (msg->pSender == m_pNextBtn) {
        if (m_nCurPage < m_nPageCount) ++m_nCurPage;
        UpdatePageState();
    }
    return true;
}
