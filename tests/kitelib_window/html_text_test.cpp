// Marked-up text drawn into a bitmap of our own: colours, links and their
// rectangles, the pen moves, escapes and raw text, word breaks, pictures by
// frame, fonts made by tags, and the two revisions' argument orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "paint_manager.h"
#include "render_engine.h"
#include "skin_fixture.h"
#include "wait_desktop.h"

using namespace KiteLib;

namespace {

// A white 32-bit surface to draw into and read back.
class Surface {
public:
    Surface(int width, int height) : width_(width), height_(height)
    {
        BITMAPINFO bmi = {};
        bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bmi.bmiHeader.biWidth = width;
        // A negative height makes the bitmap top-down, so row 0 is the top line and a pixel is
        // found at y * width + x. Rows of 32-bit pixels need no padding.
        bmi.bmiHeader.biHeight = -height;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        dc_ = CreateCompatibleDC(nullptr);
        // The section's pixel memory is returned through bits_. It belongs to the bitmap and goes
        // away with it.
        bitmap_ = CreateDIBSection(dc_, &bmi, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
        // The previous bitmap is kept because the device context must get it back before ours can
        // be deleted.
        old_ = SelectObject(dc_, bitmap_);
        for (int i = 0; i < width * height; i++) bits_[i] = 0x00FFFFFF;
    }
    ~Surface()
    {
        // The order matters: GDI does not delete a bitmap while it is selected into a device
        // context.
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    HDC dc() const { return dc_; }
    DWORD At(int x, int y) const
    {
        // GDI may batch its drawing calls, so they are flushed before the memory is read directly.
        // The mask drops the top byte, which is not part of the colour.
        GdiFlush();
        return bits_[y * width_ + x] & 0x00FFFFFF;
    }
    // Pixels in the rectangle whose colour is clearly the given primary.
    int CountNear(DWORD rgb, const RECT& rc) const
    {
        // The same flush is needed here before the pixels are read.
        GdiFlush();
        int n = 0;
        for (int y = rc.top; y < rc.bottom; y++) {
            for (int x = rc.left; x < rc.right; x++) {
                const DWORD p = bits_[y * width_ + x];
                bool matches = true;
                for (int shift = 0; shift < 24; shift += 8) {
                    const int want = (rgb >> shift) & 0xFF;
                    const int got = (p >> shift) & 0xFF;
                    // Smoothed glyph edges blend with the background, so each channel has some
                    // latitude: 0xFF needs at least 0xA0 and 0 allows at most 0x60. For red,
                    // 0xC04040 counts while 0xFF8080 does not, since its green is too high. A
                    // wanted channel with any other value is not checked.
                    if ((want == 0xFF && got < 0xA0) || (want == 0 && got > 0x60)) matches = false;
                }
                n += matches ? 1 : 0;
            }
        }
        return n;
    }

private:
    int width_;
    int height_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
    // Points into the memory of bitmap_ and is never freed on its own.
    DWORD* bits_;
};

// The host window supplies the manager with its default font and a device context to measure with.
// Drawing goes into a separate Surface, so nothing depends on what the window shows.
class HtmlTextTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { WaitForDesktop(); }
    void SetUp() override { host_.Open(80, 80, 200, 100); }

    RECT Measure(const char* text, int width = 9999, UINT style = DT_SINGLELINE, int font = -1)
    {
        // DT_CALCRECT makes the call write the text's size into this rectangle. It starts at 0,0,
        // so right and bottom can be read as width and height.
        RECT rc = {0, 0, width, 100};
        // No link slots are offered, which is why both link arrays may be null.
        int links = 0;
        CRenderEngine::DrawHtmlText(host_.pm.GetPaintDC(), &host_.pm, rc, text, 0xFF000000, nullptr, nullptr, links,
                                    KITE_HTML_FONT_AND_STYLE(font, style | DT_CALCRECT));
        return rc;
    }
    int PlainWidth(const char* text)
    {
        // Plain text in the same default font gives the yardstick, so the tests compare marked-up
        // text with measured widths and not with fixed pixel counts.
        RECT rc = {0, 0, 9999, 100};
        CRenderEngine::DrawText(host_.pm.GetPaintDC(), &host_.pm, rc, text, 0, -1, DT_SINGLELINE | DT_CALCRECT);
        return rc.right - rc.left;
    }
    void Draw(Surface& surface, const char* text, RECT rc, UINT style = DT_SINGLELINE)
    {
        // The rectangle was passed by value, so changes the engine makes to it do not reach the
        // caller.
        int links = 0;
        CRenderEngine::DrawHtmlText(surface.dc(), &host_.pm, rc, text, 0xFF000000, nullptr, nullptr, links,
                                    KITE_HTML_FONT_AND_STYLE(-1, style));
    }
    int LineHeight()
    {
        const TEXTMETRIC& tm = host_.pm.GetDefaultFontInfo()->tmMetrics;
        // Marked-up lines advance by the glyph height plus the font's external leading, so both
        // parts belong in the expected heights.
        return tm.tmHeight + tm.tmExternalLeading;
    }

    HostWindow host_;
};

}  // namespace

// Colours above 0x7FFFFFFF used to saturate in a signed conversion and come
// out white; they are read unsigned now.
TEST_F(HtmlTextTest, ColourTagsColourTheirText)
{
    // The colour may have a hash sign or not, and six digits or eight with the alpha first. Both
    // kinds of bracket are covered.
    const char* texts[] = {"{c #FF0000}WWWW{/c}", "{c FF0000}WWWW{/c}", "<c #FFFF0000>WWWW</c>"};
    for (const char* text : texts) {
        Surface surface(120, 30);
        Draw(surface, text, RECT({0, 0, 120, 30}));
        // A small threshold is enough: the exact number of red pixels depends on the font and its
        // smoothing.
        EXPECT_GT(surface.CountNear(0xFF0000, RECT({0, 0, 120, 30})), 5) << text;
    }
    Surface after(200, 30);
    Draw(after, "{c #FF0000}WWWW{/c}WWWW", RECT({0, 0, 200, 30}));
    // The second run begins where the first ends. Counting from one pixel further right keeps the
    // smoothed edge of the last red letter out of the check.
    const int split = PlainWidth("WWWW");
    EXPECT_EQ(0, after.CountNear(0xFF0000, RECT({split + 1, 0, 200, 30}))) << "the closing tag restores the colour";
    EXPECT_GT(after.CountNear(0x000000, RECT({split + 1, 0, 200, 30})), 5);
}

TEST_F(HtmlTextTest, TagsEscapesAndRawText)
{
    EXPECT_EQ(Measure("<b>xx</b>").right, Measure("{b}xx{/b}").right);
    EXPECT_EQ(Measure("<b>xx</b>").right, Measure("<b}xx</b>").right) << "either bracket ends a tag";
    // The pen moves 10 pixels to the right before the letter, and the gap counts towards the
    // measured width.
    EXPECT_EQ(10 + PlainWidth("a"), Measure("{x 10}a").right);
    EXPECT_EQ(40, Measure("{y 40}a").bottom) << "the line is as high as {y} says";
    // A bracket of one kind is written inside a tag of the other kind, and only the bracket itself
    // is left as text.
    EXPECT_EQ(PlainWidth("{"), Measure("<{>").right);
    EXPECT_EQ(PlainWidth("<"), Measure("{<}").right);
    EXPECT_EQ(PlainWidth("<b>"), Measure("{r}<b>{/r}").right) << "raw text keeps its brackets";
    // Style 0 leaves out DT_SINGLELINE, so {n} can start a second line here.
    EXPECT_EQ(LineHeight() * 2, Measure("one{n}two", 9999, 0).bottom);
    EXPECT_EQ(LineHeight(), Measure("one{n}two").bottom) << "{n} does not break single-line text";
}

TEST_F(HtmlTextTest, WordBreaksFallBetweenWords)
{
    // The width ends inside "world", so a break at the word and a cut at the edge give different
    // results.
    const int width = PlainWidth("hello wo");
    RECT rc = Measure("hello world", width, DT_WORDBREAK);
    EXPECT_EQ(LineHeight() * 2, rc.bottom);
    // The measured width is that of the wider line, and the space before the break still counts
    // towards the first one.
    EXPECT_EQ(std::max(PlainWidth("hello "), PlainWidth("world")), rc.right) << "the line breaks after the space";
    // Without word breaks the line is cut inside the word.
    EXPECT_EQ(LineHeight() * 2, Measure("hello world", width, 0).bottom);
    // Part of "world" stays on the first line, which makes it wider than "hello " alone.
    EXPECT_GT(Measure("hello world", width, 0).right, PlainWidth("hello "));
}

// Measuring only, each line's link rectangles used to get the bottom of the
// last line; each keeps its own line's bottom now.
TEST_F(HtmlTextTest, ALinkThatWrapsTakesASlotPerLine)
{
    // Only "some " fits, which pushes "words" to a second line in the middle of the link.
    RECT rc = {0, 0, PlainWidth("some "), 100};
    RECT links[2] = {};
    CKiteString texts[2];
    // The count goes in as the number of slots and comes back as the number used.
    int count = 2;
    CRenderEngine::DrawHtmlText(host_.pm.GetPaintDC(), &host_.pm, rc, "{a page1}some words{/a}", 0xFF000000, links,
                                texts, count, KITE_HTML_FONT_AND_STYLE(-1, DT_WORDBREAK | DT_CALCRECT));
    ASSERT_EQ(2, count);
    // Both slots carry the same target, so a hit on either line leads to the same link.
    EXPECT_STREQ("page1", texts[0].GetData());
    EXPECT_STREQ("page1", texts[1].GetData());
    EXPECT_EQ(0, links[0].top);
    EXPECT_EQ(LineHeight(), links[0].bottom);
    EXPECT_EQ(LineHeight(), links[1].top);
    EXPECT_EQ(LineHeight() * 2, links[1].bottom);

    int none = 0;
    RECT wide = {0, 0, 500, 100};
    CRenderEngine::DrawHtmlText(host_.pm.GetPaintDC(), &host_.pm, wide, "{a x}a{/a}{a y}b{/a}", 0xFF000000, nullptr,
                                nullptr, none, KITE_HTML_FONT_AND_STYLE(-1, DT_SINGLELINE | DT_CALCRECT));
    EXPECT_EQ(0, none) << "links beyond the slots are drawn, not recorded";
}

TEST_F(HtmlTextTest, PicturesByFrame)
{
    const std::string folder = FreshFolder("html_pictures");
    // The strip has a red, a green and a blue frame of 10 by 10 each, so the colour found tells
    // which frame was drawn.
    ASSERT_TRUE(WriteStripPng(folder + "frames.png", 10, 10, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF}));
    CPaintManagerUI::SetResourcePath(folder.c_str());
    Surface second(40, 20);
    // The numbers are the frame count and an index from 0, so 1 picks the green frame. The absence
    // of red shows that its neighbour was not drawn along with it.
    Draw(second, "{i frames.png 3 1}", RECT({0, 0, 40, 20}));
    EXPECT_GT(second.CountNear(0x00FF00, RECT({0, 0, 40, 20})), 50);
    EXPECT_EQ(0, second.CountNear(0xFF0000, RECT({0, 0, 40, 20})));
    Surface outOfRange(40, 20);
    Draw(outOfRange, "{i frames.png 3 5}", RECT({0, 0, 40, 20}));
    EXPECT_GT(outOfRange.CountNear(0xFF0000, RECT({0, 0, 40, 20})), 50) << "an index out of range takes the first";
    Surface byKey(40, 20);
    // Without a frame count the whole strip is drawn, 30 pixels wide, and so the blue frame at its
    // end appears.
    Draw(byKey, "{i file='frames.png'}", RECT({0, 0, 40, 20}));
    EXPECT_GT(byKey.CountNear(0x0000FF, RECT({0, 0, 40, 20})), 50);
    // The skipped picture takes no width either.
    EXPECT_EQ(PlainWidth("a"), Measure("{i missing.png}a").right) << "a missing picture is skipped";
    // The path was set through a static call and would otherwise outlast this test's window.
    CPaintManagerUI::SetResourcePath("");
}

