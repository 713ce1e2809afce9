#include "layer_drag_plans.h"

namespace {

const char kFirstLayer[] = "图层1";
const char kBackground[] = "背景";

// The frame of the pair (after a Ctrl-click step, otherwise) by whether the
// source lies below the target.
RowFrameWriter PairWriter(const DragRows& r, RowFrameWriter ctrlBelow, RowFrameWriter below,
                          RowFrameWriter ctrlAbove, RowFrameWriter above)
{
    if (r.SourceBelow()) return r.afterCtrlClick ? ctrlBelow : below;
    return r.afterCtrlClick ? ctrlAbove : above;
}

int TargetTop(const DragRows& r) { return r.watchers ? r.targetRowY : r.targetY; }

struct PanelWords {
    const char* action;   // "删除图层"
    const char* button;   // "到底部删除图层"
};
// By kind, then panel (Layers, Channels, Paths).
const PanelWords kPanelWords[4][3] = {
    {{"删除图层", "到底部删除图层"}, {"删除通道", "到底部删除通道"}, {"删除路径", "到底部删除路径"}},
    {{"复制图层", "到底部新建图层"}, {"复制通道", "到底部新建通道"}, {"复制路径", "到底部新建路径"}},
    {{"创建组", "到底部新建组"}, {"创建组", "到底部新建组"}, {"创建组", "到底部新建组"}},
    {{"创建蒙版", "到底部新建蒙版"}, {"创建蒙版", "到底部新建蒙版"}, {"创建蒙版", "到底部新建蒙版"}},
};

// The bubble's format ("%s" the action text) by kind and row.
const char* BubbleFormat(PanelButtonDrag kind, DraggedRow row)
{
    const bool selected = row == DraggedRow::Selected;
    switch (kind) {
    case PanelButtonDrag::Delete:
        switch (row) {
        case DraggedRow::Selected: return "拖动已选中图层到底部删除图层按钮位置，然后释放鼠标，以%s";
        case DraggedRow::Style: return "拖动红框提示图层样式到底部删除图层按钮位置，然后释放鼠标，以删除图层样式";
        case DraggedRow::SmartFilter:
            return "拖动红框提示图层智能滤镜到底部删除图层按钮位置，然后释放鼠标，以删除智能滤镜";
        case DraggedRow::Channel: return "拖动红框提示通道到底部删除通道按钮位置，然后释放鼠标，以%s";
        case DraggedRow::Path: return "拖动红框提示路径到底部删除路径按钮位置，然后释放鼠标，以%s";
        case DraggedRow::Layer: break;
        }
        return "拖动红框提示图层到底部删除图层按钮位置，然后释放鼠标，以%s";
    case PanelButtonDrag::Duplicate:
        switch (row) {
        case DraggedRow::Selected: return "拖动已选中图层到底部新建图层按钮位置，然后释放鼠标，以%s";
        case DraggedRow::Channel: return "拖动红框提示通道到底部新建通道按钮位置，然后释放鼠标，以%s";
        case DraggedRow::Path: return "拖动红框提示路径到底部新建路径按钮位置，然后释放鼠标，以%s";
        default: return "拖动红框提示图层到底部新建图层按钮位置，然后释放鼠标，以%s";
        }
    case PanelButtonDrag::Group:
        return selected ? "拖动已选中图层到底部新建组按钮位置，然后释放鼠标，以%s"
                        : "拖动红框提示图层到底部新建组按钮位置，然后释放鼠标，以%s";
    case PanelButtonDrag::Mask:
        return selected ? "拖动已选中图层到底部新建蒙版按钮位置，然后释放鼠标，以%s"
                        : "拖动红框提示图层到底部新建蒙版按钮位置，然后释放鼠标，以%s";
    }
    return "%s";
}

const char* RowPhrase(DraggedRow row)
{
    switch (row) {
    case DraggedRow::Selected: return "已选中图层";
    case DraggedRow::Style: return "红框提示图层样式";
    case DraggedRow::SmartFilter: return "红框提示智能滤镜";
    case DraggedRow::Channel: return "红框提示通道";
    case DraggedRow::Path: return "红框提示路径";
    case DraggedRow::Layer: break;
    }
    return "红框提示图层";
}

}  // namespace

RowFramePlan MaskSourceFrame(const DragRows& r)
{
    RowFramePlan p;
    p.writer = PairWriter(r, RowFrameWriter::Bmp12, RowFrameWriter::Bmp9, RowFrameWriter::Bmp13, RowFrameWriter::Bmp10);
    p.x = r.sourceX - r.thumbWidth;
    if (r.watchers)
        p.y = r.sourceRowY + (r.afterCtrlClick ? 0 : r.rowTopOffset);
    else
        p.y = r.sourceY - (r.afterCtrlClick ? 0 : r.rowTopOffset);
    return p;
}

