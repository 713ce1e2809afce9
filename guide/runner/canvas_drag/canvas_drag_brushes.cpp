// The canvas drag's guidance of the healing, brush and stamp tools. The
// brush family explains once per run of the guide what painting on a layer
// mask does, and advises once that '[' and ']' change the brush size.
#include "canvas_drag_guidance.h"
#include "drag_guidance_plans.h"

#include <iterator>

#include "globals.h"

std::atomic<int> g_MaskHintGiven(0);
std::atomic<int> g_BracketHintPending(1);

namespace {

// The spot healing brush, colour replacement, the stamps and the history brush.
const std::vector<DragGuidanceRow> kHealingAndStampRows = {
    {{15}, "继续去除画面污点", "点击目标位置，去除画面污点", "参照右侧的缩略图，点击目标位置，去除画面污点",
     kThumbnailReference, {"继续", "去除画面污点"}, {"点击", "目标位置", kPhraseGap, "去除画面污点"}},
    {{56}, "继续绘涂抹目标位置", "在画布相应位置，按住鼠标拖动，将涂抹位置颜色替换为前景色",
     "参照右侧的缩略图，按住鼠标拖动，将涂抹位置颜色替换为前景色", kThumbnailReference, {"继续", "涂抹目标位置"},
     {"按住鼠标拖动", kPhraseGap, "将涂抹位置颜色替换为前景色"}},
    // The clone stamp says the same whether or not the drag goes on.
    {{16}, nullptr, "涂抹目标位置，使取样点内容替换目标位置内容",
     "参照老师缩略图，涂抹目标位置，使取样点内容替换目标位置内容", "参照老师缩略图", {},
     {"涂抹目标位置", kPhraseGap, "使取样点内容替换目标位置内容"}, nullptr, true, true},
    {{58}, "继续涂抹目标位置，替换为当前所选图案内容", "在画布相应位置，按住鼠标拖动，把涂抹位置替换为当前所选图案内容",
     "参照右侧的缩略图，在画布相应位置，按住鼠标拖动，把涂抹位置替换为当前所选图案内容", kThumbnailReference,
     {"继续", "涂抹目标位置", kPhraseGap, "替换为当前所选图案内容"},
     {"在画布相应位置", kPhraseGap, "按住鼠标拖动", kPhraseGap, "把涂抹位置", "替换为当前所选图案内容"}},
    {{17, 59}, "继续涂抹目标位置，使其返回到历史状态", "按住鼠标拖动，使涂抹位置返回到历史状态 ",
     "参照右侧的缩略图，按住鼠标拖动，使涂抹位置返回到历史状态 ", kThumbnailReference,
     {"继续", "涂抹目标位置", kPhraseGap, "使其返回到历史状态"}, {"按住鼠标拖动", kPhraseGap, "使涂抹位置", "返回到历史状态"}},
};

// ---- The brush family (7, 55, 57) ------------------------------------------------

bool IsBrushTool(int toolId) { return toolId == 7 || toolId == 55 || toolId == 57; }

// Where the stroke goes: onto a mask whose painting has been explained, onto
// a mask for the first time, or onto the layer itself.
enum class BrushStroke { OnMaskHinted, OnMaskFirst, OnLayer };

BrushStroke BrushStrokeOf(const BrushConditions& c)
{
    if (!c.onMask) return BrushStroke::OnLayer;
    return c.maskHintGiven ? BrushStroke::OnMaskHinted : BrushStroke::OnMaskFirst;
}

struct BrushBubbleRow {
    bool continueDrawing;
    BrushStroke stroke;
    const char* demonstration;
    const char* guided;
    const char* guidedWithAdvice;  // guided, while the bracket advice is pending and a bracket key was met
};

const char kMaskFirstAdvised[] =
    "参照右侧的缩略图，在图层蒙版上面涂抹，切换到英文输入法，按'['或者']'键，可灵活调整笔刷大小";

const BrushBubbleRow kBrushBubbles[] = {
    {true, BrushStroke::OnMaskHinted, "按住鼠标拖动，继续在图层蒙版上面涂抹", "继续在图层蒙版上面涂抹", nullptr},
    {true, BrushStroke::OnMaskFirst, "在图层蒙版上面继续涂抹", "参照老师截屏，在图层蒙版上面继续涂抹", nullptr},
    {true, BrushStroke::OnLayer, "按住鼠标拖动，绘制所需图形", "继续绘制所需图形", nullptr},
    {false, BrushStroke::OnMaskHinted, "按住鼠标拖动，继续在图层蒙版上面涂抹", "继续在图层蒙版上面涂抹", nullptr},
    // The first mask stroke's guided text carries the bracket advice whatever was met.
    {false, BrushStroke::OnMaskFirst, "参照右侧的缩略图，在图层蒙版上面涂抹", kMaskFirstAdvised, nullptr},
    {false, BrushStroke::OnLayer, "在画布相应位置，按住鼠标拖动，绘制所需图形",
     "参照右侧的缩略图，在画布相应位置，按住鼠标拖动，绘制所需图形",
     "参照右侧的缩略图，在画面相应位置涂抹，切换到英文输入法，按'['或者']'键，可灵活调整笔刷大小"},
};

struct BrushVoiceRow {
    bool continueDrawing;
    bool demonstration;
    BrushStroke stroke;
    std::vector<const char*> phrases;
    bool adviceWhenPending;  // the bracket advice follows while pending and a bracket key was met
    bool givesMaskHint;      // the phrases explain painting on a mask
};

// What painting black, white and grey on a layer mask does.
const std::vector<const char*> kMaskExplanation = {
    "在图层蒙版上面涂抹", kPhraseGap, "涂抹黑色将使当前图层内容隐藏", kPhraseGap, "涂抹白色将使图层内容显示", kPhraseGap, "涂抹灰色", kPhraseGap,
    "将根据色彩的明暗度使当前图层内容呈现不同百分比的半透明"};

const std::vector<BrushVoiceRow> kBrushVoices = {
    {true, false, BrushStroke::OnMaskHinted, {"继续", "在图层蒙版上面涂抹"}, false, false},
    {true, false, BrushStroke::OnMaskFirst, kMaskExplanation, false, true},
    {true, false, BrushStroke::OnLayer, {"继续", "绘制所需图形"}, false, false},
    {true, true, BrushStroke::OnMaskHinted, {"继续", "在图层蒙版上面涂抹"}, false, false},
    {true, true, BrushStroke::OnMaskFirst, {"按住鼠标拖动", kPhraseGap, "继续", "绘制所需图形"}, false, false},
    {true, true, BrushStroke::OnLayer, {"按住鼠标拖动", kPhraseGap, "继续", "绘制所需图形"}, false, false},
    {false, false, BrushStroke::OnMaskHinted, {"继续", "在图层蒙版上面涂抹"}, false, false},
    {false, false, BrushStroke::OnMaskFirst, {kThumbnailReference, kPhraseGap, "在图层蒙版上面涂抹"}, true, true},
    {false, false, BrushStroke::OnLayer, {kThumbnailReference, kPhraseGap, "在画面相应位置涂抹"}, true, false},
    {false, true, BrushStroke::OnMaskHinted, {}, false, false},
    {false, true, BrushStroke::OnMaskFirst, kMaskExplanation, false, true},
    {false, true, BrushStroke::OnLayer, {"在画布相应位置", kPhraseGap, "按住鼠标拖动", kPhraseGap, "绘制所需图形"}, false, false},
};

const char* const kBracketAdvice[] = {kPhraseGap, "切换到英文输入法", kPhraseGap, "按中括号左右键", kPhraseGap, "可灵活调整笔刷大小"};

bool BracketAdviceDue(const BrushConditions& c) { return c.bracketPending && c.bracketKey; }

CString BrushBubble(const BrushConditions& c, bool continueDrawing, bool demonstration)
{
    for (const BrushBubbleRow& row : kBrushBubbles) {
        if (row.continueDrawing != continueDrawing || row.stroke != BrushStrokeOf(c)) continue;
        if (demonstration) return row.demonstration;
        return row.guidedWithAdvice && BracketAdviceDue(c) ? row.guidedWithAdvice : row.guided;
    }
    return CString();
}

BrushVoicePlan BrushVoice(const BrushConditions& c, bool continueDrawing, bool demonstration)
{
    BrushVoicePlan plan;
    for (const BrushVoiceRow& row : kBrushVoices) {
        if (row.continueDrawing != continueDrawing || row.demonstration != demonstration ||
            row.stroke != BrushStrokeOf(c))
            continue;
        plan.phrases.assign(row.phrases.begin(), row.phrases.end());
        if (row.adviceWhenPending && BracketAdviceDue(c)) {
            plan.phrases.insert(plan.phrases.end(), std::begin(kBracketAdvice), std::end(kBracketAdvice));
            plan.bracketAdviceSpoken = true;
        }
        plan.maskHintGiven = row.givesMaskHint;
        break;
    }
    return plan;
}

}  // namespace

