#include "bench_screens.h"

#include <algorithm>
#include <cstdint>

namespace {

struct Rng {
    uint32_t s;
    uint32_t Next() { s ^= s << 13; s ^= s >> 17; s ^= s << 5; return s; }
    int Range(int n) { return (int)(Next() % (uint32_t)n); }
};

}  // namespace

PixelImage MakeBenchScreen(int width, int height, unsigned seed)
{
    Rng rng{seed ? seed : 1};
    PixelImage img(width, height, 0x535353);
    // Menu bar, tool column, right-hand panels.
    img.FillRect(0, 0, width, 24, 0x3c3c3c);
    img.FillRect(0, 24, 44, height - 24, 0x383838);
    int panelX = width - 300;
    img.FillRect(panelX, 24, 300, height - 24, 0x383838);
    for (int y = 60; y < height; y += 36) img.FillRect(panelX, y, 300, 1, 0x282828);
    // Photo-like canvas: smooth gradients with grain.
    int cx = 80, cy = 60, cw = panelX - 120, ch = height - 120;
    for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cw; ++x) {
            int r = (x * 255 / cw + rng.Range(9)) & 0xFF;
            int g = (y * 255 / ch + rng.Range(9)) & 0xFF;
            int b = ((x + y) * 128 / (cw + ch) + 60 + rng.Range(9)) & 0xFF;
            img.Set(cx + x, cy + y, Rgb(r, g, b));
        }
    // Icons: 16x16 patterns in a few palettes, on the bars and panels.
    const uint32_t palette[] = {0xb4b4b4, 0xdcdcdc, 0x1473e6, 0x8c8c8c, 0xf0f0f0, 0x6e6e6e};
    for (int i = 0; i < 400; ++i) {
        int x, y;
        int where = rng.Range(3);
        if (where == 0) { x = 4 + rng.Range(std::max(1, width - 24)); y = 4; }
        else if (where == 1) { x = 14; y = 30 + rng.Range(std::max(1, height - 50)); }
        else { x = panelX + 8 + rng.Range(270); y = 30 + rng.Range(std::max(1, height - 50)); }
        uint32_t a = palette[rng.Range(6)], b = palette[rng.Range(6)];
        for (int yy = 2; yy < 14; ++yy)
            for (int xx = 2; xx < 14; ++xx)
                if (rng.Range(3) == 0) img.Set(x + xx, y + yy, (xx + yy) % 2 ? a : b);
    }
    return img;
}

PixelImage MakeNoise(int width, int height, unsigned seed)
{
    Rng rng{seed ? seed : 1};
    PixelImage img(width, height);
    for (uint32_t& p : img.pixels) p = rng.Next() & 0xFFFFFF;
    return img;
}

TextDictionary MakeEverySizeDictionary(unsigned seed)
{
    Rng rng{seed ? seed : 1};
    TextDictionary dict;
    wchar_t c = 0x4E00;
    for (int w = 1; w <= kMaxGlyphSide; ++w)
        for (int h = 1; h <= kMaxGlyphSide; ++h) {
            Glyph g;
            g.text = std::wstring(1, c++);
            g.width = w;
            g.height = h;
            for (int x = 0; x < w; ++x) {
                uint64_t column = ((uint64_t)rng.Next() << 32 | rng.Next()) & ((1ull << h) - 1);
                g.columns.push_back(column ? column : 1);
            }
            dict.Add(g);
        }
    return dict;
}

int StampText(PixelImage* image, const TextDictionary& dict, const std::wstring& text, int x, int y,
              uint32_t colour)
{
    for (wchar_t c : text) {
        const Glyph* g = nullptr;
        for (const Glyph& candidate : dict.Glyphs())
            if (candidate.text.size() == 1 && candidate.text[0] == c) { g = &candidate; break; }
        if (!g) { x += 6; continue; }
        // Glyphs sit on a common bottom line.
        int top = y + 14 - g->height;
        for (int cx = 0; cx < g->width; ++cx)
            for (int r = 0; r < g->height; ++r)
                if ((g->columns[cx] >> r) & 1) {
                    int px = x + cx, py = top + r;
                    if (px >= 0 && py >= 0 && px < image->width && py < image->height) image->Set(px, py, colour);
                }
        x += g->width + 2;
    }
    return x;
}
