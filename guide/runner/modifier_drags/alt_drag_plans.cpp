// The bubble texts and spoken fragments of the Alt and the Alt with Shift
// drags, by tool and keyword. The texts keep their spaces as the lessons'
// recordings have them.
#include "alt_drag_plans.h"

#include <stdlib.h>
#include <string.h>

#include "idioms/guidance_phrases.h"
#include "shift_drag_entry.h"

namespace {

const CString kAltGap = kPhraseGap;

void AddFragments(DragFragments& to, std::initializer_list<CString> fragments)
{
    // An empty fragment (a mode word the options bar did not show) has no
    // voice file: it is left out.
    for (const CString& f : fragments)
        if (!f.IsEmpty()) to.push_back(f);
}

CString WithWord(const char* format, const CString& word) { return FormatString(format, word.GetString()); }

// ---- Alt -----------------------------------------------------------------------

void PlanFreeTransform(const AltDragCase& c, AltDragPlan& p)
{
    p.hint = true;
    p.bubble = true;
    p.bubbleText = c.guided ? "然后参照老师缩略图，按住鼠标拖动，以中心点为圆心调整图像大小与位置"
                            : "然后按住鼠标拖动，以中心点为圆心调整图像大小与位置";
    AddFragments(p.fragments, {"然后"});
    if (c.guided) AddFragments(p.fragments, {"参照老师缩略图"});
    AddFragments(p.fragments, {kAltGap, "按住鼠标拖动", kAltGap, "以中心点为圆心", "调整图像大小与位置"});
}

void PlanCloneStamp(const AltDragCase& c, AltDragPlan& p)
{
    p.bubble = true;
    if (IsCloneSourceStep(c.toolField)) {
        p.hint = true;
        p.bubbleText = c.guided ? "然后点击与缩略图中红点相对应的位置，定义仿制图章工具取样点"
                                : "然后在画布相应位置，点击画面，定义仿制图章工具取样点 ";
        AddFragments(p.fragments, {"然后"});
        if (c.guided)
            AddFragments(p.fragments, {"点击与缩略图中红点标注相对应的位置", kAltGap});
        else
            AddFragments(p.fragments, {"在画布相应位置", kAltGap, "点击画面", kAltGap});
        AddFragments(p.fragments, {"定义", "仿制图章工具", "取样点"});
        return;
    }
    p.bubbleText = c.guided ? "参照缩略图，涂抹目标位置，使取样点内容替换目标位置内容"
                            : "涂抹目标位置，使取样点内容替换目标位置内容";
    if (c.guided) AddFragments(p.fragments, {"参照右侧的缩略图", kAltGap});
    AddFragments(p.fragments, {"涂抹目标位置", kAltGap, "使取样点内容替换目标位置内容", kAltGap});
}

void PlanPathSelection(const AltDragCase& c, AltDragPlan& p)
{
    p.hint = true;
    p.bubble = true;
    p.bubbleText = c.guided ? "然后参照右侧缩略图，拖动鼠标，复制被选中的内容" : "拖动鼠标，复制被选中的内容";
    if (c.guided) AddFragments(p.fragments, {"参照右侧的缩略图", kAltGap});
    AddFragments(p.fragments, {"拖动鼠标", kAltGap, "复制被选中的内容"});
}

void PlanMove(const AltDragCase& c, AltDragPlan& p)
{
    p.hint = true;
    p.bubble = true;
    p.bubbleText = c.guided ? " 然后参照右侧的缩略图，在画布相应位置，按住鼠标拖动，复制图层内容"
                            : "然后在画布相应位置，按住鼠标拖动，复制图层内容";
    AddFragments(p.fragments, {"然后"});
    if (c.guided) AddFragments(p.fragments, {"参照右侧的缩略图", kAltGap});
    AddFragments(p.fragments, {"在画布相应位置", kAltGap, "按住鼠标拖动", kAltGap, "复制", "图层内容"});
}

void PlanHealingBrush(const AltDragCase& c, AltDragPlan& p)
{
    p.hint = true;
    p.bubble = true;
    p.bubbleText = c.guided ? "然后点击与缩略图中红点相对应的位置，定义取样点" : "然后点击画布相应位置，定义取样点";
    AddFragments(p.fragments, {"然后", c.guided ? "点击与缩略图中红点相对应的位置" : "点击画布相应位置", kAltGap, "定义取样点"});
}

void SubtractSelectionFragments(DragFragments& f)
{
    AddFragments(f, {"然后", "在画布相应位置", kAltGap, "按住鼠标拖动", kAltGap, "绘制选区", "与原有选区相减"});
}

void PlanLasso(const AltDragCase& c, AltDragPlan& p)
{
    p.hint = true;
    p.bubble = c.guided;  // the demonstration shows the drag itself
    p.bubbleText = " 然后在画布相应位置，按住鼠标拖动，绘制选区与原有选区相减";
    SubtractSelectionFragments(p.fragments);
}

void FromCentreFragments(DragFragments& f, const CString& last)
{
    AddFragments(f, {"在画布相应位置", kAltGap, "按住鼠标拖动过程中", kAltGap, "按住", "Alt", "键", kAltGap, "以中心点为圆心", kAltGap,
               "绘制", last});
}

void PlanMarquee(const AltDragCase& c, AltDragPlan& p)
{
    p.hint = c.before;
    if (c.novice) return;  // the novice lesson explains the selection itself
    p.bubble = true;
    const bool ellipse = c.toolId == 37;
    if (c.before) {
        p.bubbleText = ellipse && !c.guided ? " 按住Alt键，然后在画布相应位置，按住鼠标拖动，绘制选区与原有选区相减"
                       : ellipse           ? "然后在画布相应位置，按住鼠标拖动，绘制选区与原有选区相减"
                                           : " 然后在画布相应位置，按住鼠标拖动，绘制选区与原有选区相减";
        SubtractSelectionFragments(p.fragments);
        return;
    }
    if (ellipse)
        p.bubbleText = c.guided ? " 在画布相应位置，按住鼠标拖动过程中，按住Alt键，以中心点为圆心, 绘制圆形选区"
                                : " 在画布相应位置，按住鼠标拖动过程中，按住Alt键，以中心点为圆心, 绘制圆形选区 ";
    else
        p.bubbleText = c.guided ? " 参照右侧的缩略图，在画布相应位置，按住鼠标拖动过程中，按住Alt键，以中心点为圆心, 绘制矩形选区"
                                : " 在画布相应位置，按住鼠标拖动过程中，按住Alt键，以中心点为圆心, 绘制矩形选区 ";
    FromCentreFragments(p.fragments, ellipse ? "圆形选区" : "绘制矩形选区");
}

const char* ShapeSubject(int toolId)
{
    switch (toolId) {
    case 3: return "绘制矩形";
    case 77: return "绘制圆角矩形";
    case 78: return "绘制椭圆";
    case 79: return "绘制多边形";
    case 80: return "绘制直线";
    case 81: return "绘制自定形状";
    default: return nullptr;
    }
}

void PlanShape(const AltDragCase& c, AltDragPlan& p)
{
    p.hint = c.before;
    p.bubble = true;
    if (c.before || c.followUp) {
        const CString& w = c.modeWord;
        p.bubbleText = c.guided ? FormatString("然后在画布相应位置，按住鼠标拖动，绘制%s与原有%s相减", w.GetString(), w.GetString())
                                : FormatString(" 按住Alt键，然后在画布相应位置，按住鼠标拖动，绘制%s与原有%s相减",
                                               w.GetString(), w.GetString());
        AddFragments(p.fragments, {"然后", "在画布相应位置", kAltGap, "按住鼠标拖动", kAltGap, WithWord("绘制%s", w),
                             WithWord("与原有%s相减", w)});
        return;
    }
    const CString subject = ShapeSubject(c.toolId);
    p.bubbleText =
        c.guided ? WithWord(" 参照右侧的缩略图，在画布相应位置，按住鼠标拖动过程中，按住Alt键，以中心点为圆心,  %s ", subject)
                 : WithWord(" 在画布相应位置，按住鼠标拖动过程中，按住Alt键，以中心点为圆心, %s ", subject);
    FromCentreFragments(p.fragments, WithWord(" %s", subject));
}

void PlanPen(const AltDragCase& c, AltDragPlan& p)
{
    p.gate = ResultPictureGate::BeforeHint;
    p.bubble = true;
    if (IsPenFreeDrawing(c)) {
        p.bubbleText = "依次点击或者拖动鼠标，灵活运用Alt和Ctrl键，直至绘制完成整段路径，并保持锚点数量与位置-跟老师一致";
        AddFragments(p.fragments, {"依次点击或者拖动鼠标", kAltGap, "灵活运用Alt和Ctrl键", kAltGap, "直至绘制完成整段", "路径", kAltGap,
                             "并保持锚点数量与位置跟老师一致"});
        return;
    }
    if (!c.before) {
        p.bubbleText = "按住鼠标不放并拖出锚点调节杆，调节曲线弧度与老师一致，释放鼠标之前按住Alt键，将曲线锚点转换为直线锚点";
        AddFragments(p.fragments, {"按住鼠标不放", "并拖出锚点调节杆", kAltGap, "调节曲线弧度与老师一致", kAltGap, "释放鼠标之前",
                             "按住Alt键", kAltGap, "将曲线锚点转换为直线锚点"});
        return;
    }
    p.hint = true;
    if (c.endYField.Find('B') >= 0) {
        p.bubbleText = "然后点击闭合路径并调节最后一段曲线与老师一致";
        AddFragments(p.fragments, {"然后", "点击闭合路径并调节最后一段曲线与老师一致"});
        return;
    }
    p.bubbleText = "参照老师缩略图，拖动调节杆末端黑色圆点，使调节杆走向与长度跟老师一致";
    AddFragments(p.fragments, {"然后", "参照老师缩略图", kAltGap, "拖动调节杆末端黑色圆点", kAltGap, "使调节杆走向与长度跟老师一致"});
}

void PlanConvertPoint(const AltDragCase& c, AltDragPlan& p)
{
    p.gate = ResultPictureGate::AfterHint;
    p.bubble = true;
    p.hint = !c.before;
    if (!c.before) {
        p.bubbleText = "点击锚点处拖出调节杆，调节路径弧度与老师一致，将调节杆由双向调节转换为单向调节";
        AddFragments(p.fragments, {"点击锚点处拖出调节杆", kAltGap, "调节路径弧度与老师一致", kAltGap, "将调节杆由双向调节转换为单向调节"});
        return;
    }
    p.bubbleText = "点击锚点处拖出调节杆，调节路径弧度与老师一致，然后按住Alt键，将调节杆由双向调节转换为单向调节";
    AddFragments(p.fragments, {"点击锚点处拖出调节杆", kAltGap, "调节路径弧度与老师一致", kAltGap, "然后按住Alt键", kAltGap,
                         "将调节杆由双向调节转换为单向调节"});
}

// ---- Alt with Shift ------------------------------------------------------------------

const char* SetOperation(AltShiftKeyword k)
{
    switch (k) {
    case AltShiftKeyword::AltBefore: return "相减";
    case AltShiftKeyword::ShiftBefore: return "相加";
    default: return "相交";
    }
}

void AltPlusShiftFragments(DragFragments& f)
{
    AddFragments(f, {"在画布相应位置", kAltGap, "按住鼠标拖动过程中", kAltGap, "按住", "Alt", "加", "Shift", "键", kAltGap});
}

void BeforeSelectionFragments(DragFragments& f, const CString& what)
{
    AddFragments(f, {"然后", "在画布相应位置", kAltGap, "按住鼠标拖动", kAltGap, what});
}

void PlanAltShiftTransform(const AltShiftDragCase& c, AltShiftDragPlan& p)
{
    p.hint = &kAltShiftHint;
    p.bubble = true;
    p.bubbleText = c.guided ? " 参照老师缩略图，按住鼠标拖动，以中心点为圆心等比调整图像大小与位置"
                            : " 一直按住(Alt + Shift)键，按住鼠标拖动，以中心点为圆心等比调整图像大小与位置";
    if (c.guided) AddFragments(p.fragments, {"参照老师缩略图"});
    AddFragments(p.fragments, {kAltGap, "按住鼠标拖动", kAltGap, "以中心点为圆心", "等比", "调整图像大小与位置"});
}

void PlanAltShiftMarquee(const AltShiftDragCase& c, AltShiftDragPlan& p)
{
    p.hint = AltShiftKeywordHint(c.keyword);
    p.bubble = true;
    const bool ellipse = c.toolId == 37;
    const CString subject = ellipse ? "正圆选区" : "正方形选区";
    switch (c.keyword) {
    case AltShiftKeyword::WhileDragging:
        p.bubbleText = c.guided
                           ? WithWord(" 参照右侧的缩略图，在画布相应位置，按住鼠标拖动过程中，按住Alt Shift键，以中心点为圆心, 绘制%s ", subject)
                           : WithWord(" 在画布相应位置，按住鼠标拖动过程中，按住Alt Shift键，以中心点为圆心, 绘制%s ", subject);
        AltPlusShiftFragments(p.fragments);
        AddFragments(p.fragments, {"以中心点为圆心", kAltGap, "绘制"});
        if (ellipse)
            AddFragments(p.fragments, {"正圆", "选区"});
        else
            AddFragments(p.fragments, {subject});
        return;
    case AltShiftKeyword::AltBefore:
        p.bubbleText = c.guided ? "然后在画布相应位置，按住鼠标拖动，绘制选区，与原有选区相减 "
                                : " 在画布相应位置，按住鼠标拖动，绘制选区，与原有选区相减 ";
        break;
    case AltShiftKeyword::ShiftBefore:
        p.bubbleText = c.guided ? "然后在画布相应位置，按住鼠标拖动，绘制选区，与原有选区相加 "
                                : " 在画布相应位置，按住鼠标拖动， 绘制选区，与原有选区相加  ";
        break;
    case AltShiftKeyword::BothBefore:
        p.bubbleText = c.guided ? "然后在画布相应位置，按住鼠标拖动，绘制选区与原有选区相交"
                                : " 按住Alt Shift键，然后在画布相应位置，按住鼠标拖动，绘制选区与原有选区相交";
        break;
    }
    BeforeSelectionFragments(p.fragments, "绘制选区");
    AddFragments(p.fragments, {FormatString("与原有选区%s", SetOperation(c.keyword))});
}

// The polygon's words: "三角形", "正方形", "<n>边形"; "多边形" when the side
// count could not be read (or reads as fewer than three).
CString PolygonWord(int sides)
{
    if (sides == 3) return "三角形";
    if (sides == 4) return "正方形";
    if (sides < 3) return "多边形";
    return FormatString("%d边形", sides);
}

void PlanAltShiftShape(const AltShiftDragCase& c, AltShiftDragPlan& p)
{
    p.hint = AltShiftKeywordHint(c.keyword);
    p.bubble = true;
    const CString& w = c.modeWord;
    if (c.keyword != AltShiftKeyword::WhileDragging) {
        p.bubbleText = FormatString("然后在画布相应位置，按住鼠标拖动，绘制%s与原有%s%s", w.GetString(), w.GetString(),
                                    SetOperation(c.keyword));
        BeforeSelectionFragments(p.fragments, "绘制路径");
        AddFragments(p.fragments, {w.IsEmpty() ? CString() : FormatString("与原有%s%s", w.GetString(), SetOperation(c.keyword))});
        return;
    }
    if (c.toolId == 79) {
        const CString shape = PolygonWord(c.sides);
        const char* lead = c.guided ? "参照右侧缩略图，在画布相应位置，按住鼠标拖动过程中，按住Alt Shift键"
                                    : "在画布相应位置，按住鼠标拖动过程中，按住Alt Shift键";
        const char* comma = c.guided && c.sides == 4 ? ", " : "，";
        p.bubbleText = FormatString("%s%s绘制%s%s ", lead, comma, shape.GetString(), w.GetString());
    } else {
        p.bubbleText = c.guided ? FormatString("参照右侧的缩略图，在画布相应位置，按住鼠标拖动，按住Alt Shift键，绘制%s%s ",
                                               ProportionalShapeWord(c.toolId), w.GetString())
                                : FormatString("在画布相应位置，按住鼠标拖动过程中，按住Alt Shift键，绘制%s%s ",
                                               ProportionalShapeWord(c.toolId), w.GetString());
    }
    if (c.guided) AddFragments(p.fragments, {"参照右侧的缩略图", kAltGap});
    AltPlusShiftFragments(p.fragments);
    AddFragments(p.fragments, {"绘制"});
    if (c.toolId != 79)
        AddFragments(p.fragments, {ProportionalShapeWord(c.toolId)});
    else if (c.sides <= 4)
        AddFragments(p.fragments, {PolygonWord(c.sides)});
    else
        AddFragments(p.fragments, {FormatString("%d", c.sides), "边形"});
    AddFragments(p.fragments, {w});
}

bool IsAltShapeTool(int toolId) { return toolId == 3 || (toolId >= 77 && toolId <= 81); }

}  // namespace

