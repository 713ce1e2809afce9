// The canvas tool click's guided prompts as data: every tool's bubble text,
// title and spoken sentence per variant (the sentence written with "/" for a
// pause and "+" for a phrase right after the last), and the selectors that
// choose a variant from the step records, the options bar's words and the
// key-cap hints.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "canvas_click/canvas_tool_prompts.h"
#include "canvas_drag/canvas_drag_guidance.h"

namespace {

// The phrases in the sentence notation: "a / b + c".
std::string Notation(const std::vector<CString>& phrases)
{
    std::string line;
    bool gap = false;
    for (const CString& p : phrases) {
        if (p == kPhraseGap) {
            line += line.empty() ? "/" : " /";
            gap = true;
            continue;
        }
        if (!line.empty()) line += gap ? " " : " + ";
        gap = false;
        line += p.GetString();
    }
    return line;
}

struct PromptCase {
    std::vector<int> tools;
    int variant;
    const char* word;  // the selector's word
    const char* title;
    const char* text;  // null: no bubble
    const char* sentence;
};

const char kFixed[] = "参照右侧的缩略图，在画布相应位置单击，绘制固定大小的选区 ";
const char kCancel[] = "参照右侧的缩略图，在选区外任意位置单击，取消之前绘制的选区 ";
const char kToning[] = "参照右侧的缩略图，在画布相应位置，按住鼠标拖动，涂抹目标位置，使当前图层内容%s，可灵活调整曝光度与大小 ";

const PromptCase kCases[] = {
    // Selection, crop and colour sampling.
    {{10}, 1, "", "矩形选区", kFixed, "参照右侧的缩略图 / 在画布相应位置 + 单击 / 绘制 + 固定大小的选区"},
    {{37}, 1, "", "椭圆选区", kFixed, "参照右侧的缩略图 / 在画布相应位置 + 单击 / 绘制 + 固定大小的选区"},
    {{10}, 0, "", "矩形选区", kCancel, "参照右侧的缩略图 / 在选区外任意位置 + 单击 / 取消之前绘制的选区"},
    {{37}, 0, "", "椭圆选区", kCancel, "参照右侧的缩略图 / 在选区外任意位置 + 单击 / 取消之前绘制的选区"},
    {{38}, 0, "", "单行选区", "参照右侧的缩略图，在画布相应位置单击，绘制单行选区 ",
     "参照右侧的缩略图 / 在画布相应位置 / 单击 / 绘制 + 单行选区"},
    {{39}, 0, "", "单列选区", "参照右侧的缩略图，在画布相应位置单击，绘制单列选区 ",
     "参照右侧的缩略图 / 在画布相应位置 / 单击 / 绘制 + 单列选区"},
    {{11}, 2, "", "套索工具", "参照右侧的缩略图，重新绘制新的选区 ", "参照右侧的缩略图 / 重新绘制新的选区"},
    {{40}, 3, "", "多边形套索工具", "参照右侧的缩略图，继续绘制选区，与原有选区相加 ",
     "参照右侧的缩略图 / 继续绘制选区 / 与原有选区相加"},
    {{41}, 4, "", "磁性套索", "参照右侧的缩略图，继续绘制选区，与原有选区相减 ", "参照右侧的缩略图 / 继续绘制选区 / 与原有选区相减"},
    {{11, 40, 41}, 5, "", nullptr, "参照右侧的缩略图，继续绘制选区，与原有选区交叉 ",
     "参照右侧的缩略图 / 继续绘制选区 / 与原有选区交叉"},
    {{11}, 0, "", "套索工具", "   参照右侧的缩略图，按住鼠标拖动，绘制选区 ",
     "参照右侧的缩略图 / 在画布相应位置 / 按住鼠标拖动 / 绘制选区"},
    {{40}, 0, "", "多边形套索工具", "   参照右侧的缩略图，依次点击鼠标，绘制多边形选区 ",
     "参照右侧的缩略图 / 在画布相应位置 / 依次点击鼠标 / 绘制 + 多边形 + 选区"},
    {{41}, 0, "", "磁性套索", "参照右侧的缩略图，在画布相应位置，沿着物体边缘，依次点击鼠标，绘制选区 ",
     "参照右侧的缩略图 / 在画布相应位置 / 沿着物体边缘 / 依次点击鼠标 / 绘制选区"},
    {{12}, 1, "", "", "参照老师缩略图，继续拖动鼠标，从原有选区减去新选区", "参照右侧的缩略图 / 继续拖动鼠标 / 从原有选区减去新选区"},
    {{12}, 0, "", "", "参照老师缩略图，在画布相应位置，按住鼠标拖动，选取相似颜色",
     "参照右侧的缩略图 / 在画布相应位置 / 按住鼠标拖动 / 选取相似颜色"},
    {{42}, 0, "", "", "   参照右侧的缩略图，点击鼠标，选取同一图层颜色相近的内容 ",
     "参照右侧的缩略图 / 在画布相应位置 / 点击鼠标 / 选取同一图层颜色相近的内容"},
    {{13, 43, 44, 45}, 0, "", "",
     "   参照右侧的缩略图，在画布相应位置，按住鼠标拖动，调节裁剪范围，然后双击中间亮色区域，完成画布裁剪，也可以按ESC键退出 ",
     "参照右侧的缩略图 / 在画布相应位置 / 按住鼠标拖动 / 调节裁剪范围 / 然后 + 双击 + 中间亮色区域 / 完成画布裁剪 / 也可以 + 按 + ESC + 键 + 退出"},
    {{14, 46, 47, 48, 49, 50}, 0, "", "", "参照右侧的缩略图，在画布相应位置，点击吸取与缩略图中相近的颜色 ",
     "参照右侧的缩略图 / 在画布相应位置 / 点击 + 吸取与缩略图中相近的颜色"},

    // Retouching and painting.
    {{51}, 1, "", "修复画笔工具", "然后点击与缩略图中红点相对应的位置，定义仿修复画笔工具取样点",
     "然后 / 点击与缩略图中红点标注相对应的位置 / 定义 + 修复画笔工具 + 取样点"},
    {{51}, 0, "", "修复画笔工具", "参照老师缩略图，涂抹目标位置，使取样点内容与目标位置内容相融合",
     "参照老师缩略图 / 涂抹目标位置 / 使取样点内容与目标位置内容相融合 /"},
    {{16}, 1, "", "", "然后点击与缩略图中红点标注相对应的位置，定义仿制图章工具取样点",
     "然后 + 点击与缩略图中红点标注相对应的位置 / 定义 + 仿制图章工具 + 取样点"},
    {{16}, 0, "", "", "参照老师缩略图，涂抹目标位置，使取样点内容替换目标位置内容",
     "参照老师缩略图 / 涂抹目标位置 / 使取样点内容替换目标位置内容 /"},
    {{52}, 1, "", "", "参照缩老师略图，按住鼠标拖动绘制选区，定义修补区域", "参照右侧的缩略图 / 按住鼠标拖动绘制选区 / 定义修补区域"},
    {{52}, 0, "", "", "拖动选区到与缩略图中红点相对应的区域，让红点区域内容与修补区域内容相融合",
     "拖动选区到与缩略图中红点相对应的区域 / 让红点区域内容与修补区域内容相融合"},
    {{52}, 3, "", "", "参照老师缩略图，按住鼠标拖动绘制选区，定义取样区域", "参照右侧的缩略图 / 按住鼠标拖动绘制选区 / 定义取样区域"},
    {{52}, 2, "", "", "参照缩略图，拖动选区到目标位置，使取样区域内容与目标位置内容相融合",
     "参照右侧的缩略图 / 拖动选区到目标位置 / 使取样区域内容与目标位置内容相融合"},
    {{53}, 1, "", "", "参照缩老师略图，按住鼠标拖动绘制选区，定义取样区域", "参照右侧的缩略图 / 按住鼠标拖动绘制选区 / 定义取样区域"},
    {{53}, 0, "", "", "参照缩老师略图，将选区内容移动到目标区域", "参照右侧的缩略图 / 将选区内容移动到目标区域"},
    {{53}, 3, "", "", "参照老师缩略图，按住鼠标拖动绘制选区，定义取样区域", "参照右侧的缩略图 / 按住鼠标拖动绘制选区 / 定义取样区域"},
    {{53}, 2, "", "", "参照缩略图，将选区内容复制到目标区域", "参照右侧的缩略图 / 将选区内容复制到目标区域"},
    {{54}, 0, "", "", "参照老师缩略图，点击红眼位置，去除红眼", "参照老师缩略图 / 点击红眼位置 / 去除红眼"},
    {{15}, 0, "", "", "   参照右侧的缩略图，在画布相应位置，点击目标位置，去除画面污点 ",
     "参照右侧的缩略图 / 在画布相应位置 / 点击 + 目标位置 / 去除画面污点"},
    {{56}, 1, "", "", "继续绘涂抹目标位置", "继续 + 涂抹目标位置"},
    {{56}, 0, "", "", "参照右侧的缩略图，按住鼠标拖动，将涂抹位置颜色替换为前景色",
     "参照右侧的缩略图 / 按住鼠标拖动 / 将涂抹位置颜色替换为前景色"},
    {{7, 55, 57}, 1, "", "", "继续绘制所需图形", "继续 + 绘制所需图形"},
    {{7, 55, 57}, 0, "", "", "参照右侧的缩略图，在画布相应位置，按住鼠标拖动，绘制所需图形",
     "参照右侧的缩略图 / 在画布相应位置 / 按住鼠标拖动 / 绘制所需图形"},
    {{58}, 0, "", "", "参照右侧的缩略图，在画布相应位置，按住鼠标拖动，把涂抹位置替换为当前所选图案内容 ",
     "参照右侧的缩略图 / 在画布相应位置 / 按住鼠标拖动 / 把涂抹位置 + 替换为当前所选图案内容"},
    {{17, 59}, 0, "", "", "参照右侧的缩略图，在画布相应位置，按住鼠标拖动，使涂抹位置返回到历史状态 ",
     "参照右侧的缩略图 / 在画布相应位置 / 按住鼠标拖动 / 使 + 涂抹位置 + 返回到历史状态"},
    {{5}, 0, "", "", "参照右侧的缩略图，在画布相应位置，涂抹目标位置，擦除当前图层内容 ",
     "参照右侧的缩略图 / 在画布相应位置 / 涂抹目标位置 / 擦除 + 当前图层内容"},
    {{61}, 1, "", "", "参照老师缩略图，点击鼠标或涂抹，擦除与画笔中心取样点一样或者近似的颜色，取样颜色会跟着鼠标移动而不断改变",
     "参照老师缩略图 / 点击鼠标或涂抹 / 擦除与画笔中心取样点一样或者近似的颜色 / 取样颜色会跟着鼠标移动而不断改变"},
    {{61}, 2, "", "", "参照老师缩略图，点击鼠标或涂抹，擦除与画笔中心取样点一样或者近似的颜色，取样颜色为鼠标按下时位置的颜色",
     "参照老师缩略图 / 点击鼠标或涂抹 / 擦除与画笔中心取样点一样或者近似的颜色 / 取样颜色为鼠标按下时位置的颜色"},
    {{61}, 3, "", "", "参照老师缩略图，点击鼠标或涂抹，擦除与背景色一样或者近似的颜色",
     "参照老师缩略图 / 点击鼠标或涂抹 / 擦除与背景色一样或者近似的颜色"},
    {{61}, 0, "", "", nullptr, "参照老师缩略图"},
    {{62}, 0, "", "", "参照右侧的缩略图，涂抹目标位置，擦除跟鼠标点击处一样或近似的颜色",
     "参照右侧的缩略图 / 涂抹目标位置 / 擦除 + 跟鼠标点击处一样或近似的颜色"},
    {{4}, 0, "", "", "   参照右侧的缩略图，在画布相应位置，选择合适角度，按住鼠标拖动，绘制 渐变色 ",
     "参照右侧的缩略图 / 在画布相应位置 / 选择合适角度 / 按住鼠标拖动 / 绘制 + 渐变色"},
    {{63}, 1, "", "", "然后参照老师缩略图，在画布相应位置，点击吸取与缩略图中相近的颜色",
     "然后 + 参照老师缩略图 / 在画布相应位置 / 点击 + 吸取与缩略图中相近的颜色"},
    {{63}, 0, "所选图案", "", "参照右侧的缩略图，在画布相应位置，填充所选图案 ", "参照右侧的缩略图 / 在画布相应位置 / 填充 + 所选图案"},
    {{18}, 0, "", "", "参照右侧的缩略图，在画布相应位置，按住鼠标拖动，涂抹目标位置，使当前图层内容变模糊",
     "参照右侧的缩略图 / 在画布相应位置 / 按住鼠标拖动 / 涂抹 + 目标位置 / 使 + 当前图层内容 + 变 + 模糊"},
    {{65}, 0, "", "",
     "参照右侧的缩略图，在画布相应位置，按住鼠标拖动，涂抹目标位置，使当前图层内容变产生液化效果，可灵活调整画笔强度与大小 ",
     "参照右侧的缩略图 / 在画布相应位置 / 按住鼠标拖动 / 涂抹 + 目标位置 / 使 + 当前图层内容 + 产生液化效果 / 可灵活调整画笔强度与大小"},
    {{66}, 0, "", "", "参照右侧的缩略图，按住鼠标拖动，涂抹目标位置，使涂抹位置颜色产生位移",
     "参照右侧的缩略图 / 按住鼠标拖动 / 涂抹目标位置 / 使 + 涂抹位置 + 颜色产生位移"},
    {{19}, 0, "", "", "参照右侧的缩略图，在画布相应位置，按住鼠标拖动，涂抹目标位置，使当前图层内容颜色减淡，可灵活调整曝光度与大小 ",
     "参照右侧的缩略图 / 在画布相应位置 / 按住鼠标拖动 / 涂抹 + 目标位置 / 使 + 当前图层内容 + 颜色减淡 / 可灵活调整曝光度与大小"},
    {{67}, 0, "", "", "参照右侧的缩略图，在画布相应位置，按住鼠标拖动，涂抹目标位置，使当前图层内容颜色加深，可灵活调整曝光度与大小 ",
     "参照右侧的缩略图 / 在画布相应位置 / 按住鼠标拖动 / 涂抹 + 目标位置 / 使 + 当前图层内容 + 颜色加深 / 可灵活调整曝光度与大小"},
    {{68}, 0, "饱和度降低", "",
     "参照右侧的缩略图，在画布相应位置，按住鼠标拖动，涂抹目标位置，使当前图层内容饱和度降低，可灵活调整曝光度与大小 ",
     "参照右侧的缩略图 / 在画布相应位置 / 按住鼠标拖动 / 涂抹目标位置 / 使 + 当前图层内容 + 饱和度降低 / 可灵活调整曝光度与大小"},

    // Path, shape, type, view and move.
    {{-1}, kPathSelectCtrl, "", "选中激活形状", "然后参照缩略图中被激活的形状，在画布相应位置，点选对应的形状 ",
     "然后 + 参照缩略图中 + 被激活的形状 / 在画布相应位置 / 点选 + 对应的形状"},
    {{-1}, kPathSelectCtrlShift, "", "选中激活形状", "然后参照缩略图中被激活的形状，在画布相应位置，点选多个对应的形状 ",
     "然后 + 参照缩略图中 + 被激活的形状 / 在画布相应位置 / 点选 + 多个 + 对应的形状"},
    {{-1}, kPathSelectNone, "", "", "参照右侧的缩略图，在画布相应位置，点击鼠标，选中形状或者路径 ",
     "参照右侧的缩略图 / 在画布相应位置 / 选中形状或者路径"},
    {{-1}, kPathSelectSilent, "", "", nullptr, ""},
    {{20, 69}, kPenPlain, "", "", "依次点击或者拖动鼠标，灵活运用Alt和Ctrl键，直至绘制完成整段路径，并保持锚点数量与位置-跟老师一致 ",
     "/ 依次点击或者拖动鼠标 / 灵活运用Alt和Ctrl键 / 直至绘制完成整段 + 路径 / 并保持锚点数量与位置跟老师一致"},
    {{20}, kPenCloseAlt, "", "", "然后点击闭合路径并调节最后一段曲线与老师一致 ", "然后 / 点击闭合路径 + 并调节最后一段曲线与老师一致"},
    {{20}, kPenConvertAlt, "", "", "然后点击刚刚绘制的锚点，锚点由曲线锚点转换为直线锚点 ",
     "然后 + 点击刚刚绘制的锚点 / 锚点由曲线锚点转换为直线锚点 /"},
    {{69}, kPenEndCtrl, "", "", "切换至直接选择工具，然后点击画布空白处，结束当前绘制 ",
     "切换至直接选择工具 / 然后点击画布空白处 / 结束当前绘制 /"},
    {{20}, kPenStart, "", "", "点击鼠标，设置路径起始锚点位置 ", "点击鼠标 / 设置 + 路径 + 起始锚点位置"},
    {{20}, kPenContinue, "", "", "点击路径开始或结束端锚点位置，连接之前路径继续绘制 ",
     "点击路径开始或结束端锚点位置 / 连接之前路径继续绘制"},
    {{20}, kPenPath, "", "",
     "参照老师缩略图，依次点击或者拖动鼠标，灵活运用Alt和Ctrl键，直至绘制完成整段路径，并保持锚点数量与位置-跟老师一致 ",
     "参照老师缩略图 / 依次点击或者拖动鼠标 / 灵活运用Alt和Ctrl键 / 直至绘制完成整段 + 路径 / 并保持锚点数量与位置跟老师一致"},
    {{20}, kPenShape, "", "",
     "参照老师缩略图，依次点击或者拖动鼠标，灵活运用Alt和Ctrl键，直至绘制完成整段形状，并保持锚点数量与位置-跟老师一致 ",
     "参照老师缩略图 / 依次点击或者拖动鼠标 / 灵活运用Alt键 / 直至绘制完成整段 + 形状 / 并保持锚点数量与位置跟老师一致"},
    {{70}, 0, "", "", "参照老师缩略图，点击对应位置，添加锚点", "参照老师缩略图 / 点击对应位置 / 添加锚点"},
    {{71}, 0, "", "", "参照老师缩略图，点击对应锚点，添加锚点", "参照老师缩略图 / 点击对应锚点 / 添加锚点"},
    {{72}, 0, "", "", "参照右侧的缩略图，点击要调整的路径段，激活该路径段调节杆",
     "参照右侧的缩略图 / 点击要调整的路径段 / 激活该路径段调节杆"},
    {{6, 73, 74, 75}, 0, "", "", "参照老师缩略图，在画布相应位置，点击鼠标，输入文字信息",
     "参照老师缩略图 / 在画布相应位置 / 点击鼠标 / 设置文本起始位置 / 输入文字信息"},
    {{21}, 0, "", "", "参照老师缩略图，点选对应的路径或形状", "参照老师缩略图 / 点选对应的路径或形状"},
    {{76}, kDirectShift, "", "", "然后参照缩略图中被激活的锚点，在画布相应位置，点选多个对应的锚点",
     "参照缩略图中 + 被激活的锚点 / 在画布相应位置 / 点选 + 多个 + 对应的锚点"},
    {{76}, kDirectPlain, "", "", "参照缩略图中被激活的锚点，在画布相应位置，点选对应的锚点",
     "参照缩略图中 + 被激活的锚点 / 在画布相应位置 / 点选 + 对应的锚点"},
    {{76}, kDirectOther, "", "", nullptr, "参照缩略图中 + 被激活的锚点 / 在画布相应位置 / 点选 + 对应的锚点"},
    {{3, 77, 78, 79, 80, 81}, 0, "", "", "在画布任意位置单击", "在画布任意位置 + 单击"},
    {{22}, 0, "", "", "参照右侧的缩略图，在画布任意位置，按住鼠标拖动，将编辑区域挪动到合适位置 ",
     "参照右侧的缩略图 / 在画布任意位置 / 按住鼠标拖动 / 将 + 编辑区域 + 挪动到合适位置"},
    {{23}, 0, "缩小", "", "参照右侧的缩略图，在画布里面，点击目标位置，缩小画布", "参照右侧的缩略图 / 在画布里面 / 点击目标位置 / 缩小画布"},
    {{23}, 0, "放大", "", "参照右侧的缩略图，在画布里面，点击目标位置，放大画布", "参照右侧的缩略图 / 在画布里面 / 点击目标位置 / 放大画布"},
    {{85}, 0, "", "", "参照右侧的缩略图，在画布相应位置，按住鼠标拖动图层内容到相应位置",
     "参照右侧的缩略图 / 在画布相应位置 / 按住鼠标拖动 + 图层内容 + 到相应位置"},
    {{60}, 0, "", "", "点击与缩略图中红点标注相对应的位置，跳转至该内容所在图层，或者直接点击红框提示图层",
     "点击与缩略图中红点标注相对应的位置 / 跳转至该内容所在图层 / 或者 + 直接点击红框提示图层"},
};

}  // namespace

