/*
 * Turns the raw fields of a panel property step into a checked record, and that record into bubble
 * text, spoken pieces and, for the type panels, a frame width. Both readers work in the same
 * order: the property or page is looked up first, because its kind and range decide how the value
 * is judged, then the value, then the control's edges. The first failure leaves its reason in
 * refusal with valid still false. The text and prompt functions do not look at valid, so callers
 * must test it before using them. Nothing is shared between calls; the tables are constant.
 */
#include "property_step_tables.h"

#include <stdlib.h>

#include "idioms/record_text.h"

namespace {

const int kValueBytes = 99;  // what a panel's field holds; a longer value is no value of it
const int kMaxOffset = 4000; // a control's offset from its panel's edge

PropertyInfo Info(const char* name, PropertyKind kind, ValueMatch match = ValueMatch::Exact, int low = 0, int high = 0)
{
    PropertyInfo info;
    info.name = name;
    info.kind = kind;
    info.match = match;
    info.low = low;
    info.high = high;
    return info;
}

PropertyInfo Number(const char* name, int low, int high, ValueMatch match = ValueMatch::Exact)
{
    return Info(name, PropertyKind::Number, match, low, high);
}

// A record's number: an optional minus sign, 1 to 6 digits, optionally a
// decimal fraction (a font size of 10.5); its whole part in number.
bool ReadRecordDecimal(const CString& text, int& number)
{
    const int point = text.Find('.');
    if (point < 0) return ReadRecordNumber(text, number);
    const CString fraction = text.Mid(point + 1);
    // Only the whole part reaches number: "10.5" gives 10, while the caller's rule keeps the full
    // text in its value.
    return IsDecimalNumber(fraction, 4) && ReadRecordNumber(text.Left(point), number);
}

// The value's rule for the property: a number in its range, a list entry's
// text, or (for a click) nothing checked. false with the refusal set.
bool ValueRuleFor(const PropertyInfo& info, const CString& value, bool textWhenNoDigit, FieldValueRule& rule,
                  CString& refusal)
{
    // Starting from a fresh rule keeps rule.valid false until a check has passed.
    rule = FieldValueRule();
    rule.value = value;
    if (value.GetLength() > kValueBytes) {
        refusal = "the value is longer than a field holds";
        return false;
    }
    switch (info.kind) {
    case PropertyKind::Click:
    case PropertyKind::Nothing:
        // Success here leaves rule.valid false: the record can be used, but there is no value to
        // compare a field with.
        return true;  // the value is not used
    case PropertyKind::List:
        if (value.IsEmpty()) {
            refusal = "the list entry (the value) is missing";
            return false;
        }
        rule.valid = true;
        rule.match = ValueMatch::Text;
        return true;
    case PropertyKind::Number:
    case PropertyKind::Unwatched:
        // An unwatched number is still parsed and range-checked below, because it is entered even
        // though nobody reads it back.
        break;
    }
    if (value.IsEmpty()) {
        refusal = "the value is missing";
        return false;
    }
    // Names are let through before the number check, which would refuse them. A value starting
    // with a digit or a minus sign is still held to be a number. The index 0 is valid because
    // empty values were refused above.
    if (textWhenNoDigit && !StartsWithDigit(value) && value[0] != '-') {
        rule.valid = true;  // a font's family or style is a name
        rule.match = ValueMatch::Text;
        return true;
    }
    if (!ReadRecordDecimal(value, rule.number)) {
        refusal.Format("the value \"%s\" is no number", value.Left(20).GetString());
        return false;
    }
    // The range is tested on the whole part, both ends included: for a font size (0 to 1296),
    // "10.5" is tested as 10.
    if (rule.number < info.low || rule.number > info.high) {
        refusal.Format("the value %s lies outside the field's range %d..%d", value.GetString(), info.low, info.high);
        return false;
    }
    rule.valid = true;
    rule.match = info.match;
    return true;
}

// The control's edges (fields 3 to 6); button: the box is not framed, so
// only numbers are asked of it.
bool ReadBox(const std::vector<CString>& f, bool button, int& x1, int& x2, int& y1, int& y2, CString& refusal)
{
    // The fields run left, right, top, bottom, not corner by corner: 10,60,20,40 is a box 50 wide
    // and 20 high.
    const CString at = f[3] + "," + f[4] + "," + f[5] + "," + f[6];
    if (!ReadRecordNumber(f[3], x1) || !ReadRecordNumber(f[4], x2) || !ReadRecordNumber(f[5], y1) ||
        !ReadRecordNumber(f[6], y2)) {
        refusal.Format("the control's edges \"%s\" are no numbers", at.Left(40).GetString());
        return false;
    }
    // The far edges need no lower limit here: for a framed control they must exceed the near
    // edges, which are at least 0.
    const bool inside = x1 >= 0 && y1 >= 0 && x2 <= kMaxOffset && y2 <= kMaxOffset && x1 <= kMaxOffset &&
                        y1 <= kMaxOffset;
    if (!inside || (!button && (x2 <= x1 || y2 <= y1))) {
        refusal.Format("the control's edges %s make no box in the panel", at.Left(40).GetString());
        return false;
    }
    return true;
}

std::vector<CString> Fields7(const std::vector<CString>& fields)
{
    std::vector<CString> f(fields);
    // Short records are padded with empty fields and longer ones cut, so the readers may index
    // f[0] to f[6] without a length check.
    f.resize(7);
    return f;
}

}  // namespace

