// Counting one character in a text.
#pragma once

// Number of bytes of text that equal ch; 0 for a null text. Counts in place,
// so texts of any length are fine.
int CountChar(const char* text, char ch);
