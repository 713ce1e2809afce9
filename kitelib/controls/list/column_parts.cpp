// The shared parts of column headings and extended rows: caption, state
// pictures and separator drag of a heading; the check box of headings and rows.
#include "list/column_parts.h"

#include <stdlib.h>
#include <string.h>

#include "attribute_values.h"
#include "paint_manager.h"
#include "render_engine.h"

namespace KiteLib {

// --- Heading ---------------------------------------------------------------------

CHeaderItemParts::CHeaderItemParts()
    : dragable(true),
      buttonState(0),
      sepWidth(4),
      textColor(0),
      font(-1),
      textStyle(DT_CENTER | DT_VCENTER | DT_SINGLELINE),
      showHtml(false)
{
    ptLastMouse.x = ptLastMouse.y = 0;
    ::SetRect(&textPadding, 2, 0, 2, 0);
}

// The sign of sepWidth picks the edge. For an item from x 100 to 200, a width of 4 gives 196 to
// 200; a width of -4 gives 100 to 104, because subtracting the negative width moves the right side
// inwards from the left edge.
RECT CHeaderItemParts::ThumbRect(const RECT& rcItem) const
{
    RECT rc = rcItem;
    if (sepWidth >= 0) rc.left = rcItem.right - sepWidth;
    else rc.right = rcItem.left - sepWidth;
    return rc;
}

// For the same item the zone becomes 192 to 200, or 100 to 108 for the negative width. Presses and
// the sizing cursor are tested against this zone, while the separator picture keeps to the
// narrower ThumbRect.
RECT CHeaderItemParts::GrabRect(const RECT& rcItem) const
{
    RECT rc = ThumbRect(rcItem);
    if (sepWidth >= 0) rc.left -= 4;
    else rc.right += 4;
    return rc;
}

// Switching dragging off also ends a drag in progress: without the captured bit the next mouse
// move yields no width and the release does not ask the parent for a layout.
void CHeaderItemParts::SetDragable(bool bDragable)
{
    dragable = bDragable;
    if (!dragable) buttonState &= ~UISTATE_CAPTURED;
}

// Returns false for an unknown name so that the caller can try other attributes. Picture names
// only select a member here; the shared tail stores the value and repaints.
bool CHeaderItemParts::SetAttribute(CControlUI* pItem, LPCSTR pstrName, LPCSTR pstrValue)
{
    CKiteString* pImage = NULL;
    if (_stricmp(pstrName, "dragable") == 0) SetDragable(KiteIsTrue(pstrValue));
    else if (_stricmp(pstrName, "sepwidth") == 0) sepWidth = atoi(pstrValue);
    else if (_stricmp(pstrName, "align") == 0) {
        // The value is searched for words, and the tests run in order, so the last match wins:
        // "left right" ends up right-aligned. DT_LEFT is 0, which is why left is expressed by
        // clearing the two other bits.
        if (strstr(pstrValue, "left") != NULL) textStyle &= ~(DT_CENTER | DT_RIGHT);
        if (strstr(pstrValue, "center") != NULL) textStyle = (textStyle & ~DT_RIGHT) | DT_CENTER;
        if (strstr(pstrValue, "right") != NULL) textStyle = (textStyle & ~DT_CENTER) | DT_RIGHT;
    }
    else if (_stricmp(pstrName, "endellipsis") == 0) {
        if (KiteIsTrue(pstrValue)) textStyle |= DT_END_ELLIPSIS;
        else textStyle &= ~DT_END_ELLIPSIS;
    }
    else if (_stricmp(pstrName, "font") == 0) font = atoi(pstrValue);
    else if (_stricmp(pstrName, "textcolor") == 0) textColor = KiteReadColour(pstrValue);
    else if (_stricmp(pstrName, "textpadding") == 0) {
        textPadding = KiteReadRect(pstrValue);
        pItem->Invalidate();
    }
    else if (_stricmp(pstrName, "showhtml") == 0) {
        const bool bShow = KiteIsTrue(pstrValue);
        // An unchanged value still counts as handled, but saves the repaint.
        if (bShow == showHtml) return true;
        showHtml = bShow;
        pItem->Invalidate();
    }
    else if (_stricmp(pstrName, "normalimage") == 0) pImage = &normalImage;
    else if (_stricmp(pstrName, "hotimage") == 0) pImage = &hotImage;
    else if (_stricmp(pstrName, "pushedimage") == 0) pImage = &pushedImage;
    else if (_stricmp(pstrName, "focusedimage") == 0) pImage = &focusedImage;
    else if (_stricmp(pstrName, "sepimage") == 0) pImage = &sepImage;
    else return false;
    if (pImage != NULL) {
        *pImage = pstrValue;
        pItem->Invalidate();
    }
    return true;
}

// A press starts one of two paths: in the grab zone it sets the captured bit for a drag, elsewhere
// it sets the pushed bit and sends the click note at once, before the release. Later moves and the
// release look at these bits and not at where the pointer is, so a drag goes on when the pointer
// leaves the zone.
bool CHeaderItemParts::DoEvent(CControlUI* pItem, TEventUI& event, LPCSTR pstrClickNote, int& nNewWidth)
{
    nNewWidth = 0;
    const RECT& rcItem = pItem->GetPos();
    RECT rcGrab = GrabRect(rcItem);
    switch (event.nType) {
    case EventButtonDown:
    case EventDblClick:
        // A disabled item swallows the press, so it neither drags nor notifies.
        if (!pItem->IsEnabled()) return true;
        if (::PtInRect(&rcGrab, event.ptCursor)) {
            // With dragging off, a press in the zone is still used up: it does not count as a
            // click on the caption.
            if (dragable) {
                buttonState |= UISTATE_CAPTURED;
                ptLastMouse = event.ptCursor;
            }
        } else {
            buttonState |= UISTATE_PUSHED;
            if (pItem->GetManager() != NULL) pItem->GetManager()->SendNotify(pItem, pstrClickNote);
            pItem->Invalidate();
        }
        return true;
    case EventButtonUp:
        // A drag asks the parent for a new layout once, at its end; a plain click only needs the
        // pushed picture replaced.
        if ((buttonState & UISTATE_CAPTURED) != 0) {
            buttonState &= ~UISTATE_CAPTURED;
            if (pItem->GetParent() != NULL) pItem->GetParent()->NeedParentUpdate();
        } else if ((buttonState & UISTATE_PUSHED) != 0) {
            buttonState &= ~UISTATE_PUSHED;
            pItem->Invalidate();
        }
        return true;
    case EventMouseMove:
        if ((buttonState & UISTATE_CAPTURED) != 0) {
            RECT rc = rcItem;
            // Only the edge with the separator moves. For an item from 100 to 200 grabbed at x
            // 198, a move to 210 puts the right edge at 212 and reports a width of 112.
            if (sepWidth >= 0) rc.right += event.ptCursor.x - ptLastMouse.x;
            else rc.left += event.ptCursor.x - ptLastMouse.x;
            // The width must exceed the minimum; one equal to it is refused and nNewWidth stays 0.
            // The reference point advances only with an accepted width, so after the pointer
            // overshoots the minimum, the distance is still measured from the last accepted point.
            if (rc.right - rc.left > pItem->GetMinWidth()) {
                nNewWidth = rc.right - rc.left;
                ptLastMouse = event.ptCursor;
            }
        }
        return true;
    case EventSetCursor:
        if (pItem->IsEnabled() && dragable && ::PtInRect(&rcGrab, event.ptCursor)) {
            ::SetCursor(::LoadCursor(NULL, IDC_SIZEWE));
            return true;
        }
        // Outside the zone the event is left to the caller, which can then set its usual cursor.
        return false;
    case EventMouseEnter:
    case EventMouseLeave:
        if (pItem->IsEnabled()) {
            if (event.nType == EventMouseEnter) buttonState |= UISTATE_HOT;
            else buttonState &= ~UISTATE_HOT;
            pItem->Invalidate();
        }
        return true;
    default:
        return false;
    }
}

// A state without its own picture falls back to the normal one, so a skin can get by with
// normalimage alone. When the state has a picture, the normal one is not drawn beneath it.
void CHeaderItemParts::DrawStateImage(CControlUI* pItem, HDC hDC, const CKiteString& sImage)
{
    if (sImage.IsEmpty() && !normalImage.IsEmpty()) pItem->DrawImage(hDC, normalImage.GetData());
    pItem->DrawImage(hDC, sImage.GetData());
}

// The states rank pushed, hot, focused, then normal, and the first one set decides. The focus bit
// is refreshed here because DoEvent does not follow focus changes.
void CHeaderItemParts::PaintStatusImage(CControlUI* pItem, HDC hDC)
{
    if (pItem->IsFocused()) buttonState |= UISTATE_FOCUSED;
    else buttonState &= ~UISTATE_FOCUSED;
    if ((buttonState & UISTATE_PUSHED) != 0) DrawStateImage(pItem, hDC, pushedImage);
    else if ((buttonState & UISTATE_HOT) != 0) DrawStateImage(pItem, hDC, hotImage);
    else if ((buttonState & UISTATE_FOCUSED) != 0) DrawStateImage(pItem, hDC, focusedImage);
    else if (!normalImage.IsEmpty()) pItem->DrawImage(hDC, normalImage.GetData());
    if (sepImage.IsEmpty()) return;
    const RECT& rcItem = pItem->GetPos();
    // The destination is written relative to the item's corner. For an item at (100,50)-(200,74)
    // with a separator width of 4, the strip (196,50)-(200,74) becomes dest='96,0,100,24'.
    RECT rcThumb = ThumbRect(rcItem);
    ::OffsetRect(&rcThumb, -rcItem.left, -rcItem.top);
    sepImageModify.SmallFormat("dest='%d,%d,%d,%d'", rcThumb.left, rcThumb.top, rcThumb.right, rcThumb.bottom);
    pItem->DrawImage(hDC, sepImage.GetData(), sepImageModify.GetData());
}

void CHeaderItemParts::PaintText(CControlUI* pItem, HDC hDC, const RECT& rcText)
{
    CPaintManagerUI* pManager = pItem->GetManager();
    // A colour of 0 stands for the manager's default. The default is stored in textColor at the
    // first paint, so once it is non-zero, a later change of the manager's default no longer
    // reaches this item.
    if (textColor == 0 && pManager != NULL) textColor = pManager->GetDefaultFontColor();
    CKiteString sText = pItem->GetText();
    if (sText.IsEmpty()) return;
    RECT rc = rcText;
    if (showHtml) {
        // The caption offers no clickable links, so no link buffers are passed and the count is 0.
        int nLinks = 0;
        CRenderEngine::DrawHtmlText(hDC, pManager, rc, sText.GetData(), textColor, NULL, NULL, nLinks,
                                    KITE_HTML_FONT_AND_STYLE(font, textStyle));
    } else {
        CRenderEngine::DrawText(hDC, pManager, rc, sText.GetData(), textColor, font, textStyle);
    }
}

// --- Check box ---------------------------------------------------------------------

CCheckBoxParts::CCheckBoxParts() : state(0), checked(false), width(0), height(0) {}

// Keeps checked and the selected bit equal: GetCheck reads the one, Paint the other. Writing
// either field directly would let the drawn box and the reported state disagree.
bool CCheckBoxParts::SetCheck(bool bCheck)
{
    if (checked == bCheck) return false;
    checked = bCheck;
    if (checked) state |= UISTATE_SELECTED;
    else state &= ~UISTATE_SELECTED;
    return true;
}

void CCheckBoxParts::SetWidth(int cx)
{
    if (cx >= 0) width = cx;
}

void CCheckBoxParts::SetHeight(int cy)
{
    if (cy >= 0) height = cy;
}

bool CCheckBoxParts::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    if (_stricmp(pstrName, "checkboxwidth") == 0) SetWidth(atoi(pstrValue));
    else if (_stricmp(pstrName, "checkboxheight") == 0) SetHeight(atoi(pstrValue));
    else if (_stricmp(pstrName, "checkboxnormalimage") == 0) normalImage = pstrValue;
    else if (_stricmp(pstrName, "checkboxhotimage") == 0) hotImage = pstrValue;
    else if (_stricmp(pstrName, "checkboxpushedimage") == 0) pushedImage = pstrValue;
    else if (_stricmp(pstrName, "checkboxfocusedimage") == 0) focusedImage = pstrValue;
    else if (_stricmp(pstrName, "checkboxdisabledimage") == 0) disabledImage = pstrValue;
    else if (_stricmp(pstrName, "checkboxselectedimage") == 0) selectedImage = pstrValue;
    else if (_stricmp(pstrName, "checkboxforeimage") == 0) foreImage = pstrValue;
    else return false;
    return true;
}

