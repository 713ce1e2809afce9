// Renders a font's characters into a recognition dictionary with GDI: each
// character drawn alone, white on black, the pixels at or above `threshold`
// in brightness are ink, cropped to their box.
#pragma once

#include <string>

#include "text_dict.h"

struct FontGlyphOptions {
    std::wstring face = L"WenQuanYi Micro Hei";
    int pixelHeight = 16;        // character height (em) in pixels
    bool bold = false;
    bool antialiased = false;    // false: NONANTIALIASED_QUALITY, as plain GDI text
    int threshold = 128;         // 1..255
};

// Adds a glyph for every character of `chars` that has ink; returns how many
// were added. Characters without ink (blanks) or larger than 64 px are skipped.
int RenderFontGlyphs(const FontGlyphOptions& options, const std::wstring& chars, TextDictionary* dict);

// The characters of GB2312 level 1 (3755 common hanzi), in code order.
std::wstring Gb2312Level1Characters();
// Printable ASCII without the blank.
std::wstring AsciiCharacters();
