/*
 * Turns a step's text values into a plan that the step runners search, type, show and speak from;
 * nothing here touches the screen. Both planners start from a default plan, pick the fields by the
 * type number, then build the bubble and the speech in parallel, so a wording change belongs in
 * both. The small builders at the top fill single pieces, and the comparison at the end decides
 * whether a field's text counts as its value.
 */
#include "dialog_edit_plan.h"

#include <stdlib.h>

namespace {

EditField EditFieldAt(int dx, int dy, const CString& value)
{
    EditField f;
    f.offset.x = dx;
    f.offset.y = dy;
    f.value = value;
    return f;
}

SpokenPiece SpokenWord(const char* text)
{
    SpokenPiece p;
    p.text = text;
    return p;
}
SpokenPiece SpokenGap()
{
    SpokenPiece p;
    p.kind = SpokenPiece::Gap;
    return p;
}
SpokenPiece SpokenNumber(const CString& value)
{
    SpokenPiece p;
    p.kind = SpokenPiece::Number;
    p.text = value;
    return p;
}

// The radius and indent pop-up (type 4): only the values given are named.
void PlanRadius(DialogEditPlan& p, const CString& v1, const CString& v2)
{
    // With both values empty the bubble and speech stay empty, though the caller has already
    // listed both fields.
    const bool radius = !v1.IsEmpty(), indent = !v2.IsEmpty();
    if (radius && indent) {
        p.bubble.Format("分别设置半径为%s，缩进边依据-为%s", v1.GetString(), v2.GetString());
        p.speech = {SpokenWord("分别"), SpokenWord("设置"), SpokenGap(), SpokenWord("半径"), SpokenWord("为"), SpokenNumber(v1), SpokenGap(),
                    SpokenWord("缩进边依据"), SpokenWord("为"), SpokenNumber(v2)};
    } else if (radius) {
        p.bubble.Format("设置半径为%s", v1.GetString());
        p.speech = {SpokenWord("设置"), SpokenGap(), SpokenWord("半径"), SpokenWord("为"), SpokenNumber(v1)};
    } else if (indent) {
        p.bubble.Format("设置缩进边依据为%s", v2.GetString());
        p.speech = {SpokenWord("设置"), SpokenGap(), SpokenWord("缩进边依据"), SpokenWord("为"), SpokenNumber(v2)};
    }
}

}  // namespace

DialogEditPlan PlanDialogEdit(const CString& code, const CString& v1, const CString& v2, const CString& v3)
{
    DialogEditPlan p;
    p.type = atoi(code);
    p.known = p.type >= 2 && p.type <= 6;
    // Leave before the switch: its default branch would otherwise plan an unknown type as a shape
    // size pop-up.
    if (!p.known) return p;
    const int bar = code.Find('|');
    const CString pair = bar < 0 ? CString() : code.Mid(bar + 1);
    // "2|1" has its bar at index 1, so the pair is "1" and the first row is used. Type 2 with any
    // other suffix than 1 or 2 gets no fields, only the bubble and speech.
    const bool first = p.type == 2 && pair == "1", second = (p.type == 2 && pair == "2") || p.type == 6;
    switch (p.type) {
    case 3:
        p.foreground = true;
        p.fields = {EditFieldAt(90, 53, v1), EditFieldAt(210, 53, v2)};
        break;
    case 4:
        p.picture = "半径";
        // Added to the spot where the template is found: a match at (300, 200) gives (410, 200),
        // and the window under that point is taken as the pop-up. Field offsets count from that
        // window's corner, not from the template.
        p.fromPicture.x = 110;
        p.fields = {EditFieldAt(70, 20, v1), EditFieldAt(110, 90, v2)};
        break;
    case 5:
        p.picture = "箭头";
        p.fields = {EditFieldAt(70, 70, v1), EditFieldAt(70, 90, v2), EditFieldAt(70, 120, v3)};
        break;
    default:  // 2 and 6: the shape's size pop-up
        p.picture = "不受约束";
        p.fromPicture.x = -24;
        if (first) p.fields = {EditFieldAt(130, 60, v1), EditFieldAt(210, 60, v2)};
        if (second) p.fields = {EditFieldAt(130, 81, v1), EditFieldAt(220, 80, v2)};
        break;
    }
    // Type 4 returns here because the shared width and height wording below would overwrite its
    // own.
    if (p.type == 4) {
        PlanRadius(p, v1, v2);
        return p;
    }
    if (p.type == 5) {
        p.bubble.Format("分别设置宽度为%s，长度为%s，凹度为%s", v1.GetString(), v2.GetString(), v3.GetString());
    } else {
        p.bubble.Format("分别设置宽度为%s，高度为%s", v1.GetString(), v2.GetString());
    }
    p.speech = {SpokenWord("分别"), SpokenWord("设置"), SpokenGap(), SpokenWord("宽度"), SpokenWord("为"), SpokenNumber(v1), SpokenGap(),
                SpokenWord(p.type == 5 ? "长度" : "高度"), SpokenWord("为"), SpokenNumber(v2)};
    // Pieces are spoken in list order, so these endings must be appended after the two shared
    // values.
    if (p.type == 5) p.speech.insert(p.speech.end(), {SpokenGap(), SpokenWord("凹度"), SpokenWord("为"), SpokenNumber(v3)});
    if (p.type == 3) p.speech.insert(p.speech.end(), {SpokenGap(), SpokenWord("设置完成后"), SpokenGap(), SpokenWord("点击确定按钮")});
    return p;
}

DialogEditPlan PlanDialogEdit2(const CString& toolId, const CString& v1, const CString& v2)
{
    DialogEditPlan p;
    p.type = atoi(toolId);
    p.known = true;
    p.foreground = true;
    const bool two = toolId == "79" && !v2.IsEmpty();
    // The first field is added even when its value is empty; the runner reads fields[0] without
    // checking the size.
    p.fields = {EditFieldAt(80, 90, v1)};
    if (two) p.fields.push_back(EditFieldAt(136, 183, v2));
    if (p.type == 77) {
        p.bubble.Format("设置半径为%s", v1.GetString());
    } else if (p.type == 79) {
        if (two) p.bubble.Format("分别设置边数为%s，缩进边依据为%s", v1.GetString(), v2.GetString());
        else p.bubble.Format("设置边数为%s", v1.GetString());
    }
    if (two) p.speech.push_back(SpokenWord("分别"));
    p.speech.insert(p.speech.end(), {SpokenWord("设置"), SpokenGap(), SpokenWord(p.type == 77 ? "半径" : "边数"), SpokenWord("为"), SpokenNumber(v1)});
    if (two) p.speech.insert(p.speech.end(), {SpokenGap(), SpokenWord("缩进边依据"), SpokenWord("为"), SpokenNumber(v2)});
    return p;
}

// atoi stops at the first character that is no digit, so "12.9" holds "12.5": both give 12.
bool FieldHolds(const CString& text, const CString& value) { return atoi(text) == atoi(value); }
