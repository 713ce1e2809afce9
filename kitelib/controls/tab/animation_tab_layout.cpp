/*
 * Switches between tab pages by sliding the whole layout in from one side. SelectItem picks the
 * page and the direction, hides the page again and calls AnimationSwitch, which saves the layout's
 * rectangle, computes a displaced start and starts the timer. Timer events reach CUIAnimation
 * through DoEvent and OnTimer, and OnAnimationStep shows the page and shifts the rectangle until
 * the last frame restores the saved one.
 */
#include "animation_tab_layout.h"

#include <new>

#include "paint_manager.h"

namespace KiteLib {

CAnimationTabLayoutUI::CAnimationTabLayoutUI()
    : CUIAnimation(this),
      m_bIsVerticalDirection(false),
      m_nPositiveDirection(1),
      m_pCurrentControl(NULL),
      m_bControlVisibleFlag(false)
{
    ::SetRectEmpty(&m_rcCurPos);
    ::SetRectEmpty(&m_rcItemOld);
}

CAnimationTabLayoutUI::~CAnimationTabLayoutUI() {}

CControlUI* CAnimationTabLayoutUI::CreateControl() { return new (std::nothrow) CAnimationTabLayoutUI; }

LPCSTR CAnimationTabLayoutUI::GetClass() const { return "AnimationTabLayoutUI"; }

LPVOID CAnimationTabLayoutUI::GetInterface(LPCSTR pstrName)
{
    if (pstrName != NULL && _stricmp(pstrName, "AnimationTabLayout") == 0) return this;
    return CTabLayoutUI::GetInterface(pstrName);
}

bool CAnimationTabLayoutUI::SelectItem(int iIndex)
{
    if (iIndex < 0 || iIndex >= m_items.GetSize()) return false;
    const int iOldSel = m_iCurSel;
    // Choosing the current page again succeeds without a slide or a notification.
    if (iIndex == iOldSel) return true;
    // The sign gives the direction of movement: a higher index slides left or up (-1), a lower one
    // right or down (1).
    m_nPositiveDirection = iIndex > iOldSel ? -1 : 1;
    m_iCurSel = iIndex;
    for (int i = 0; i < m_items.GetSize(); i++) {
        CControlUI* pPage = GetItemAt(i);
        if (i == iIndex) {
            pPage->SetVisible(true);
            pPage->SetFocus();
            m_bControlVisibleFlag = false;
            m_pCurrentControl = pPage;
        } else {
            pPage->SetVisible(false);
        }
    }
    NeedParentUpdate();
    // The page reappears with the first step of the slide.
    if (m_pCurrentControl != NULL) m_pCurrentControl->SetVisible(false);
    AnimationSwitch();
    if (m_pManager != NULL) {
        m_pManager->SetNextTabControl();
        // Sent last, with the new index before the old, so a handler already finds m_iCurSel
        // updated.
        m_pManager->SendNotify(this, "tabselect", m_iCurSel, iOldSel);
    }
    return true;
}

// The horizontal slide starts 52 pixels short of a full width; the vertical
// one a full height away.
void CAnimationTabLayoutUI::AnimationSwitch()
{
    m_rcItemOld = m_rcItem;
    if (!m_bIsVerticalDirection) {
        // For a width of 400 and a higher index, the offset is (-400 + 52) * -1 = 348, so the
        // slide starts to the right of its final place.
        const LONG offset = (m_rcItem.left - m_rcItem.right + 52) * m_nPositiveDirection;
        const RECT rc = {m_rcItem.left + offset, m_rcItem.top, m_rcItem.right + offset, m_rcItem.bottom};
        m_rcCurPos = rc;
    } else {
        const LONG offset = (m_rcItem.bottom - m_rcItem.top) * m_nPositiveDirection;
        // The offset is subtracted here: with a height of 300 and a higher index it is -300, so
        // the slide starts 300 below.
        const RECT rc = {m_rcItem.left, m_rcItem.top - offset, m_rcItem.right, m_rcItem.bottom - offset};
        m_rcCurPos = rc;
    }
    StopAnimation(TAB_ANIMATION_ID);
    // Without a window's timer there is no slide: the page shows at once
    // rather than staying hidden.
    if (!StartAnimation(TAB_ANIMATION_ELLAPSE, TAB_ANIMATION_FRAME_COUNT, TAB_ANIMATION_ID) && m_pCurrentControl != NULL) {
        m_bControlVisibleFlag = true;
        m_pCurrentControl->SetVisible(true);
    }
}

void CAnimationTabLayoutUI::OnTimer(int nTimerID) { OnAnimationElapse(nTimerID); }

void CAnimationTabLayoutUI::DoEvent(TEventUI& event)
{
    if (event.nType == EventTimer) OnTimer(static_cast<int>(event.wParam));
    // The base class sees timer events too, after the animation has used them.
    CTabLayoutUI::DoEvent(event);
}

void CAnimationTabLayoutUI::OnAnimationStep(int nTotalFrame, int nCurFrame, int /*nAnimationID*/)
{
    // The flag lets only the first step of a slide show the page.
    if (!m_bControlVisibleFlag) {
        m_bControlVisibleFlag = true;
        if (m_pCurrentControl != NULL) m_pCurrentControl->SetVisible(true);
    }
    // Keeps the divisions below from dividing by zero.
    if (nTotalFrame <= 0) nTotalFrame = 1;
    if (!m_bIsVerticalDirection) {
        // Whole pixels per frame; at 10 frames, a width of 400 moves 40 each time.
        const int step = (m_rcItemOld.right - m_rcItemOld.left) * m_nPositiveDirection / nTotalFrame;
        if (nCurFrame != nTotalFrame) {
            m_rcCurPos.left += step;
            m_rcCurPos.right += step;
        }
    } else {
        const int step = (m_rcItemOld.bottom - m_rcItemOld.top) * m_nPositiveDirection / nTotalFrame;
        if (nCurFrame != nTotalFrame) {
            m_rcCurPos.top += step;
            m_rcCurPos.bottom += step;
        }
    }
    if (nCurFrame == nTotalFrame) {
        // Snapping to the saved rectangle removes what the rounded steps and the shortened start
        // leave over.
        m_rcCurPos = m_rcItemOld;
        m_rcItem = m_rcItemOld;
    }
    SetPos(m_rcCurPos);
}

void CAnimationTabLayoutUI::OnAnimationStart(int /*nAnimationID*/, BOOL /*bFirstLoop*/) {}

void CAnimationTabLayoutUI::OnAnimationStop(int /*nAnimationID*/)
{
    SetPos(m_rcItemOld);
    NeedParentUpdate();
}

void CAnimationTabLayoutUI::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    // Only "vertical" has an effect; no value switches back to horizontal. The attribute is still
    // passed to the base class.
    if (_stricmp(pstrName, "animation_direction") == 0 && _stricmp(pstrValue, "vertical") == 0)
        m_bIsVerticalDirection = true;
    CTabLayoutUI::SetAttribute(pstrName, pstrValue);
}

}  // namespace KiteLib