// An item of (0,0)-(200,24) with a 16 by 16 box gives a top of (24 - 16) / 2 = 4, so the box is
// (6,4)-(22,20). A box taller than the item sticks out above and below.
RECT CCheckBoxParts::BoxRect(const RECT& rcItem) const
{
    RECT rc;
    rc.left = rcItem.left + 6;
    rc.top = rcItem.top + (rcItem.bottom - rcItem.top - height) / 2;
    rc.right = rc.left + width;
    rc.bottom = rc.top + height;
    return rc;
}

// The captured bit lasts from a press inside the box to the release, while the pushed bit follows
// the pointer in and out during that time.
bool CCheckBoxParts::DoEvent(const TEventUI& event, const RECT& rcBox, bool bHoverOnMove, bool& bToggled)
{
    bToggled = false;
    const bool bInside = ::PtInRect(&rcBox, event.ptCursor) != FALSE;
    switch (event.nType) {
    case EventButtonDown:
    case EventDblClick:
        // A press outside the box is not taken, so the owner can treat it as a press on the item
        // itself.
        if (!bInside) return false;
        state |= UISTATE_PUSHED | UISTATE_CAPTURED;
        return true;
    case EventMouseMove:
        if ((state & UISTATE_CAPTURED) != 0) {
            if (bInside) state |= UISTATE_PUSHED;
            else state &= ~UISTATE_PUSHED;
            return true;
        }
        // The enter event tests only the point of entry. An owner larger than its box needs this
        // tracking on moves, or a pointer that enters elsewhere and then reaches the box would not
        // turn it hot.
        if (!bHoverOnMove) return false;
        if (bInside) state |= UISTATE_HOT;
        else state &= ~UISTATE_HOT;
        return true;
    case EventButtonUp:
        // A release counts only when the press began in the box. Letting go outside ends the
        // capture without toggling, which lets the user back out of a click.
        if ((state & UISTATE_CAPTURED) == 0) return false;
        if (bInside) {
            SetCheck(!checked);
            bToggled = true;
        }
        state &= ~(UISTATE_PUSHED | UISTATE_CAPTURED);
        return true;
    case EventMouseEnter:
        if (!bInside) return false;
        state |= UISTATE_HOT;
        return true;
    case EventMouseLeave:
        state &= ~UISTATE_HOT;
        return true;
    default:
        return false;
    }
}