TEST(CanvasToolPrompts, EveryToolsBubbleTitleAndSentencePerVariant)
{
    for (const PromptCase& c : kCases) {
        for (int tool : c.tools) {
            SCOPED_TRACE("tool " + std::to_string(tool) + " variant " + std::to_string(c.variant));
            const ToolPromptRow* row = FindToolPromptRow(tool, c.variant);
            ASSERT_NE(nullptr, row);
            EXPECT_TRUE(HasToolPrompt(tool));
            const CString word = ToolPromptWord(*row, c.word);
            if (c.title) {
                EXPECT_STREQ(c.title, ToolPromptTitle(tool, *row).GetString());
            }
            EXPECT_STREQ(c.text ? c.text : "", ToolPromptText(*row, word).GetString());
            EXPECT_EQ(c.sentence, Notation(ToolPromptPhrases(*row, word)));
        }
    }
    // The toning row's text is the dodge's, with the sponge's word.
    EXPECT_STREQ(CString(kToning).GetString(), FindToolPromptRow(68, 0)->text);
}

TEST(CanvasToolPrompts, ToolsWithoutAPromptAndUnknownVariants)
{
    for (int tool : {-2, 0, 1, 2, 8, 9, 24, 36, 64, 82, 83, 84, 86, 91, 1000}) {
        EXPECT_FALSE(HasToolPrompt(tool)) << tool;
        EXPECT_EQ(nullptr, FindToolPromptRow(tool, 0)) << tool;
    }
    EXPECT_EQ(nullptr, FindToolPromptRow(11, 6)) << "a button without a mode of its own has no row of its own";
    EXPECT_EQ(nullptr, FindToolPromptRow(10, 2));
    // A word that holds '%' is put in as it is.
    EXPECT_STREQ("参照右侧的缩略图，在画布相应位置，填充%d%s ", ToolPromptText(*FindToolPromptRow(63, 0), "%d%s").GetString());
}

