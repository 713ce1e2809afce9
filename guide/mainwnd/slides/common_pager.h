// CCommonPager: the slide player's page stepper (skin tag "CommonPager"): a
// previous-page button, a label "<current>/<count>" with the current page in
// orange, and a next-page button, centred between two spacers. Its buttons
// step the page themselves (their own notification subscribers run before the
// window's), so a window that sees their "click" reads the page already
// stepped. Every change sends "canvas_pagechanged" (wParam the page, lParam
// the count). Page numbers are shown as given, without range checks.
#pragma once

#include "button/button.h"
#include "layout/horizontal_layout.h"

class CCommonPager : public KiteLib::CHorizontalLayoutUI {
public:
    CCommonPager();

    void DoInit() override;
    // "prebtn_style" and "nextbtn_style" name the buttons' styles.
    void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue) override;

    void SetPageCount(int count);
    int GetCurrentPage() const { return m_nCurPage; }
    void SetCurrentPage(int page);
    int GetPageCount() const { return m_nPageCount; }

    // Enables the buttons for the page, writes the label and notifies.
    void UpdatePageState();

private:
    bool OnPageButtonNotify(void* param);

    int m_nPageCount = 0;
    int m_nCurPage = 0;
    KiteLib::CButtonUI* m_pPrevBtn;
    KiteLib::CLabelUI* m_pPageLabel;
    KiteLib::CButtonUI* m_pNextBtn;
    KiteLib::CKiteString m_sPrevBtnStyle;
    KiteLib::CKiteString m_sNextBtnStyle;
};
