#include "dialog_zone_model.h"

#include <math.h>
#include <initializer_list>
#include <stdlib.h>

namespace {

bool Between(int low, int value, int high) { return low < value && value < high; }

PopupZone Zone(int dx, int dy, int width, int height, int bubbleY, const CString& text)
{
    PopupZone z;
    z.matched = true;
    z.frame = {dx, dy, width, height};
    z.bubbleY = bubbleY;
    z.text = text;
    return z;
}

const char kRedFrameText[] = "点击红框提示位置";

// The stroke options' grid: three columns of the alignment, cap and corner
// choices, the title row and three rows of choices.
struct Band {
    int low, high, start;
};
const Band kStrokeColumns[] = {{8, 75, 8}, {81, 146, 81}, {152, 217, 152}};
const Band kStrokeRows[] = {{192, 212, 192}, {213, 234, 213}, {235, 253, 235}, {254, 275, 254}};
const char* const kStrokeTexts[4][3] = {
    {"点击对齐", "点击端点", "点击角点"},
    {"选择内部", "选择端面", "选择斜接"},
    {"选择居中", "选择圆形", "选择圆形"},
    {"选择外部", "选择方形", "选择斜面"},
};

int BandOf(const Band* bands, int count, int value)
{
    for (int i = 0; i < count; ++i)
        if (Between(bands[i].low, value, bands[i].high)) return i;
    return -1;
}

PopupZone StrokeZone(int x, int y)
{
    const int column = BandOf(kStrokeColumns, 3, x), row = BandOf(kStrokeRows, 4, y);
    const CString text = column >= 0 && row >= 0 ? CString(kStrokeTexts[row][column]) : CString(kRedFrameText);
    if (Between(70, x, 157) && Between(223, y, 243)) return Zone(70, 223, 90, 20, y, text);
    const int tops[] = {33, 64, 93}, bottoms[] = {62, 92, 124};
    for (int i = 0; i < 3; ++i)
        if (Between(10, x, 202) && Between(tops[i], y, bottoms[i])) return Zone(10, tops[i], 190, 30, y, text);
    if (column >= 0 && row >= 0)
        return Zone(kStrokeColumns[column].start, kStrokeRows[row].start, 70, 20, y, text);
    return PopupZone();
}

PopupZone ConstraintZone(int x, int y)
{
    if (!Between(0, x, 79)) return PopupZone();
    const Band rows[] = {{6, 25, 3}, {26, 46, 23}, {47, 70, 44}, {71, 93, 68}, {94, 117, 91}};
    const int row = BandOf(rows, 5, y);
    return row < 0 ? PopupZone() : Zone(0, rows[row].start, 80, 20, y, kRedFrameText);
}

bool OneOf(int value, std::initializer_list<int> set)
{
    for (int v : set)
        if (v == value) return true;
    return false;
}

PopupZone ShapeOptionsZone(int x, int y, int tool, int shift)
{
    if (!Between(20, x, 77)) return PopupZone();
    if (Between(76, y, 100) && OneOf(tool, {3, 78, 81})) return Zone(18, 77 + shift, 80, 15, y, kRedFrameText);
    if (Between(112, y, 132) && OneOf(tool, {77, 79, 81})) return Zone(18, 112 + shift, 80, 15, 112, kRedFrameText);
    if (Between(141, y, 160) && tool == 79) return Zone(18, 141 + shift, 80, 15, 141, kRedFrameText);
    // The last row keeps its place at every display scale.
    if (Between(204, y, 222) && tool == 79) return Zone(18, 204, 80, 15, 204, kRedFrameText);
    return PopupZone();
}

PopupZone RadiusZone(int x, int y)
{
    if (!Between(6, x, 80)) return PopupZone();
    const Band rows[] = {{32, 51, 32}, {53, 71, 55}, {104, 121, 104}};
    const int row = BandOf(rows, 3, y);
    return row < 0 ? PopupZone() : Zone(6, rows[row].start, 80, 15, y, kRedFrameText);
}

PopupZone ArrowZone(int x, int y)
{
    if (!Between(28, y, 49)) return PopupZone();
    if (Between(7, x, 55)) return Zone(6, 32, 80, 15, y, kRedFrameText);
    if (Between(60, x, 106)) return Zone(6, 53, 80, 15, y, kRedFrameText);
    return PopupZone();
}

}  // namespace

PopupKind PopupKindOf(int field6)
{
    return field6 >= 1 && field6 <= 6 ? static_cast<PopupKind>(field6) : PopupKind::None;
}

PopupZone FindPopupZone(PopupKind kind, int x, int y, int toolId, int scaleShift)
{
    switch (kind) {
    case PopupKind::StrokeOptions: return StrokeZone(x, y);
    case PopupKind::ConstraintInside:
    case PopupKind::ConstraintAnywhere: return ConstraintZone(x, y);
    case PopupKind::ShapeOptions: return ShapeOptionsZone(x, y, toolId, scaleShift);
    case PopupKind::RadiusOptions: return RadiusZone(x, y);
    case PopupKind::ArrowOptions: return ArrowZone(x, y);
    case PopupKind::None: break;
    }
    return PopupZone();
}

int ShapeOptionsScaleShift(double scalePercent)
{
    const double whole = floor(scalePercent + 0.5);
    return (int)((whole - 100.0) * 0.16);
}

// Every zone text begins with a two-character word; GBK gives each two bytes.
CString ZoneTextFirstWord(const CString& text) { return text.Left(4); }
CString ZoneTextRest(const CString& text) { return text.GetLength() > 4 ? text.Mid(4) : CString(); }

bool CloneSourceFrame(const CString& field3, RECT& frame)
{
    if (field3 == "174") frame = {141, 86, 100, 24};
    else if (field3 == "125") frame = {114, 86, 29, 26};
    else if (field3 == "227") frame = {272, 12, 32, 32};
    else return false;
    return true;
}

bool RectangleGradientTool(int toolId) { return OneOf(toolId, {21, 76, 3}) || (toolId >= 77 && toolId <= 81); }
bool CloneSourceTool(int toolId) { return toolId == 51 || toolId == 16; }

bool IndentButtonOffset(int x, int y) { return Between(234, x, 265) && Between(5, y, 25); }
bool ClipButtonOffset(int x, int y) { return Between(112, x, 144) && Between(380, y, 410); }

RECT ClippingMaskFrame(int anchorX, int rowY, int rowInterval)
{
    const int rise = rowInterval <= 30 ? 12 : 22;
    return {anchorX + 12, rowY + rowInterval / 2 + rise, 194, rowInterval - 2};
}

bool DialogStepFields(const CString& field1, const CString& field2)
{
    return field1 == "S_DI" || field1 == "MOVE_DI_LEAD" || field1 == "MOVE_DI" || field2 == "DI" || field2 == "DI_LEAD";
}

bool DialogStepRecord(const CString& field2, const CString& record)
{
    if (field2 == "DI" || field2.Find("DI|") >= 0) return true;
    for (const char* keyword : {"DI_LEAD", "MOVE_DI", "S_DI", "MOVE_DI_POSITION", "MOVE_DI_LEAD"})
        if (record.Find(keyword) >= 0) return true;
    return false;
}
