// The Shift drag's tool rows: what each shows and says before the drag.
#include "shift_drag_entry.h"

namespace {

bool IsCrop(int toolId) { return toolId == 13 || toolId == 43; }

// "参照老师缩略图" (guided), pause, "按住鼠标拖动", pause, "等比", "调整图像大小与位置".
void ProportionalFragments(std::vector<CString>& f, bool demonstration)
{
    if (!demonstration) AddFragment(f, "参照老师缩略图");
    f.push_back(kPhraseGap);
    f.push_back("按住鼠标拖动");
    f.push_back(kPhraseGap);
    f.push_back("等比");
    f.push_back("调整图像大小与位置");
}

// "在画布相应位置", pause, "按住鼠标拖动过程中", pause, "按住", "Shift", "键", pause, "绘制".
void WhileDraggingFragments(std::vector<CString>& f)
{
    f.push_back("在画布相应位置");
    f.push_back(kPhraseGap);
    f.push_back("按住鼠标拖动过程中");
    f.push_back(kPhraseGap);
    f.push_back("按住");
    f.push_back("Shift");
    f.push_back("键");
    f.push_back(kPhraseGap);
    f.push_back("绘制");
}

// "然后", "在画布相应位置", pause, "按住鼠标拖动", pause.
void ThenDragFragments(std::vector<CString>& f)
{
    f.push_back("然后");
    f.push_back("在画布相应位置");
    f.push_back(kPhraseGap);
    f.push_back("按住鼠标拖动");
    f.push_back(kPhraseGap);
}

void PlanGeneral(ModifierDragPresentation& p, const ShiftDragHandOver& h, bool demo)
{
    p.hint = !IsCrop(h.toolId);
    p.bubble = true;
    p.bubbleText = ByMode(demo, " 按住鼠标拖动，等比调整图像大小与位置", " 参照老师缩略图，按住鼠标拖动，等比调整图像大小与位置");
    ProportionalFragments(p.fragments, demo);
}

void PlanMarquee(ModifierDragPresentation& p, const ShiftDragHandOver& h, bool demo, bool before)
{
    p.hint = before;
    p.bubble = true;
    if (before) {
        p.bubbleText = "然后在画布相应位置，按住鼠标拖动，绘制选区与原有选区相加";
        ThenDragFragments(p.fragments);
        p.fragments.push_back("绘制选区");
        p.fragments.push_back("与原有选区相加");
        return;
    }
    const char* subject = h.toolId == 37 ? "正圆选区" : "正方形选区";
    p.bubbleText.Format(demo ? "在画布相应位置，按住鼠标拖动过程中，按住Shift键，绘制%s "
                             : " 参照右侧的缩略图，在画布相应位置，按住鼠标拖动过程中，按住Shift键，绘制%s",
                        subject);
    WhileDraggingFragments(p.fragments);
    if (h.toolId == 37) {
        p.fragments.push_back("正圆");
        p.fragments.push_back("选区");
    } else {
        p.fragments.push_back(subject);
    }
}


CString PolygonBubble(bool demo, int sides, const char* subject)
{
    CString text;
    const char* lead = demo ? "在画布相应位置，按住鼠标拖动过程中，按住Shift键，"
                            : "参照右侧缩略图，在画布相应位置，按住鼠标拖动过程中，按住Shift键，";
    if (sides == 3)
        text.Format("%s绘制三角形%s ", lead, subject);
    else if (sides == 4 && !demo)
        text.Format("参照右侧缩略图，在画布相应位置，按住鼠标拖动过程中，按住Shift键, 绘制正方形%s ", subject);
    else if (sides == 4)
        text.Format("%s绘制正方形%s ", lead, subject);
    else
        text.Format("%s绘制%d边形%s ", lead, sides, subject);
    return text;
}

void PlanShape(ModifierDragPresentation& p, const ShiftDragHandOver& h, bool demo, bool before, int sides)
{
    const CString subject = h.modeWord.IsEmpty() ? CString() : CString(ShapeModeName(h.mode));
    p.hint = before;
    p.bubble = true;
    if (before) {
        p.bubbleText.Format(demo ? "按住Shift键，然后在画布相应位置，按住鼠标拖动，绘制%s与原有%s相加"
                                 : "然后在画布相应位置，按住鼠标拖动，绘制%s与原有%s相加",
                            subject.GetString(), subject.GetString());
        ThenDragFragments(p.fragments);
        p.fragments.push_back(FormatString("绘制%s", subject.GetString()));
        p.fragments.push_back(FormatString("与原有%s相加", subject.GetString()));
        return;
    }
    const char* guidedLead = "参照右侧缩略图，";
    WhileDraggingFragments(p.fragments);
    switch (h.toolId) {
    case 79:
        p.bubbleText = PolygonBubble(demo, sides, subject);
        if (sides == 3) {
            p.fragments.push_back("三角形");
        } else if (sides == 4) {
            p.fragments.push_back("正方形");
        } else {
            p.fragments.push_back(FormatString("%d", sides));
            p.fragments.push_back("边形");
        }
        break;
    case 3:
    case 77:
    case 78: {
        static const char* const kShapeEnds[] = {"绘制正方形形状", "绘制正圆角矩形", "绘制正圆"};
        const char* shapeEnd = kShapeEnds[h.toolId == 3 ? 0 : h.toolId == 77 ? 1 : 2];
        p.bubbleText.Format("%s在画布相应位置，按住鼠标拖动过程中，按住Shift键，%s", demo ? "" : guidedLead, shapeEnd);
        p.fragments.push_back(ProportionalShapeWord(h.toolId));
        break;
    }
    default:  // 80 and 81 have no text of their own: no bubble
        p.bubbleText.Empty();
        p.fragments.push_back(ProportionalShapeWord(h.toolId));
        break;
    }
    AddFragment(p.fragments, subject);
}

}  // namespace

