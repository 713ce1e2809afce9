// The canvas tool click's prompts, tool by tool: the bubble texts and the
// spoken phrases as the lessons' voice packs hold them (typing slips in the
// texts are the lessons' own and stay). "/" in a sentence is a pause (G).
#include "canvas_tool_prompts.h"

#include <stdlib.h>
#include <string.h>

#include "idioms/guidance_phrases.h"
#include "idioms/record_text.h"

namespace tool_prompt_rows {

const char* const G = kPhraseGap;
const char kRef[] = "参照右侧的缩略图";
const char kTeacherRef[] = "参照老师缩略图";
const char kAtPlace[] = "在画布相应位置";
const char kDrag[] = "按住鼠标拖动";

const ToolPromptRow kRows[] = {
    // ---- Selection, crop and colour sampling ----
    {{10, 37}, 1, "参照右侧的缩略图，在画布相应位置单击，绘制固定大小的选区 ",
     {kRef, G, kAtPlace, "单击", G, "绘制", "固定大小的选区"}},
    {{10, 37}, 0, "参照右侧的缩略图，在选区外任意位置单击，取消之前绘制的选区 ",
     {kRef, G, "在选区外任意位置", "单击", G, "取消之前绘制的选区"}},
    {{38}, 0, "参照右侧的缩略图，在画布相应位置单击，绘制单行选区 ", {kRef, G, kAtPlace, G, "单击", G, "绘制", "单行选区"}},
    {{39}, 0, "参照右侧的缩略图，在画布相应位置单击，绘制单列选区 ", {kRef, G, kAtPlace, G, "单击", G, "绘制", "单列选区"}},
    {{11, 40, 41}, 2, "参照右侧的缩略图，重新绘制新的选区 ", {kRef, G, "重新绘制新的选区"}},
    {{11, 40, 41}, 3, "参照右侧的缩略图，继续绘制选区，与原有选区相加 ", {kRef, G, "继续绘制选区", G, "与原有选区相加"}},
    {{11, 40, 41}, 4, "参照右侧的缩略图，继续绘制选区，与原有选区相减 ", {kRef, G, "继续绘制选区", G, "与原有选区相减"}},
    {{11, 40, 41}, 5, "参照右侧的缩略图，继续绘制选区，与原有选区交叉 ", {kRef, G, "继续绘制选区", G, "与原有选区交叉"}},
    {{11}, 0, "   参照右侧的缩略图，按住鼠标拖动，绘制选区 ", {kRef, G, kAtPlace, G, kDrag, G, "绘制选区"}},
    {{40}, 0, "   参照右侧的缩略图，依次点击鼠标，绘制多边形选区 ",
     {kRef, G, kAtPlace, G, "依次点击鼠标", G, "绘制", "多边形", "选区"}},
    {{41}, 0, "参照右侧的缩略图，在画布相应位置，沿着物体边缘，依次点击鼠标，绘制选区 ",
     {kRef, G, kAtPlace, G, "沿着物体边缘", G, "依次点击鼠标", G, "绘制选区"}},
    {{12}, 1, "参照老师缩略图，继续拖动鼠标，从原有选区减去新选区", {kRef, G, "继续拖动鼠标", G, "从原有选区减去新选区"}},
    {{12}, 0, "参照老师缩略图，在画布相应位置，按住鼠标拖动，选取相似颜色", {kRef, G, kAtPlace, G, kDrag, G, "选取相似颜色"}},
    {{42}, 0, "   参照右侧的缩略图，点击鼠标，选取同一图层颜色相近的内容 ",
     {kRef, G, kAtPlace, G, "点击鼠标", G, "选取同一图层颜色相近的内容"}},
    {{13, 43, 44, 45}, 0,
     "   参照右侧的缩略图，在画布相应位置，按住鼠标拖动，调节裁剪范围，然后双击中间亮色区域，完成画布裁剪，也可以按ESC键退出 ",
     {kRef, G, kAtPlace, G, kDrag, G, "调节裁剪范围", G, "然后", "双击", "中间亮色区域", G, "完成画布裁剪", G, "也可以", "按", "ESC",
      "键", "退出"}},
    {{14, 46, 47, 48, 49, 50}, 0, "参照右侧的缩略图，在画布相应位置，点击吸取与缩略图中相近的颜色 ",
     {kRef, G, kAtPlace, G, "点击", "吸取与缩略图中相近的颜色"}},

    // ---- Retouching and painting ----
    {{51}, 1, "然后点击与缩略图中红点相对应的位置，定义仿修复画笔工具取样点",
     {"然后", G, "点击与缩略图中红点标注相对应的位置", G, "定义", "修复画笔工具", "取样点"}},
    {{51}, 0, "参照老师缩略图，涂抹目标位置，使取样点内容与目标位置内容相融合",
     {kTeacherRef, G, "涂抹目标位置", G, "使取样点内容与目标位置内容相融合", G}},
    {{16}, 1, "然后点击与缩略图中红点标注相对应的位置，定义仿制图章工具取样点",
     {"然后", "点击与缩略图中红点标注相对应的位置", G, "定义", "仿制图章工具", "取样点"}},
    {{16}, 0, "参照老师缩略图，涂抹目标位置，使取样点内容替换目标位置内容",
     {kTeacherRef, G, "涂抹目标位置", G, "使取样点内容替换目标位置内容", G}},
    {{52}, 1, "参照缩老师略图，按住鼠标拖动绘制选区，定义修补区域", {kRef, G, "按住鼠标拖动绘制选区", G, "定义修补区域"}},
    {{52}, 0, "拖动选区到与缩略图中红点相对应的区域，让红点区域内容与修补区域内容相融合",
     {"拖动选区到与缩略图中红点相对应的区域", G, "让红点区域内容与修补区域内容相融合"}},
    {{52}, 3, "参照老师缩略图，按住鼠标拖动绘制选区，定义取样区域", {kRef, G, "按住鼠标拖动绘制选区", G, "定义取样区域"}},
    {{52}, 2, "参照缩略图，拖动选区到目标位置，使取样区域内容与目标位置内容相融合",
     {kRef, G, "拖动选区到目标位置", G, "使取样区域内容与目标位置内容相融合"}},
    {{53}, 1, "参照缩老师略图，按住鼠标拖动绘制选区，定义取样区域", {kRef, G, "按住鼠标拖动绘制选区", G, "定义取样区域"}},
    {{53}, 0, "参照缩老师略图，将选区内容移动到目标区域", {kRef, G, "将选区内容移动到目标区域"}},
    {{53}, 3, "参照老师缩略图，按住鼠标拖动绘制选区，定义取样区域", {kRef, G, "按住鼠标拖动绘制选区", G, "定义取样区域"}},
    {{53}, 2, "参照缩略图，将选区内容复制到目标区域", {kRef, G, "将选区内容复制到目标区域"}},
    {{54}, 0, "参照老师缩略图，点击红眼位置，去除红眼", {kTeacherRef, G, "点击红眼位置", G, "去除红眼"}},
    {{15}, 0, "   参照右侧的缩略图，在画布相应位置，点击目标位置，去除画面污点 ",
     {kRef, G, kAtPlace, G, "点击", "目标位置", G, "去除画面污点"}},
    {{56}, 1, "继续绘涂抹目标位置", {"继续", "涂抹目标位置"}},
    {{56}, 0, "参照右侧的缩略图，按住鼠标拖动，将涂抹位置颜色替换为前景色", {kRef, G, kDrag, G, "将涂抹位置颜色替换为前景色"}},
    {{7, 55, 57}, 1, "继续绘制所需图形", {"继续", "绘制所需图形"}},
    {{7, 55, 57}, 0, "参照右侧的缩略图，在画布相应位置，按住鼠标拖动，绘制所需图形", {kRef, G, kAtPlace, G, kDrag, G, "绘制所需图形"}},
    {{58}, 0, "参照右侧的缩略图，在画布相应位置，按住鼠标拖动，把涂抹位置替换为当前所选图案内容 ",
     {kRef, G, kAtPlace, G, kDrag, G, "把涂抹位置", "替换为当前所选图案内容"}},
    {{17, 59}, 0, "参照右侧的缩略图，在画布相应位置，按住鼠标拖动，使涂抹位置返回到历史状态 ",
     {kRef, G, kAtPlace, G, kDrag, G, "使", "涂抹位置", "返回到历史状态"}},
    {{5}, 0, "参照右侧的缩略图，在画布相应位置，涂抹目标位置，擦除当前图层内容 ",
     {kRef, G, kAtPlace, G, "涂抹目标位置", G, "擦除", "当前图层内容"}},
    {{61}, 1, "参照老师缩略图，点击鼠标或涂抹，擦除与画笔中心取样点一样或者近似的颜色，取样颜色会跟着鼠标移动而不断改变",
     {kTeacherRef, G, "点击鼠标或涂抹", G, "擦除与画笔中心取样点一样或者近似的颜色", G, "取样颜色会跟着鼠标移动而不断改变"}},
    {{61}, 2, "参照老师缩略图，点击鼠标或涂抹，擦除与画笔中心取样点一样或者近似的颜色，取样颜色为鼠标按下时位置的颜色",
     {kTeacherRef, G, "点击鼠标或涂抹", G, "擦除与画笔中心取样点一样或者近似的颜色", G, "取样颜色为鼠标按下时位置的颜色"}},
    {{61}, 3, "参照老师缩略图，点击鼠标或涂抹，擦除与背景色一样或者近似的颜色",
     {kTeacherRef, G, "点击鼠标或涂抹", G, "擦除与背景色一样或者近似的颜色"}},
    // No sampling picture on the screen: no text of its own, so no bubble.
    {{61}, 0, nullptr, {kTeacherRef}},
    {{62}, 0, "参照右侧的缩略图，涂抹目标位置，擦除跟鼠标点击处一样或近似的颜色",
     {kRef, G, "涂抹目标位置", G, "擦除", "跟鼠标点击处一样或近似的颜色"}},
    {{4}, 0, "   参照右侧的缩略图，在画布相应位置，选择合适角度，按住鼠标拖动，绘制 %s ",
     {kRef, G, kAtPlace, G, "选择合适角度", G, kDrag, G, "绘制", "%s"}, nullptr, "渐变色"},
    {{63}, 1, "然后参照老师缩略图，在画布相应位置，点击吸取与缩略图中相近的颜色",
     {"然后", kTeacherRef, G, kAtPlace, G, "点击", "吸取与缩略图中相近的颜色"}},
    {{63}, 0, "参照右侧的缩略图，在画布相应位置，填充%s ", {kRef, G, kAtPlace, G, "填充", "%s"}},
    {{18}, 0, "参照右侧的缩略图，在画布相应位置，按住鼠标拖动，涂抹目标位置，使当前图层内容变模糊",
     {kRef, G, kAtPlace, G, kDrag, G, "涂抹", "目标位置", G, "使", "当前图层内容", "变", "模糊"}},
    {{65}, 0,
     "参照右侧的缩略图，在画布相应位置，按住鼠标拖动，涂抹目标位置，使当前图层内容变产生液化效果，可灵活调整画笔强度与大小 ",
     {kRef, G, kAtPlace, G, kDrag, G, "涂抹", "目标位置", G, "使", "当前图层内容", "产生液化效果", G, "可灵活调整画笔强度与大小"}},
    {{66}, 0, "参照右侧的缩略图，按住鼠标拖动，涂抹目标位置，使涂抹位置颜色产生位移",
     {kRef, G, kDrag, G, "涂抹目标位置", G, "使", "涂抹位置", "颜色产生位移"}},
    {{19}, 0, "参照右侧的缩略图，在画布相应位置，按住鼠标拖动，涂抹目标位置，使当前图层内容%s，可灵活调整曝光度与大小 ",
     {kRef, G, kAtPlace, G, kDrag, G, "涂抹", "目标位置", G, "使", "当前图层内容", "%s", G, "可灵活调整曝光度与大小"}, nullptr,
     "颜色减淡"},
    {{67}, 0, "参照右侧的缩略图，在画布相应位置，按住鼠标拖动，涂抹目标位置，使当前图层内容%s，可灵活调整曝光度与大小 ",
     {kRef, G, kAtPlace, G, kDrag, G, "涂抹", "目标位置", G, "使", "当前图层内容", "%s", G, "可灵活调整曝光度与大小"}, nullptr,
     "颜色加深"},
    {{68}, 0, "参照右侧的缩略图，在画布相应位置，按住鼠标拖动，涂抹目标位置，使当前图层内容%s，可灵活调整曝光度与大小 ",
     {kRef, G, kAtPlace, G, kDrag, G, "涂抹目标位置", G, "使", "当前图层内容", "%s", G, "可灵活调整曝光度与大小"}},

    // ---- Path, shape, type, view and move ----
    {{-1}, kPathSelectCtrl, "然后参照缩略图中被激活的形状，在画布相应位置，点选对应的形状 ",
     {"然后", "参照缩略图中", "被激活的形状", G, kAtPlace, G, "点选", "对应的形状"}, "选中激活形状"},
    {{-1}, kPathSelectCtrlShift, "然后参照缩略图中被激活的形状，在画布相应位置，点选多个对应的形状 ",
     {"然后", "参照缩略图中", "被激活的形状", G, kAtPlace, G, "点选", "多个", "对应的形状"}, "选中激活形状"},
    {{-1}, kPathSelectNone, "参照右侧的缩略图，在画布相应位置，点击鼠标，选中形状或者路径 ", {kRef, G, kAtPlace, G, "选中形状或者路径"}},
    {{-1}, kPathSelectSilent, nullptr, {}},
    {{20, 69}, kPenPlain, "依次点击或者拖动鼠标，灵活运用Alt和Ctrl键，直至绘制完成整段路径，并保持锚点数量与位置-跟老师一致 ",
     {G, "依次点击或者拖动鼠标", G, "灵活运用Alt和Ctrl键", G, "直至绘制完成整段", "路径", G, "并保持锚点数量与位置跟老师一致"}},
    {{20, 69}, kPenCloseAlt, "然后点击闭合路径并调节最后一段曲线与老师一致 ", {"然后", G, "点击闭合路径", "并调节最后一段曲线与老师一致"}},
    {{20, 69}, kPenConvertAlt, "然后点击刚刚绘制的锚点，锚点由曲线锚点转换为直线锚点 ",
     {"然后", "点击刚刚绘制的锚点", G, "锚点由曲线锚点转换为直线锚点", G}},
    {{20, 69}, kPenEndCtrl, "切换至直接选择工具，然后点击画布空白处，结束当前绘制 ",
     {"切换至直接选择工具", G, "然后点击画布空白处", G, "结束当前绘制", G}},
    {{20, 69}, kPenStart, "点击鼠标，设置路径起始锚点位置 ", {"点击鼠标", G, "设置", "路径", "起始锚点位置"}},
    {{20, 69}, kPenContinue, "点击路径开始或结束端锚点位置，连接之前路径继续绘制 ",
     {"点击路径开始或结束端锚点位置", G, "连接之前路径继续绘制"}},
    {{20, 69}, kPenPath,
     "参照老师缩略图，依次点击或者拖动鼠标，灵活运用Alt和Ctrl键，直至绘制完成整段路径，并保持锚点数量与位置-跟老师一致 ",
     {kTeacherRef, G, "依次点击或者拖动鼠标", G, "灵活运用Alt和Ctrl键", G, "直至绘制完成整段", "路径", G, "并保持锚点数量与位置跟老师一致"}},
    {{20, 69}, kPenShape,
     "参照老师缩略图，依次点击或者拖动鼠标，灵活运用Alt和Ctrl键，直至绘制完成整段形状，并保持锚点数量与位置-跟老师一致 ",
     {kTeacherRef, G, "依次点击或者拖动鼠标", G, "灵活运用Alt键", G, "直至绘制完成整段", "形状", G, "并保持锚点数量与位置跟老师一致"}},
    {{70}, 0, "参照老师缩略图，点击对应位置，添加锚点", {kTeacherRef, G, "点击对应位置", G, "添加锚点"}},
    {{71}, 0, "参照老师缩略图，点击对应锚点，添加锚点", {kTeacherRef, G, "点击对应锚点", G, "添加锚点"}},
    {{72}, 0, "参照右侧的缩略图，点击要调整的路径段，激活该路径段调节杆", {kRef, G, "点击要调整的路径段", G, "激活该路径段调节杆"}},
    {{6, 73, 74, 75}, 0, "参照老师缩略图，在画布相应位置，点击鼠标，输入文字信息",
     {kTeacherRef, G, kAtPlace, G, "点击鼠标", G, "设置文本起始位置", G, "输入文字信息"}},
    {{21}, 0, "参照老师缩略图，点选对应的路径或形状", {kTeacherRef, G, "点选对应的路径或形状"}},
    {{76}, kDirectShift, "然后参照缩略图中被激活的锚点，在画布相应位置，点选多个对应的锚点",
     {"参照缩略图中", "被激活的锚点", G, kAtPlace, G, "点选", "多个", "对应的锚点"}},
    {{76}, kDirectPlain, "参照缩略图中被激活的锚点，在画布相应位置，点选对应的锚点",
     {"参照缩略图中", "被激活的锚点", G, kAtPlace, G, "点选", "对应的锚点"}},
    // Another modifier: no text of its own (no bubble), the plain sentence.
    {{76}, kDirectOther, nullptr, {"参照缩略图中", "被激活的锚点", G, kAtPlace, G, "点选", "对应的锚点"}},
    {{3, 77, 78, 79, 80, 81}, 0, "在画布任意位置单击", {"在画布任意位置", "单击"}},
    {{22}, 0, "参照右侧的缩略图，在画布任意位置，按住鼠标拖动，将编辑区域挪动到合适位置 ",
     {kRef, G, "在画布任意位置", G, kDrag, G, "将", "编辑区域", "挪动到合适位置"}},
    {{23}, 0, "参照右侧的缩略图，在画布里面，点击目标位置，%s画布", {kRef, G, "在画布里面", G, "点击目标位置", G, "%s画布"}},
    {{85}, 0, "参照右侧的缩略图，在画布相应位置，按住鼠标拖动图层内容到相应位置",
     {kRef, G, kAtPlace, G, kDrag, "图层内容", "到相应位置"}},
    {{60}, 0, "点击与缩略图中红点标注相对应的位置，跳转至该内容所在图层，或者直接点击红框提示图层",
     {"点击与缩略图中红点标注相对应的位置", G, "跳转至该内容所在图层", G, "或者", "直接点击红框提示图层"}},
};

struct ToolTitle {
    int tool;
    const char* title;
};
const ToolTitle kTitles[] = {
    {10, "矩形选区"}, {37, "椭圆选区"}, {38, "单行选区"},          {39, "单列选区"},
    {11, "套索工具"}, {40, "多边形套索工具"}, {41, "磁性套索"}, {51, "修复画笔工具"},
};

bool Serves(const ToolPromptRow& row, int tool)
{
    for (int t : row.tools)
        if (t == tool) return true;
    return false;
}

// "%s" replaced by the word (a plain replacement: a word holding '%' stays as it is).
CString WithWord(const char* text, const CString& word)
{
    CString out = text;
    out.Replace("%s", word);
    return out;
}

}  // namespace tool_prompt_rows

