// The placement shared by the vertical and the horizontal layout: the space
// along the main axis is shared between fixed-size and stretching children,
// each child sized and aligned across the other axis, the inset, the child
// padding and the scroll bars honoured. The vertical layout is the model; the
// horizontal one mirrors it with the exceptions noted below.
#include "container/container.h"

#include "scrollbar/scroll_bar.h"

namespace KiteLib {

namespace {

// One axis of the geometry: the main axis (along which children stack) or
// the cross axis.
struct Axis {
    bool y;  // the axis is vertical
    LONG Start(const RECT& rc) const { return y ? rc.top : rc.left; }
    LONG End(const RECT& rc) const { return y ? rc.bottom : rc.right; }
    LONG& Of(SIZE& sz) const { return y ? sz.cy : sz.cx; }
    int Fixed(const CControlUI* c) const { return y ? c->GetFixedHeight() : c->GetFixedWidth(); }
    int Min(const CControlUI* c) const { return y ? c->GetMinHeight() : c->GetMinWidth(); }
    int Max(const CControlUI* c) const { return y ? c->GetMaxHeight() : c->GetMaxWidth(); }
    // Fixed size, or the maximum where none is fixed.
    int Limit(const CControlUI* c) const { return Fixed(c) > 0 ? Fixed(c) : Max(c); }
    int Clamp(const CControlUI* c, int v) const
    {
        if (v < Min(c)) v = Min(c);
        if (v > Max(c)) v = Max(c);
        return v;
    }
};

inline int Smaller(int a, int b) { return a < b ? a : b; }

}  // namespace

void CContainerUI::LayOutInLine(bool bVertical)
{
    const Axis main = {bVertical};
    const Axis cross = {!bVertical};
    CScrollBarUI* pMainBar = bVertical ? m_pVerticalScrollBar : m_pHorizontalScrollBar;
    CScrollBarUI* pCrossBar = bVertical ? m_pHorizontalScrollBar : m_pVerticalScrollBar;

    // Both layouts keep the vertical bar at the right and the horizontal one
    // at the bottom.
    RECT rc = InnerRect(m_rcItem, GetInset());

    if (m_items.IsEmpty()) {
        ProcessScrollBar(rc, 0, 0);
        return;
    }

    // The available size takes in what the bars scroll; the horizontal layout
    // does not enlarge its own main axis by its bar's range.
    SIZE szAvailable = {rc.right - rc.left, rc.bottom - rc.top};
    if (bVertical && IsShown(pMainBar)) main.Of(szAvailable) += pMainBar->GetScrollRange();
    if (IsShown(pCrossBar)) cross.Of(szAvailable) += pCrossBar->GetScrollRange();
    const int availableMain = main.Of(szAvailable);
    const int availableCross = cross.Of(szAvailable);

    // First pass: how many children stretch, and what the fixed ones take.
    int nCounted = 0;
    int nStretching = 0;
    int fixedTotal = 0;
    int crossNeeded = 0;
    for (int i = 0; i < m_items.GetSize(); i++) {
        CControlUI* pControl = static_cast<CControlUI*>(m_items[i]);
        if (!pControl->IsVisible() || pControl->IsFloat()) continue;
        RECT rcPadding = pControl->GetPadding();
        const int padMain = main.End(rcPadding) + main.Start(rcPadding);
        const int padCross = cross.End(rcPadding) + cross.Start(rcPadding);
        SIZE szLimit;
        main.Of(szLimit) = Smaller(main.Limit(pControl), availableMain);
        cross.Of(szLimit) = Smaller(cross.Limit(pControl), availableCross - padCross);
        SIZE sz = pControl->EstimateSize(szLimit);
        if (main.Of(sz) == 0) nStretching++;
        else main.Of(sz) = main.Clamp(pControl, main.Of(sz));
        fixedTotal += padMain + main.Of(sz);
        if (cross.Of(sz) <= 0) cross.Of(sz) = 0;
        cross.Of(sz) = cross.Clamp(pControl, cross.Of(sz));
        if (cross.Of(sz) + padCross > crossNeeded) crossNeeded = cross.Of(sz) + padCross;
        nCounted++;
    }
    fixedTotal += m_iChildPadding * (nCounted - 1);
    int stretchShare = 0;
    if (nStretching > 0) {
        stretchShare = (availableMain - fixedTotal) / nStretching;
        if (stretchShare < 0) stretchShare = 0;
    }

    // Second pass: place them.
    int pos = main.Start(rc);
    if (IsShown(pMainBar)) pos -= pMainBar->GetScrollPos();
    int remaining = availableMain;
    int fixedLeft = fixedTotal;
    int nPlaced = 0;
    int nStretched = 0;
    int mainNeeded = 0;
    const UINT uAlign = bVertical ? GetChildAlign() : GetChildVAlign();
    const UINT uCentre = bVertical ? DT_CENTER : DT_VCENTER;
    const UINT uEnd = bVertical ? DT_RIGHT : DT_BOTTOM;
    for (int i = 0; i < m_items.GetSize(); i++) {
        CControlUI* pControl = static_cast<CControlUI*>(m_items[i]);
        if (!pControl->IsVisible()) continue;
        if (pControl->IsFloat()) {
            SetFloatPos(i);
            continue;
        }
        nPlaced++;
        RECT rcPadding = pControl->GetPadding();
        const int padBefore = main.Start(rcPadding);
        const int padAfter = main.End(rcPadding);
        const int padCrossBefore = cross.Start(rcPadding);
        const int padCrossAfter = cross.End(rcPadding);
        remaining -= padBefore;
        const int crossLimit = Smaller(cross.Limit(pControl), availableCross - padCrossBefore - padCrossAfter);
        fixedLeft -= padBefore + padAfter;
        if (nPlaced > 1) fixedLeft -= m_iChildPadding;

        SIZE szLimit;
        cross.Of(szLimit) = crossLimit;
        main.Of(szLimit) = Smaller(main.Limit(pControl), remaining);
        SIZE sz = pControl->EstimateSize(szLimit);
        if (main.Of(sz) != 0) {
            main.Of(sz) = main.Clamp(pControl, main.Of(sz));
            fixedLeft -= main.Of(sz);
        } else {
            nStretched++;
            int length = stretchShare;
            if (nStretched == nStretching) {
                length = remaining - padAfter - fixedLeft;
                if (length < 0) length = 0;
            }
            main.Of(sz) = main.Clamp(pControl, length);
        }

        // Across: the maximum, else all the room; never above the limit nor
        // below the minimum.
        int w = cross.Max(pControl);
        if (w == 0) w = availableCross - padCrossBefore - padCrossAfter;
        if (w < 0) w = 0;
        if (w > crossLimit) w = crossLimit;
        if (w < cross.Min(pControl)) w = cross.Min(pControl);

        int crossStart = 0;
        if (uAlign == uCentre) {
            int X = (cross.Start(rc) + cross.End(rc)) / 2;
            if (IsShown(pCrossBar)) X += pCrossBar->GetScrollRange() / 2 - pCrossBar->GetScrollPos();
            crossStart = X - w / 2;
        } else if (uAlign == uEnd) {
            int X = cross.End(rc);
            if (IsShown(pCrossBar)) X += pCrossBar->GetScrollRange() - pCrossBar->GetScrollPos();
            crossStart = X - w - padCrossAfter;
        } else {
            int X = cross.Start(rc);
            if (IsShown(pCrossBar)) X -= pCrossBar->GetScrollPos();
            crossStart = X + padCrossBefore;
        }
        const int mainStart = pos + padBefore;
        const int mainEnd = mainStart + main.Of(sz);
        RECT rcCtrl;
        if (bVertical) ::SetRect(&rcCtrl, crossStart, mainStart, crossStart + w, mainEnd);
        else ::SetRect(&rcCtrl, mainStart, crossStart, mainEnd, crossStart + w);
        pControl->SetPos(rcCtrl, false);

        pos += main.Of(sz) + padBefore + padAfter + m_iChildPadding;
        mainNeeded += main.Of(sz) + padBefore + padAfter;
        remaining -= main.Of(sz) + padAfter + m_iChildPadding;
    }
    mainNeeded += m_iChildPadding * (nCounted - 1);
    if (bVertical) ProcessScrollBar(rc, crossNeeded, mainNeeded);
    else ProcessScrollBar(rc, mainNeeded, crossNeeded);
}

}  // namespace KiteLib
