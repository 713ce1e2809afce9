#include "menu_frame/frame_shapes.h"

#include <algorithm>
#include <initializer_list>

namespace {

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kNearWhite = RGB(254, 254, 254);  // one step off the colour key: stays visible

// One run of straight segments through the points.
void Run(CDC& dc, std::initializer_list<POINT> points)
{
    auto p = points.begin();
    dc.MoveTo(p->x, p->y);
    for (++p; p != points.end(); ++p) dc.LineTo(p->x, p->y);
}

// The notched callouts and lines: c = (W - 12) / 2, the notch's apex at W - 6 - c.
void NotchedCallout(CDC& dc, int w, int h, bool notchUp)
{
    int c = (w - 12) / 2;
    if (notchUp) {
        Run(dc, {{6, 8}, {6, h - 6}, {w - 6, h - 6}, {w - 6, 8}, {w - c, 8}, {w - 6 - c, 2}, {c, 8}, {6, 8}});
    } else {
        Run(dc, {{6, h - 8}, {6, 6}, {w - 6, 6}, {w - 6, h - 8}, {w - c, h - 8}, {w - 6 - c, h - 2}, {c, h - 8},
                 {6, h - 8}});
    }
}

void NotchedLine(CDC& dc, int w, int y, int apexY)
{
    int c = (w - 12) / 2;
    Run(dc, {{w - 6, y}, {w - c, y}, {w - 6 - c, apexY}, {c, y}, {6, y}});
}

// The rectangle inset by 6 with the middle third of each side left open.
void OpenCorners(CDC& dc, int w, int h)
{
    int dx = (w - 12) / 3, dy = (h - 12) / 3;
    Run(dc, {{6, h - 6}, {6, h - 6 - dy}});
    Run(dc, {{6, h - 6 - 2 * dy}, {6, 6}, {6 + dx, 6}});
    Run(dc, {{6 + 2 * dx, 6}, {w - 6, 6}, {w - 6, 6 + dy}});
    Run(dc, {{w - 6, 6 + 2 * dy}, {w - 6, h - 6}, {w - 6 - dx, h - 6}});
    Run(dc, {{w - 6 - 2 * dx, h - 6}, {6, h - 6}});
}

// Two brackets facing each other with a 6-pixel gap in the middle.
void TwoHalves(CDC& dc, int w, int h)
{
    int m = (w - 12) / 2 + 6;
    Run(dc, {{m, h - 6}, {6, h - 6}, {6, 6}, {m, 6}});
    Run(dc, {{m + 6, h - 6}, {w - 6, h - 6}, {w - 6, 6}, {m + 6, 6}});
}

}  // namespace

CRect FramePlacement(const RectIni& r, int rowHeight, int rowWidth)
{
    auto at = [](int left, int top, int width, int height) { return CRect(left, top, left + width, top + height); };
    switch (r.bmp) {
    case 1: return at(r.x - 10, r.y - 9, 43, 40);
    case 2: return at(r.x - 15, r.y - 10, r.width + 10, r.height);
    case 3: return at(r.x - 10, r.y - 9, r.width - 6, 40);
    case 5: return at(r.x - 6, r.y - 6, 43, 45);
    case 6: return at(r.x - 6, r.y - 6, 50, 50);
    case 7: return at(r.x - 4, r.y - 3, 17, 17);
    case 8: return at(r.x - 10, r.y - 10, r.width + 5, r.height + 15);
    case 9: return at(r.x - 15, r.y - 9, r.width + 25, r.height + 11);
    case 10: return at(r.x - 15, r.y - 4, r.width + 25, r.height + 11);
    case 11: return at(r.x - 14, r.y - 9, 40, 30);
    case 12:
    case 13: return at(r.x - 15, r.y - 4, r.width + 10, r.height + 6);
    case 14: return at(r.x - 6, r.y - 6, r.width, r.height);
    case 15: return at(r.x - 6, r.y - 6, r.width + 6, r.height + 6);
    case 18: return at(r.x, r.y, rowWidth + 10, rowHeight + 8);
    case 19: return at(r.x, r.y, r.width, r.height);
    default: return at(r.x - 15, r.y - 10, r.width + 10, 36);
    }
}

CRect PaintablePlacement(const CRect& place, const CRect& screen)
{
    CRect r(place.TopLeft(), CSize(std::max(1, place.Width()), std::max(1, place.Height())));
    // The shift that brings [a, b) inside [lo, hi); one wider than that keeps
    // at least a pixel on it.
    auto inside = [](LONG lo, LONG hi, LONG a, LONG b) -> LONG {
        if (b - a <= hi - lo) return a < lo ? lo - a : b > hi ? hi - b : 0;
        return b <= lo ? lo + 1 - b : a >= hi ? hi - 1 - a : 0;
    };
    r.OffsetRect(inside(screen.left, screen.right, r.left, r.right), inside(screen.top, screen.bottom, r.top, r.bottom));
    return r;
}

void DrawFrameShape(CDC& dc, int shape, int w, int h)
{
    int penWidth = (shape == 7 || shape == 12 || shape == 13) ? 2 : 3;
    CPen pen(PS_SOLID, penWidth, shape == 7 ? kNearWhite : kRed);
    HGDIOBJ oldPen = dc.SelectObject(&pen);
    HGDIOBJ oldBrush = dc.SelectObject(GetStockObject(WHITE_BRUSH));  // filled insides vanish with the key
    switch (shape) {
    case 7: dc.Rectangle(2, 2, w - 2, h - 2); break;
    case 9: NotchedCallout(dc, w, h, true); break;
    case 10: NotchedCallout(dc, w, h, false); break;
    case 12: NotchedLine(dc, w, 8, 2); break;
    case 13: NotchedLine(dc, w, h - 8, h - 2); break;
    case 14: OpenCorners(dc, w, h); break;
    case 15: TwoHalves(dc, w, h); break;
    default: dc.Rectangle(6, 6, w - 6, h - 6); break;
    }
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}
