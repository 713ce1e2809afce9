// CLabelUI: one string drawn inside the control's rectangle, plain or as
// marked-up text, in a font of the paint manager, its enabled or disabled
// colour, placed by DT_* text-style flags and inset by a text padding; it
// can size its width to its text. It is the base of the button, the text
// control with links and many other controls.
#pragma once

#include "control.h"

namespace KiteLib {

class KITELIB_API CLabelUI : public CControlUI {
public:
    CLabelUI();
    virtual ~CLabelUI();

    static CControlUI* CreateControl();

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual UINT GetControlFlags() const;
    virtual void SetText(LPCSTR pstrText);
    virtual void DoEvent(TEventUI& event);
    virtual void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue);
    virtual SIZE EstimateSize(SIZE szAvailable);
    virtual void PaintText(HDC hDC);

    virtual bool GetAutoCalcWidth() const;
    virtual void SetAutoCalcWidth(bool bAutoCalcWidth);

    void SetTextStyle(UINT uStyle);
    UINT GetTextStyle() const;
    void SetTextColor(DWORD dwTextColor);
    DWORD GetTextColor() const;
    void SetDisabledTextColor(DWORD dwTextColor);
    DWORD GetDisabledTextColor() const;
    void SetFont(int index);
    int GetFont() const;
    RECT GetTextPadding() const;
    void SetTextPadding(RECT rc);
    bool IsShowHtml() const;
    void SetShowHtml(bool bShowHtml = true);

protected:
    // Unset text colours take the manager's defaults and keep them.
    void TakeDefaultColours();
    // The item rectangle inset by the scaled text padding.
    RECT TextRect() const;
    // Draws (or with DT_CALCRECT measures) a text in the label's font and style.
    void DrawLabelText(HDC hDC, RECT& rc, LPCSTR pstrText, DWORD dwColour, UINT uExtraStyle);

    DWORD m_dwTextColor;
    DWORD m_dwDisabledTextColor;
    int m_iFont;
    UINT m_uTextStyle;
    RECT m_rcTextPadding;
    bool m_bShowHtml;
    bool m_bAutoCalcWidth;
};

}  // namespace KiteLib
