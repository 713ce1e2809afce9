// How a value step reads its record's value and the field's text: the value
// compared as a whole number (exactly, or within 4) or as a text, the bubble
// that asks for it, and the record's field positions checked.
#pragma once

#include "cstring.h"

// How the field's text must match the step's value.
enum class ValueMatch {
    Exact,  // the same number
    Near,   // a number less than 5 away
    Text,   // the same text, letter case included
};

// The step's value and how it is compared; refusal says why a record's value
// cannot be used (logged with the record by the caller).
struct FieldValueRule {
    bool valid = false;
    CString refusal;
    ValueMatch match = ValueMatch::Text;
    CString value;   // the record's text
    int number = 0;  // its number (Exact, Near)
};

// A number as a value field shows it: optional blanks, an optional sign,
// digits, then anything (a unit such as " 像素" or "%", a fraction). false
// for a text that does not start so (empty, a word), which is no number.
bool ReadLeadingNumber(const CString& text, int& number);

// The value of an options-bar field (action "RECT_E"): a value above 0 or one
// holding the digit 0 is a number (a record whose such value does not start
// with a number is refused: "x0" must not match an empty field as 0), exact
// for the names holding "边数" and for "高度" and "宽度", within 4 for the
// others; any other value ("-5", a font name) is a text.
FieldValueRule OptionsFieldRule(const CString& value, const CString& fieldName);
// The value of a Layers-panel field (action "RECT_TC_E"): always a number,
// within 4; a missing or wordy value is refused.
FieldValueRule LayersFieldRule(const CString& value);

// Whether the field's text shows the value. A number field whose text is no
// number does not (an empty field is not 0).
bool FieldShowsValue(const FieldValueRule& rule, const CString& fieldText);

// The font field of a type tool: tool 6, 73, 74 or 75 and the name "所需字体".
bool IsFontField(const CString& toolId, const CString& fieldName);

// The bubble's title and text asking for the value.
struct ValueBubble {
    CString title, text;
};
ValueBubble OptionsFieldBubble(const CString& value, const CString& fieldName, bool fontField);

// A record's whole number (optional sign and decimal digits, at most 6 of
// them), as a position or size field must be.
bool ReadRecordNumber(const CString& text, int& number);
