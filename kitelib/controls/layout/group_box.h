// CGroupBoxUI: a vertical layout framed like a classic dialog group box, the
// caption (the control's text) set into the frame's top edge over a fill of
// the background colour that hides the line behind it.
#pragma once

#include "layout/vertical_layout.h"

namespace KiteLib {

class KITELIB_API CGroupBoxUI : public CVerticalLayoutUI {
public:
    CGroupBoxUI();
    virtual ~CGroupBoxUI();

    static CControlUI* CreateControl();

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue);
    virtual void PaintText(HDC hDC);
    virtual void PaintBorder(HDC hDC);

    void SetTextColor(DWORD dwTextColor);
    DWORD GetTextColor() const;
    void SetDisabledTextColor(DWORD dwTextColor);
    DWORD GetDisabledTextColor() const;
    void SetFont(int iFont);
    int GetFont() const;
    // The caption's size with at least the available width to wrap in.
    SIZE CalcrectSize(SIZE szAvailable);

protected:
    DWORD m_dwTextColor;
    DWORD m_dwDisabledTextColor;
    int m_iFont;
    UINT m_uTextStyle;
};

}  // namespace KiteLib
