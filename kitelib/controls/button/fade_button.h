// CFadeButtonUI: a button whose change between its normal and its hot image is
// a cross-fade of 31 steps, 10 ms apart, on the animation mixin.
#pragma once

#include "animation.h"
#include "button/button.h"

namespace KiteLib {

class KITELIB_API CFadeButtonUI : public CButtonUI, public CUIAnimation {
public:
    // Animation ids, also the button's timer ids.
    enum { FADE_IN_ID = 8, FADE_OUT_ID = 9, FADE_ELLAPSE = 10, FADE_FRAME_COUNT = 30 };

    CFadeButtonUI();
    virtual ~CFadeButtonUI();

    static CControlUI* CreateControl();

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual void DoEvent(TEventUI& event);
    virtual void PaintStatusImage(HDC hDC);
    virtual void SetNormalImage(LPCSTR pStrImage);

    virtual void OnAnimationStart(int nAnimationID, BOOL bFirstLoop);
    virtual void OnAnimationStep(int nTotalFrame, int nCurFrame, int nAnimationID);
    virtual void OnAnimationStop(int nAnimationID);

    void OnTimer(int nTimerID);

protected:
    CKiteString m_sOldImage;
    CKiteString m_sNewImage;
    CKiteString m_sLastImage;
    BYTE m_bFadeAlpha;
    BOOL m_bMouseHove;
    BOOL m_bMouseLeave;
};

}  // namespace KiteLib