const char* ProportionalShapeWord(int toolId)
{
    switch (toolId) {
    case 3: return "正方形";
    case 77: return "圆角正方形";
    case 78: return "正圆";
    case 80: return "径向直线";
    case 81: return "等比自定义";
    }
    return "";
}

bool ShiftDuringTipHint(const ShiftDragHandOver& h)
{
    if (h.toolId == 1 || h.toolId == 4) return true;
    return h.keyword.Find("_befor") >= 0 && !IsCrop(h.toolId);
}

ModifierDragPresentation PlanShiftDrag(const ShiftDragHandOver& h, bool demo, int polygonSides)
{
    ModifierDragPresentation p;
    const bool before = h.keyword.Find("_befor") >= 0;
    switch (ShiftDragCaseFor(h.toolId)) {
    case ShiftDragCase::FreeTransform:
        p.hint = true;
        p.clearDoneButtons = true;
        p.bubble = true;
        p.bubbleText =
            ByMode(demo, " 按住Shift键，按住鼠标拖动，等比调整图像大小与位置", " 参照老师缩略图，按住鼠标拖动，等比调整图像大小与位置");
        ProportionalFragments(p.fragments, demo);
        break;
    case ShiftDragCase::Gradient:
        p.hint = true;
        p.clearDoneButtons = true;
        p.bubble = true;
        p.bubbleText.Format(demo ? " 在画布相应位置，按住鼠标拖动，绘制径向%s " : " 参照右侧的缩略图，按住鼠标拖动，绘制径向%s ",
                            "渐变色");
        p.fragments = {"在画布相应位置", kPhraseGap, "按住鼠标拖动", kPhraseGap, "绘制", "径向", "渐变色"};
        break;
    case ShiftDragCase::Marquee:
        PlanMarquee(p, h, demo, before);
        break;
    case ShiftDragCase::RectangleShape:
        if (h.toolId == 79 && !before && polygonSides < 0) {
            PlanGeneral(p, h, demo);  // no side count to speak of
            p.hint = false;
            break;
        }
        PlanShape(p, h, demo, before, polygonSides);
        break;
    case ShiftDragCase::General:
        PlanGeneral(p, h, demo);
        break;
    }
    return p;
}
