// Colour texts: "rrggbb" (a colour or a per-channel tolerance) and colour
// descriptions "rrggbb-ddeedd" (colour and deviation), several joined by "|".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ColourRange {
    uint32_t colour = 0;
    uint32_t deviation = 0;
};

// Splits at `sep`, trimming blanks around every part.
std::vector<std::wstring> SplitTrimmed(const std::wstring& text, wchar_t sep);
std::wstring Trimmed(const std::wstring& text);

// Exactly six hexadecimal digits (blanks around allowed).
bool ParseHexColour(const std::wstring& text, uint32_t* out);
// "rrggbb" or "rrggbb-ddeedd", several joined by "|"; false when any part is malformed
// or the text is empty.
bool ParseColourRanges(const std::wstring& text, std::vector<ColourRange>* out);
// "rrggbb", lower-case.
std::wstring FormatColour(uint32_t rgb);

bool MatchesAnyRange(uint32_t rgb, const std::vector<ColourRange>& ranges);
