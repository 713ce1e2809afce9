// The canvas drag's guidance of the anchors, free transform, move and
// selection tools: their words as tables. The marquees and lassos name the
// way the new selection meets the old one, as the options-bar click of the
// step before chose it (buttons 2 new, 3 add, 4 subtract, 5 intersect); quick
// selection looks for its subtract button selected in the options bar.
#include "canvas_drag_guidance.h"
#include "drag_bubble_wording.h"

// Named: the runner's sources are compiled together.
namespace selection_drag_wording {

enum Group { Anchors, FreeTransform, Move, MagicWand, QuickSelection, Marquee, Lasso, PolygonalLasso, MagneticLasso };

constexpr SpokenIn G = SpokenIn::Guided;
constexpr SpokenIn Fresh = SpokenIn::GuidedFresh;

const DragTool kTools[] = {
    {.toolId = -1, .group = Anchors},
    {.toolId = 1, .group = FreeTransform, .title = "自由变换", .label = "自由变换"},
    {.toolId = 60, .group = Move},
    {.toolId = 42, .group = MagicWand},
    {.toolId = 12, .group = QuickSelection, .look = DragLook::Picture, .picture = "快速选择工具\\从选区减去.bmp"},
    {.toolId = 10, .group = Marquee, .title = "矩形选区", .label = "矩形选区"},
    {.toolId = 37, .group = Marquee, .title = "椭圆选区", .label = "椭圆选区"},
    {.toolId = 38, .group = Marquee, .title = "单行选区", .label = "单行选区"},
    {.toolId = 39, .group = Marquee, .title = "单列选区", .label = "单列选区"},
    {.toolId = 11, .group = Lasso, .title = "套索工具"},
    {.toolId = 40, .group = PolygonalLasso, .title = "多边形套索工具", .bubbleGuidedOnly = true},
    {.toolId = 41, .group = MagneticLasso, .title = "磁性套索"},
};

const DragVariant kVariants[] = {
    {.group = Anchors,
     .demonstration = "按住鼠标拖动，框选对应的锚点",
     .guided = "参照缩略图中被激活的锚点，按住鼠标拖动，框选对应的锚点",
     .phrases = {SayThenGap("参照缩略图中", G), SayThenGap("被激活的锚点"), Say("按住鼠标拖动"), Say("框选对应的锚点")}},
    {.group = FreeTransform,
     .demonstration = "按住鼠标拖动，调整图像大小与位置",
     .guided = "参照老师缩略图，按住鼠标拖动，调整图像大小与位置",
     .phrases = {SayThenGap("参照老师缩略图", G), SayThenGap("按住鼠标拖动"), SayThenGap("调整图像大小与位置")}},
    {.group = Move, .labelSet = true,
     .demonstration = "拖动图层内容到目标位置",
     .guided = "参照老师缩略图，拖动图层内容到目标位置",
     .phrases = {SayThenGap("参照老师缩略图", G), Say("拖动图层内容到目标位置")}},
    {.group = Move,
     .demonstration = "在画布相应位置，拖动鼠标框选对应的内容",
     .guided = "参照老师缩略图，在画布相应位置，拖动鼠标框选对应的内容",
     .phrases = {SayThenGap("参照老师缩略图", G), SayThenGap("在画布相应位置"), Say("拖动鼠标"), Say("框选对应的内容")}},
    {.group = MagicWand,
     .demonstration = "在画布相应位置，点击鼠标，选取同一图层颜色相近的内容",
     .guided = "参照右侧的缩略图，点击鼠标，选取同一图层颜色相近的内容",
     .phrases = {SayThenGap("参照右侧的缩略图", G), SayThenGap("在画布相应位置"), SayThenGap("点击鼠标"),
                 Say("选取同一图层颜色相近的内容")}},
    {.group = QuickSelection, .pictureShown = true,
     .demonstration = "继续拖动鼠标，从原有选区减去新选区",
     .guided = "参照老师缩略图，继续拖动鼠标，从原有选区减去新选区",
     .phrases = {SayThenGap("参照右侧的缩略图", G), SayThenGap("继续拖动鼠标"), Say("从原有选区减去新选区")}},
    {.group = QuickSelection,
     .demonstration = "在画布相应位置，按住鼠标拖动，选取相似颜色",
     .guided = "参照老师缩略图，在画布相应位置，按住鼠标拖动，选取相似颜色",
     .phrases = {SayThenGap("参照右侧的缩略图", G), SayThenGap("在画布相应位置"), SayThenGap("按住鼠标拖动"),
                 Say("选取相似颜色")}},

    // The marquees: "%s" is the tool's label; no reference phrase in either mode.
    {.group = Marquee, .labelHas = "移动",
     .demonstration = "在画布相应位置，按住鼠标拖动，移动选区 ",
     .phrases = {SayThenGap("在画布相应位置"), SayThenGap("按住鼠标拖动"), Say("移动"), Say("选区")}},
    {.group = Marquee, .selectionMode = 2,
     .demonstration = "重新绘制新的选区 ",
     .phrases = {Say("重新绘制新的选区")}},
    {.group = Marquee, .selectionMode = 3,
     .demonstration = "继续绘制选区，与原有选区相加 ",
     .phrases = {SayThenGap("继续绘制选区"), Say("与原有选区相加")}},
    {.group = Marquee, .selectionMode = 4,
     .demonstration = "继续绘制选区，与原有选区相减 ",
     .phrases = {SayThenGap("继续绘制选区"), Say("与原有选区相减")}},
    {.group = Marquee, .selectionMode = 5,
     .demonstration = "继续绘制选区，与原有选区交叉 ",
     .phrases = {SayThenGap("继续绘制选区"), Say("与原有选区交叉")}},
    {.group = Marquee, .continuing = true,
     .demonstration = "继续绘制%s",
     .phrases = {Say("继续"), Say("绘制"), Say("%s")}},
    {.group = Marquee,
     .demonstration = "在画布相应位置，按住鼠标拖动，绘制%s ",
     .guided = "参照右侧的缩略图，在画布相应位置，按住鼠标拖动，绘制%s ",
     .phrases = {SayThenGap("在画布相应位置"), SayThenGap("按住鼠标拖动"), Say("绘制"), Say("%s")}},

    // The lassos: the reference phrase first, guided and not continuing.
    {.group = Lasso, .selectionMode = 2,
     .demonstration = "重新绘制新的选区 ",
     .phrases = {SayThenGap("参照右侧的缩略图", Fresh), Say("重新绘制新的选区")}},
    {.group = Lasso, .selectionMode = 3,
     .demonstration = "继续绘制选区，与原有选区相加 ",
     .phrases = {SayThenGap("参照右侧的缩略图", Fresh), SayThenGap("继续绘制选区"), Say("与原有选区相加")}},
    {.group = Lasso, .selectionMode = 4,
     .demonstration = "继续绘制选区，与原有选区相减 ",
     .phrases = {SayThenGap("参照右侧的缩略图", Fresh), SayThenGap("继续绘制选区"), Say("与原有选区相减")}},
    {.group = Lasso, .selectionMode = 5,
     .demonstration = "继续绘制选区，与原有选区交叉 ",
     .phrases = {SayThenGap("参照右侧的缩略图", Fresh), SayThenGap("继续绘制选区"), Say("与原有选区交叉")}},
    {.group = Lasso, .continuing = true,
     .demonstration = " 继续绘制选区",
     .phrases = {Say("继续"), Say("绘制选区")}},
    {.group = Lasso,
     .demonstration = "   在画布相应位置，按住鼠标拖动，绘制选区",
     .guided = " 参照右侧的缩略图，在画布相应位置，按住鼠标拖动，绘制选区",
     .phrases = {SayThenGap("参照右侧的缩略图", Fresh), SayThenGap("在画布相应位置"), SayThenGap("按住鼠标拖动"),
                 Say("绘制选区")}},

    {.group = PolygonalLasso, .selectionMode = 2,
     .demonstration = "重新绘制新的选区",
     .phrases = {SayThenGap("参照右侧的缩略图", Fresh), Say("重新绘制新的选区")}},
    {.group = PolygonalLasso, .selectionMode = 3,
     .demonstration = "继续绘制选区，与原有选区相加",
     .phrases = {SayThenGap("参照右侧的缩略图", Fresh), SayThenGap("继续绘制选区"), Say("与原有选区相加")}},
    {.group = PolygonalLasso, .selectionMode = 4,
     .demonstration = "继续绘制选区，与原有选区相减",
     .phrases = {SayThenGap("参照右侧的缩略图", Fresh), SayThenGap("继续绘制选区"), Say("与原有选区相减")}},
    {.group = PolygonalLasso, .selectionMode = 5,
     .demonstration = "继续绘制选区，与原有选区交叉",
     .phrases = {SayThenGap("参照右侧的缩略图", Fresh), SayThenGap("继续绘制选区"), Say("与原有选区交叉")}},
    {.group = PolygonalLasso, .continuing = true,
     .demonstration = " 继续绘制多边形选区",
     .phrases = {Say("继续"), Say("绘制"), Say("多边形"), Say("选区")}},
    {.group = PolygonalLasso,
     .demonstration = " 在画布相应位置，依次点击鼠标，绘制多边形选区",
     .guided = "参照右侧的缩略图，在画布相应位置，依次点击鼠标，绘制多边形选区",
     .phrases = {SayThenGap("参照右侧的缩略图", Fresh), SayThenGap("在画布相应位置"), SayThenGap("依次点击鼠标"),
                 Say("绘制"), Say("多边形"), Say("选区")}},

    {.group = MagneticLasso, .selectionMode = 2,
     .demonstration = "重新绘制新的选区 ",
     .phrases = {SayThenGap("参照右侧的缩略图", Fresh), Say("重新绘制新的选区")}},
    {.group = MagneticLasso, .selectionMode = 3,
     .demonstration = "继续绘制选区，与原有选区相加 ",
     .phrases = {SayThenGap("参照右侧的缩略图", Fresh), SayThenGap("继续绘制选区"), Say("与原有选区相加")}},
    {.group = MagneticLasso, .selectionMode = 4,
     .demonstration = "继续绘制选区，与原有选区相减 ",
     .phrases = {SayThenGap("参照右侧的缩略图", Fresh), SayThenGap("继续绘制选区"), Say("与原有选区相减")}},
    {.group = MagneticLasso, .selectionMode = 5,
     .demonstration = "继续绘制选区，与原有选区交叉 ",
     .phrases = {SayThenGap("参照右侧的缩略图", Fresh), SayThenGap("继续绘制选区"), Say("与原有选区交叉")}},
    {.group = MagneticLasso, .continuing = true,
     .demonstration = "继续绘制选区",
     .phrases = {Say("继续"), Say("绘制选区")}},
    {.group = MagneticLasso,
     .demonstration = "在画布相应位置，沿着物体边缘，依次点击鼠标，绘制选区",
     .guided = "参照右侧的缩略图，在画布相应位置，沿着物体边缘，依次点击鼠标，绘制选区",
     .phrases = {SayThenGap("参照右侧的缩略图", Fresh), SayThenGap("在画布相应位置"), SayThenGap("沿着物体边缘"),
                 SayThenGap("依次点击鼠标"), Say("绘制选区")}},
};

const DragWordingTable kTable = {kTools, sizeof kTools / sizeof kTools[0], kVariants,
                                 sizeof kVariants / sizeof kVariants[0]};

}  // namespace selection_drag_wording

const DragWordingTable& SelectionDragWording() { return selection_drag_wording::kTable; }

bool GuideTransformAndSelectionDrag(LessonRunner&, CanvasDragStep& step)
{
    return GuideDragByTable(selection_drag_wording::kTable, step);
}
