// CAnimationTabLayoutUI: a tab layout whose page changes slide: the layout,
// with the new page in it, slides in from the side (or from above or below)
// over 15 steps of 10 ms and then settles on its own place.
#pragma once

#include "animation.h"
#include "tab/tab_layout.h"

namespace KiteLib {

class KITELIB_API CAnimationTabLayoutUI : public CTabLayoutUI, public CUIAnimation {
public:
    CAnimationTabLayoutUI();
    virtual ~CAnimationTabLayoutUI();

    static CControlUI* CreateControl();

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual void DoEvent(TEventUI& event);
    virtual void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue);
    using CTabLayoutUI::SelectItem;
    virtual bool SelectItem(int iIndex);

    void AnimationSwitch();
    void OnTimer(int nTimerID);

    virtual void OnAnimationStep(int nTotalFrame, int nCurFrame, int nAnimationID);
    virtual void OnAnimationStart(int nAnimationID, BOOL bFirstLoop);
    virtual void OnAnimationStop(int nAnimationID);

protected:
    enum { TAB_ANIMATION_ID = 1, TAB_ANIMATION_ELLAPSE = 10, TAB_ANIMATION_FRAME_COUNT = 15 };

    bool m_bIsVerticalDirection;
    int m_nPositiveDirection;
    RECT m_rcCurPos;
    RECT m_rcItemOld;
    CControlUI* m_pCurrentControl;
    bool m_bControlVisibleFlag;
};

}  // namespace KiteLib
