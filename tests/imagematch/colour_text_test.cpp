// Colours, dictionaries, and text read from pictures drawn with a real font.
#include <gtest/gtest.h>

#include "colour_search.h"
#include "colour_text.h"
#include "engine_images.h"
#include "font_glyphs.h"
#include "search_requests.h"
#include "text_drawing.h"
#include "text_recognition.h"

TEST(ColourText, ParsesColoursAndDescriptions)
{
    struct Case { const wchar_t* text; bool ok; uint32_t colour, deviation; size_t count; } cases[] = {
        {L"c5c5c5-505050", true, 0xc5c5c5, 0x505050, 1},
        {L"FFFFFF", true, 0xffffff, 0, 1},
        {L" 000000-101010 | ff0000 ", true, 0x000000, 0x101010, 2},
        {L"", false, 0, 0, 0},
        {L"c5c5c", false, 0, 0, 0},
        {L"c5c5c5c", false, 0, 0, 0},
        {L"gggggg", false, 0, 0, 0},
        {L"c5c5c5-", false, 0, 0, 0},
        {L"c5c5c5-50505x", false, 0, 0, 0},
        {L"c5c5c5||000000", false, 0, 0, 0},
        {L"-505050", false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        std::vector<ColourRange> r;
        ASSERT_EQ(ParseColourRanges(c.text, &r), c.ok) << c.text;
        if (!c.ok) continue;
        EXPECT_EQ(r.size(), c.count);
        EXPECT_EQ(r[0].colour, c.colour);
        EXPECT_EQ(r[0].deviation, c.deviation);
    }
    EXPECT_EQ(FormatColour(0x0a0B0c), L"0a0b0c");
}

TEST(ColourSearch, FindsTheFirstPixelInDirectionOrder)
{
    PixelImage img(30, 20, 0);
    img.Set(3, 4, 0xff8000);
    img.Set(25, 4, 0xff8000);
    img.Set(3, 15, 0xff8000);
    img.Set(25, 15, 0xff8000);
    ImagePixelSource source(img);
    const PicturePoint expected[] = {{3, 4}, {3, 15}, {25, 4}, {25, 15}};
    for (int dir = 0; dir < 4; ++dir) {
        PicturePoint p;
        ASSERT_EQ(FindColorRequest(source, {0, 0, 29, 19}, L"ff8000", 1.0, dir, &p), 1);
        EXPECT_EQ(p.x, expected[dir].x);
        EXPECT_EQ(p.y, expected[dir].y);
    }
    PicturePoint p;
    EXPECT_EQ(FindColorRequest(source, {0, 0, 29, 19}, L"ff8010", 1.0, 0, &p), 0);
    EXPECT_EQ(FindColorRequest(source, {0, 0, 29, 19}, L"ff8010-000010", 1.0, 0, &p), 1);
    // A similarity below 1 widens the deviation by (1 - sim) x 255: 0.95 -> 13.
    EXPECT_EQ(FindColorRequest(source, {0, 0, 29, 19}, L"ff800d", 0.95, 0, &p), 1);
    EXPECT_EQ(FindColorRequest(source, {0, 0, 29, 19}, L"ff800e", 0.95, 0, &p), 0);
    EXPECT_EQ(FindColorRequest(source, {4, 0, 24, 19}, L"ff8000", 1.0, 0, &p), 0);  // rectangle excludes them
    // Several colours: the first pixel of any of them.
    ASSERT_EQ(FindColorRequest(source, {0, 0, 29, 19}, L"123456|ff8000-000000", 1.0, 3, &p), 1);
    EXPECT_EQ(p.x, 25);
    EXPECT_EQ(p.y, 15);
    std::wstring many;
    for (int i = 0; i < 20; ++i) many += L"0102" + std::to_wstring(10 + i) + L"|";
    ASSERT_EQ(FindColorRequest(source, {0, 0, 29, 19}, many + L"ff8000", 1.0, 2, &p), 1);
    EXPECT_EQ(p.x, 25);
    EXPECT_EQ(p.y, 4);
    EXPECT_EQ(GetColorRequest(source, 25, 15), L"ff8000");
    EXPECT_EQ(GetColorRequest(source, 0, 0), L"000000");
    EXPECT_EQ(GetColorRequest(source, 30, 0), L"");
    EXPECT_EQ(GetColorRequest(source, -1, 5), L"");
}

TEST(TextDictionary, SerialisesAndParsesBack)
{
    TextDictionary dict;
    FontGlyphOptions font;
    ASSERT_EQ(RenderFontGlyphs(font, L"图层A1", &dict), 4);
    std::string text = dict.Serialize();
    TextDictionary back;
    ASSERT_TRUE(back.Parse(text));
    ASSERT_EQ(back.Glyphs().size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(back.Glyphs()[i].text, dict.Glyphs()[i].text);
        EXPECT_EQ(back.Glyphs()[i].columns, dict.Glyphs()[i].columns);
        EXPECT_EQ(back.Glyphs()[i].ink, dict.Glyphs()[i].ink);
    }
    EXPECT_EQ(text.rfind("imagematch-dict 1\nU+56FE ", 0), 0u) << text.substr(0, 40);
}

TEST(TextDictionary, RefusesMalformedFilesAndKeepsWhatItHad)
{
    TextDictionary dict;
    ASSERT_TRUE(dict.Parse("imagematch-dict 1\nU+0041 2 3 7,5\n"));
    struct Case { const char* text; int line; } cases[] = {
        {"", 0},
        {"imagematch-dict 1\n", 1},                       // no glyphs
        {"other 1\nU+0041 2 3 7,5\n", 1},             // wrong first line
        {"imagematch-dict 1\nU+0041 2 3 7\n", 2},         // one column short
        {"imagematch-dict 1\nU+0041 2 3 7,5,1\n", 2},     // one column too many
        {"imagematch-dict 1\nU+0041 2 3 7,8\n", 2},       // bit beyond the height
        {"imagematch-dict 1\nU+0041 0 3 \n", 2},
        {"imagematch-dict 1\nU+0041 63 3 1\n", 2},        // too wide
        {"imagematch-dict 1\nU+0041 1 3 0\n", 2},         // no ink
        {"imagematch-dict 1\nU+D800 1 1 1\n", 2},         // a lone surrogate
        {"imagematch-dict 1\nU+110000 1 1 1\n", 2},
        {"imagematch-dict 1\nA 1 1 1\n", 2},
        {"imagematch-dict 1\nU+0041 1 1 1 extra\n", 2},
        {"imagematch-dict 1\nU+0041 1 99999999 1\n", 2},
    };
    for (const auto& c : cases) {
        int line = -1;
        EXPECT_FALSE(dict.Parse(c.text, &line)) << c.text;
        EXPECT_EQ(line, c.line) << c.text;
    }
    ASSERT_EQ(dict.Glyphs().size(), 1u);
    EXPECT_EQ(dict.Glyphs()[0].text, L"A");
    // Comments, blank lines, CR LF endings and a UTF-8 mark are fine.
    EXPECT_TRUE(dict.Parse("\xEF\xBB\xBF# made by hand\r\nimagematch-dict 1\r\n\r\nU+0042 1 2 3\r\n"));
}

class TextOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        FontGlyphOptions font;  // WenQuanYi Micro Hei, 16 px, as drawn below
        ASSERT_EQ(RenderFontGlyphs(font, L"图层背景通道路径不透明度0123456789%ABCabc", &dict), 29);
        // Light grey text on a dark panel, two lines.
        image = DrawTextImage(320, 80, L"图层 2 背景", 10, 8, 0xc5c5c5, 0x383838);
        PixelImage second = DrawTextImage(320, 30, L"不透明度 100%", 0, 0, 0xc5c5c5, 0x383838);
        image.Paste(second.Crop(0, 0, 200, 30), 40, 44);
    }
    TextDictionary dict;
    PixelImage image;
};