TEST(CanvasToolPrompts, SelectorsFromTheRecordsAndTheOptionsBarsWords)
{
    // The lasso after an options-bar button step; any other step gives none.
    EXPECT_EQ(3, LassoSelectionMode("M_TOP", ".\\findpic2\\套索工具\\3"));
    EXPECT_EQ(5, LassoSelectionMode("M_TOP", "5"));
    EXPECT_EQ(0, LassoSelectionMode("DRAW_MOVE", ".\\findpic2\\套索工具\\3"));
    EXPECT_EQ(0, LassoSelectionMode("M_TOP", ""));
    EXPECT_EQ(0, LassoSelectionMode("M_TOP", "abc"));
    // Patch and content-aware move.
    EXPECT_EQ(1, SampleAreaVariant(1, "修补工具1", "修补工具"));
    EXPECT_EQ(0, SampleAreaVariant(1, "移动", "修补工具"));
    EXPECT_EQ(3, SampleAreaVariant(2, "x内容感知移动工具", "内容感知移动工具"));
    EXPECT_EQ(2, SampleAreaVariant(2, "", "内容感知移动工具"));
    EXPECT_EQ(0, SampleAreaVariant(7, "", "修补工具")) << "an unknown mode counts as the first";
    // Path and direct selection by the modifier part.
    EXPECT_EQ(kPathSelectNone, PathSelectionVariantOf(""));
    EXPECT_EQ(kPathSelectCtrl, PathSelectionVariantOf("CTRL"));
    EXPECT_EQ(kPathSelectCtrlShift, PathSelectionVariantOf("CTRL+SHIFT"));
    EXPECT_EQ(kPathSelectSilent, PathSelectionVariantOf("ALT"));
    EXPECT_EQ(kPathSelectSilent, PathSelectionVariantOf("SHIFT"));
    EXPECT_EQ(kDirectShift, DirectSelectionVariantOf("SHIFT"));
    EXPECT_EQ(kDirectPlain, DirectSelectionVariantOf(""));
    EXPECT_EQ(kDirectOther, DirectSelectionVariantOf("CTRL"));
    // The eraser's pictures: the last one found decides.
    EXPECT_EQ(0, EraserSamplingOf(false, false, false));
    EXPECT_EQ(1, EraserSamplingOf(true, false, false));
    EXPECT_EQ(2, EraserSamplingOf(true, true, false));
    EXPECT_EQ(3, EraserSamplingOf(true, false, true));
    // The words.
    EXPECT_STREQ("前景色", BucketWordOf("前景").GetString());
    EXPECT_STREQ("前景色", BucketWordOf("").GetString());
    EXPECT_STREQ("前景色", BucketWordOf("图案x").GetString());
    for (const char* t : {"路径", "形状", "图案"}) EXPECT_STREQ("所选图案", BucketWordOf(t).GetString()) << t;
    EXPECT_STREQ("饱和度降低", SpongeWordOf("降").GetString());
    EXPECT_STREQ("饱和度增加", SpongeWordOf("饱和").GetString());
    EXPECT_STREQ("饱和度增加", SpongeWordOf("").GetString());
    EXPECT_STREQ("缩小", ZoomWordOf("23|ALT").GetString());
    EXPECT_STREQ("放大", ZoomWordOf("23|ALT ").GetString());
    EXPECT_STREQ("放大", ZoomWordOf("23").GetString());
    // "Contains" in field 2 counts after the first character only.
    EXPECT_TRUE(ContainsAfterFirst("51|ALT", "ALT"));
    EXPECT_FALSE(ContainsAfterFirst("ALT", "ALT"));
    EXPECT_FALSE(ContainsAfterFirst("", "ALT"));
}