// ---- Character and Paragraph panels -----------------------------------------------

PropertyInfo TypeProperty(int property, bool paragraph)
{
    // -1 is the collapse button in both panels, so it is settled before the numbering of either
    // applies.
    if (property == -1) return Info(paragraph ? "缩进" : "缩进按钮", PropertyKind::Click);
    if (paragraph) {
        switch (property) {
        case 1: return Number("左缩进", -1296, 1296);
        case 2: return Number("右缩进", -1296, 1296);
        case 3: return Number("首行缩进", -1296, 1296);
        case 4: return Number("段前添加空格", -1296, 1296);
        case 5: return Number("段后添加空格", -1296, 1296);
        case 6: return Info("避头尾法则", PropertyKind::List);
        case 7: return Info("间距组合", PropertyKind::List);
        default: break;
        }
        // Reached by unlisted numbers only: 0 or below -1 becomes an unnamed number, 8 and up an
        // unnamed list, which still needs a value.
        return property < 6 ? Number("", -10000, 10000) : Info("", PropertyKind::List);
    }
    switch (property) {
    // Family and style are listed as numbers, but ReadTypePropertyRecord also lets a name through
    // for these two.
    case 1: return Number("字体系列", 0, 999999);
    case 2: return Number("字体样式", 0, 999999);
    case 3: return Number("字体大小", 0, 1296);
    case 4: return Number("行距", 0, 5000);
    case 5: return Number("两个字符字矩", -1000, 10000);
    case 6: return Number("选中字符字矩", -1000, 10000);
    case 7: return Number("选中字符比例间距", 0, 100);
    case 8: return Number("垂直缩放", 0, 1000);
    case 9: return Number("水平缩放", 0, 1000);
    case 10: return Number("基线便宜", -1296, 1296);
    case 11: return Info("消除锯齿的方法", PropertyKind::List);
    case 12: return Info("文本颜色", PropertyKind::Click);
    default: break;
    }
    // Here 0 or below -1 is an unnamed number, and 13 and up has nothing to enter.
    return property < 11 ? Number("", -10000, 10000) : Info("", PropertyKind::Nothing);
}

