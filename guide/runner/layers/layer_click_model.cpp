// The parts of the Layers-panel clicks that are worked out rather than
// looked at: the label search and its read-back, the red frames, the
// selection the lesson records after a Ctrl or Shift click, and the table
// of the double click's row kinds.
#include "editor_view/layer_row_finder.h"
#include "guide_stop.h"
#include "layer_clicks.h"

#include <stdlib.h>

#include "plugin_wrappers.h"

namespace {


// Position is an index into the array, not a layer_order_num. Indexes outside it are skipped, so
// callers can run a range past either end; whether the layer is already in `to` is not checked.
void AddAt(const CLayerInfoArray& layers, int position, CLayerInfoArray& to)
{
    if (position >= 0 && position < layers.GetSize()) to.Add(layers[position]);
}

// A group, or a layer clipped to the one below: its members come with it.
bool BringsMembers(const Layer_info& layer) { return layer.zuyuan_t > 0 || layer.b_content_other_layer; }

}  // namespace

// ---- Finding a layer's label ------------------------------------------------

bool LayerLabelReads(POINT at, const CString& name)
{
    // The width grows with the name: at x = 100 a name of length 6 is read from 85 to 216.
    return RowReadsAsName(Ocr(at.x - 15, at.y - 5, at.x + 16 * name.GetLength() + 20, at.y + 20, kPanelText, 1.0), name);
}

bool ConfirmLayerLabel(const CString& name, POINT& at, int rounds, const RECT& below, DWORD pauseMs)
{
    // Each round reads first and searches only after a mismatch. The hit of the last search is
    // accepted unread, and with rounds at 0 the point is accepted as it came.
    for (int round = 0; round < rounds; ++round) {
        if (LayerLabelReads(at, name)) return true;
        // Starting 20 px under the rejected hit moves the search past that row and shrinks the
        // area each round, so a hit at y = 200 is followed by a search from 220.
        const RECT next = {below.left, at.y + 20, below.right, below.bottom};
        if (next.top >= next.bottom || !FindLayerName(name, CRect(next), at)) return false;
        StepPause(pauseMs);
    }
    return true;
}

// ---- The held-key clicks ---------------------------------------------------------

CRect LayerClickFrame(LayerClickKey key, int x, int y, int rowHeight, int rowTopOffset, int thumbnailWidth)
{
    switch (key) {
    case LayerClickKey::Ctrl:
        return CRect(CPoint(x, y + 6 - rowTopOffset), CSize(65, rowHeight + 8));
    case LayerClickKey::Shift:
        return CRect(CPoint(x, y - 4), CSize(65, 40));
    case LayerClickKey::Alt:
        // The right edge comes out at x + 2 whatever the thumbnail's width, since the width
        // cancels out.
        return CRect(CPoint(x - thumbnailWidth + 1, y - rowTopOffset + 7), CSize(thumbnailWidth + 1, rowHeight + 8));
    }
    return CRect();
}

CtrlClickResult CtrlClickSelection(const CLayerInfoArray& layers, const CString& name, int gNum,
                                   CLayerInfoArray& selected, int& severalSelected)
{
    for (int i = 0; i < selected.GetSize(); ++i) {
        if (selected[i].current_name != name) continue;
        // The return follows at once, so the index is not used after the array has shrunk.
        // severalSelected keeps its value on this path.
        selected.RemoveAt(i);  // a Ctrl click on a selected layer takes it out
        return CtrlClickResult::Removed;
    }
    severalSelected = 1;
    for (int i = 0; i < layers.GetSize(); ++i) {
        if (layers[i].current_name != name) continue;
        selected.Add(layers[i]);
        // The range is counted from gNum, not from i: gNum 3 with two members asks for positions 2
        // to 5.
        if (layers[i].zuyuan_t > 0)
            for (int p = gNum - 1; p <= gNum + layers[i].zuyuan_t; ++p) AddAt(layers, p, selected);
        return CtrlClickResult::Added;
    }
    return CtrlClickResult::NotInModel;
}

void ShiftClickSelection(const CLayerInfoArray& sorted, int from, int to, CLayerInfoArray& selected,
                         int& severalSelected)
{
    selected.RemoveAll();
    // Clicking the current layer again is no range. For a group at position 4 with two members,
    // positions 3 to 6 are asked for after the layer itself.
    if (from == to) {
        severalSelected = 0;
        AddAt(sorted, to, selected);
        if (to >= 0 && to < sorted.GetSize() && BringsMembers(sorted[to]))
            for (int p = to - 1; p <= to + sorted[to].zuyuan_t; ++p) AddAt(sorted, p, selected);
        return;
    }
    severalSelected = 1;
    // Ordered here so that a click above or below the current layer gives the same result: from 5
    // to 2 also adds 2, 3, 4, 5.
    const int low = from < to ? from : to, high = from < to ? to : from;
    for (int p = low; p <= high; ++p) {
        // Skips rather than stops, so a range that starts at -1 still takes the rows from 0 on.
        if (p < 0 || p >= sorted.GetSize()) continue;
        selected.Add(sorted[p]);
        if (!BringsMembers(sorted[p])) continue;
        // Looks through the whole document, so members that lie outside the clicked range come
        // along with their group.
        for (int m = 0; m < sorted.GetSize(); ++m)
            if (sorted[m].group_name == sorted[p].current_name) selected.Add(sorted[m]);
    }
}

