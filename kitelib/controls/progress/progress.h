// CProgressUI: a label that shows a value between a minimum and a maximum as
// a partly filled bar (fore colour and fore image over the covered part), and
// optionally the covered share as a percentage text. The slider derives from it.
#pragma once

#include "label/label.h"

namespace KiteLib {

class KITELIB_API CProgressUI : public CLabelUI {
public:
    CProgressUI();
    virtual ~CProgressUI();

    static CControlUI* CreateControl();

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue);
    virtual void PaintForeColor(HDC hDC);
    virtual void PaintForeImage(HDC hDC);
    virtual void UpdateText();

    bool IsShowText() const;
    void SetShowText(bool bShowText = true);
    bool IsHorizontal() const;
    void SetHorizontal(bool bHorizontal = true);
    bool IsStretchForeImage() const;
    void SetStretchForeImage(bool bStretchForeImage = true);
    int GetMinValue() const;
    void SetMinValue(int nMin);
    int GetMaxValue() const;
    void SetMaxValue(int nMax);
    int GetValue() const;
    void SetValue(int nValue);

protected:
    // Restores min < max and min <= value <= max in the fields, before painting.
    void Normalise();
    // The covered part relative to the control's top-left corner, in pixels.
    RECT CoveredRect() const;

    bool m_bShowText;
    bool m_bHorizontal;
    bool m_bStretchForeImage;
    int m_nMax;
    int m_nMin;
    int m_nValue;
    CKiteString m_sForeImageModify;
};

}  // namespace KiteLib