TEST_F(TextOnScreen, OcrReadsEachLineLeftToRight)
{
    ImagePixelSource source(image);
    EXPECT_EQ(OcrRequest(source, {0, 0, 319, 79}, L"c5c5c5-505050", 1.0, &dict), L"图层2背景不透明度100%");
    EXPECT_EQ(OcrRequest(source, {0, 0, 319, 35}, L"c5c5c5-505050", 1.0, &dict), L"图层2背景");
    // A colour the text is not drawn in reads nothing.
    EXPECT_EQ(OcrRequest(source, {0, 0, 319, 79}, L"ff0000-101010", 1.0, &dict), L"");
}

TEST_F(TextOnScreen, OcrToleratesBlemishesBelowTheSimilarity)
{
    // Two stray pixels inside the "背" box.
    PicturePoint p;
    ImagePixelSource source(image);
    ASSERT_EQ(FindStrRequest(source, {0, 0, 319, 35}, L"背", L"c5c5c5-505050", 1.0, &dict, &p), 0);
    image.Set(p.x + 3, p.y + 5, image.At(p.x + 3, p.y + 5) == 0xc5c5c5 ? 0x383838 : 0xc5c5c5);
    image.Set(p.x + 6, p.y + 9, image.At(p.x + 6, p.y + 9) == 0xc5c5c5 ? 0x383838 : 0xc5c5c5);
    EXPECT_EQ(OcrRequest(source, {0, 0, 319, 35}, L"c5c5c5-505050", 1.0, &dict), L"图层2景");
    EXPECT_EQ(OcrRequest(source, {0, 0, 319, 35}, L"c5c5c5-505050", 0.9, &dict), L"图层2背景");
}

