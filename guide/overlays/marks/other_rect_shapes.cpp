/*
 * Works out where the rectangle frame's window goes and what outline it shows, both chosen by the
 * frame kind. Placement uses screen-side record values, while drawing uses the window's own width
 * and height.
 */
#include "marks/other_rect_shapes.h"

CRect OtherRectPlacement(const RectIni& r)
{
    auto at = [](int left, int top, int width, int height) { return CRect(left, top, left + width, top + height); };
    switch (r.bmp) {
    case 2: return at(r.x - 10, r.y - 10, 30, 30);
    // For x 100, y 50 and width 200 this gives left 85, top 40, right 313 and bottom 75; the
    // record's height is ignored.
    case 3: return at(r.x - 15, r.y - 10, r.width + 28, 35);
    case 6: return at(r.x - 15, r.y - 10, r.width + 28, 12);
    case 8:
    case 12:
    case 15: return at(r.x, r.y, r.width, r.height);
    default: return at(r.x - 15, r.y - 10, r.width + 28, 27);
    }
}

bool OtherRectReturnsFocus(int kind)
{
    return kind != 2 && kind != 4 && kind != 5 && kind != 12;
}

void DrawOtherRectOutline(CDC& dc, int kind, int w, int h, int hoverState, int progress)
{
    CPen dotted(PS_DOT, 1, kFrameGreen);
    CPen green(PS_SOLID, 2, kFrameGreen);
    CPen red(PS_SOLID, 2, kFrameRed);
    CPen yellow(PS_SOLID, 2, kFrameYellow);
    HGDIOBJ old = nullptr;
    switch (kind) {
    case 2:
        old = dc.SelectObject(&green);
        dc.Rectangle(6, 6, w - 6, h - 6);
        break;
    case 6:
        old = dc.SelectObject(&dotted);
        dc.MoveTo(6, 6);
        dc.LineTo(w - 6, 6);
        break;
    case 12:
        old = dc.SelectObject(&red);
        dc.Rectangle(3, 3, w - 3, h - 3);
        break;
    case 15:
        // From progress 9 on, the whole outline turns green instead of growing further.
        if (hoverState != 0 && progress >= 9) {
            old = dc.SelectObject(&green);
            dc.Rectangle(3, 3, w - 3, h - 3);
            break;
        }
        old = dc.SelectObject(&yellow);
        dc.Rectangle(3, 3, w - 3, h - 3);
        if (hoverState != 0) {
            // For w 103 and progress 5 the green reaches 51.5 - 3, cut to 48. The three lines form
            // a bracket open to the right over the yellow outline.
            int p = (int)(progress / 10.0 * w - 3);
            // The returned yellow pen is not kept, so old still holds the DC's original pen.
            dc.SelectObject(&green);
            dc.MoveTo(p, 3);
            dc.LineTo(3, 3);
            dc.LineTo(3, h - 3);
            dc.LineTo(p, h - 3);
        }
        break;
    default:  // 1, 3, 8 and every other kind
        old = dc.SelectObject(&dotted);
        dc.Rectangle(6, 6, w - 6, h - 6);
        break;
    }
    // Restored before the local pens are destroyed, since a pen must not be deleted while
    // selected.
    dc.SelectObject(old);
}
