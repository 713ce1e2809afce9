// Bounded, seeded runs of mutated inputs: every search answers "not found" or
// a result inside the rectangle and never crashes; and every request spends
// one work budget, over all its pictures, glyph sizes and texts.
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

namespace {

// Units a request spends, given as much as it wants.
template <typename Request>
long long UnitsSpent(Request request)
{
    RequestContext ctx;
    ctx.budget = WorkBudget(1LL << 60);
    request(&ctx);
    EXPECT_FALSE(ctx.budget.Spent());
    return (1LL << 60) - ctx.budget.Left();
}

// A request given `units` in all.
RequestContext WithBudget(long long units)
{
    RequestContext ctx;
    ctx.budget = WorkBudget(units);
    return ctx;
}

class FailingSource : public PixelSource {
public:
    int Width() const override { return 640; }
    int Height() const override { return 480; }
    bool Grab(const PixelRect&, const PixelImage**, int*, int*) override { return false; }
};

}  // namespace

TEST(Robustness, AListOfPicturesSharesOneBudgetAndEndsAsNotFound)
{
    // Structureless pictures at a low similarity with a tolerance: bounds
    // rule little out and nearly every position is compared.
    std::wstring dir = TestFolder(L"imagematch_budget");
    PixelImage screen = NoiseImage(400, 300, 5, 256);
    const std::wstring names[] = {dir + L"a.bmp", dir + L"b.bmp", dir + L"c.bmp"};
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(SaveBmpFile(names[i], NoiseImage(24, 24, 60 + i, 256)));
    // The last picture is there, in the bottom-right corner.
    screen.Paste(NoiseImage(24, 24, 62, 256), 370, 270);
    ImagePixelSource source(screen);
    const SearchRect whole{0, 0, 399, 299};
    const std::wstring list = names[0] + L"|" + names[1] + L"|" + names[2];
    PicturePoint p;
    auto find = [&](const std::wstring& pictures, RequestContext* ctx) {
        return FindPicRequest(source, whole, pictures, L"303030", 0.5, 0, L"", &p, ctx);
    };
    const long long one = UnitsSpent([&](RequestContext* ctx) { find(names[0], ctx); });
    const long long all = UnitsSpent([&](RequestContext* ctx) { EXPECT_EQ(2, find(list, ctx)); });
    ASSERT_GT(all, 2 * one);

    // Enough for each picture alone, not for the list: not found, the budget spent.
    RequestContext ctx = WithBudget(one + one / 2);
    EXPECT_EQ(-1, find(list, &ctx));
    EXPECT_TRUE(ctx.budget.Spent());
    // FindPicEx lists nothing rather than part of the matches.
    ctx = WithBudget(all - 1);
    EXPECT_EQ(L"", FindPicExRequest(source, whole, list, L"303030", 0.5, 0, L"", &ctx));
    EXPECT_TRUE(ctx.budget.Spent());
    ctx = WithBudget(all * 2);
    EXPECT_EQ(L"2,370,270", FindPicExRequest(source, whole, list, L"303030", 0.5, 0, L"", &ctx));
}

TEST(Robustness, RecognitionSharesOneBudgetOverEveryGlyphSizeAndText)
{
    TextDictionary dict;
    FontGlyphOptions font;
    ASSERT_GT(RenderFontGlyphs(font, AsciiCharacters(), &dict), 80);
    PixelImage screen = NoiseImage(320, 200, 5, 256);
    ImagePixelSource source(screen);
    const SearchRect whole{0, 0, 319, 199};
    const long long ocr = UnitsSpent([&](RequestContext* ctx) {
        OcrRequest(source, whole, L"808080-808080", 0.5, &dict, ctx);
    });
    RequestContext ctx = WithBudget(ocr - 1);
    EXPECT_EQ(L"", OcrRequest(source, whole, L"808080-808080", 0.5, &dict, &ctx));
    EXPECT_TRUE(ctx.budget.Spent());

    // Each text of a FindStr list charges the same budget.
    PicturePoint p;
    const long long oneText = UnitsSpent([&](RequestContext* c) {
        FindStrRequest(source, whole, L"Wq", L"000000-202020", 0.8, &dict, &p, c);
    });
    ctx = WithBudget(oneText + oneText / 2);
    EXPECT_EQ(-1, FindStrRequest(source, whole, L"Wq|Wq|Wq", L"000000-202020", 0.8, &dict, &p, &ctx));
    EXPECT_TRUE(ctx.budget.Spent());
}

TEST(Robustness, ManyColoursChargeTheColourSearch)
{
    PixelImage flat(320, 200, 0x535353);
    ImagePixelSource source(flat);
    std::wstring colours;
    for (int i = 0; i < 500; ++i) {
        wchar_t part[16];
        swprintf(part, 16, L"%s%06x", i ? L"|" : L"", i);
        colours += part;
    }
    PicturePoint p;
    const long long units = UnitsSpent([&](RequestContext* ctx) {
        EXPECT_EQ(0, FindColorRequest(source, {0, 0, 319, 199}, colours, 1.0, 0, &p, ctx));
    });
    // Half of that stops the search half-way.
    RequestContext ctx = WithBudget(units / 2);
    EXPECT_EQ(0, FindColorRequest(source, {0, 0, 319, 199}, colours, 1.0, 0, &p, &ctx));
    EXPECT_TRUE(ctx.budget.Spent());
}

TEST(Robustness, ASourceThatCannotGiveItsPixelsIsAFailureNotABadInput)
{
    FailingSource failing;
    RequestContext ctx;
    PicturePoint p;
    EXPECT_EQ(0, FindColorRequest(failing, {0, 0, 99, 99}, L"ffffff", 1.0, 0, &p, &ctx));
    EXPECT_TRUE(ctx.sourceFailed);
    // A rectangle off the source is bad input: nothing was asked of the source.
    RequestContext off;
    EXPECT_EQ(0, FindColorRequest(failing, {700, 0, 800, 99}, L"ffffff", 1.0, 0, &p, &off));
    EXPECT_FALSE(off.sourceFailed);
}
