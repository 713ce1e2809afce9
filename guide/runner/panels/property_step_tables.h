// What a property step of the Character or Paragraph panel ("TEXT_EDIT_PROPER",
// "TEXT_EDIT_PROPER_DUAN") or of a page of the brush settings panel
// ("HUABI_EDIT_PROPER_1" ... "_7") asks for: the property's name, the kind of
// control (which decides how the value is entered and checked), the range a
// number must lie in, the bubble's text and the spoken pieces; and the
// record read and checked. Pure tables, no screen.
#pragma once

#include <vector>

#include "cstring.h"
#include "idioms/field_value_check.h"

// How a property's value is entered and checked.
enum class PropertyKind {
    Click,      // a button, a page entry or a check box: the learner's click on the frame
    Number,     // an edit field: its text read back and compared as a number
    List,       // a drop-down: its shown entry recognised and compared as a text
    Unwatched,  // a number entered without a check (the step ends after the guidance)
    Nothing,    // nothing to enter: framed and named only
};

// One property as a step of either panel uses it.
struct PropertyInfo {
    CString name;     // "" for an unnamed selector
    PropertyKind kind = PropertyKind::Nothing;
    ValueMatch match = ValueMatch::Exact;  // how a Number's text must match
    int low = 0, high = 0;                 // the range of a Number's value
};

// ---- Character and Paragraph panels -------------------------------------------

// property: field 2 of the record; paragraph: "TEXT_EDIT_PROPER_DUAN".
PropertyInfo TypeProperty(int property, bool paragraph);

// The record of such a step, read and checked.
struct TypePropertyRecord {
    bool valid = false;
    CString refusal;  // why the record cannot be used
    bool paragraph = false;
    int property = 0;
    PropertyInfo info;
    FieldValueRule rule;  // the value and how the field's text must show it
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};
// fields: 0 to 6 of the record ("" where absent).
TypePropertyRecord ReadTypePropertyRecord(const std::vector<CString>& fields);

// "点击缩进按钮", "设置%s为%s" or "设置%s".
CString TypePropertyInstruction(const TypePropertyRecord& r);
// The recorded pieces spoken after the bubble ("#n": the value as a number).
std::vector<CString> TypePropertyPrompts(const TypePropertyRecord& r);
// The frame's width: the box's, 30 px less for the paragraph's indents 1, 3 and 4.
int TypePropertyFrameWidth(const TypePropertyRecord& r);

// ---- The brush settings panel's pages ------------------------------------------

// page: 1, 2, 3, 6 or 7 of the type name; 0 for a name that is none of them.
int BrushPageOfType(const CString& type);
// The page's own name (its entry in the panel's list of pages).
CString BrushPageName(int page);
// selector: field 1 of the record.
PropertyInfo BrushProperty(int page, int selector);

struct BrushPropertyRecord {
    bool valid = false;
    CString refusal;
    int page = 0;
    int selector = 0;
    PropertyInfo info;
    FieldValueRule rule;
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};
// fields: 0 to 6 of the record.
BrushPropertyRecord ReadBrushPropertyRecord(const std::vector<CString>& fields);

// "点击%s", "点击缩进按钮", "点击应用每笔尖按钮", "设置%s为%s" or "设置%s".
CString BrushPropertyInstruction(const BrushPropertyRecord& r);
// The recorded pieces spoken after the bubble, in order; a piece "#n" is
// the value spoken as a number (the number speech), empty names left out.
std::vector<CString> BrushPropertyPrompts(const BrushPropertyRecord& r);
