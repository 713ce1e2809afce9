// Parts that the column headings and the rows of the lists share, kept apart
// from any control base so that headings of either kind (a plain container or
// a horizontal layout) and the extended rows can hold them:
//   CHeaderItemParts  caption, state pictures, separator drag and press
//   CCheckBoxParts    a check box drawn into a given rectangle
#pragma once

#include <windows.h>

#include "control.h"
#include "kite_string.h"

namespace KiteLib {

class KITELIB_API CHeaderItemParts {
public:
    CHeaderItemParts();

    // The separator zone: at the right edge for a width of 0 or more, at the
    // left edge for a negative one.
    RECT ThumbRect(const RECT& rcItem) const;
    // The zone widened by 4 pixels into the item, where a press grabs it.
    RECT GrabRect(const RECT& rcItem) const;
    void SetDragable(bool bDragable);
    // The caption and picture attributes; true when the name was one. The
    // item repaints where a picture or the padding changed.
    bool SetAttribute(CControlUI* pItem, LPCSTR pstrName, LPCSTR pstrValue);
    // Presses, releases, drags, hot tracking and the sizing cursor of the
    // item; true when the event is done with. A drag that resizes leaves the
    // new width in pixels in nNewWidth (else 0); the caller stores it.
    bool DoEvent(CControlUI* pItem, TEventUI& event, LPCSTR pstrClickNote, int& nNewWidth);
    void PaintStatusImage(CControlUI* pItem, HDC hDC);
    // The caption inside the rectangle, in the item's colour, font and style.
    void PaintText(CControlUI* pItem, HDC hDC, const RECT& rcText);

    POINT ptLastMouse;
    bool dragable;
    UINT buttonState;
    int sepWidth;
    DWORD textColor;
    int font;
    UINT textStyle;
    bool showHtml;
    RECT textPadding;
    CKiteString normalImage;
    CKiteString hotImage;
    CKiteString pushedImage;
    CKiteString focusedImage;
    CKiteString sepImage;
    CKiteString sepImageModify;

private:
    void DrawStateImage(CControlUI* pItem, HDC hDC, const CKiteString& sImage);
};

class KITELIB_API CCheckBoxParts {
public:
    CCheckBoxParts();

    // Stores the state; sets or clears the selected bit. True when it changed.
    bool SetCheck(bool bCheck);
    bool GetCheck() const { return checked; }
    // Negative sizes are ignored.
    void SetWidth(int cx);
    void SetHeight(int cy);
    // The check-box attributes ("checkboxwidth", "checkboxnormalimage", ...);
    // true when the name was one.
    bool SetAttribute(LPCSTR pstrName, LPCSTR pstrValue);
    // The box's rectangle in an item: 6 pixels from its left, centred.
    RECT BoxRect(const RECT& rcItem) const;
    // Press, drag, release and hot tracking of the box at rcBox; true when
    // the state changed (the caller repaints). bToggled tells a release that
    // toggled the box. With bHoverOnMove a move outside a capture tracks hot.
    bool DoEvent(const TEventUI& event, const RECT& rcBox, bool bHoverOnMove, bool& bToggled);
    // Paints the box for its state, clipped to rcPaint; true when one of the
    // state pictures or the normal picture was drawn.
    bool Paint(CControlUI* pOwner, HDC hDC, const RECT& rcBox, const RECT& rcPaint);

    UINT state;
    bool checked;
    CKiteString normalImage;
    CKiteString hotImage;
    CKiteString pushedImage;
    CKiteString focusedImage;
    CKiteString disabledImage;
    CKiteString selectedImage;
    CKiteString foreImage;
    int width;
    int height;

private:
    static bool Draw(CControlUI* pOwner, HDC hDC, const CKiteString& sImage, const RECT& rcBox, const RECT& rcPaint);
};

}  // namespace KiteLib
