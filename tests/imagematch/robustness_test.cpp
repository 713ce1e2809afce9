// Bounded, seeded runs of mutated inputs: every search answers "not found" or
// a result inside the rectangle, never crashes and never hangs.
#include <gtest/gtest.h>

#include <windows.h>

#include "engine_images.h"
#include "font_glyphs.h"
#include "search_requests.h"

namespace {

std::wstring MutateText(const std::wstring& text, TestRng& rng)
{
    static const wchar_t alphabet[] = L"0123456789abcdefABCDEFxyz-|, .\\/:%\x56fe\x5c42\xd800";
    std::wstring t = text;
    int edits = 1 + rng.Range(3);
    for (int i = 0; i < edits; ++i) {
        int op = rng.Range(4);
        size_t at = t.empty() ? 0 : rng.Range((int)t.size() + 1);
        wchar_t c = alphabet[rng.Range((int)(sizeof alphabet / sizeof alphabet[0]) - 1)];
        if (op == 0 && !t.empty() && at < t.size()) t.erase(at, 1);
        else if (op == 1) t.insert(at, 1, c);
        else if (op == 2 && at < t.size()) t[at] = c;
        else if (op == 3) t = t.substr(0, at);
    }
    return t;
}

}  // namespace

TEST(Robustness, MutatedPicturesAndArgumentsNeverCrashOrHang)
{
    std::wstring dir = TestFolder(L"imagematch_fuzz");
    PixelImage screen = NoiseImage(160, 120, 3, 16);
    ImagePixelSource source(screen);
    const std::vector<unsigned char> base24 = EncodeBmp(screen.Crop(20, 30, 12, 10), 24);
    const std::vector<unsigned char> base32 = EncodeBmp(screen.Crop(100, 60, 9, 9), 32);
    TestRng rng(424242);
    DWORD start = GetTickCount();
    for (int round = 0; round < 300; ++round) {
        std::vector<unsigned char> bytes = rng.Range(2) ? base24 : base32;
        int flips = rng.Range(6);
        for (int i = 0; i < flips; ++i) bytes[rng.Range((int)bytes.size())] = (unsigned char)rng.Next();
        if (rng.Range(4) == 0) bytes.resize(rng.Range((int)bytes.size() + 1));
        std::wstring name = L"m" + std::to_wstring(round % 7) + L".bmp";
        FILE* f = _wfopen((dir + name).c_str(), L"wb");
        ASSERT_NE(f, nullptr);
        if (!bytes.empty()) fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);

        SearchRect rect{rng.Range(400) - 200, rng.Range(300) - 150, rng.Range(400) - 100, rng.Range(300) - 80};
        if (rng.Range(3) == 0) rect = {0, 0, 159, 119};
        std::wstring list = rng.Range(2) ? name : MutateText(name + L"|" + name, rng);
        std::wstring tol = rng.Range(2) ? L"101010" : MutateText(L"000000", rng);
        double sims[] = {1.0, 0.9, 0.5, 0.0, -1.0, 1.0000001, 1e300, 0.0001};
        double sim = sims[rng.Range(8)];
        long dir2 = rng.Range(7) - 1;
        PicturePoint p{-7, -7};
        long index = FindPicRequest(source, rect, list, tol, sim, dir2, dir, &p);
        if (index >= 0) {
            EXPECT_GE(p.x, std::max<long>(rect.x1, 0));
            EXPECT_GE(p.y, std::max<long>(rect.y1, 0));
            EXPECT_LE(p.x, rect.x2);
            EXPECT_LE(p.y, rect.y2);
        }
        FindPicExRequest(source, rect, list, tol, sim, dir2, dir);
        std::wstring colour = MutateText(L"c5c5c5-505050|000000", rng);
        FindColorRequest(source, rect, colour, sim, dir2, &p);
        GetColorRequest(source, rect.x1, rect.y1);
        OcrRequest(source, rect, colour, sim, nullptr);
    }
    EXPECT_LT(GetTickCount() - start, 20000u);
}

TEST(Robustness, MutatedDictionariesAreRefusedOrUsable)
{
    TextDictionary good;
    FontGlyphOptions font;
    ASSERT_GT(RenderFontGlyphs(font, L"图层0123", &good), 0);
    const std::string text = good.Serialize();
    PixelImage screen = NoiseImage(120, 40, 9, 3);
    ImagePixelSource source(screen);
    TestRng rng(777);
    int accepted = 0;
    for (int round = 0; round < 300; ++round) {
        std::string t = text;
        int edits = 1 + rng.Range(4);
        for (int i = 0; i < edits; ++i) {
            size_t at = rng.Range((int)t.size());
            int op = rng.Range(3);
            if (op == 0) t[at] = "0123456789abcdefU+ ,\n#zZ"[rng.Range(24)];
            else if (op == 1) t.erase(at, 1 + rng.Range(5));
            else t.insert(at, 1, (char)rng.Next());
        }
        TextDictionary dict;
        if (!dict.Parse(t)) continue;
        ++accepted;
        for (const Glyph& g : dict.Glyphs()) {
            ASSERT_GE(g.width, 1);
            ASSERT_LE(g.width, kMaxGlyphSide);
            ASSERT_EQ((int)g.columns.size(), g.width);
        }
        OcrRequest(source, {0, 0, 119, 39}, L"000000-808080", 0.5, &dict);
        PicturePoint p;
        FindStrRequest(source, {0, 0, 119, 39}, L"图层|01", L"000000-808080", 0.5, &dict, &p);
    }
    EXPECT_GT(accepted, 0);  // some edits (inside comments or bit values) still parse
}

TEST(Robustness, LowSimilaritiesOnLargeAreasEndInBoundedTime)
{
    // Noise everywhere, a noise picture, a similarity that rules nothing out
    // cheaply: the search gives up after a bounded amount of work.
    PixelImage screen = NoiseImage(1280, 1024, 5, 256);
    PictureTemplate tpl(NoiseImage(64, 64, 6, 256));
    PictureQuery q;
    q.area = {0, 0, 1279, 1023};
    q.similarity = 0.3;
    DWORD start = GetTickCount();
    PicturePoint p;
    FindPicture(screen, tpl, q, &p);
    q.similarity = 0.9;
    FindPicture(screen, tpl, q, &p);
    EXPECT_LT(GetTickCount() - start, 8000u);

    TextDictionary dict;
    FontGlyphOptions font;
    ASSERT_GT(RenderFontGlyphs(font, AsciiCharacters(), &dict), 80);
    ImagePixelSource source(screen);
    start = GetTickCount();
    OcrRequest(source, {0, 0, 1279, 1023}, L"808080-808080", 0.05, &dict);
    EXPECT_LT(GetTickCount() - start, 8000u);
}