TEST_F(TextOnScreen, FindStrGivesTheIndexAndTopLeftOfTheText)
{
    ImagePixelSource source(image);
    PicturePoint p;
    ASSERT_EQ(FindStrRequest(source, {0, 0, 319, 79}, L"背景", L"c5c5c5-505050", 1.0, &dict, &p), 0);
    // The glyphs' ink starts a little right of and below the drawing origin.
    EXPECT_GE(p.x, 55);  // "图层 2 " is about 50 pixels wide from x = 10
    EXPECT_LT(p.x, 80);
    EXPECT_GE(p.y, 8);
    EXPECT_LT(p.y, 16);
    PicturePoint q;
    EXPECT_EQ(FindStrRequest(source, {0, 0, 319, 79}, L"通道|不透明度|背景", L"c5c5c5-505050", 1.0, &dict, &q), 1);
    EXPECT_GE(q.y, 44);
    EXPECT_EQ(FindStrRequest(source, {0, 0, 319, 79}, L"背景图层", L"c5c5c5-505050", 1.0, &dict, &q), -1);
    EXPECT_EQ(FindStrRequest(source, {0, 0, 319, 79}, L"路径", L"c5c5c5-505050", 1.0, &dict, &q), -1);
    // A character the dictionary lacks can never be found.
    EXPECT_EQ(FindStrRequest(source, {0, 0, 319, 79}, L"背景X", L"c5c5c5-505050", 1.0, &dict, &q), -1);
    // Outside the rectangle.
    EXPECT_EQ(FindStrRequest(source, {0, 40, 319, 79}, L"背景", L"c5c5c5-505050", 1.0, &dict, &q), -1);
}

TEST_F(TextOnScreen, TextRightBelowALightAreaIsFoundAndTextTouchingItIsNot)
{
    // The text's top row below row 64, so the area crosses a column's word.
    image = DrawTextImage(320, 120, L"图层 背景", 10, 84, 0xc5c5c5, 0x383838);
    ImagePixelSource source(image);
    const SearchRect all{0, 0, 319, 119};
    PicturePoint alone;
    ASSERT_EQ(FindStrRequest(source, all, L"背景", L"c5c5c5-505050", 1.0, &dict, &alone), 0);
    ASSERT_GT(alone.y, 66);
    // A light area (all ink in this colour) ending one blank row above the text.
    image.FillRect(0, 0, 320, alone.y - 1, 0xffffff);
    PicturePoint p;
    EXPECT_EQ(FindStrRequest(source, all, L"路径|背景", L"c5c5c5-505050", 1.0, &dict, &p), 1);
    EXPECT_EQ(p.x, alone.x);
    EXPECT_EQ(p.y, alone.y);
    EXPECT_EQ(OcrRequest(source, {0, alone.y - 2, 319, 119}, L"c5c5c5-505050", 1.0, &dict), L"图层背景");
    // Touching the text, the area takes it into one larger shape.
    image.FillRect(0, 0, 320, alone.y, 0xffffff);
    EXPECT_EQ(FindStrRequest(source, all, L"背景", L"c5c5c5-505050", 1.0, &dict, &p), -1);
}

