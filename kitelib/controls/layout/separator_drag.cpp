/*
 * Turns mouse events on a strip at one edge of a layout into a new length for that layout. A press
 * on the strip starts a drag on a copy of the rectangle, moves change the copy within the length
 * limits, and the release writes it back and asks for a parent update. In immediate mode accepted
 * moves are written back at once; otherwise a tracking strip is drawn by post-paint, registered at
 * the press and removed at the release.
 */
#include "separator_drag.h"

#include "paint_manager.h"
#include "render_engine.h"
#include "kite_geometry.h"

namespace KiteLib {

namespace {

const DWORD kTrackingColour = 0xAA000000;

int LengthOf(const RECT& r, bool bVertical) { return bVertical ? r.bottom - r.top : r.right - r.left; }

}  // namespace

CSeparatorDrag::CSeparatorDrag() : m_iSepSize(0), m_uButtonState(0), m_bImmMode(false)
{
    m_ptLastMouse.x = m_ptLastMouse.y = 0;
    ::SetRectEmpty(&m_rcNewPos);
}

RECT CSeparatorDrag::ThumbRect(const RECT& rcItem, bool bVertical, bool bUseTracked) const
{
    const RECT B = bUseTracked && IsDragging() ? m_rcNewPos : rcItem;
    const int d = m_iSepSize;
    // The sign of the size picks the edge: for a layout from x = 0 to 200, a size of 4 gives the
    // strip 196 to 200 and -4 gives 0 to 4.
    RECT rc = B;
    if (bVertical) {
        // Never taller than the layout.
        if (d >= 0) rc.top = B.bottom - d > B.top ? B.bottom - d : B.top;
        else rc.bottom = B.top - d < B.bottom ? B.top - d : B.bottom;
    } else {
        if (d >= 0) rc.left = B.right - d;
        else rc.right = B.left - d;
    }
    return rc;
}

void CSeparatorDrag::SetImmMode(bool bImmediately, CControlUI* pLayout)
{
    if (m_bImmMode == bImmediately) return;
    // The release unregisters the post-paint only in tracking mode, so a drag that switches to
    // immediate mode must be unregistered here, before the flag changes.
    if (IsDragging() && !m_bImmMode && pLayout->GetManager() != NULL)
        pLayout->GetManager()->RemovePostPaint(pLayout);
    m_bImmMode = bImmediately;
}

// Moves the edge that carries the strip by delta, unless the pointer has not
// reached the strip's side it moves towards; false when the move is ignored.
bool CSeparatorDrag::MoveEdge(RECT& r, bool bVertical, const POINT& pt, int delta) const
{
    const int d = m_iSepSize;
    const int at = bVertical ? pt.y : pt.x;
    LONG& nearEdge = bVertical ? r.top : r.left;
    LONG& farEdge = bVertical ? r.bottom : r.right;
    if (d >= 0) {
        // The vertical edge moving out waits until the pointer is the strip's
        // width beyond it; the horizontal one follows from the strip's inner side.
        const int outward = bVertical ? farEdge + d : farEdge - d;
        // With a right edge at 200 and a size of 4, moves to the right count from x = 196 on and
        // moves to the left only up to x = 200. An edge held at a limit thus waits until the
        // pointer has come back to it.
        if ((delta > 0 && at < outward) || (delta < 0 && at > farEdge)) return false;
        farEdge += delta;
    } else {
        const int inward = bVertical ? nearEdge + d : nearEdge - d;
        if ((delta > 0 && at < nearEdge) || (delta < 0 && at > inward)) return false;
        nearEdge += delta;
    }
    return true;
}

bool CSeparatorDrag::DoEvent(TEventUI& event, CControlUI* pLayout, bool bVertical, RECT& rcItem, LONG& fixedLength,
                             int minLength, int maxLength, int (*toDesignUnits)(CControlUI*, int))
{
    CPaintManagerUI* pManager = pLayout->GetManager();
    if (event.nType == EventButtonDown && pLayout->IsEnabled()) {
        const RECT rcSeparator = ThumbRect(rcItem, bVertical, false);
        if (!::PtInRect(&rcSeparator, event.ptCursor)) return false;
        m_uButtonState |= UISTATE_CAPTURED;
        m_ptLastMouse = event.ptCursor;
        m_rcNewPos = rcItem;
        if (!m_bImmMode && pManager != NULL) pManager->AddPostPaint(pLayout);
        return true;
    }
    if (event.nType == EventButtonUp && IsDragging()) {
        m_uButtonState &= ~UISTATE_CAPTURED;
        rcItem = m_rcNewPos;
        if (!m_bImmMode && pManager != NULL) pManager->RemovePostPaint(pLayout);
        pLayout->NeedParentUpdate();
        return true;
    }
    if (event.nType == EventMouseMove && IsDragging()) {
        const int delta = bVertical ? event.ptCursor.y - m_ptLastMouse.y : event.ptCursor.x - m_ptLastMouse.x;
        // Updated even when the move is then ignored, so the skipped distance is not added to a
        // later move.
        m_ptLastMouse = event.ptCursor;
        RECT r = m_rcNewPos;
        const int before = LengthOf(r, bVertical);
        if (!MoveEdge(r, bVertical, event.ptCursor, delta)) return true;
        LONG& moving = m_iSepSize >= 0 ? (bVertical ? r.bottom : r.right) : (bVertical ? r.top : r.left);
        const bool movingFar = m_iSepSize >= 0;
        // Stop at the minimum and the maximum length.
        if (LengthOf(r, bVertical) <= minLength) {
            // A move past the limit snaps to it: with a minimum of 50, a length of 60 moved by -20
            // becomes 50. If the length was already there, the event is used up and nothing
            // changes.
            if (before <= minLength) return true;
            moving = movingFar ? (bVertical ? r.top : r.left) + minLength : (bVertical ? r.bottom : r.right) - minLength;
        }
        if (LengthOf(r, bVertical) >= maxLength) {
            if (before >= maxLength) return true;
            moving = movingFar ? (bVertical ? r.top : r.left) + maxLength : (bVertical ? r.bottom : r.right) - maxLength;
        }
        // The old tracked strip must be taken before m_rcNewPos changes; it is joined with the new
        // one below so that both areas are repainted.
        CKiteRect rcInvalidate = ThumbRect(rcItem, bVertical, true);
        m_rcNewPos = r;
        // Stored in design units, so the next layout at any DPI keeps this size.
        fixedLength = toDesignUnits(pLayout, LengthOf(r, bVertical));
        // The fixed length is written in both modes; in tracking mode only the rectangle waits for
        // the release.
        if (m_bImmMode) {
            rcItem = m_rcNewPos;
            pLayout->NeedParentUpdate();
        } else {
            rcInvalidate.Join(ThumbRect(rcItem, bVertical, true));
            rcInvalidate.Join(ThumbRect(rcItem, bVertical, false));
            if (pManager != NULL) pManager->Invalidate(rcInvalidate);
        }
        return true;
    }
    if (event.nType == EventSetCursor) {
        const RECT rcSeparator = ThumbRect(rcItem, bVertical, false);
        if (pLayout->IsEnabled() && ::PtInRect(&rcSeparator, event.ptCursor)) {
            ::SetCursor(::LoadCursor(NULL, bVertical ? IDC_SIZENS : IDC_SIZEWE));
            return true;
        }
    }
    return false;
}

void CSeparatorDrag::DoPostPaint(HDC hDC, const RECT& rcItem, bool bVertical) const
{
    if (IsDragging() && !m_bImmMode) CRenderEngine::DrawColor(hDC, ThumbRect(rcItem, bVertical, true), kTrackingColour);
}

}  // namespace KiteLib