TEST(CanvasToolPrompts, LookBacksOverTheEarlierRecords)
{
    // Step n's records by number: 1-based, "" past either end.
    std::map<int, std::pair<CString, CString>> records;
    const RecordField field = [&](int number, int f) -> CString {
        auto it = records.find(number);
        if (it == records.end()) return CString();
        return f == 1 ? it->second.first : f == 2 ? it->second.second : CString();
    };
    // A brush stroke 21 steps back continues; 22 steps back it does not.
    records = {{2, {"LB", "7"}}};
    EXPECT_TRUE(ContinuesStroke(23, 7, field));
    EXPECT_FALSE(ContinuesStroke(24, 7, field));
    EXPECT_FALSE(ContinuesStroke(23, 55, field));
    // Only the exact action and the exact tool id count.
    records = {{4, {"DRAW_MOVE", "7|ALT"}}, {3, {"DRAW_MOVE_SHIFT", "7"}}, {2, {"LB ", "7"}}};
    EXPECT_FALSE(ContinuesStroke(5, 7, field));
    records = {{4, {"DRAW_MOVE", "56"}}};
    EXPECT_TRUE(ContinuesStroke(5, 56, field));
    EXPECT_FALSE(ContinuesStroke(1, 56, field)) << "the first step has none before it";

    // The pen's first anchor: no pen step within six steps back (action
    // holding LB or DRAW_MOVE, field 2 starting with 20).
    records = {{1, {"LB", "20"}}};
    EXPECT_FALSE(PenFirstAnchor(7, field));
    EXPECT_TRUE(PenFirstAnchor(8, field));
    records = {{5, {"M_LB", "20|CTRL"}}};
    EXPECT_FALSE(PenFirstAnchor(6, field));
    records = {{5, {"DRAW_MOVE", "69"}}, {4, {"K", "20"}}};
    EXPECT_TRUE(PenFirstAnchor(6, field));
    EXPECT_TRUE(PenFirstAnchor(1, field));
}

