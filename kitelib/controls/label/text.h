// CTextUI: a multi-line label whose marked-up text may hold links. Painting
// records up to eight link pieces; the hand cursor shows over them and a
// click released on one sends "link" with its index.
#pragma once

#include "label/label.h"

namespace KiteLib {

class KITELIB_API CTextUI : public CLabelUI {
public:
    enum { MAX_LINK = 8 };

    CTextUI();
    virtual ~CTextUI();

    static CControlUI* CreateControl();

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual UINT GetControlFlags() const;
    virtual void DoEvent(TEventUI& event);
    virtual SIZE EstimateSize(SIZE szAvailable);
    virtual void PaintText(HDC hDC);

    CKiteString* GetLinkContent(int iIndex);

protected:
    // The recorded link piece under the point, or -1.
    int LinkAt(const POINT& pt) const;

    int m_nLinks;
    RECT m_rcLinks[MAX_LINK];
    CKiteString m_sLinks[MAX_LINK];
    int m_nHoverLink;
};

}  // namespace KiteLib