// Fonts that tags make share one id: a replaced one may still be in use
// further up the tag stack, and must live until the call ends.
TEST_F(HtmlTextTest, FontsMadeByTagsStayValidWhileInUse)
{
    Surface surface(300, 40);
    // Each nested tag makes a font while the outer ones are still to be returned to: D needs the
    // underlined bold font again and E the bold one.
    Draw(surface, "{f Tahoma 14 bold}A{u}B{f Tahoma 15 italic}C{/f}D{/u}E{/f}F", RECT({0, 0, 300, 40}));
    EXPECT_GT(surface.CountNear(0x000000, RECT({0, 0, 300, 40})), 20);
    // The shared id holds the font made last, the italic one of size 15. Closing tags went back to
    // the earlier fonts without replacing it.
    const TFontInfo* info = host_.pm.GetFontInfo(30000);
    EXPECT_EQ(15, info->nSize);
    EXPECT_TRUE(info->bItalic);
    EXPECT_GE(Measure("{f 1}x").right, 1);
}

TEST_F(HtmlTextTest, TheBaseFontFollowsTheRevision)
{
    // Size 40 is chosen to be clearly higher than the default font, so the two possible results
    // cannot be confused. The last check of the test makes sure of that.
    host_.pm.AddFont(0, "Tahoma", 40, false, false, false);
    const int big = host_.pm.GetFontInfo(0)->tmMetrics.tmHeight;
    const int height = Measure("x", 9999, DT_SINGLELINE, 0).bottom;
#if KITE_SHARED_REVISION
    EXPECT_EQ(LineHeight(), height) << "font id 0 means the default font in the shared library";
#else
    // Here id 0 is an ordinary font id, and the font just added sets the line height.
    EXPECT_EQ(big + host_.pm.GetFontInfo(0)->tmMetrics.tmExternalLeading, height);
#endif
    EXPECT_GT(big, LineHeight());
}