TEST(CanvasToolPrompts, ThePensWordingByItsFirstMatchingCondition)
{
    struct Case {
        const char* field2;
        const char* field6;
        bool previousPicture, firstAnchor, pathMode;
        int variant;
    } cases[] = {
        {"20", "300", false, true, true, kPenPlain},
        {"20", "300", true, false, true, kPenPath},
        {"20", "300", true, false, false, kPenShape},
        {"20", "300", true, true, false, kPenStart},
        {"20", "300K", false, false, true, kPenStart},
        {"20", "300L", false, false, true, kPenContinue},
        {"20|ALT", "300B", false, false, true, kPenCloseAlt},
        {"20|ALT", "300", true, false, true, kPenConvertAlt},
        {"20|CTRL", "300", false, true, true, kPenEndCtrl},
        // "ALT" anywhere in field 2 counts for the pen's wording, even first.
        {"ALT20", "300L", false, false, true, kPenConvertAlt},
    };
    for (const Case& c : cases) {
        PenFacts facts;
        facts.field2 = c.field2;
        facts.field6 = c.field6;
        facts.previousPicture = c.previousPicture;
        facts.firstAnchor = c.firstAnchor;
        facts.pathMode = c.pathMode;
        EXPECT_EQ(c.variant, PenVariantOf(facts)) << c.field2 << " " << c.field6;
    }
}

