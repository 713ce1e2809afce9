#include "colour_text.h"

#include "pixel_image.h"

std::wstring Trimmed(const std::wstring& text)
{
    size_t a = 0, b = text.size();
    while (a < b && (text[a] == L' ' || text[a] == L'\t')) ++a;
    while (b > a && (text[b - 1] == L' ' || text[b - 1] == L'\t')) --b;
    return text.substr(a, b - a);
}

std::vector<std::wstring> SplitTrimmed(const std::wstring& text, wchar_t sep)
{
    std::vector<std::wstring> parts;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(sep, start);
        parts.push_back(Trimmed(text.substr(start, at == std::wstring::npos ? std::wstring::npos : at - start)));
        if (at == std::wstring::npos) break;
        start = at + 1;
    }
    return parts;
}

bool ParseHexColour(const std::wstring& text, uint32_t* out)
{
    std::wstring t = Trimmed(text);
    if (t.size() != 6) return false;
    uint32_t v = 0;
    for (wchar_t c : t) {
        int d;
        if (c >= L'0' && c <= L'9') d = c - L'0';
        else if (c >= L'a' && c <= L'f') d = c - L'a' + 10;
        else if (c >= L'A' && c <= L'F') d = c - L'A' + 10;
        else return false;
        v = (v << 4) | (uint32_t)d;
    }
    *out = v;
    return true;
}

bool ParseColourRanges(const std::wstring& text, std::vector<ColourRange>* out)
{
    std::vector<ColourRange> ranges;
    for (const std::wstring& part : SplitTrimmed(text, L'|')) {
        ColourRange r;
        size_t dash = part.find(L'-');
        if (dash == std::wstring::npos) {
            if (!ParseHexColour(part, &r.colour)) return false;
        } else if (!ParseHexColour(part.substr(0, dash), &r.colour) ||
                   !ParseHexColour(part.substr(dash + 1), &r.deviation)) {
            return false;
        }
        ranges.push_back(r);
    }
    if (ranges.empty()) return false;
    *out = std::move(ranges);
    return true;
}

std::wstring FormatColour(uint32_t rgb)
{
    static const wchar_t digits[] = L"0123456789abcdef";
    std::wstring s(6, L'0');
    for (int i = 5; i >= 0; --i, rgb >>= 4) s[i] = digits[rgb & 0xF];
    return s;
}

bool MatchesAnyRange(uint32_t rgb, const std::vector<ColourRange>& ranges)
{
    for (const ColourRange& r : ranges)
        if (WithinTolerance(rgb, r.colour, r.deviation)) return true;
    return false;
}
