/*
 * Places visible, non-floating children row by row in tiles of equal width and passes the height
 * they need to the scroll bar handling. The column count is the one set or, if an item width is
 * set, is worked out again from the room at each layout. At the start of a row a look-ahead finds
 * the row's height; then each child is sized and centred in its tile.
 */
#include "tile_layout.h"

#include <new>
#include <stdlib.h>

#include "attribute_values.h"
#include "scrollbar/scroll_bar.h"

namespace KiteLib {

CTileLayoutUI::CTileLayoutUI() : m_nColumns(1)
{
    m_szItem.cx = m_szItem.cy = 0;
}

CControlUI* CTileLayoutUI::CreateControl() { return new (std::nothrow) CTileLayoutUI; }

LPCSTR CTileLayoutUI::GetClass() const { return "TileLayoutUI"; }

LPVOID CTileLayoutUI::GetInterface(LPCSTR pstrName)
{
    if (pstrName != NULL && _stricmp(pstrName, "TileLayout") == 0) return this;
    return CContainerUI::GetInterface(pstrName);
}

SIZE CTileLayoutUI::GetItemSize() const { return m_szItem; }

void CTileLayoutUI::SetItemSize(SIZE szItem)
{
    if (m_szItem.cx == szItem.cx && m_szItem.cy == szItem.cy) return;
    m_szItem = szItem;
    NeedUpdate();
}

int CTileLayoutUI::GetColumns() const { return m_nColumns; }

void CTileLayoutUI::SetColumns(int nCols)
{
    // Also drops the 0 that atoi yields for text that is no number, so the old count stays.
    if (nCols <= 0) return;
    m_nColumns = nCols;
    NeedUpdate();
}

void CTileLayoutUI::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    if (_stricmp(pstrName, "itemsize") == 0) SetItemSize(KiteReadSize(pstrValue));
    else if (_stricmp(pstrName, "columns") == 0) SetColumns(atoi(pstrValue));
    else CContainerUI::SetAttribute(pstrName, pstrValue);
}

namespace {

int Clamped(int v, int lo, int hi)
{
    if (v < lo) v = lo;
    if (v > hi) v = hi;
    return v;
}

}  // namespace

void CTileLayoutUI::SetPos(RECT rc, bool bNeedInvalidate)
{
    CControlUI::SetPos(rc, bNeedInvalidate);
    RECT r = m_rcItem;
    // The tile layout takes its inset as stored, without DPI scaling.
    r.left += m_rcInset.left;
    r.top += m_rcInset.top;
    r.right -= m_rcInset.right;
    r.bottom -= m_rcInset.bottom;
    if (m_items.IsEmpty()) {
        ProcessScrollBar(r, 0, 0);
        return;
    }
    if (IsShown(m_pVerticalScrollBar)) r.right -= m_pVerticalScrollBar->GetFixedWidth();
    if (IsShown(m_pHorizontalScrollBar)) r.bottom -= m_pHorizontalScrollBar->GetFixedHeight();

    // An item width overrides the count from SetColumns: 500 pixels of room and a width of 120
    // give 4 columns, each then 125 wide. Room narrower than one item gives 0, which is raised to
    // 1 because the count is a divisor.
    if (m_szItem.cx > 0) m_nColumns = (r.right - r.left) / m_szItem.cx;
    if (m_nColumns <= 0) m_nColumns = 1;
    const int columns = m_nColumns;
    int w = (r.right - r.left) / columns;
    if (IsShown(m_pHorizontalScrollBar))
        w = (r.right - r.left + m_pHorizontalScrollBar->GetScrollRange()) / columns;

    int x0 = r.left;
    if (IsShown(m_pHorizontalScrollBar)) x0 -= m_pHorizontalScrollBar->GetScrollPos();
    const int scrollY = IsShown(m_pVerticalScrollBar) ? m_pVerticalScrollBar->GetScrollPos() : 0;
    int x = x0;
    int y = r.top - scrollY;
    int h = 0;
    // Counts placed tiles only, so hidden and floating children leave no gap in a row.
    int c = 0;
    int needed = 0;
    const int half = m_iChildPadding / 2;
    for (int it = 0; it < m_items.GetSize(); it++) {
        CControlUI* pControl = static_cast<CControlUI*>(m_items[it]);
        if (!pControl->IsVisible()) continue;
        if (pControl->IsFloat()) {
            SetFloatPos(it);
            continue;
        }
        const int E = x + w;
        if (c % columns == 0) {
            // The row's height: its tallest tile with its paddings.
            int i = c;
            for (int k = it; k < m_items.GetSize(); k++) {
                CControlUI* pLine = static_cast<CControlUI*>(m_items[k]);
                if (!pLine->IsVisible() || pLine->IsFloat()) continue;
                const RECT Q = pLine->GetPadding();
                int a = w - Q.left - Q.right;
                // The tiles at a row's ends give up half the child padding, inner ones all of it:
                // four tiles 125 wide with a child padding of 10 and no padding of their own
                // measure 120, 115, 115 and 120.
                if (i == c || (i + 1) % columns == 0) a -= half;
                else a -= m_iChildPadding;
                a = Clamped(a, pControl->GetMinWidth(), pControl->GetMaxWidth());
                SIZE szAvailable = {a, 9999};
                SIZE sz = pLine->EstimateSize(szAvailable);
                const int height = Clamped(sz.cy, pControl->GetMinHeight(), pControl->GetMaxHeight());
                if (height + Q.top + Q.bottom > h) h = height + Q.top + Q.bottom;
                i++;
                if (i % columns == 0) break;
            }
        }

        const RECT P = pControl->GetPadding();
        RECT T;
        T.left = x + P.left + (c % columns == 0 ? 0 : half);
        T.right = E - P.right - ((c + 1) % columns == 0 ? 0 : half);
        T.top = y + P.top;
        T.bottom = y + h;
        SIZE szAvailable = {T.right - T.left, T.bottom - T.top};
        SIZE sz = pControl->EstimateSize(szAvailable);
        // A child that estimates 0 fills its tile, subject to its own limits below.
        if (sz.cx == 0) sz.cx = szAvailable.cx;
        if (sz.cy == 0) sz.cy = szAvailable.cy;
        sz.cx = Clamped(sz.cx, pControl->GetMinWidth(), pControl->GetMaxWidth());
        sz.cy = Clamped(sz.cy, pControl->GetMinHeight(), pControl->GetMaxHeight());
        const int left = (T.left + T.right - sz.cx) / 2;
        const int top = (T.top + T.bottom - sz.cy) / 2;
        RECT rcTile = {left, top, left + sz.cx, top + sz.cy};
        pControl->SetPos(rcTile, true);

        c++;
        if (c % columns == 0) {
            x = x0;
            y += h + m_iChildPadding;
            // The look-ahead only ever raises the height, so without this a lower next row would
            // keep the height of this one.
            h = 0;
        } else {
            x = E;
        }
        // Adding the scroll position back makes the result independent of it: scrolled by 30, a
        // single row 200 high ends 170 below r.top and still needs 200. The value left by the last
        // tile placed is the one used.
        needed = T.bottom - r.top + scrollY;
    }
    ProcessScrollBar(r, 0, needed);
}

}  // namespace KiteLib
