/*
 * Turns a record's text into a rule and later tests a field's text against it. The rule functions
 * choose between number and text and store the parsed number; FieldShowsValue reads the field
 * through the same ReadLeadingNumber, so units and fractions are dropped alike on both sides. A
 * refused value carries its reason and never matches.
 */
#include "field_value_check.h"

#include <stdlib.h>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

FieldValueRule Refused(const CString& value, const char* why)
{
    // The rule's valid flag stays at its default, false, and this is what makes FieldShowsValue
    // reject it.
    FieldValueRule rule;
    rule.value = value;
    rule.refusal = why;
    return rule;
}

}  // namespace

bool ReadLeadingNumber(const CString& text, int& number)
{
    int i = 0;
    const int n = text.GetLength();
    while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
    int sign = 1;
    if (i < n && (text[i] == '-' || text[i] == '+')) sign = text[i++] == '-' ? -1 : 1;
    if (i >= n || !IsDigit(text[i])) return false;
    long long value = 0;
    for (; i < n && IsDigit(text[i]); ++i)
        if (value < 1000000000LL) value = value * 10 + (text[i] - '0');  // no overflow on a long run of digits
    // The loop can pass the limit by one digit: "1234567890" reaches 1234567890 and is cut to
    // 1000000000 here, so the signed result fits an int.
    if (value > 1000000000LL) value = 1000000000LL;
    number = (int)(sign * value);
    return true;
}

bool ReadRecordNumber(const CString& text, int& number)
{
    const int n = text.GetLength();
    int i = (n > 0 && text[0] == '-') ? 1 : 0;
    // Refuses an empty text, a lone "-" and more than six digits, so atoi below cannot overflow.
    if (i >= n || n - i > 6) return false;
    for (int k = i; k < n; ++k)
        if (!IsDigit(text[k])) return false;
    number = atoi(text);
    return true;
}

FieldValueRule OptionsFieldRule(const CString& value, const CString& fieldName)
{
    if (value.IsEmpty()) return Refused(value, "the value is missing");
    if (value.GetLength() > 99) return Refused(value, "the value is longer than a field holds");
    // "12 像素" is a number through atoi, "0" and "-10" through the digit 0. "-5" has neither and is
    // compared as text.
    const bool numberCase = atoi(value) > 0 || value.Find('0') >= 0;
    FieldValueRule rule;
    rule.value = value;
    if (!numberCase) {
        rule.valid = true;
        rule.match = ValueMatch::Text;
        return rule;
    }
    if (!ReadLeadingNumber(value, rule.number)) return Refused(value, "the value holds a 0 but is no number");
    rule.valid = true;
    // "边数" may stand anywhere in the name, while "高度" and "宽度" must be the whole name.
    const bool exact = fieldName.Find("边数") >= 0 || fieldName == "高度" || fieldName == "宽度";
    rule.match = exact ? ValueMatch::Exact : ValueMatch::Near;
    return rule;
}

FieldValueRule LayersFieldRule(const CString& value)
{
    if (value.IsEmpty()) return Refused(value, "the value (field 3 of the next record) is missing");
    FieldValueRule rule;
    rule.value = value;
    if (!ReadLeadingNumber(value, rule.number))
        return Refused(value, "the value (field 3 of the next record) is no number");
    rule.valid = true;
    rule.match = ValueMatch::Near;
    return rule;
}

bool FieldShowsValue(const FieldValueRule& rule, const CString& fieldText)
{
    if (!rule.valid) return false;
    if (rule.match == ValueMatch::Text) return fieldText == rule.value;
    int shown = 0;
    if (!ReadLeadingNumber(fieldText, shown)) return false;
    const long long d = (long long)shown - rule.number;
    const long long distance = d < 0 ? -d : d;
    // With a rule number of 100, Near accepts 96 to 104 and Exact only 100; "100.7" is read as 100
    // and passes both.
    return rule.match == ValueMatch::Exact ? distance == 0 : distance < 5;
}

bool IsFontField(const CString& toolId, const CString& fieldName)
{
    // Both the tool and the name must match; the same field name under another tool is no font
    // field.
    return (toolId == "6" || toolId == "73" || toolId == "74" || toolId == "75") && fieldName == "所需字体";
}

ValueBubble OptionsFieldBubble(const CString& value, const CString& fieldName, bool fontField)
{
    ValueBubble b;
    if (fontField) {
        b.title.Format("设置字体为%s", value.GetString());
        b.text.Format("点击红框提示位置，设置所需字体：%s", value.GetString());
    } else if (!fieldName.IsEmpty()) {
        b.title.Format("设置%s为%s", fieldName.GetString(), value.GetString());
        b.text.Format("点击红框提示位置，设置%s为%s", fieldName.GetString(), value.GetString());
    } else {
        b.title.Format("设置值为%s", value.GetString());
        b.text.Format("点击红框提示位置，设置值为%s", value.GetString());
    }
    return b;
}
