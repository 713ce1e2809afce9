// Where the point-click steps put their frames, bubbles and clicks.
#include "point_clicks.h"

#include <string.h>

namespace {

const int kSampleBubbleGap = 15;

const LayerClickKind kLayerClickKinds[] = {
    {"CTRL+SEL", "一直按住(Ctrl)", {17, 0, 0}, "点击图层上红框提示位置，载入选区", "选区更改", "载入选区", false},
    {"CTRL+SHIFT", "一直按住(Ctrl + Shift)", {17, 16, 0}, "点击图层上红框提示位置，与原有选区相加", "选区更改",
     "与原有选区相加", false},
    {"CTRL+ALT", "一直按住(Ctrl+Alt)", {17, 18, 0}, "点击图层上红框提示位置，与原有选区相减", "选区更改",
     "与原有选区相减", false},
    {"CTRL+ALT_CM", "一直按住(Alt)", {18, 0, 0}, "点击图层上红框提示位置，创建剪贴蒙版", "剪贴蒙版", "创建剪贴蒙版",
     true},
    {"CTRL+ALT_SM", "一直按住(Alt)", {18, 0, 0}, "点击图层上红框提示位置，释放剪贴蒙版", "剪贴蒙版", "释放剪贴蒙版",
     true},
    // Shift goes down first and comes up last.
    {"CTRL+SHIFT+ALT", "一直按住(Ctrl + Shift + Alt)", {16, 17, 18}, "点击图层上红框提示位置，与已有选区交叉 ",
     "选区更改", "与已有选区交叉", false},
};

}  // namespace

POINT SampleBubblePoint(POINT click, int screenWidth)
{
    const bool right = click.x > 2 * screenWidth / 3;
    return {right ? click.x - kSampleBubbleGap : click.x + kSampleBubbleGap, click.y};
}

SwatchPlace ToolboxSwatchPlace(const CString& field2, POINT m)
{
    if (field2 == "Befor")
        return {true,         {m.x + 7, m.y + 576, 25, 20}, {m.x + 32, m.y + 596}, {m.x + 17, m.y + 582},
                "点击设置前景色 ", "设置前景色", {"点击", "设置", "前景色"}};
    return {false,           {m.x + 20, m.y + 585, 25, 20}, {m.x + 20, m.y + 585}, {m.x + 29, m.y + 590},
            "点击设置背景色 ", "设置背景色", {"点击", "设置", "背景色"}};
}

const LayerClickKind* FindLayerClickKind(const CString& keyword)
{
    for (const LayerClickKind& kind : kLayerClickKinds)
        if (keyword == kind.keyword) return &kind;
    return nullptr;
}

SelectionClickFrame LayerSelectionFrame(const LayerClickKind& kind, bool otherTab, POINT name, int anchorX, int rowHeight,
                                    int thumbWidth)
{
    const int half = rowHeight / 2;
    const bool load = strcmp(kind.keyword, "CTRL+SEL") == 0;
    if (load && otherTab) return {18, name.x - thumbWidth - 14, name.y - half + 1, thumbWidth + 3, 30};
    if (load && name.x - thumbWidth - 14 < anchorX)
        return {8, anchorX + 10, name.y - half + 10, name.x - anchorX - 5, rowHeight - 5};
    // Across the boundary between the layer's row and the one above it.
    if (kind.clipping) return {2, anchorX + 12, name.y - rowHeight + 14, 194, rowHeight - 2};
    if (otherTab) return {18, name.x - thumbWidth - 10, name.y - half + 4, thumbWidth + 3, 30};
    return {18, name.x - thumbWidth - 14, name.y - half + 1, thumbWidth + 3, 30};
}

SelectionClickFrame IntersectFrame(POINT name, int eyeX, int groupDepth, int rowHeight)
{
    return {18, eyeX + 20 * groupDepth + 20, name.y - rowHeight / 2 + 2, name.x - eyeX - 24, 30};
}

POINT LayerClickBubblePoint(POINT name, int eyeX, int standardX, int screenWidth)
{
    if (standardX + 60 > 2 * screenWidth / 3) return {name.x, name.y + 20};
    return {eyeX + 24, name.y - 10};
}
