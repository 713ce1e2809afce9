// Reading the values of skin attributes, shared by every control and by the
// dialog builder: booleans, lists of decimal numbers and colours. Malformed
// text reads as 0 and no reader passes the end of its value.
#pragma once

#include <windows.h>

namespace KiteLib {

// True only for "true", letter case ignored.
bool KiteIsTrue(LPCSTR pstrValue);

// count decimal numbers, each read like strtol (leading blanks and a sign
// allowed), one separator character skipped after each. Numbers the value
// does not hold are 0.
void KiteReadNumbers(LPCSTR pstrValue, LONG* numbers, int count);

// Four numbers as left, top, right, bottom.
RECT KiteReadRect(LPCSTR pstrValue);

// Two numbers as cx, cy.
SIZE KiteReadSize(LPCSTR pstrValue);

// A colour after optional blanks (with bSkipBlanks) and one optional '#',
// read as unsigned hexadecimal: eight digits are AARRGGBB.
DWORD KiteReadColour(LPCSTR pstrValue, bool bSkipBlanks = false);

}  // namespace KiteLib