TypePropertyRecord ReadTypePropertyRecord(const std::vector<CString>& fields)
{
    const std::vector<CString> f = Fields7(fields);
    TypePropertyRecord r;
    r.paragraph = f[0] == "TEXT_EDIT_PROPER_DUAN";
    // Checked before atoi, which would quietly turn a word into property 0.
    if (!IsDecimalNumber(f[2], 3, true)) {
        r.refusal.Format("field 2 \"%s\" is no property number", f[2].Left(20).GetString());
        return r;
    }
    r.property = atoi(f[2]);
    r.info = TypeProperty(r.property, r.paragraph);
    // In the paragraph panel 1 and 2 are indents, so words are accepted for the character panel
    // alone.
    const bool names = !r.paragraph && (r.property == 1 || r.property == 2);
    if (!ValueRuleFor(r.info, f[1], names, r.rule, r.refusal)) return r;
    // A type record holds its value in field 1 and its property in field 2; the brush records have
    // them the other way round.
    if (!ReadBox(f, r.property == -1, r.x1, r.x2, r.y1, r.y2, r.refusal)) return r;
    r.valid = true;
    return r;
}

CString TypePropertyInstruction(const TypePropertyRecord& r)
{
    CString text;
    // Property 3 with value 24 reads "设置字体大小为24"; from 12 on, the text names the property without
    // a value.
    if (r.property == -1)
        text = "点击缩进按钮";
    else if (r.property < 12)
        text.Format("设置%s为%s", r.info.name.GetString(), r.rule.value.GetString());
    else
        text.Format("设置%s", r.info.name.GetString());
    return text;
}

std::vector<CString> TypePropertyPrompts(const TypePropertyRecord& r)
{
    if (r.property == -1) return {"点击", "缩进按钮"};
    std::vector<CString> pieces = {"设置"};
    // An unnamed property would otherwise put an empty piece among the prompts.
    if (!r.info.name.IsEmpty()) pieces.push_back(r.info.name);
    if (r.property < 12) {
        pieces.push_back("为");
        // A list entry or a font's name is a recorded prompt of its own.
        pieces.push_back(r.rule.match == ValueMatch::Text ? r.rule.value : "#" + r.rule.value);
    }
    return pieces;
}

int TypePropertyFrameWidth(const TypePropertyRecord& r)
{
    const bool narrower = r.paragraph && (r.property == 1 || r.property == 3 || r.property == 4);
    return r.x2 - r.x1 - (narrower ? 30 : 0);
}

// ---- The brush settings panel's pages ----------------------------------------------

int BrushPageOfType(const CString& type)
{
    static const char* const kTypes[] = {"HUABI_EDIT_PROPER_1", "HUABI_EDIT_PROPER_2", "HUABI_EDIT_PROPER_3",
                                         "HUABI_EDIT_PROPER_6", "HUABI_EDIT_PROPER_7"};
    static const int kPages[] = {1, 2, 3, 6, 7};
    // The two arrays are paired by index, and the bound 5 is their common length: a new page needs
    // all three changed, plus its cases in BrushPageName and BrushProperty.
    for (int i = 0; i < 5; ++i)
        if (type == kTypes[i]) return kPages[i];
    return 0;
}

CString BrushPageName(int page)
{
    switch (page) {
    case 1: return "画笔笔尖形状";
    case 2: return "形状动态";
    case 3: return "散布";
    case 6: return "颜色动态";
    case 7: return "传递";
    default: return "";
    }
}

PropertyInfo BrushProperty(int page, int selector)
{
    // Selectors 0 and -1 mean the same on every page, so the page tables below never see them.
    if (selector == 0) return Info(BrushPageName(page), PropertyKind::Click);
    if (selector == -1) return Info("缩进按钮", PropertyKind::Click);
    const ValueMatch within4 = ValueMatch::Near;
    switch (page) {
    case 1:
        if (selector == 7) return Number("硬度", 0, 100, within4);
        if (selector == 8) return Number("间距", 1, 1000, within4);
        if (selector > 0) return Number("", -360, 5000, within4);  // size, angle, roundness
        // Only selectors below -1 get this far.
        return Info("", PropertyKind::Unwatched, within4, -10000, 10000);
    case 2:
        if (selector == 1) return Number("大小抖动", 0, 100, within4);
        if (selector == 2) return Info("控制", PropertyKind::List);
        if (selector == 3) return Number("最小直径", 0, 100, within4);
        if (selector == 5) return Number("角度抖动", 0, 100, within4);
        return Info("", PropertyKind::Unwatched, within4, -10000, 10000);
    case 3:
        if (selector == 1) return Number("散布", 0, 1000, within4);
        if (selector == 2) return Info("控制", PropertyKind::List);
        // The one brush number compared exactly; the others use the Near match.
        if (selector == 3) return Number("数量", 1, 16);
        if (selector == 4) return Number("数量抖动", 0, 100, within4);
        if (selector == 5) return Info("控制", PropertyKind::List);
        if (selector == 6) return Info("两轴", PropertyKind::Click);
        return Info("", PropertyKind::Unwatched, within4, -10000, 10000);
    case 6:
        if (selector == 1) return Info("应用每笔尖", PropertyKind::Click);
        if (selector == 2) return Number("色相抖动", 0, 100, within4);
        if (selector == 5) return Info("控制", PropertyKind::List);
        return Number("", 0, 100, within4);
    case 7:
        if (selector == 5) return Info("控制", PropertyKind::List);
        return Number("", 0, 100, within4);
    // ReadBrushPropertyRecord refuses an unknown page before asking, so only a direct caller can
    // get this.
    default: return Info("", PropertyKind::Nothing);
    }
}

