// CScrollBarUI: the skinned scroll bar. Owned by a container, it turns the
// user's presses and drags into the container's scroll operations; free-standing
// (from a skin's ScrollBar element) it moves its own position and sends
// "scroll". Button 1 sits at the left or top end, button 2 at the other end,
// the thumb on the track between them.
#pragma once

#include <windows.h>

#include "control.h"
#include "kite_export.h"

namespace KiteLib {

class CContainerUI;

// The control timer that repeats a held press and applies a drag.
const UINT KITE_SCROLLBAR_TIMER_ID = 10;

class KITELIB_API CScrollBarUI : public CControlUI {
public:
    CScrollBarUI();
    virtual ~CScrollBarUI();

    static CControlUI* CreateControl();

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual void SetPos(RECT rc, bool bNeedInvalidate = true);
    virtual void SetVisible(bool bVisible = true);
    virtual void SetEnabled(bool bEnable = true);
    virtual void SetFocus();
    virtual void DoEvent(TEventUI& event);
    virtual void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue);
    virtual void DoPaint(HDC hDC, const RECT& rcPaint);

    CContainerUI* GetOwner() const;
    void SetOwner(CContainerUI* pOwner);
    bool IsHorizontal() const;
    void SetHorizontal(bool bHorizontal = true);
    int GetScrollRange() const;
    void SetScrollRange(int nRange);
    int GetScrollPos() const;
    void SetScrollPos(int nPos);
    int GetLineSize() const;
    void SetLineSize(int nSize);
    bool GetShowButton1() const;
    void SetShowButton1(bool bShow);
    bool GetShowButton2() const;
    void SetShowButton2(bool bShow);

    LPCSTR GetButton1NormalImage() const;
    void SetButton1NormalImage(LPCSTR pStrImage);
    LPCSTR GetButton1HotImage() const;
    void SetButton1HotImage(LPCSTR pStrImage);
    LPCSTR GetButton1PushedImage() const;
    void SetButton1PushedImage(LPCSTR pStrImage);
    LPCSTR GetButton1DisabledImage() const;
    void SetButton1DisabledImage(LPCSTR pStrImage);
    LPCSTR GetButton2NormalImage() const;
    void SetButton2NormalImage(LPCSTR pStrImage);
    LPCSTR GetButton2HotImage() const;
    void SetButton2HotImage(LPCSTR pStrImage);
    LPCSTR GetButton2PushedImage() const;
    void SetButton2PushedImage(LPCSTR pStrImage);
    LPCSTR GetButton2DisabledImage() const;
    void SetButton2DisabledImage(LPCSTR pStrImage);
    LPCSTR GetThumbNormalImage() const;
    void SetThumbNormalImage(LPCSTR pStrImage);
    LPCSTR GetThumbHotImage() const;
    void SetThumbHotImage(LPCSTR pStrImage);
    LPCSTR GetThumbPushedImage() const;
    void SetThumbPushedImage(LPCSTR pStrImage);
    LPCSTR GetThumbDisabledImage() const;
    void SetThumbDisabledImage(LPCSTR pStrImage);
    LPCSTR GetRailNormalImage() const;
    void SetRailNormalImage(LPCSTR pStrImage);
    LPCSTR GetRailHotImage() const;
    void SetRailHotImage(LPCSTR pStrImage);
    LPCSTR GetRailPushedImage() const;
    void SetRailPushedImage(LPCSTR pStrImage);
    LPCSTR GetRailDisabledImage() const;
    void SetRailDisabledImage(LPCSTR pStrImage);
    LPCSTR GetBkNormalImage() const;
    void SetBkNormalImage(LPCSTR pStrImage);
    LPCSTR GetBkHotImage() const;
    void SetBkHotImage(LPCSTR pStrImage);
    LPCSTR GetBkPushedImage() const;
    void SetBkPushedImage(LPCSTR pStrImage);
    LPCSTR GetBkDisabledImage() const;
    void SetBkDisabledImage(LPCSTR pStrImage);

    void PaintBk(HDC hDC);
    void PaintButton1(HDC hDC);
    void PaintButton2(HDC hDC);
    void PaintThumb(HDC hDC);
    void PaintRail(HDC hDC);

    // The parts as the last layout placed them (window coordinates).
    const RECT& GetButton1Rect() const { return m_rcButton1; }
    const RECT& GetButton2Rect() const { return m_rcButton2; }
    const RECT& GetThumbRect() const { return m_rcThumb; }

protected:
    // Images of one part, by state: normal, hot, pushed, disabled.
    enum { kNormal = 0, kHot = 1, kPushed = 2, kDisabled = 3 };

    // The four scroll actions and the drag, on the owner or on the bar itself.
    void StepBack();
    void StepForward();
    void PageBack();
    void PageForward();
    void ApplyDrag();
    void NotifyScroll();
    // The image of the part's state (falling back to its normal image).
    bool PaintPart(HDC hDC, UINT& uState, const CKiteString* images, const RECT* prcPart);
    int Length() const;
    int Along(const POINT& pt) const;
    int StartOf(const RECT& rc) const;
    int EndOf(const RECT& rc) const;
    int ConfiguredBreadth() const;

    bool m_bHorizontal;
    int m_nRange;
    int m_nScrollPos;
    int m_nLineSize;
    CContainerUI* m_pOwner;
    POINT m_ptLastMouse;
    int m_nLastScrollPos;
    int m_nLastScrollOffset;
    int m_nScrollRepeatDelay;
    CKiteString m_sBkImages[4];
    bool m_bShowButton1;
    RECT m_rcButton1;
    UINT m_uButton1State;
    CKiteString m_sButton1Images[4];
    bool m_bShowButton2;
    RECT m_rcButton2;
    UINT m_uButton2State;
    CKiteString m_sButton2Images[4];
    RECT m_rcThumb;
    UINT m_uThumbState;
    CKiteString m_sThumbImages[4];
    CKiteString m_sRailImages[4];
    CKiteString m_sImageModify;
};

}  // namespace KiteLib
