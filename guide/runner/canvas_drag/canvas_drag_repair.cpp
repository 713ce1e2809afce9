// The canvas drag's guidance of the crop, eyedropper, healing, patch and
// red-eye tools: their words as tables. The crop looks for its straighten
// button selected; the patch tool follows the option (source or destination)
// an options-bar step last chose; the content-aware move reads its mode
// field. The patch and content-aware move tell the drag that draws the
// selection (its label names the tool) from the one that moves it.
#include "canvas_drag_guidance.h"
#include "drag_bubble_wording.h"

// Named: the runner's sources are compiled together.
namespace repair_drag_wording {

enum Group { Crop, Eyedropper, HealingBrush, Patch, ContentAwareMove, RedEye };

constexpr SpokenIn G = SpokenIn::Guided;
constexpr SpokenIn D = SpokenIn::Demonstration;
constexpr SpokenIn Fresh = SpokenIn::GuidedFresh;

const char kStraighten[] = "裁剪工具\\0_0.bmp";
const char kPatchDrawing[] = "修补工具";
const char kContentAwareDrawing[] = "内容感知移动工具";

const DragTool kTools[] = {
    {.toolId = 13, .group = Crop, .look = DragLook::Picture, .picture = kStraighten},
    {.toolId = 43, .group = Crop, .look = DragLook::Picture, .picture = kStraighten},
    {.toolId = 44, .group = Crop, .look = DragLook::Picture, .picture = kStraighten},
    {.toolId = 45, .group = Crop, .look = DragLook::Picture, .picture = kStraighten},
    {.toolId = 14, .group = Eyedropper},
    {.toolId = 46, .group = Eyedropper},
    {.toolId = 47, .group = Eyedropper},
    {.toolId = 48, .group = Eyedropper},
    {.toolId = 49, .group = Eyedropper},
    {.toolId = 50, .group = Eyedropper},
    {.toolId = 51, .group = HealingBrush},
    {.toolId = 52, .group = Patch},
    {.toolId = 53, .group = ContentAwareMove, .look = DragLook::ModeField},
    {.toolId = 54, .group = RedEye},
};

const DragVariant kVariants[] = {
    // The crop: the reference phrase first, guided and not continuing.
    {.group = Crop, .pictureShown = true,
     .demonstration = "在画布相应位置，按住鼠标拖动，拉直",
     .phrases = {SayThenGap("参照老师缩略图", Fresh), SayThenGap("在画布相应位置"), SayThenGap("按住鼠标拖动"),
                 Say("拉直")}},
    {.group = Crop, .continuing = true,
     .demonstration = "调整裁剪区域和位置",
     .phrases = {Say("调整裁剪区域和位置")}},
    {.group = Crop,
     .demonstration = "在画布相应位置，按住鼠标拖动，调节裁剪范围，也可以按ESC键退出",
     .guided = "参照老师缩略图，在画布相应位置，按住鼠标拖动，调节裁剪范围，也可以按ESC键退出",
     .phrases = {SayThenGap("参照老师缩略图", Fresh), SayThenGap("在画布相应位置"), SayThenGap("按住鼠标拖动"),
                 SayThenGap("调节裁剪范围"), Say("也可以"), Say("按"), Say("ESC"), Say("键"), Say("退出")}},

    {.group = Eyedropper, .continuing = true,
     .demonstration = "继续吸取所需颜色 ",
     .phrases = {Say("继续"), Say("吸取所需颜色")}},
    {.group = Eyedropper,
     .demonstration = "在画布相应位置，点击吸取所需颜色 ",
     .guided = "参照右侧的缩略图，在画布相应位置，点击吸取与缩略图中相近的颜色 ",
     .phrases = {SayThenGap("参照右侧的缩略图", Fresh), SayThenGap("在画布相应位置"), Say("点击"),
                 Say("吸取与缩略图中相近的颜色")}},

    {.group = HealingBrush, .continuing = true,
     .demonstration = "继续涂抹目标位置，使取样点内容与目标位置内容相融合",
     .phrases = {Say("继续"), Say("涂抹目标位置")}},
    {.group = HealingBrush,
     .demonstration = "涂抹目标位置，使取样点内容与目标位置内容相融合",
     .guided = "参照老师缩略图，涂抹目标位置，使取样点内容与目标位置内容相融合",
     .phrases = {SayThenGap("参照右侧的缩略图", Fresh), Say("使取样点内容与目标位置内容相融合")}},

    // The patch tool: the source option, then the destination one.
    {.group = Patch, .labelHas = kPatchDrawing, .patchSource = true,
     .demonstration = "按住鼠标拖动绘制选区，定义修补区域",
     .guided = "参照缩老师略图，按住鼠标拖动绘制选区，定义修补区域",
     .phrases = {SayThenGap("参照老师缩略图", G), SayThenGap("按住鼠标拖动绘制选区"), Say("定义修补区域")}},
    {.group = Patch, .patchSource = true,
     .demonstration = "按住鼠标拖动选区到相应位置，让拖动到的区域内容与修补区域内容相融合",
     .guided = "拖动选区到与缩略图中红点相对应的区域，让红点区域内容与修补区域内容相融合",
     .phrases = {SayThenGap("按住鼠标拖动选区到相应位置", D), Say("让拖动到的区域内容与修补区域内容相融合", D),
                 SayThenGap("拖动选区到与缩略图中红点相对应的区域", G), Say("让红点区域内容与修补区域内容相融合", G)}},
    {.group = Patch, .labelHas = kPatchDrawing,
     .demonstration = "按住鼠标拖动绘制选区，定义取样区域",
     .guided = "参照老师缩略图，按住鼠标拖动绘制选区，定义取样区域",
     .phrases = {SayThenGap("参照老师缩略图", G), SayThenGap("按住鼠标拖动绘制选区"), Say("定义取样区域")}},
    {.group = Patch,
     .demonstration = "拖动选区到目标位置，使取样区域内容与目标位置内容相融合",
     .guided = "参照缩略图，拖动选区到目标位置，使取样区域内容与目标位置内容相融合",
     .phrases = {SayThenGap("参照老师缩略图", G), SayThenGap("拖动选区到目标位置"),
                 Say("使取样区域内容与目标位置内容相融合")}},

    // The content-aware move: the reference phrase whenever guided; the
    // move mode, then the extend mode.
    {.group = ContentAwareMove, .labelHas = kContentAwareDrawing, .contentAwareMove = true,
     .demonstration = "按住鼠标拖动绘制选区，定义取样区域",
     .guided = "参照缩老师略图，按住鼠标拖动绘制选区，定义取样区域",
     .phrases = {SayThenGap("参照右侧的缩略图", G), SayThenGap("按住鼠标拖动绘制选区"), Say("定义取样区域")}},
    {.group = ContentAwareMove, .contentAwareMove = true,
     .demonstration = "将选区内容移动到目标区域",
     .guided = "参照缩老师略图，将选区内容移动到目标区域",
     .phrases = {SayThenGap("参照右侧的缩略图", G), Say("将选区内容移动到目标区域")}},
    {.group = ContentAwareMove, .labelHas = kContentAwareDrawing,
     .demonstration = "按住鼠标拖动绘制选区，定义取样区域",
     .guided = "参照老师缩略图，按住鼠标拖动绘制选区，定义取样区域",
     .phrases = {SayThenGap("参照右侧的缩略图", G), SayThenGap("按住鼠标拖动绘制选区"), Say("定义取样区域")}},
    {.group = ContentAwareMove,
     .demonstration = "将选区内容复制到目标区域",
     .guided = "参照缩略图，将选区内容复制到目标区域",
     .phrases = {SayThenGap("参照右侧的缩略图", G), Say("将选区内容复制到目标区域")}},

    {.group = RedEye,
     .demonstration = "点击红眼位置，去除红眼",
     .guided = "参照老师缩略图，点击红眼位置，去除红眼",
     .phrases = {SayThenGap("参照老师缩略图", G), SayThenGap("点击红眼位置"), Say("去除红眼")}},
};

const DragWordingTable kTable = {kTools, sizeof kTools / sizeof kTools[0], kVariants,
                                 sizeof kVariants / sizeof kVariants[0]};

}  // namespace repair_drag_wording

const DragWordingTable& RepairDragWording() { return repair_drag_wording::kTable; }

bool GuideCropAndRepairDrag(LessonRunner&, CanvasDragStep& step)
{
    return GuideDragByTable(repair_drag_wording::kTable, step);
}