// ---- Alt -----------------------------------------------------------------------

bool IsAltPaintingTool(int t)
{
    return t == 5 || t == 7 || t == 11 || (t >= 15 && t <= 19) || t == 40 || t == 41 || (t >= 51 && t <= 62) ||
           (t >= 65 && t <= 68);
}

bool IsSameToolFollowUp(const CString& previousAction, const CString& previousTool, int toolId)
{
    return previousAction.Find("DRAW_MOVE") >= 0 && atoi(previousTool) == toolId;
}

bool FollowUpNeedsNoFinish(const CString& previousAction, const CString& previousTool, int toolId)
{
    return (previousAction == "DRAW_MOVE_ALT" || previousAction == "DRAW_MOVE") && atoi(previousTool) == toolId;
}

bool IsCloneSourceStep(const CString& toolField)
{
    return toolField.GetLength() > 1 && strstr(toolField.GetString() + 1, "ALT") != nullptr;
}

bool IsPenFreeDrawing(const AltDragCase& c)
{
    return !c.previousPicture && c.endYField.Find('B') < 0 && c.endYField.Find('L') < 0 && c.endYField.Find('K') < 0;
}

AltDragPlan PlanAltDrag(const AltDragCase& c)
{
    AltDragPlan p;
    switch (c.toolId) {
    case 1: PlanFreeTransform(c, p); break;
    case 16: PlanCloneStamp(c, p); break;
    case 21:
    case 76: PlanPathSelection(c, p); break;
    case 60: PlanMove(c, p); break;
    case 51: PlanHealingBrush(c, p); break;
    case 11: PlanLasso(c, p); break;
    case 10:
    case 37: PlanMarquee(c, p); break;
    case 20: PlanPen(c, p); break;
    case 72: PlanConvertPoint(c, p); break;
    default:
        if (IsAltShapeTool(c.toolId)) PlanShape(c, p);
        break;
    }
    return p;
}