TEST(CanvasToolPrompts, KeyCapHintsBeforeTheBubble)
{
    struct Case {
        int tool;
        const char* field2;
        const char* modifier;
        int penVariant;
        const char* text;  // null: none
        const char* keys;
    } cases[] = {
        {51, "51|ALT", "ALT", 0, "一直按住(Alt)", "18,0,0"},
        {16, "16ALT", "", 0, "一直按住(Alt)", "18,0,0"},
        {63, "63|ALT", "ALT", 0, "一直按住(Alt)", "18,0,0"},
        {51, "51", "", 0, nullptr, nullptr},
        {-1, "-1|CTRL", "CTRL", 0, "一直按住(Ctrl)", "17,0,0"},
        {-1, "-1|CTRL+SHIFT", "CTRL+SHIFT", 0, "一直按住(Ctrl+Shift)", "17,16,0"},
        {-1, "-1|ALT", "ALT", 0, nullptr, nullptr},
        {20, "20|CTRL", "CTRL", kPenEndCtrl, "一直按住(Ctrl)", "17,0,0"},
        {20, "20|SHIFT", "SHIFT", kPenPath, "一直按住(Shift)", "16,0,0"},
        {20, "20|ALT", "ALT", kPenConvertAlt, "一直按住(Alt)", "18,0,0"},
        {20, "20|ALT", "ALT", kPenPlain, nullptr, nullptr},
        {72, "72|CTRL", "CTRL", 0, "一直按住(Ctrl)", "17,0,0"},
        {72, "72|ALT", "ALT", 0, "一直按住(Alt)", "18,0,0"},
        {72, "72", "", 0, nullptr, nullptr},
        {76, "76|SHIFT", "SHIFT", 0, "一直按住(Shift)", "16,0,0"},
        {76, "76|CTRL", "CTRL", 0, nullptr, nullptr},
        {79, "79|ALT", "ALT", 0, "一直按住(Alt)", "18,0,0"},
        {3, "3|SHIFT", "SHIFT", 0, "一直按住(Shift)", "16,0,0"},
        {3, "3|CTRL", "CTRL", 0, nullptr, nullptr},
        {23, "23|ALT", "ALT", 0, "一直按住(Alt)", "18,0,0"},
        {23, "23|ALTX", "ALTX", 0, nullptr, nullptr},
        {10, "10|ALT", "ALT", 0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field2);
        const HeldKeyHint* hint = PromptHeldKey(c.tool, c.field2, c.modifier, c.penVariant);
        if (!c.text) {
            EXPECT_EQ(nullptr, hint);
            continue;
        }
        ASSERT_NE(nullptr, hint);
        EXPECT_STREQ(c.text, hint->text);
        EXPECT_STREQ(c.keys, hint->keys);
    }
}

TEST(CanvasToolPrompts, TheMoveToolsLayerNameEndsInANumber)
{
    EXPECT_TRUE(NameEndsInNumber("图层 1"));
    EXPECT_TRUE(NameEndsInNumber("图层 10"));
    EXPECT_TRUE(NameEndsInNumber("3"));
    EXPECT_FALSE(NameEndsInNumber("背景"));
    EXPECT_FALSE(NameEndsInNumber("图层0"));
    EXPECT_FALSE(NameEndsInNumber(""));
    EXPECT_FALSE(NameEndsInNumber("\x81\x5C"));
    EXPECT_TRUE(RowReadsAsName("图层1", "图层 1")) << "recognition drops the blanks";
    EXPECT_FALSE(RowReadsAsName("图层11", "图层 1"));
    EXPECT_FALSE(RowReadsAsName("", ""));
}
