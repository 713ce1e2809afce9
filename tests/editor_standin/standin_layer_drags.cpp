// The Layers panel's drags: a row to another place of the stack or into a
// group, a mask thumbnail onto another row (Alt copies it), and a row onto
// one of the buttons below the panel. Each drop is logged with the rows as
// they stand afterwards, so tests read the result:
//
//   drag row <from> to <index>[ into] <mods>    the row (and its group's members) moved
//   drag mask <from> to <row> <mods>            the mask moved (copied with "alt")
//   drag row <from> button <delete|new|group|mask> <mods>
//   drag row <from> nowhere <mods>              let go where nothing takes it
//   rows <label>|<label>|...                    the tab's rows, top first
#include <stdlib.h>
#include <string.h>

#include <algorithm>

#include "standin_canvas.h"
#include "standin_panels.h"

namespace standin {

namespace {

const int kButtonBar = 26;   // below the panel's rectangle
const int kButtonStep = 30;
const int kDragSlop = 4;     // a press that moves less is a click
const char* const kButtonKeys[] = {"maskbutton", "newgroupbutton", "newbutton", "deletebutton"};
const char* const kButtonNames[] = {"mask", "group", "new", "delete"};
const char kCopySuffix[] = "副本";
const char kGroupBase[] = "组";

std::string CopyLabel(const std::string& label)
{
    const size_t cut = label.find(kCopySuffix);
    return (cut == std::string::npos ? label : label.substr(0, cut)) + kCopySuffix;
}

}  // namespace

void LayersPanel::LoadDragParts()
{
    for (int i = 0; i < kDragButtons; ++i) {
        const std::string path = Trim(ReadValue("layers", kButtonKeys[i]));
        if (!path.empty()) dragButtons_[i].Load(path);
    }
}

RECT LayersPanel::ButtonRect(int button) const
{
    const Bitmap& b = dragButtons_[button];
    RECT r;
    SetRect(&r, rect_.left + 10 + kButtonStep * button, rect_.bottom + 3, 0, 0);
    r.right = r.left + (b.handle ? b.w : 0);
    r.bottom = r.top + (b.handle ? b.h : 0);
    return r;
}

void LayersPanel::PaintButtonBar(HDC dc, POINT origin) const
{
    bool any = false;
    for (const Bitmap& b : dragButtons_) any = any || b.handle;
    if (!any) return;
    RECT bar = {rect_.left - origin.x, rect_.bottom - origin.y, rect_.right - origin.x, rect_.bottom + kButtonBar - origin.y};
    FillSolid(dc, bar, RGB(0x53, 0x53, 0x53));
    for (int i = 0; i < kDragButtons; ++i) {
        const RECT r = ButtonRect(i);
        dragButtons_[i].Paint(dc, origin, r.left, r.top);
    }
}

int LayersPanel::ButtonAt(POINT pt) const
{
    for (int i = 0; i < kDragButtons; ++i) {
        RECT r = ButtonRect(i);
        InflateRect(&r, 4, 4);  // the editor's buttons are larger than their icons
        if (dragButtons_[i].handle && PtInRect(&r, pt)) return i;
    }
    return -1;
}

int LayersPanel::BlockEnd(int row) const
{
    const std::vector<Row>& rows = Rows();
    int end = row + 1;
    if (row >= 0 && row < (int)rows.size() && rows[row].group)
        while (end < (int)rows.size() && rows[end].depth > rows[row].depth) ++end;
    return end;
}

void LayersPanel::LogRows() const
{
    std::string labels;
    for (const Row& row : Rows()) labels += (labels.empty() ? "" : "|") + row.label;
    Log("rows %s", labels.c_str());
}

void LayersPanel::BeginDrag(POINT pt)
{
    drag_ = Drag();
    if (!present_ || pt.x < rect_.left || pt.x >= rect_.right - 16) return;
    int top = 0;
    const int at = LineAt(pt, top);
    if (at < 0) return;
    const Line line = Lines()[at];
    if (line.effect >= 0) return;
    const Row& row = Rows()[line.row];
    const Parts p = PartsOf(row);
    if (tab_ == kLayers && row.group && pt.x >= p.button - 4 && pt.x < p.button + 26) return;  // the fold button
    if (tab_ == kLayers && !row.effects.empty() && pt.x >= StyleButtonX() - 4) return;
    drag_.active = true;
    drag_.row = line.row;
    drag_.mask = tab_ == kLayers && row.mask && pt.x >= p.mask && pt.x < p.maskRight;
    drag_.from = pt;
    SetCapture(g_Main);
}

bool LayersPanel::EndDrag(POINT pt)
{
    if (!drag_.active) return false;
    const Drag drag = drag_;
    drag_ = Drag();
    if (GetCapture() == g_Main) ReleaseCapture();
    if (abs(pt.x - drag.from.x) < kDragSlop && abs(pt.y - drag.from.y) < kDragSlop) return false;
    const std::string mods = g_Canvas.Modifiers(0);
    drag_.row = drag.row;  // the drop's handlers read the row
    const int button = ButtonAt(pt);
    int top = 0;
    const int at = PtInRect(&rect_, pt) ? LineAt(pt, top) : -1;
    if (button >= 0 && !drag.mask) {
        DropOnButton(button, mods);
    } else if (drag.mask && at >= 0) {
        DropMask(Lines()[at].row, mods);
    } else if (!drag.mask && PtInRect(&rect_, pt) && tab_ == kLayers) {
        DropRow(pt, mods);
    } else {
        Log("drag %s %d nowhere %s", drag.mask ? "mask" : "row", drag.row, mods.c_str());
    }
    drag_ = Drag();
    LogRows();
    Refresh();
    return true;
}

void LayersPanel::DropOnButton(int button, const std::string& mods)
{
    std::vector<Row>& rows = Rows();
    const int row = drag_.row, end = BlockEnd(row);
    Log("drag row %d button %s %s", row, kButtonNames[button], mods.c_str());
    switch (button) {
    case kDeleteButton:
        rows.erase(rows.begin() + row, rows.begin() + end);
        selected_[tab_] = rows.empty() ? -1 : std::min(row, (int)rows.size() - 1);
        break;
    case kNewButton: {
        std::vector<Row> copy(rows.begin() + row, rows.begin() + end);
        for (Row& r : copy) r.label = CopyLabel(r.label);
        rows.insert(rows.begin() + row, copy.begin(), copy.end());
        selected_[tab_] = row;
        break;
    }
    case kGroupButton: {
        if (tab_ != kLayers) break;
        int last = 0;
        for (const Row& r : rows)
            if (r.label.compare(0, strlen(kGroupBase), kGroupBase) == 0) last = std::max(last, atoi(r.label.c_str() + strlen(kGroupBase)));
        Row group;
        group.label = kGroupBase + std::to_string(last + 1);
        group.depth = rows[row].depth;
        group.group = true;
        for (int i = row; i < end; ++i) ++rows[i].depth;
        rows.insert(rows.begin() + row, group);
        selected_[tab_] = row;
        break;
    }
    case kMaskButton:
        if (tab_ == kLayers) rows[row].mask = true;
        break;
    }
}

void LayersPanel::DropMask(int onRow, const std::string& mods)
{
    std::vector<Row>& rows = Rows();
    const int from = drag_.row;
    if (onRow == from || rows[onRow].group) {
        Log("drag mask %d nowhere %s", from, mods.c_str());
        return;
    }
    rows[onRow].mask = true;
    if (mods.find("alt") == std::string::npos) rows[from].mask = false;
    Log("drag mask %d to %d %s", from, onRow, mods.c_str());
}

// The upper half of a row puts the dragged row above it, the lower half
// below it; the lower half of a group's row puts it into the group, on top.
void LayersPanel::DropRow(POINT pt, const std::string& mods)
{
    std::vector<Row>& rows = Rows();
    const int from = drag_.row, end = BlockEnd(from);
    int top = 0;
    const int at = LineAt(pt, top);
    int place = (int)rows.size(), depth = rows.empty() ? 0 : rows.back().depth;
    bool into = false;
    if (at >= 0) {
        const Line line = Lines()[at];
        const Row& target = rows[line.row];
        const bool lower = line.effect >= 0 || (pt.y - top) * 2 >= line.height;
        if (!lower) {
            place = line.row;
            depth = target.depth;
        } else if (target.group && line.effect < 0) {
            place = line.row + 1;
            depth = target.depth + 1;
            into = true;
        } else {
            place = BlockEnd(line.row);
            depth = target.depth;
        }
    }
    if (place >= from && place <= end) {  // onto itself
        Log("drag row %d nowhere %s", from, mods.c_str());
        return;
    }
    std::vector<Row> block(rows.begin() + from, rows.begin() + end);
    const int shift = depth - block.front().depth;
    for (Row& r : block) r.depth = std::max(0, r.depth + shift);
    rows.erase(rows.begin() + from, rows.begin() + end);
    if (place > from) place -= (int)block.size();
    rows.insert(rows.begin() + place, block.begin(), block.end());
    selected_[tab_] = place;
    Log("drag row %d to %d%s %s", from, place, into ? " into" : "", mods.c_str());
}

}  // namespace standin
