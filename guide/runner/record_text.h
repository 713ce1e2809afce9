// Small questions the step handlers ask of a step record's texts.
#pragma once

#include "cstring.h"

// The text holds the part (a plain byte search, as the records' keywords are ASCII).
inline bool Contains(const CString& text, const char* part) { return text.Find(part) >= 0; }

// The text starts with a decimal digit (a picture or layer number, not a name).
inline bool StartsWithDigit(const CString& text) { return !text.IsEmpty() && text[0] >= '0' && text[0] <= '9'; }
