#include "bubble/line_tip_layout.h"

#include "carray.h"
#include "label/label_lines.h"

namespace {

const RECT kSkinInset = {48, 16, 48, 16};

// Offsets of a control's edges: left and right from 0 (>= 0) or from w
// (negative, "w - n"), top and bottom from h (always "h - n") except the
// editing button, which is measured from the top.
struct Edges {
    int left, top, right, bottom;
};

int FromWidth(int edge, int w) { return edge < 0 ? w + edge : edge; }

RECT Place(const Edges& e, int w, int h, bool fromTop)
{
    RECT r;
    r.left = FromWidth(e.left, w);
    r.right = FromWidth(e.right, w);
    r.top = fromTop ? e.top : h + e.top;
    r.bottom = fromTop ? e.bottom : h + e.bottom;
    return r;
}

struct DirectionControls {
    Edges edit, next, bottom, back;
};

// Three or more lines.
const DirectionControls kTall[5] = {
    {{15, 15, 64, 33}, {-157, -45, -98, -21}, {47, -51, -46, -17}, {-84, -45, -58, -21}},
    {{15, 15, 64, 33}, {-119, -45, -60, -21}, {83, -51, -10, -17}, {-46, -45, -20, -21}},
    {{15, 15, 64, 33}, {-119, -45, -60, -21}, {83, -51, -10, -17}, {-46, -45, -20, -21}},
    {{15, 15, 64, 33}, {-194, -45, -135, -21}, {10, -51, -83, -17}, {-121, -45, -95, -21}},
    {{15, 15, 64, 33}, {-194, -45, -135, -21}, {10, -57, -83, -23}, {-121, -45, -95, -21}},
};
// One or two lines.
const DirectionControls kShort[5] = {
    {{15, 15, 64, 33}, {-157, -45, -98, -21}, {47, -51, -46, -17}, {-84, -45, -58, -21}},
    {{15, 15, 64, 33}, {-119, -55, -60, -31}, {83, -57, -10, -23}, {-46, -55, -20, -31}},
    {{15, 13, 64, 31}, {-119, -45, -60, -21}, {83, -51, -10, -17}, {-46, -45, -20, -21}},
    {{15, 15, 64, 33}, {-194, -45, -135, -21}, {10, -51, -83, -17}, {-121, -45, -95, -21}},
    {{15, 15, 64, 33}, {-194, -55, -135, -31}, {10, -56, -83, -22}, {-121, -55, -95, -31}},
};

}  // namespace

LineTipStyle LineTipStyleFor(int direction)
{
    static const struct {
        const char* corner;
        RECT inset;
    } kStyles[5] = {
        {"90,45,90,45", {48, 16, 48, 16}}, {"90,45,90,80", {83, 10, 10, 24}}, {"90,80,90,45", {83, 16, 10, 16}},
        {"90,80,90,45", {10, 16, 83, 16}}, {"90,45,90,80", {10, 10, 83, 24}},
    };
    LineTipStyle style;
    if (direction < 0 || direction > 4) {
        style.inset = kSkinInset;
        return style;
    }
    style.background.Format("res='imgs/linetip/%d.png' corner='%s'", direction, kStyles[direction].corner);
    style.inset = kStyles[direction].inset;
    return style;
}

int LineTipLineCount(const CString& text, int bytesPerLine)
{
    CStringArray rows;
    return SplitLabelLines(text, bytesPerLine, rows);
}

LineTipHeights LineTipHeightsFor(int lines, int lineHeight)
{
    if (lines >= 3) return {lineHeight * lines + 115, lineHeight * lines + 20};
    return {lines == 2 ? 160 : 140, 0};
}

bool LineTipControlsFor(int direction, int w, int h, int lines, LineTipControls& out)
{
    if (direction < 0 || direction > 4) return false;
    const DirectionControls& c = lines >= 3 ? kTall[direction] : kShort[direction];
    out.editMessage = Place(c.edit, w, h, true);
    out.nextStep = Place(c.next, w, h, false);
    out.bottomLabel = Place(c.bottom, w, h, false);
    out.stepBack = Place(c.back, w, h, false);
    return true;
}

bool DialogOkPoint(POINT& point)
{
    HWND dialog = FindWindowA("PSFloatC", nullptr);
    char className[100] = "";
    if (!dialog || !GetClassNameA(dialog, className, sizeof className) || lstrcmpA(className, "PSFloatC") != 0)
        return false;
    RECT r;
    GetWindowRect(dialog, &r);
    point.x = r.right;
    point.y = r.top + 100;
    return true;
}
