// CSliderUI: a progress bar with a draggable thumb. Presses, drags and the
// wheel become values; "valuechanged" reports the end of a press or a wheel
// notch, "movevaluechanged" each move of a drag when asked for.
#pragma once

#include "progress/progress.h"

namespace KiteLib {

class KITELIB_API CSliderUI : public CProgressUI {
public:
    CSliderUI();
    virtual ~CSliderUI();

    static CControlUI* CreateControl();

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual void SetEnabled(bool bEnable = true);
    virtual void DoEvent(TEventUI& event);
    virtual void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue);
    virtual void PaintForeImage(HDC hDC);

    void SetValue(int nValue);
    RECT GetThumbRect() const;
    void SetThumbSize(SIZE szXY);
    void SetChangeStep(int step);
    int GetChangeStep() const;
    void SetCanSendMove(bool bCanSend);
    bool GetCanSendMove() const;
    LPCSTR GetThumbImage() const;
    void SetThumbImage(LPCSTR pStrImage);
    LPCSTR GetThumbHotImage() const;
    void SetThumbHotImage(LPCSTR pStrImage);
    LPCSTR GetThumbPushedImage() const;
    void SetThumbPushedImage(LPCSTR pStrImage);

protected:
    // The value under a mouse point (the unscaled thumb size sets the ends).
    int ValueAt(POINT pt) const;
    bool InRange(int nValue) const { return nValue >= m_nMin && nValue <= m_nMax; }

    SIZE m_szThumb;
    UINT m_uButtonState;
    int m_nStep;
    CKiteString m_sThumbImage;
    CKiteString m_sThumbHotImage;
    CKiteString m_sThumbPushedImage;
    CKiteString m_sImageModify;
    bool m_bSendMove;
};

}  // namespace KiteLib
