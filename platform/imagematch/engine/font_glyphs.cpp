#include "font_glyphs.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "dib.h"
#include "scoped.h"
#include "text/code_page.h"

int RenderFontGlyphs(const FontGlyphOptions& options, const std::wstring& chars, TextDictionary* dict)
{
    if (options.pixelHeight < 4 || options.pixelHeight > 60 || options.threshold < 1 || options.threshold > 255)
        return 0;
    const int side = options.pixelHeight * 3 + 8;
    BITMAPINFO bi = TopDownDibInfo(side, side);
    void* bits = nullptr;
    ScopedCreateDC dc(CreateCompatibleDC(nullptr));
    ScopedGdiObject bitmap(CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
    ScopedGdiObject font(CreateFontW(-options.pixelHeight, 0, 0, 0, options.bold ? FW_BOLD : FW_NORMAL, 0, 0, 0,
                                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                     options.antialiased ? ANTIALIASED_QUALITY : NONANTIALIASED_QUALITY,
                                     DEFAULT_PITCH, options.face.c_str()));
    if (!dc || !bitmap.Get() || !font.Get() || !bits) return 0;
    ScopedSelectObject selBitmap(dc, bitmap.Get());
    ScopedSelectObject selFont(dc, font.Get());
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, RGB(0, 0, 0));
    SetTextColor(dc, RGB(255, 255, 255));
    std::vector<unsigned char> ink((size_t)side * side);
    int added = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        size_t len = (chars[i] >= 0xD800 && chars[i] < 0xDC00 && i + 1 < chars.size()) ? 2 : 1;
        std::wstring ch = chars.substr(i, len);
        i += len - 1;
        RECT all = {0, 0, side, side};
        HBRUSH black = (HBRUSH)GetStockObject(BLACK_BRUSH);
        FillRect(dc, &all, black);
        TextOutW(dc, 4, 4, ch.c_str(), (int)ch.size());
        GdiFlush();
        const uint32_t* px = (const uint32_t*)bits;
        for (size_t k = 0; k < ink.size(); ++k) {
            uint32_t c = px[k];
            int bright = std::max(std::max((int)((c >> 16) & 0xFF), (int)((c >> 8) & 0xFF)), (int)(c & 0xFF));
            ink[k] = bright >= options.threshold;
        }
        Glyph g;
        if (GlyphFromBitmap(ink, side, side, ch, &g) && dict->Add(std::move(g))) ++added;
    }
    return added;
}

std::wstring Gb2312Level1Characters()
{
    std::string gbk;
    for (int hi = 0xB0; hi <= 0xD7; ++hi)
        for (int lo = 0xA1; lo <= 0xFE; ++lo) {
            if (hi == 0xD7 && lo > 0xF9) break;
            gbk += (char)hi;
            gbk += (char)lo;
        }
    return MultiByteToWide(gbk.data(), (int)gbk.size(), 936);
}

std::wstring AsciiCharacters()
{
    std::wstring s;
    for (wchar_t c = 0x21; c < 0x7F; ++c) s += c;
    return s;
}