// What recognition prepares from a dictionary is kept between calls: a
// dictionary that changes, or takes another's glyphs, reads with its glyphs
// as they are now.
TEST_F(TextOnScreen, ADictionaryReadsAsItIsAfterAChange)
{
    ImagePixelSource source(image);
    const SearchRect line{0, 0, 319, 35};
    TextDictionary some;
    for (const Glyph& g : dict.Glyphs())
        if (g.text != L"2") some.Add(g);
    EXPECT_EQ(OcrRequest(source, line, L"c5c5c5-505050", 1.0, &some), L"图层背景");
    PicturePoint p;
    EXPECT_EQ(FindStrRequest(source, line, L"层2", L"c5c5c5-505050", 1.0, &some, &p), -1);
    for (const Glyph& g : dict.Glyphs())
        if (g.text == L"2") some.Add(g);
    EXPECT_EQ(OcrRequest(source, line, L"c5c5c5-505050", 1.0, &some), L"图层2背景");
    EXPECT_EQ(FindStrRequest(source, line, L"层2", L"c5c5c5-505050", 1.0, &some, &p), 0);
    {
        TextDictionary other;
        ASSERT_TRUE(other.Parse(some.Serialize()));
        other.Add(dict.Glyphs()[0]);  // one glyph twice: reads the same
        EXPECT_EQ(OcrRequest(source, line, L"c5c5c5-505050", 1.0, &other), L"图层2背景");
        some = other;
    }  // `some` holds copies of the glyphs of a dictionary that is gone
    EXPECT_EQ(OcrRequest(source, line, L"c5c5c5-505050", 1.0, &some), L"图层2背景");
    some = TextDictionary();
    EXPECT_EQ(OcrRequest(source, line, L"c5c5c5-505050", 1.0, &some), L"");
}

namespace {

DWORD RunDictGen(const std::wstring& args)
{
    std::wstring line = L"imagematch_dictgen.exe " + args;
    STARTUPINFOW si = {sizeof si};
    PROCESS_INFORMATION pi;
    if (!CreateProcessW(nullptr, &line[0], nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr, &si, &pi))
        return 999;
    WaitForSingleObject(pi.hProcess, 60000);
    DWORD code = 998;
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return code;
}

}  // namespace

TEST(DictionaryGenerator, WritesADictionaryThatReadsTheFontsText)
{
    std::wstring dir = TestFolder(L"imagematch_dictgen");
    FILE* f = _wfopen((dir + L"chars.txt").c_str(), L"wb");
    ASSERT_NE(f, nullptr);
    fputs("\xE8\x83\x8C\xE6\x99\xAF", f);  // "背景" in UTF-8
    fclose(f);
    EXPECT_EQ(RunDictGen(L"--font \"WenQuanYi Micro Hei\" --size 16 --chars 图层2 --chars-file \"" + dir +
                         L"chars.txt\" --out \"" + dir + L"gen.txt\""),
              0u);
    TextDictionary dict;
    ASSERT_TRUE(dict.LoadFile(dir + L"gen.txt"));
    EXPECT_EQ(dict.Glyphs().size(), 5u);
    PixelImage image = DrawTextImage(200, 40, L"图层 2 背景", 10, 8, 0xc5c5c5, 0x383838);
    ImagePixelSource source(image);
    EXPECT_EQ(OcrRequest(source, {0, 0, 199, 39}, L"c5c5c5-505050", 1.0, &dict), L"图层2背景");

    EXPECT_EQ(RunDictGen(L"--size 16 --chars abc"), 1u);                    // no output
    EXPECT_EQ(RunDictGen(L"--out x.txt --bogus"), 1u);
    EXPECT_EQ(RunDictGen(L"--chars \"   \" --out \"" + dir + L"blank.txt\""), 2u);  // nothing has ink
}
