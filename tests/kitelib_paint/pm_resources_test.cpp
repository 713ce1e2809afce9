// The paint manager's resources: shared and window colours, the default and
// added fonts (checked through GetObject), images, and image draw
// descriptions with their DPI file names.
#include <gtest/gtest.h>

#include <string>

#include "control_tree.h"
#include "draw_info.h"
#include "image_files.h"
#include "pixel_canvas.h"
#include "render_engine.h"
#include "wait_desktop.h"

using namespace KiteLib;

namespace {

// Each test runs on a new fixture object, so pm_ starts fresh every time. Static state of
// CPaintManagerUI, such as the shared colours and the resource path, outlives a test, so a test
// that changes shared colours has to put them back.
class ResourcesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { WaitForDesktop(); }
    void SetUp() override
    {
        // Without WS_VISIBLE the popup stays hidden; it is here to give the manager a real window
        // handle.
        wnd_ = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
        pm_.Init(wnd_, "resources");
    }
    // TearDown runs before the fixture's members are destroyed, so pm_ is destructed after its
    // window is already gone.
    void TearDown() override { DestroyWindow(wnd_); }

    HWND wnd_ = nullptr;
    CPaintManagerUI pm_;
};

// Reads back what GDI holds for a font handle, so the checks see the real font and not the
// manager's own record. The structure is zeroed first, so a failed read gives an empty face name
// and a height of 0.
LOGFONTA LogFontOf(HFONT font)
{
    LOGFONTA lf = {};
    GetObjectA(font, sizeof(lf), &lf);
    return lf;
}

}  // namespace

// Passing true as the second argument changes the shared value. Three managers show its reach: pm_
// makes the change, other has its own link colour and keeps it, and later is constructed after the
// change and starts with the new values.
TEST_F(ResourcesTest, SharedColoursReachOnlyWindowsStillUsingThem)
{
    // These hold only while no earlier test in the process has left a changed shared colour
    // behind.
    EXPECT_EQ(0xFF000000u, pm_.GetDefaultFontColor());
    EXPECT_EQ(0xFFA7A6AAu, pm_.GetDefaultDisabledColor());
    CPaintManagerUI other;
    other.SetDefaultLinkFontColor(0xFF123456);  // this window's own colour
    pm_.SetDefaultFontColor(0xFF111111, true);
    EXPECT_EQ(0xFF111111u, pm_.GetDefaultFontColor());
    pm_.SetDefaultLinkFontColor(0xFF222222, true);
    EXPECT_EQ(0xFF123456u, other.GetDefaultLinkFontColor());
    CPaintManagerUI later;  // constructed afterwards: takes the new shared values
    EXPECT_EQ(0xFF111111u, later.GetDefaultFontColor());
    EXPECT_EQ(0xFF222222u, later.GetDefaultLinkFontColor());
    // The shared colours would otherwise stay at 0xFF111111 and 0xFF222222 for managers built by
    // later tests, and the check for 0xFF000000 at the top of this test would fail on a repeated
    // run.
    pm_.SetDefaultFontColor(0xFF000000, true);
    pm_.SetDefaultLinkFontColor(0xFF0000FF, true);
}