BrushPropertyRecord ReadBrushPropertyRecord(const std::vector<CString>& fields)
{
    const std::vector<CString> f = Fields7(fields);
    BrushPropertyRecord r;
    r.page = BrushPageOfType(f[0]);
    if (!r.page) {
        r.refusal.Format("\"%s\" is no page of the brush settings panel", f[0].Left(30).GetString());
        return r;
    }
    // A word must be stopped here: atoi would make it 0, which is the click on the page's own
    // entry.
    if (!IsDecimalNumber(f[1], 3, true)) {
        r.refusal.Format("field 1 \"%s\" is no selector", f[1].Left(20).GetString());
        return r;
    }
    r.selector = atoi(f[1]);
    r.info = BrushProperty(r.page, r.selector);
    // No brush property takes a name in place of a number, hence the false.
    if (!ValueRuleFor(r.info, f[2], false, r.rule, r.refusal)) return r;
    if (!ReadBox(f, r.selector == -1, r.x1, r.x2, r.y1, r.y2, r.refusal)) return r;
    r.valid = true;
    return r;
}

CString BrushPropertyInstruction(const BrushPropertyRecord& r)
{
    CString text;
    const CString& name = r.info.name;
    // The clicks are picked out by page and selector, not by info.kind. A new Click property in
    // BrushProperty needs a branch here too, or its text would ask for a value to be set.
    if (r.selector == 0 || (r.page == 3 && r.selector == 6))
        text.Format("点击%s", name.GetString());
    else if (r.selector == -1)
        text = "点击缩进按钮";
    else if (r.page == 6 && r.selector == 1)
        text = "点击应用每笔尖按钮";
    else if (r.selector < 12)
        text.Format("设置%s为%s", name.GetString(), r.rule.value.GetString());
    else
        text.Format("设置%s", name.GetString());
    return text;
}

std::vector<CString> BrushPropertyPrompts(const BrushPropertyRecord& r)
{
    std::vector<CString> pieces;
    const CString& name = r.info.name;
    switch (r.info.kind) {
    case PropertyKind::Click:
        if (r.page == 6 && r.selector == 1)
            pieces = {"点击", "应用每笔尖按钮", "应用每笔尖", "按钮"};
        else
            pieces = {"点击", name};
        break;
    case PropertyKind::Number:
    case PropertyKind::Unwatched:
        pieces = {"设置", name};
        if (r.selector < 12) {
            pieces.push_back("为");
            // The "#" makes SpeakPropertyPieces read the value as a number instead of looking for
            // a recorded prompt.
            pieces.push_back("#" + r.rule.value);
        }
        break;
    case PropertyKind::List: pieces = {"设置", name, "为", r.rule.value}; break;
    case PropertyKind::Nothing: break;
    }
    // Unnamed selectors leave an empty name: page 2, selector 4 with value 30 is spoken as "设置",
    // "为", "#30".
    std::vector<CString> spoken;
    for (const CString& piece : pieces)
        if (!piece.IsEmpty()) spoken.push_back(piece);
    return spoken;
}