// ---- The double click's row kinds -------------------------------------------------

DoubleClickKind DoubleClickKindOf(const CString& kind, const CString& field2)
{
    DoubleClickKind k;
    // Assumed known until the last branch clears it; an unknown kind then keeps empty texts and
    // the default frame.
    k.known = true;
    // Sets just the frame and the four texts; the branches that need background or clipShifts set
    // them afterwards.
    auto set = [&](DoubleClickKind::Frame frame, const char* text, const char* title, const char* first,
                   const char* last) {
        k.frame = frame;
        k.text = text;
        k.title = title;
        k.firstPiece = first;
        k.lastPiece = last;
    };
    // Matters for two kinds: it gives "L|LBD" other texts and "L|LBD|ZN" another frame with the
    // same texts.
    const bool filterLine = field2 == "-1";
    // Has to stand before the plain "L|LBD" test, which would match a filter line as well.
    if (kind == "L|LBD" && filterLine) {
        set(DoubleClickKind::AtLabel, "双击红框提示位置，设置滤镜参数", "设置滤镜参数", "红框提示位置", "设置滤镜参数");
        k.background = true;  // the row's new name is read all the same
    } else if (kind == "L|LBD") {
        set(DoubleClickKind::AtLabel, "双击背景图层，转换为普通图层", "修改图层名", "背景图层", "转换为普通图层");
        k.background = true;
    } else if (kind == "M|LBD") {
        set(DoubleClickKind::MaskThumbnail, "双击红框提示位置", "设置调整图层蒙版", "红框提示位置", "");
    } else if (kind == "L|LBD|YS") {
        set(DoubleClickKind::BesideLabel, "双击红框提示图层，添加图层样式", "添加图层样式", "红框提示图层", "添加图层样式");
    } else if (kind == "L|LBD|ZN") {
        set(filterLine ? DoubleClickKind::FillThumbnail : DoubleClickKind::BesideLabel, "双击红框提示图层，编辑智能对象",
            "智能对象", "红框提示图层", "编辑智能对象");
    } else if (kind == "L|LBD|TZ") {
        set(DoubleClickKind::FillThumbnail, "双击红框提示图层", "设置填充颜色", "红框提示图层", "");
        // The two "TC" kinds below use the same frame but leave this off, so theirs stays put on a
        // clipped layer.
        k.clipShifts = true;
    } else if (kind == "L|LBD|TC|JB") {
        set(DoubleClickKind::FillThumbnail, "双击红框提示图层，设置渐变填充", "设置渐变填充", "红框提示图层", "设置渐变填充");
    } else if (kind == "L|LBD|TC|YS") {
        set(DoubleClickKind::FillThumbnail, "双击红框提示图层，设置填充颜色", "设置填充颜色", "红框提示图层", "设置填充颜色");
    } else {
        k.known = false;
    }
    return k;
}

CRect DoubleClickFrame(const DoubleClickKind& kind, int x, int y, int anchorX, bool clipped, int rowHeight,
                       int thumbnailWidth)
{
    switch (kind.frame) {
    case DoubleClickKind::AtLabel:
        return CRect(CPoint(x - 7, y - 5), CSize(65, rowHeight + 8));
    case DoubleClickKind::MaskThumbnail:
        // Reaches from 10 px left of the thumbnail's width to x + 5: with x = 200 and a width of
        // 30 it spans 160 to 205.
        return CRect(CPoint(x - thumbnailWidth - 10, y - 3), CSize(thumbnailWidth + 15, rowHeight + 8));
    case DoubleClickKind::BesideLabel:
        return CRect(CPoint(x - 7, y), CSize(70, 34));
    case DoubleClickKind::FillThumbnail:
        // Placed from the panel's anchor, not from the label's x: with anchorX 1000 the left edge
        // is 1004, or 1021 when the layer is clipped and the kind shifts.
        return CRect(CPoint(anchorX + (clipped && kind.clipShifts ? 21 : 4), y - 5), CSize(thumbnailWidth + 15, rowHeight + 8));
    }
    return CRect();
}