bool HasToolPrompt(int toolId)
{
    using namespace tool_prompt_rows;
    for (const ToolPromptRow& row : kRows)
        if (Serves(row, toolId)) return true;
    return false;
}

const ToolPromptRow* FindToolPromptRow(int toolId, int variant)
{
    using namespace tool_prompt_rows;
    for (const ToolPromptRow& row : kRows)
        if (row.variant == variant && Serves(row, toolId)) return &row;
    return nullptr;
}

CString ToolPromptTitle(int toolId, const ToolPromptRow& row)
{
    using namespace tool_prompt_rows;
    if (row.title) return row.title;
    for (const ToolTitle& t : kTitles)
        if (t.tool == toolId) return t.title;
    return CString();
}

CString ToolPromptWord(const ToolPromptRow& row, const CString& selected) { return row.word ? CString(row.word) : selected; }

CString ToolPromptText(const ToolPromptRow& row, const CString& word)
{
    using namespace tool_prompt_rows;
    return row.text ? WithWord(row.text, word) : CString();
}

std::vector<CString> ToolPromptPhrases(const ToolPromptRow& row, const CString& word)
{
    using namespace tool_prompt_rows;
    std::vector<CString> phrases;
    for (const char* p : row.phrases) phrases.push_back(p == kPhraseGap ? CString(kPhraseGap) : WithWord(p, word));
    return phrases;
}