bool AltNoviceTipShowsHint(const AltDragCase& c)
{
    if (c.toolId == 20 && IsPenFreeDrawing(c)) return false;
    switch (c.toolId) {
    case 1:
    case 10:
    case 21:
    case 37:
    case 38:
    case 39:
    case 60: return true;
    default: return c.before;
    }
}

// ---- Alt with Shift ------------------------------------------------------------------

// The keys the teacher's drag holds do not matter to a hint: the drags
// hold Shift and Alt (kAltShiftFamily).
const AltShiftHint kAltShiftHint = {{"一直按住(Alt + Shift)", {18, 16, 0}, {16, 18}}, nullptr};

namespace {
const AltShiftHint kAltThenShiftHint = {{"一直按住(Alt)", {18, 0, 0}, {18, 0}}, "18,16,0"};
const AltShiftHint kShiftThenAltHint = {{"一直按住(Shift)", {16, 0, 0}, {16, 0}}, "16,18,0"};
}  // namespace

bool ParseAltShiftKeyword(const CString& action, AltShiftKeyword& keyword)
{
    static const struct {
        const char* word;
        AltShiftKeyword keyword;
    } kWords[] = {{"DRAW_MOVE_ALT_SHIFT", AltShiftKeyword::WhileDragging},
                  {"DRAW_MOVE_ALT_SHIFT_befor", AltShiftKeyword::BothBefore},
                  {"DRAW_MOVE_ALT_befor_SHIFT", AltShiftKeyword::AltBefore},
                  {"DRAW_MOVE_SHIFT_befor_ALT", AltShiftKeyword::ShiftBefore}};
    for (const auto& w : kWords)
        if (action == w.word) {
            keyword = w.keyword;
            return true;
        }
    return false;
}