// Returns false when there is no picture or no manager; Paint relies on that to try its next
// choice.
bool CCheckBoxParts::Draw(CControlUI* pOwner, HDC hDC, const CKiteString& sImage, const RECT& rcBox,
                          const RECT& rcPaint)
{
    if (sImage.IsEmpty() || pOwner->GetManager() == NULL) return false;
    return CRenderEngine::DrawImageString(hDC, pOwner->GetManager(), rcBox, rcPaint, sImage.GetData(), NULL);
}

bool CCheckBoxParts::Paint(CControlUI* pOwner, HDC hDC, const RECT& rcBox, const RECT& rcPaint)
{
    state &= ~UISTATE_PUSHED;
    // A checked box shows its selected picture with the foreground on top. If the selected picture
    // cannot be drawn, the box goes on to the state pictures like an unchecked one.
    if ((state & UISTATE_SELECTED) != 0 && Draw(pOwner, hDC, selectedImage, rcBox, rcPaint)) {
        Draw(pOwner, hDC, foreImage, rcBox, rcPaint);
        return false;
    }
    if (pOwner->IsFocused()) state |= UISTATE_FOCUSED;
    else state &= ~UISTATE_FOCUSED;
    if (!pOwner->IsEnabled()) state |= UISTATE_DISABLED;
    else state &= ~UISTATE_DISABLED;
    // One state is chosen by rank, with disabled above hot and focused. If its picture is missing
    // the normal picture follows, not the next state: a disabled, hot box without a disabled
    // picture does not show the hot one.
    const CKiteString* pState = NULL;
    if ((state & UISTATE_DISABLED) != 0) pState = &disabledImage;
    else if ((state & UISTATE_PUSHED) != 0) pState = &pushedImage;
    else if ((state & UISTATE_HOT) != 0) pState = &hotImage;
    else if ((state & UISTATE_FOCUSED) != 0) pState = &focusedImage;
    if (pState != NULL && Draw(pOwner, hDC, *pState, rcBox, rcPaint)) return true;
    if (Draw(pOwner, hDC, normalImage, rcBox, rcPaint)) return true;
    Draw(pOwner, hDC, foreImage, rcBox, rcPaint);
    return false;
}

}  // namespace KiteLib