// ---- The selectors ----------------------------------------------------------------

bool ContainsAfterFirst(const CString& text, const char* part) { return text.GetLength() > 1 && text.Find(part, 1) > 0; }

int LassoSelectionMode(const CString& previousAction, const CString& previousField2)
{
    if (previousAction != "M_TOP" || previousField2.IsEmpty()) return 0;
    const char last = previousField2[previousField2.GetLength() - 1];
    return last >= '0' && last <= '9' ? last - '0' : 0;
}

int SampleAreaVariant(int mode, const CString& label, const char* toolName)
{
    return (mode == 2 ? 2 : 0) + (label.Find(toolName) >= 0 ? 1 : 0);
}

int PathSelectionVariantOf(const CString& modifier)
{
    if (modifier.IsEmpty()) return kPathSelectNone;
    if (modifier == "CTRL") return kPathSelectCtrl;
    if (modifier == "CTRL+SHIFT") return kPathSelectCtrlShift;
    return kPathSelectSilent;
}

int DirectSelectionVariantOf(const CString& modifier)
{
    if (modifier.IsEmpty()) return kDirectPlain;
    return modifier == "SHIFT" ? kDirectShift : kDirectOther;
}

int EraserSamplingOf(bool continuous, bool once, bool swatch)
{
    int sampling = 0;
    if (continuous) sampling = 1;
    if (once) sampling = 2;
    if (swatch) sampling = 3;
    return sampling;
}