bool PlanBrushAndStampBubble(int toolId, const BrushConditions& c, bool continueDrawing, bool demonstration,
                             CString& text)
{
    if (IsBrushTool(toolId)) {
        text = BrushBubble(c, continueDrawing, demonstration);
        return true;
    }
    const DragGuidanceRow* row = FindDragGuidanceRow(kHealingAndStampRows, toolId);
    if (!row) return false;
    text = GuidanceRowBubble(*row, continueDrawing, demonstration, CString());
    return true;
}

bool PlanBrushAndStampVoice(int toolId, const BrushConditions& c, bool continueDrawing, bool demonstration,
                            BrushVoicePlan& plan)
{
    if (IsBrushTool(toolId)) {
        plan = BrushVoice(c, continueDrawing, demonstration);
        return true;
    }
    const DragGuidanceRow* row = FindDragGuidanceRow(kHealingAndStampRows, toolId);
    if (!row) return false;
    plan = BrushVoicePlan();
    plan.phrases = GuidanceRowPhrases(*row, continueDrawing, demonstration, CString());
    return true;
}

bool GuideBrushAndStampDrag(LessonRunner&, CanvasDragStep& step)
{
    BrushConditions c;
    c.onMask = g_PaintOnMask != 0;
    c.maskHintGiven = g_MaskHintGiven != 0;
    c.bracketPending = g_BracketHintPending != 0;
    c.bracketKey = step.bracketKey;
    CString text;
    if (!PlanBrushAndStampBubble(step.toolId, c, step.continueDrawing, g_bRadio != 0, text)) return false;
    ShowDragGuidanceBubble(step, text);
    BrushVoicePlan plan;
    PlanBrushAndStampVoice(step.toolId, c, step.continueDrawing, g_bRadio != 0, plan);
    SpeakDragGuidance(plan.phrases);
    // The hints count as given whether or not the voice was heard.
    if (plan.maskHintGiven) g_MaskHintGiven = 1;
    if (plan.bracketAdviceSpoken) g_BracketHintPending = 0;
    return true;
}
