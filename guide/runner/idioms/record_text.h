// Small questions the step handlers ask of a step record's texts.
#pragma once

#include "cstring.h"

// The text holds the part (a plain byte search, as the records' keywords are ASCII).
inline bool Contains(const CString& text, const char* part) { return text.Find(part) >= 0; }

// The text is a decimal number of 1 to maxDigits digits; with signed, a
// leading minus sign may come before them.
inline bool IsDecimalNumber(const CString& text, int maxDigits = 4, bool withSign = false)
{
    const int from = withSign && text.GetLength() > 0 && text[0] == '-' ? 1 : 0;
    if (text.GetLength() <= from || text.GetLength() - from > maxDigits) return false;
    for (int i = from; i < text.GetLength(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

// The text starts with a decimal digit (a picture or layer number, not a name).
inline bool StartsWithDigit(const CString& text) { return !text.IsEmpty() && text[0] >= '0' && text[0] <= '9'; }