CString BucketWordOf(const CString& fillText)
{
    if (fillText == "路径" || fillText == "形状" || fillText == "图案") return "所选图案";
    return "前景色";
}

CString SpongeWordOf(const CString& modeText) { return modeText == "降" ? "饱和度降低" : "饱和度增加"; }

CString ZoomWordOf(const CString& field2) { return field2 == "23|ALT" ? "缩小" : "放大"; }

bool ContinuesStroke(int number, int toolId, const RecordField& record)
{
    CString tool;
    tool.Format("%d", toolId);
    for (int k = number - 1, looked = 0; k >= 1 && looked < 21; --k, ++looked) {
        const CString action = record(k, 1);
        if ((action == "DRAW_MOVE" || action == "LB") && record(k, 2) == tool) return true;
    }
    return false;
}

bool PenFirstAnchor(int number, const RecordField& record)
{
    for (int k = number - 1, looked = 0; k >= 1 && looked < 6; --k, ++looked) {
        const CString action = record(k, 1);
        if ((Contains(action, "LB") || Contains(action, "DRAW_MOVE")) && atoi(record(k, 2)) == 20) return false;
    }
    return true;
}

int PenVariantOf(const PenFacts& f)
{
    const bool close = Contains(f.field6, "B"), resume = Contains(f.field6, "L"), fresh = Contains(f.field6, "K");
    if (!f.previousPicture && !close && !resume && !fresh && !Contains(f.field2, "CTRL")) return kPenPlain;
    if (Contains(f.field2, "ALT")) return close ? kPenCloseAlt : kPenConvertAlt;
    if (Contains(f.field2, "CTRL")) return kPenEndCtrl;
    if (f.firstAnchor || fresh) return kPenStart;
    if (resume) return kPenContinue;
    return f.pathMode ? kPenPath : kPenShape;
}

