// CButtonUI: a label that follows the mouse and the keyboard in state bits,
// paints an image, background colour, fore image and text colour chosen by
// that state, and sends "click" when a press is completed inside it or Space
// or Return is pressed while it has the focus. Its state images are given
// one by one or cut from one picture that holds them side by side.
#pragma once

#include "label/label.h"

namespace KiteLib {

class KITELIB_API CButtonUI : public CLabelUI {
public:
    CButtonUI();
    virtual ~CButtonUI();

    static CControlUI* CreateControl();

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual UINT GetControlFlags() const;
    virtual bool Activate();
    virtual void SetEnabled(bool bEnable = true);
    virtual void DoEvent(TEventUI& event);
    virtual void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue);
    virtual void PaintBkColor(HDC hDC);
    virtual void PaintStatusImage(HDC hDC);
    virtual void PaintForeImage(HDC hDC);
    virtual void PaintText(HDC hDC);

    virtual LPCSTR GetNormalImage();
    virtual void SetNormalImage(LPCSTR pStrImage);
    virtual LPCSTR GetHotImage();
    virtual void SetHotImage(LPCSTR pStrImage);
    virtual LPCSTR GetPushedImage();
    virtual void SetPushedImage(LPCSTR pStrImage);
    virtual LPCSTR GetFocusedImage();
    virtual void SetFocusedImage(LPCSTR pStrImage);
    virtual LPCSTR GetDisabledImage();
    virtual void SetDisabledImage(LPCSTR pStrImage);
    virtual LPCSTR GetHotForeImage();
    virtual void SetHotForeImage(LPCSTR pStrImage);
    virtual LPCSTR GetStateImage();
    virtual void SetStateImage(LPCSTR pStrImage);

    void SetStateCount(int nCount);
    int GetStateCount() const;
    void SetHotBkColor(DWORD dwColor);
    DWORD GetHotBkColor() const;
    void SetPushedBkColor(DWORD dwColor);
    DWORD GetPushedBkColor() const;
    void SetHotTextColor(DWORD dwColor);
    DWORD GetHotTextColor() const;
    void SetPushedTextColor(DWORD dwColor);
    DWORD GetPushedTextColor() const;
    void SetFocusedTextColor(DWORD dwColor);
    DWORD GetFocusedTextColor() const;

    void BindTabIndex(int _BindTabIndex);
    void BindTabLayoutName(LPCSTR _TabLayoutName);
    void BindTriggerTabSel(int _SetSelectIndex = -1);
    void RemoveBindTabIndex();
    int GetBindTabLayoutIndex() const;
    LPCSTR GetBindTabLayoutName() const;

    UINT GetButtonState() const { return m_uButtonState; }

protected:
    // Cuts the normal, hot, pushed and disabled images from the state image.
    void CutStateImage();
    // Cuts a picture that holds nCount frames side by side into image strings,
    // frame i into cut[i] for i below nMax; false when the picture is unknown.
    bool CutImageStrip(LPCSTR pStrip, int nCount, CKiteString* cut, int nMax);
    // Refreshes the focused and disabled bits from the control.
    void RefreshStateBits();

    UINT m_uButtonState;
    DWORD m_dwHotBkColor;
    DWORD m_dwPushedBkColor;
    DWORD m_dwHotTextColor;
    DWORD m_dwPushedTextColor;
    DWORD m_dwFocusedTextColor;
    CKiteString m_sNormalImage;
    CKiteString m_sHotImage;
    CKiteString m_sHotForeImage;
    CKiteString m_sPushedImage;
    CKiteString m_sFocusedImage;
    CKiteString m_sDisabledImage;
    int m_nStateCount;
    CKiteString m_sStateImage;
    int m_iBindTabIndex;
    CKiteString m_sBindTabLayoutName;
};

}  // namespace KiteLib