const AltShiftHint* AltShiftKeywordHint(AltShiftKeyword keyword)
{
    switch (keyword) {
    case AltShiftKeyword::BothBefore: return &kAltShiftHint;
    case AltShiftKeyword::AltBefore: return &kAltThenShiftHint;
    case AltShiftKeyword::ShiftBefore: return &kShiftThenAltHint;
    case AltShiftKeyword::WhileDragging: break;
    }
    return nullptr;
}

bool AltShiftNeedsSides(int toolId) { return toolId == 79; }

bool AltShiftSyncsShapeLayer(int toolId) { return toolId == 20 || IsAltShapeTool(toolId); }

AltShiftDragPlan PlanAltShiftDrag(const AltShiftDragCase& c)
{
    AltShiftDragPlan p;
    if (c.toolId == 1)
        PlanAltShiftTransform(c, p);
    else if (c.toolId == 10 || c.toolId == 37)
        PlanAltShiftMarquee(c, p);
    else if (IsAltShapeTool(c.toolId))
        PlanAltShiftShape(c, p);
    return p;
}

// ---- The record ---------------------------------------------------------------------

namespace {

bool StartsWithNumber(const CString& field)
{
    const char* p = field.GetString();
    while (*p == ' ') ++p;
    if (*p == '-' || *p == '+') ++p;
    return *p >= '0' && *p <= '9';
}

}  // namespace

int FirstFieldWithoutNumber(const CString (&fields)[8], bool withTool)
{
    for (int f = withTool ? 2 : 3; f <= 6; ++f)
        if (!StartsWithNumber(fields[f])) return f;
    return 0;
}
