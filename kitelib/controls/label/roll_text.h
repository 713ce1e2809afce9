// CRollTextUI: a label whose text moves through its area like a ticker, a
// roll step at every painting; BeginRoll repaints it at an interval and
// reports "textrollend" when the rolling time is over.
#pragma once

#include "label/label.h"

namespace KiteLib {

enum RollTextDirection { ROLLTEXT_LEFT = 0, ROLLTEXT_RIGHT = 1, ROLLTEXT_UP = 2, ROLLTEXT_DOWN = 3 };

class KITELIB_API CRollTextUI : public CLabelUI {
public:
    CRollTextUI();
    virtual ~CRollTextUI();

    static CControlUI* CreateControl();

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual void SetText(LPCSTR pstrText);
    virtual void DoEvent(TEventUI& event);
    virtual void PaintText(HDC hDC);
    using CLabelUI::SetPos;
    // Places the control and measures the text anew at the next painting.
    virtual void SetPos(RECT rc);

    void BeginRoll(int nDirect = ROLLTEXT_LEFT, LONG lTimeSpan = 50, LONG lMaxTimeLimited = 60);
    void EndRoll();

    // The pixels moved in the current pass and the measured extent (0 until measured).
    int GetScrollPos() const { return m_nScrollPos; }
    int GetTextExtent() const { return m_nText_W_H; }

protected:
    enum { ROLLTEXT_TIMERID = 20, ROLLTEXT_ROLL_END = 21 };

    int m_nStep;
    int m_nScrollPos;
    BOOL m_bUseRoll;
    int m_nRollDirection;
    int m_nText_W_H;
};

}  // namespace KiteLib