// ---- Key-cap hints -------------------------------------------------------------------

namespace tool_prompt_rows {
const HeldKeyHint kCtrl = {"一直按住(Ctrl)", "17,0,0"};
const HeldKeyHint kShift = {"一直按住(Shift)", "16,0,0"};
const HeldKeyHint kAlt = {"一直按住(Alt)", "18,0,0"};
const HeldKeyHint kCtrlShift = {"一直按住(Ctrl+Shift)", "17,16,0"};
}  // namespace tool_prompt_rows

const HeldKeyHint* PromptHeldKey(int toolId, const CString& field2, const CString& modifier, int penVariant)
{
    using namespace tool_prompt_rows;
    switch (toolId) {
    case 51:
    case 16:
    case 63:
        return ContainsAfterFirst(field2, "ALT") ? &kAlt : nullptr;
    case -1:
        if (modifier == "CTRL") return &kCtrl;
        if (modifier == "CTRL+SHIFT") return &kCtrlShift;
        return nullptr;
    case 20:
    case 69:
        if (penVariant == kPenPlain) return nullptr;
        if (ContainsAfterFirst(field2, "CTRL")) return &kCtrl;
        if (ContainsAfterFirst(field2, "SHIFT")) return &kShift;
        if (ContainsAfterFirst(field2, "ALT")) return &kAlt;
        return nullptr;
    case 72:
        if (ContainsAfterFirst(field2, "CTRL")) return &kCtrl;
        if (ContainsAfterFirst(field2, "ALT")) return &kAlt;
        return nullptr;
    case 76:
        return modifier == "SHIFT" ? &kShift : nullptr;
    case 3:
    case 77:
    case 78:
    case 79:
    case 80:
    case 81:
        if (modifier == "ALT") return &kAlt;
        if (modifier == "SHIFT") return &kShift;
        return nullptr;
    case 23:
        return field2 == "23|ALT" ? &kAlt : nullptr;
    default:
        return nullptr;
    }
}
