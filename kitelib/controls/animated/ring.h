// CRingUI: a label whose background picture turns about the control's centre,
// 36 degrees every 100 ms (one turn a second): a busy indicator.
#pragma once

#include "label/label.h"

namespace Gdiplus {
class Image;
}

namespace KiteLib {

class KITELIB_API CRingUI : public CLabelUI {
public:
    CRingUI();
    virtual ~CRingUI();

    static CControlUI* CreateControl();

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual void DoEvent(TEventUI& event);
    virtual void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue);
    virtual void PaintBkImage(HDC hDC);

    void SetBkImage(LPCSTR pStrImage);
    float GetAngle() const { return m_fCurAngle; }
    bool HasImage() const { return m_pBkimage != NULL; }

protected:
    enum { RING_TIMERID = 100 };
    void InitImage();
    void DeleteImage();

    float m_fCurAngle;
    Gdiplus::Image* m_pBkimage;
};

}  // namespace KiteLib
