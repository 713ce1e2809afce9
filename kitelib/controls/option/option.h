// COptionUI: a button that is selected or not, paints itself with a second
// set of pictures and colours while selected, and may belong to a named group
// of its window in which selecting one member deselects the others (radio
// behaviour). CCheckBoxUI: an option whose change notification carries the
// new state and which can toggle on the press itself (auto check).
#pragma once

#include "button/button.h"

namespace KiteLib {

class KITELIB_API COptionUI : public CButtonUI {
public:
    COptionUI();
    virtual ~COptionUI();

    static CControlUI* CreateControl();

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual bool Activate();
    virtual void SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit = true);
    virtual void SetEnabled(bool bEnable = true);
    virtual void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue);
    virtual void PaintBkColor(HDC hDC);
    virtual void PaintStatusImage(HDC hDC);
    virtual void PaintForeImage(HDC hDC);
    virtual void PaintText(HDC hDC);

    virtual LPCSTR GetSelectedStateImage();
    virtual void SetSelectedStateImage(LPCSTR pStrImage);
    virtual void Selected(bool bSelected);

    LPCSTR GetGroup() const;
    void SetGroup(LPCSTR pStrGroupName = NULL);
    bool IsSelected() const;

    LPCSTR GetSelectedImage();
    void SetSelectedImage(LPCSTR pStrImage);
    LPCSTR GetSelectedHotImage();
    void SetSelectedHotImage(LPCSTR pStrImage);
    LPCSTR GetSelectedPushedImage();
    void SetSelectedPushedImage(LPCSTR pStrImage);
    LPCSTR GetSelectedForedImage();
    void SetSelectedForedImage(LPCSTR pStrImage);
    int GetSelectedStateCount() const;
    void SetSelectedStateCount(int nCount);
    DWORD GetSelectBkColor() const;
    void SetSelectedBkColor(DWORD dwBkColor);
    DWORD GetSelectedTextColor() const;
    void SetSelectedTextColor(DWORD dwTextColor);

protected:
    // The selection rule of both classes; the check box's notification
    // carries the new state in wParam.
    void ChangeSelection(bool bSelected, bool bStateInNotice);
    // Cuts the selected, selected-hot and selected-pushed images from the strip.
    void CutSelectedStateImage();

    bool m_bSelected;
    CKiteString m_sGroupName;
    DWORD m_dwSelectedBkColor;
    DWORD m_dwSelectedTextColor;
    CKiteString m_sSelectedImage;
    CKiteString m_sSelectedHotImage;
    CKiteString m_sSelectedPushedImage;
    CKiteString m_sSelectedForeImage;
    int m_nSelectedStateCount;
    CKiteString m_sSelectedStateImage;
};

class KITELIB_API CCheckBoxUI : public COptionUI {
public:
    CCheckBoxUI();

    static CControlUI* CreateControl();

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual void DoEvent(TEventUI& event);
    virtual void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue);
    virtual void Selected(bool bSelected);

    void SetCheck(bool bCheck);
    bool GetCheck() const;
    void SetAutoCheck(bool bEnable);

protected:
    bool m_bAutoCheck;
};

}  // namespace KiteLib
