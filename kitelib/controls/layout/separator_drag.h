// The drag separator of the vertical and horizontal layouts: a strip along
// one edge of the layout with which the user resizes the layout itself,
// either live or with a tracking strip that is committed on release.
#pragma once

#include <windows.h>

#include "control.h"

namespace KiteLib {

class CSeparatorDrag {
public:
    CSeparatorDrag();

    // The strip of the layout's rectangle, or of the tracked rectangle while
    // a drag runs and bUseTracked is set.
    RECT ThumbRect(const RECT& rcItem, bool bVertical, bool bUseTracked) const;
    bool IsDragging() const { return (m_uButtonState & UISTATE_CAPTURED) != 0; }
    void SetImmMode(bool bImmediately, CControlUI* pLayout);
    // Separator events; true when the event was used. The layout's rectangle
    // and stored fixed length along the axis are written through the
    // references (the length in design units).
    bool DoEvent(TEventUI& event, CControlUI* pLayout, bool bVertical, RECT& rcItem, LONG& fixedLength,
                 int minLength, int maxLength, int (*toDesignUnits)(CControlUI*, int));
    void DoPostPaint(HDC hDC, const RECT& rcItem, bool bVertical) const;

    int m_iSepSize;
    UINT m_uButtonState;
    POINT m_ptLastMouse;
    RECT m_rcNewPos;
    bool m_bImmMode;

private:
    bool MoveEdge(RECT& r, bool bVertical, const POINT& pt, int delta) const;
};

}  // namespace KiteLib