// Fonts are found by id, by full description or by handle. Id -1 stands for the default font, and
// an unknown id or a foreign handle falls back to it, while a description that matches nothing
// gives null.
TEST_F(ResourcesTest, DefaultBoldAndAddedFonts)
{
    // The stock GUI font is the reference for the face name here and for the default font's weight
    // further down.
    const LOGFONTA gui = LogFontOf(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    TFontInfo* shared = pm_.GetDefaultFontInfo();
    ASSERT_NE(nullptr, shared);
    EXPECT_NE(0, shared->tmMetrics.tmHeight);  // measured on first use
    EXPECT_STREQ(gui.lfFaceName, shared->sFaceName.GetData());
    EXPECT_EQ(shared->hFont, pm_.GetFont(-1));

    // The three flags after the size are bold, underline and italic, in that order: here the font
    // comes out bold and italic.
    HFONT added = pm_.AddFont(3, "Tahoma", 12, true, false, true);
    ASSERT_NE(nullptr, added);
    LOGFONTA lf = LogFontOf(added);
    EXPECT_EQ(FW_BOLD, lf.lfWeight);
    // A negative lfHeight asks GDI for a character height of 12 rather than a cell height of 12.
    EXPECT_EQ(-12, lf.lfHeight);
    EXPECT_TRUE(lf.lfItalic);
    EXPECT_EQ(added, pm_.GetFont(3));
    EXPECT_EQ(added, pm_.GetFont("Tahoma", 12, true, false, true));
    EXPECT_EQ(nullptr, pm_.GetFont("tahoma", 12, true, false, true));  // faces compare with case
    // Adding under an id already in use replaces that font and deletes the old handle, so an HFONT
    // from GetFont must not be kept across an AddFont with the same id.
    HFONT replaced = pm_.AddFont(3, "Tahoma", 14, false, false, false);
    EXPECT_EQ(replaced, pm_.GetFont(3));
    // GetObjectA returns 0 for a handle that is no longer valid, which shows that the font was
    // really deleted and not just dropped from the list.
    EXPECT_EQ(0, GetObjectA(added, sizeof(lf), &lf));  // the first handle was deleted
    EXPECT_EQ(pm_.GetDefaultFontInfo(), pm_.GetFontInfo(static_cast<HFONT>(GetStockObject(SYSTEM_FONT))));
    EXPECT_EQ(pm_.GetFont(-1), pm_.GetFont(99));  // unknown ids give the default font

    // From here on id -1 gives this new font, so the checks against the stock face had to come
    // earlier.
    pm_.SetDefaultFont("Tahoma", 11, true, true, false);
    const LOGFONTA def = LogFontOf(pm_.GetFont(-1));
    EXPECT_EQ(gui.lfWeight + FW_BOLD, def.lfWeight);  // the default weight plus bold
    EXPECT_TRUE(def.lfUnderline);
    EXPECT_EQ(-11, def.lfHeight);
    // A face name longer than the field is cut, never written past it.
    EXPECT_NE(nullptr, pm_.AddFont(4, std::string(80, 'F').c_str(), 10, false, false, false));
    // lfFaceName holds 32 characters with its terminator, so 31 of the 80 remain.
    EXPECT_EQ(31u, strlen(LogFontOf(pm_.GetFont(4)).lfFaceName));
}

// When KITE_SHARED_REVISION is nonzero the body is compiled out and the test passes without
// checking anything.
TEST_F(ResourcesTest, FontsScaleWithTheWindowsDpi)
{
#if !KITE_SHARED_REVISION
    // The scale is set before the font is added: 144 dpi is 150 percent, so size 12 becomes 12 x
    // 144 / 96 = 18 and lfHeight is -18.
    pm_.GetDpiScale()->SetScale(144);
    HFONT font = pm_.AddFont(1, "Tahoma", 12, false, false, false);
    EXPECT_EQ(-18, LogFontOf(font).lfHeight);
    EXPECT_EQ(12, pm_.GetFontInfo(1)->nSize);  // the record keeps the skin's size
#endif
}

TEST_F(ResourcesTest, ImagesLoadOnceAndReplaceByName)
{
    // Sixteen bytes of 0xFF make 2 x 2 pixels of four channels, all opaque white whatever the file
    // name says. Just the size matters to this test.
    ASSERT_TRUE(WritePicture("pm_red.png", "png", 2, 2, std::vector<unsigned char>(16, 0xFF)));
    // The resource path is static, so it applies to other managers too and stays set after this
    // test.
    CPaintManagerUI::SetResourcePath("");
    EXPECT_EQ(nullptr, pm_.GetImage("pm_red.png"));  // never loads
    // GetImageEx loads on a miss, whereas GetImage just looks the name up. The second GetImageEx
    // returns the same pointer, so the picture was not loaded into a new record.
    const tagTImageInfo* first = pm_.GetImageEx("pm_red.png");
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(first, pm_.GetImageEx("pm_red.png"));
    EXPECT_EQ(2, first->nWidth);
    // AddImage on a name already held puts a new record in place. The pointer in first is not read
    // after this call, because the record it named has been replaced.
    const tagTImageInfo* again = pm_.AddImage("pm_red.png");
    ASSERT_NE(nullptr, again);
    EXPECT_EQ(again, pm_.GetImage("pm_red.png"));
    EXPECT_EQ(nullptr, pm_.AddImage("pm_red.png", "PNG"));  // a resource type needs a number
    // A picture that can't be loaded gives null, so callers must test the result before reading
    // nWidth.
    EXPECT_EQ(nullptr, pm_.AddImage("missing.png"));
    EXPECT_EQ(nullptr, pm_.AddImage(""));
    pm_.RemoveImage("pm_red.png");
    // GetImage is the right probe here: GetImageEx would load the file again and hide the removal.
    EXPECT_EQ(nullptr, pm_.GetImage("pm_red.png"));
}

// Image attribute strings as a table: what each parses into.
TEST_F(ResourcesTest, DrawDescriptionsParse)
{
    // One row: the image string and the optional modify string go in, and the other members are
    // the values expected in tagTDrawInfo afterwards.
    struct Case {
        const char* image;
        const char* modify;
        // A string that yields no file or res value is taken whole as the image name, as with
        // "btn.png" or "file=a.png", which has no quotes.
        const char* name;
        RECT source;
        RECT dest;
        // 255, fully opaque, is the value when no fade attribute is read.
        BYTE fade;
        // The colour is read as hexadecimal with or without a leading #, so both spellings give
        // 0x00FF00FF.
        DWORD mask;
        // The word TRUE sets it, while '1' leaves it false.
        bool hole;
    };
    // The modify string is applied after the image string: in the second row source goes from
    // 0,0,10,10 to 10,0,20,10 while fade stays 128. Broken input ends the parsing but keeps what
    // was read before it. With source='1,2,3,4'x the rectangle is kept and the fade='7' behind the
    // x is lost, so fade stays 255; an unclosed quote loses its own attribute. Missing numbers
    // count as 0, so dest='1,2' gives 1,2,0,0. Two blanks between attributes do no harm.
    const Case cases[] = {
        {"btn.png", nullptr, "btn.png", {0, 0, 0, 0}, {0, 0, 0, 0}, 255, 0, false},
        {"file='a.png' source='0,0,10,10' fade='128'", "source='10,0,20,10'", "a.png", {10, 0, 20, 10}, {0, 0, 0, 0}, 128, 0, false},
        {"file = 'a.png'", nullptr, "a.png", {0, 0, 0, 0}, {0, 0, 0, 0}, 255, 0, false},
        {"file=a.png", nullptr, "file=a.png", {0, 0, 0, 0}, {0, 0, 0, 0}, 255, 0, false},
        {"file='a.png' mask='#FF00FF'", nullptr, "a.png", {0, 0, 0, 0}, {0, 0, 0, 0}, 255, 0x00FF00FF, false},
        {"file='a.png' mask='FF00FF' hole='TRUE'", nullptr, "a.png", {0, 0, 0, 0}, {0, 0, 0, 0}, 255, 0x00FF00FF, true},
        {"file='a.png' hole='1'", nullptr, "a.png", {0, 0, 0, 0}, {0, 0, 0, 0}, 255, 0, false},
        {"res='130' restype='PNG' dest='1,2'", nullptr, "130", {0, 0, 0, 0}, {1, 2, 0, 0}, 255, 0, false},
        {"file='a.png' source='1,2,3", nullptr, "a.png", {0, 0, 0, 0}, {0, 0, 0, 0}, 255, 0, false},
        {"file='a.png' source='1,2,3,4'x fade='7'", nullptr, "a.png", {1, 2, 3, 4}, {0, 0, 0, 0}, 255, 0, false},
        {"file='a.png'  fade='9'", nullptr, "a.png", {0, 0, 0, 0}, {0, 0, 0, 0}, 9, 0, false},
        {"file='' fade='3'", nullptr, "file='' fade='3'", {0, 0, 0, 0}, {0, 0, 0, 0}, 3, 0, false},
        {"file='\x81\x5C.png'", nullptr, "\x81\x5C.png", {0, 0, 0, 0}, {0, 0, 0, 0}, 255, 0, false},
        {"file='a.png' source='1,,,,,,,,'", nullptr, "a.png", {1, 0, 0, 0}, {0, 0, 0, 0}, 255, 0, false},
        {"", "", "", {0, 0, 0, 0}, {0, 0, 0, 0}, 255, 0, false},
        {"'''''", "===", "'''''", {0, 0, 0, 0}, {0, 0, 0, 0}, 255, 0, false},
    };
    for (const Case& c : cases) {
        // A new record for each row, so that no attribute carries over from the row before.
        tagTDrawInfo info;
        info.Parse(c.image, c.modify, &pm_);
        // The image string is printed on failure to name the row, and EXPECT lets the remaining
        // rows run.
        EXPECT_STREQ(c.name, info.sImageName.GetData()) << c.image;
        EXPECT_TRUE(EqualRect(&c.source, &info.rcSource)) << c.image;
        EXPECT_TRUE(EqualRect(&c.dest, &info.rcDest)) << c.image;
        EXPECT_EQ(c.fade, info.uFade) << c.image;
        EXPECT_EQ(c.mask, info.dwMask) << c.image;
        EXPECT_EQ(c.hole, info.bHole) << c.image;
    }
}

TEST_F(ResourcesTest, DrawDescriptionsAreCachedPerStringPair)
{
    // The cache key is both strings together: the same image with two different modify strings
    // gives two records, and repeating the first pair gives the first pointer back.
    const tagTDrawInfo* a = pm_.GetDrawInfo("file='x.png'", "source='0,0,1,1'");
    const tagTDrawInfo* b = pm_.GetDrawInfo("file='x.png'", "source='1,0,2,1'");
    ASSERT_NE(nullptr, a);
    ASSERT_NE(nullptr, b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a, pm_.GetDrawInfo("file='x.png'", "source='0,0,1,1'"));
    EXPECT_EQ(nullptr, pm_.GetDrawInfo("", nullptr));
    // Neither a nor b is read after this call, since the cache that handed them out has been
    // emptied. The next lookup shows that it can be filled again.
    pm_.RemoveAllDrawInfos();
    EXPECT_NE(nullptr, pm_.GetDrawInfo("file='x.png'", nullptr));
}

// At a DPI scale other than 100 the rectangles scale and the image name takes
// the scale before its extension.
TEST_F(ResourcesTest, DrawDescriptionsAtHigherDpi)
{
    struct Case {
        const char* image;
        int dpi;
        const char* name;
        RECT source;
    };
    const Case cases[] = {
        {"file='img.png' source='0,0,10,10'", 192, "img@200.png", {0, 0, 20, 20}},
        {"file='skin.v2\\img.png'", 144, "skin.v2\\img@150.png", {0, 0, 0, 0}},
        {"file='a.b.png' source='2,2,4,4'", 144, "a.b@150.png", {3, 3, 6, 6}},
        {"file='noext'", 144, "noext", {0, 0, 0, 0}},
        {"file='img.png'", 96, "img.png", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Parse takes the scale from the manager while it runs, so the scale must be set before
        // the call. The rows share pm_, so each one sets its own.
        pm_.GetDpiScale()->SetScale(c.dpi);
        tagTDrawInfo info;
        info.Parse(c.image, nullptr, &pm_);
        EXPECT_STREQ(c.name, info.sImageName.GetData()) << c.image;
        EXPECT_TRUE(EqualRect(&c.source, &info.rcSource)) << c.image << " " << info.rcSource.right;
    }
    pm_.GetDpiScale()->SetScale(96);
    tagTDrawInfo alone;
    alone.Parse("file='img.png' source='0,0,10,10'", nullptr, nullptr);  // no manager: 100 percent
    EXPECT_STREQ("img.png", alone.sImageName.GetData());
    EXPECT_EQ(10, alone.rcSource.right);
}

TEST_F(ResourcesTest, ImagesDrawFromTheirDescriptions)
{
    // A 4 x 4 picture: red on the left half, blue on the right.
    std::vector<unsigned char> rgba;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            // Columns 0 and 1 become 255,0,0,255 and columns 2 and 3 become 0,0,255,255, in the
            // order red, green, blue, alpha.
            const bool left = x < 2;
            rgba.insert(rgba.end(), {static_cast<unsigned char>(left ? 255 : 0), 0,
                                     static_cast<unsigned char>(left ? 0 : 255), 255});
        }
    ASSERT_TRUE(WritePicture("pm_halves.png", "png", 4, 4, rgba));
    CPaintManagerUI::SetResourcePath("");
    PixelCanvas canvas(40, 40);
    RECT item = {10, 10, 30, 30};
    RECT paint = {0, 0, 40, 40};
    // The source rectangle picks columns 2 and 3, which are stretched over the 20 x 20 item. Point
    // 12,12 would be red if the source were ignored, and 5,5 lies outside the item and keeps the
    // canvas's white.
    EXPECT_TRUE(CRenderEngine::DrawImageString(canvas.dc(), &pm_, item, paint, "file='pm_halves.png' source='2,0,4,4'"));
    EXPECT_EQ(0x0000FFu, canvas.Rgb(12, 12));  // only the blue half, stretched
    EXPECT_EQ(0xFFFFFFu, canvas.Rgb(5, 5));
    // dest is relative to the item and clamped to it.
    PixelCanvas dest(40, 40);
    // With the item at 10,10 the dest becomes 15,15 to 40,40 and is then cut at the item's edge to
    // 15,15 to 30,30. So 12,12 stays white while 16,16 and 29,29 are painted.
    EXPECT_TRUE(CRenderEngine::DrawImageString(dest.dc(), &pm_, item, paint, "file='pm_halves.png' dest='5,5,30,30'"));
    EXPECT_EQ(0xFFFFFFu, dest.Rgb(12, 12));
    EXPECT_NE(0xFFFFFFu, dest.Rgb(16, 16));
    EXPECT_NE(0xFFFFFFu, dest.Rgb(29, 29));
    // False means that the image could not be found or that there is no manager to ask for it.
    EXPECT_FALSE(CRenderEngine::DrawImageString(dest.dc(), &pm_, item, paint, "missing.png"));
    EXPECT_FALSE(CRenderEngine::DrawImageString(dest.dc(), nullptr, item, paint, "pm_halves.png"));
    RECT farAway = {100, 100, 120, 120};
    // The item lies wholly outside this paint area, so there is nothing to draw, and that still
    // counts as success.
    EXPECT_TRUE(CRenderEngine::DrawImageString(dest.dc(), &pm_, item, farAway, "pm_halves.png"));
}

TEST_F(ResourcesTest, ColourFillsOutlinesAndText)
{
    PixelCanvas canvas(20, 20);
    RECT rc = {0, 0, 10, 10};
    // The top byte is alpha. At 0 nothing is drawn, although the colour itself is full red.
    CRenderEngine::DrawColor(canvas.dc(), rc, 0x00FF0000);
    EXPECT_EQ(0xFFFFFFu, canvas.Rgb(5, 5));
    CRenderEngine::DrawColor(canvas.dc(), rc, 0xFFFF0000);
    EXPECT_EQ(0xFF0000u, canvas.Rgb(5, 5));
    PixelCanvas half(20, 20);
    // Alpha 0x80 is about half. Over white, red stays at 255 and blue falls to about 255 x 127 /
    // 255 = 127, or 0x7F; the bounds 0x60 and 0xA0 leave room for rounding.
    CRenderEngine::DrawColor(half.dc(), rc, 0x80FF0000);
    const DWORD blended = half.Rgb(5, 5);
    EXPECT_EQ(0xFFu, blended >> 16);
    EXPECT_GT(blended & 0xFF, 0x60u);  // white shows through
    EXPECT_LT(blended & 0xFF, 0xA0u);

    PixelCanvas outline(20, 20);
    // The one-pixel line lies inside the rectangle, whose right and bottom edges are exclusive:
    // 9,9 is painted, 10,10 is not, and the middle is left unfilled.
    CRenderEngine::DrawRect(outline.dc(), rc, 1, 0xFF00FF00);
    EXPECT_EQ(0x00FF00u, outline.Rgb(0, 0));
    EXPECT_EQ(0x00FF00u, outline.Rgb(9, 9));
    EXPECT_EQ(0xFFFFFFu, outline.Rgb(10, 10));
    EXPECT_EQ(0xFFFFFFu, outline.Rgb(5, 5));

    PixelCanvas text(60, 30);
    RECT textRect = {0, 0, 60, 30};
    CRenderEngine::DrawText(text.dc(), &pm_, textRect, "W", 0xFF000000, -1, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    bool inked = false;
    // Glyph shapes depend on the installed fonts, so the test asks just for one pixel that isn't
    // white and stops at the first.
    for (int y = 0; y < 30 && !inked; ++y)
        for (int x = 0; x < 60 && !inked; ++x) inked = text.Rgb(x, y) != 0xFFFFFF;
    EXPECT_TRUE(inked);
    RECT measure = {0, 0, 500, 100};
    // DT_CALCRECT measures instead of painting and writes the result into the rectangle, so the
    // right edge drops from 500 to the width of the text.
    CRenderEngine::DrawText(text.dc(), &pm_, measure, "WWW", 0xFF000000, -1, DT_SINGLELINE | DT_CALCRECT);
    EXPECT_GT(measure.right, 0);
    EXPECT_LT(measure.right, 500);
    CRenderEngine::DrawText(text.dc(), nullptr, measure, "x", 0, -1, 0);  // nothing, no crash
}

#if !KITE_SHARED_REVISION
// The installer's revision draws a "&#x" text as the one character it codes.
TEST_F(ResourcesTest, CharacterCodesDrawTheirCharacterOnly)
{
    PixelCanvas a(60, 30);
    PixelCanvas coded(60, 30);
    RECT rc = {0, 0, 60, 30};
    CRenderEngine::DrawText(a.dc(), &pm_, rc, "A", 0xFF000000, -1, DT_SINGLELINE);
    // DrawText can change the rectangle it is given, so the second call gets its own copy.
    RECT rc2 = {0, 0, 60, 30};
    // Hexadecimal 41 is the letter A. The X in front of the code must not appear either, so the
    // canvas has to match the plain "A" pixel for pixel.
    CRenderEngine::DrawText(coded.dc(), &pm_, rc2, "X&#x41", 0xFF000000, -1, DT_SINGLELINE);
    // ASSERT stops at the first difference, where EXPECT could report up to 60 x 30 = 1800 of
    // them.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x) ASSERT_EQ(a.Rgb(x, y), coded.Rgb(x, y)) << x << "," << y;
}
#endif