RowFramePlan MaskSourceFrameRefresh(const DragRows& r, int listLeft, int depth)
{
    RowFramePlan p = MaskSourceFrame(r);
    p.x = listLeft + 20 * depth + r.thumbWidth + 9;
    p.y = r.sourceY;
    return p;
}

DropFramePlan MaskDropFrame(const DragRows& r, int dropFlag, const CString& targetName)
{
    DropFramePlan p;
    p.x = r.targetX - 37;
    int above = 3;
    if (dropFlag == 0) above = (!r.watchers && targetName == kBackground) ? 7 : 5;
    p.y = TargetTop(r) - above;
    return p;
}

RowFramePlan ReorderSourceFrame(const DragRows& r)
{
    RowFramePlan p;
    p.writer = PairWriter(r, RowFrameWriter::FromEye12, RowFrameWriter::ToEdge9, RowFrameWriter::FromEye13,
                          RowFrameWriter::ToEdge10);
    const bool fromEye = r.afterCtrlClick;
    p.x = r.sourceX;
    if (r.watchers)
        p.y = r.sourceRowY + (fromEye ? 0 : 13);
    else
        p.y = r.sourceY - (fromEye ? 0 : r.rowTopOffset);
    return p;
}

DropFramePlan ReorderDropFrame(const DragRows& r, bool intoGroup, int dropFlag, const CString& targetName)
{
    DropFramePlan p;
    const int t = TargetTop(r), x = r.targetX;
    if (intoGroup) {
        p.writer = DropFrameWriter::ToEdge2;
        p.x = x - 3;
        if (dropFlag == 0)
            p.y = t - r.rowTopOffset - 4;
        else
            p.y = t + r.rowTopOffset + (targetName == kFirstLayer ? 2 : 4);
        return p;
    }
    p.writer = DropFrameWriter::Other;
    if (dropFlag == 0) {
        p.x = x - 30;
        p.y = t - ((!r.watchers && targetName == kFirstLayer) ? 7 : 5);
    } else {
        p.x = x - 37;
        p.y = t - 3;
    }
    return p;
}

DropFramePlan LongDragDropFrame(bool intoGroup, int x, int y, const CString& targetName, int rowTopOffset)
{
    DropFramePlan p;
    if (intoGroup) {
        p.writer = DropFrameWriter::ToEdge2;
        p.x = x - 3;
        p.y = y + rowTopOffset + (targetName == kFirstLayer ? 2 : 4);
    } else {
        p.writer = DropFrameWriter::Other;
        p.x = x - 37;
        p.y = y - rowTopOffset - 4;
    }
    return p;
}

bool PanelButtonDragOf(const CString& keyword, PanelButtonDrag& kind)
{
    static const struct {
        const char* keyword;
        PanelButtonDrag kind;
    } kKeywords[] = {
        {"MOVE_LA_D", PanelButtonDrag::Delete},
        {"MOVE_LA_C", PanelButtonDrag::Duplicate},
        {"MOVE_LA_C_GROUP", PanelButtonDrag::Group},
        {"MOVE_LA_C_MASK", PanelButtonDrag::Mask},
    };
    for (const auto& k : kKeywords) {
        if (keyword != k.keyword) continue;
        kind = k.kind;
        return true;
    }
    return false;
}

const char* PanelButtonPicture(PanelButtonDrag kind)
{
    switch (kind) {
    case PanelButtonDrag::Delete: return "9.bmp";
    case PanelButtonDrag::Duplicate: return "0.bmp";
    case PanelButtonDrag::Group: return "1.bmp";
    case PanelButtonDrag::Mask: return "25.bmp";
    }
    return "";
}

DraggedRow DraggedRowOf(int panel, const CString& orderField, bool smartFilter, bool afterCtrlClick)
{
    if (afterCtrlClick) return DraggedRow::Selected;
    if (panel == 1) return DraggedRow::Channel;
    if (panel == 2) return DraggedRow::Path;
    if (orderField == "-1") return smartFilter ? DraggedRow::SmartFilter : DraggedRow::Style;
    return DraggedRow::Layer;
}

ButtonDragWording ButtonDragWords(PanelButtonDrag kind, DraggedRow row, int panel)
{
    const int p = (panel == 1 || panel == 2) ? panel : 0;
    const PanelWords& words = kPanelWords[(int)kind][p];
    ButtonDragWording w;
    w.title = words.action;
    w.text.Format(BubbleFormat(kind, row), words.action);
    const bool styleLine = row == DraggedRow::Style || row == DraggedRow::SmartFilter;
    CString button = words.button;
    CString last = words.action;
    if (kind == PanelButtonDrag::Delete && styleLine) {
        button = "到底部删除按钮";
        last = row == DraggedRow::Style ? "删除图层样式" : "删除智能滤镜";
    }
    w.pieces = {"拖动", RowPhrase(row), button, "按钮位置", "", "然后", "释放鼠标", "", "以", last};
    return w;
}
