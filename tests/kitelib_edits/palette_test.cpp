// The colour palette: its colour arithmetic, and a colour picked by the
// learner's click whose notification carries it.
#include "edits_host.h"

#include "palette/color_palette.h"

using namespace KiteLib;

namespace {

// 360 x 220: the palette's 200 rows over a gap and the 10-row bar.
const char kPalette[] =
    "<Window><VerticalLayout bkcolor=\"#FFF0F0F0\" inset=\"10,10,10,10\">"
    "<ColorPalette name=\"palette\" width=\"360\" height=\"220\" palletheight=\"200\" barheight=\"10\"/>"
    "</VerticalLayout></Window>";

class PaletteTest : public EditsTest {
protected:
    void SetUp() override
    {
        EditsTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NE(nullptr, Build(kPalette));
        palette_ = Named<CColorPaletteUI>("palette", "ColorPalette");
        ASSERT_NE(nullptr, palette_);
    }
    // The colour the last "colorchanged" carried, once one has arrived.
    bool ColourTold(DWORD* colour)
    {
        if (!Until([&] { return Notes("colorchanged:palette") > 0; })) return false;
        for (size_t i = host_->notes.size(); i-- > 0;) {
            if (host_->notes[i] == "colorchanged:palette") {
                *colour = static_cast<DWORD>(host_->noteParams[i]);
                return true;
            }
        }
        return false;
    }

    CColorPaletteUI* palette_ = nullptr;
};

}  // namespace

TEST(PaletteColours, HslGivesTheColoursTheUsersKnow)
{
    const struct {
        int h, s, l;
        DWORD rgb;  // 0x00RRGGBB
    } cases[] = {
        {180, 200, 100, 0x00FFFE},  // the default: blue one short of full cyan
        {0, 200, 100, 0xFF0000},    {120, 200, 100, 0x00FF00}, {240, 200, 100, 0x0000FF},
        {300, 200, 100, 0xFE00FF},  {0, 0, 100, 0x7F7F7F},     {77, 150, 200, 0xFFFFFF},
        {77, 150, 0, 0x000000},
    };
    for (const auto& c : cases) {
        const DWORD colour = KiteHslToRgb(c.h / 360.0f, c.s / 200.0f, c.l / 200.0f);
        const DWORD rgb = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
        EXPECT_EQ(c.rgb, rgb) << c.h << "," << c.s << "," << c.l;
    }
}

TEST_F(PaletteTest, TheDefaultAndASetColourComeBack)
{
    EXPECT_EQ(0xFF00FFFEu, palette_->GetSelectColor());
    palette_->SetSelectColor(0xFFFF0000);
    EXPECT_EQ(0xFFFF0000u, palette_->GetSelectColor());
    palette_->SetSelectColor(0x00808080);  // alpha ignored; grey has no hue
    EXPECT_EQ(0xFF7F7F7Fu, palette_->GetSelectColor());
    // Case matters for its attributes; the bar stays within its bitmap.
    palette_->SetAttribute("barheight", "200");
    EXPECT_EQ(150, palette_->GetBarHeight());
    palette_->SetAttribute("BarHeight", "20");
    EXPECT_EQ(150, palette_->GetBarHeight());
}

TEST_F(PaletteTest, AClickPicksTheColourUnderThePointer)
{
    const RECT rc = palette_->GetPos();
    // The palette shows the colours it picks: pure green a third of the way
    // across at half height, red at the left edge.
    const auto seen = [&](int dx, int dy) {
        const int x = kLeft + rc.left + dx;
        const int y = kTop + rc.top + dy;
        return ScreenArea(RECT({x, y, x + 1, y + 1})).At(x, y);
    };
    EXPECT_TRUE(Until([&] {
        const DWORD c = seen(120, 100);
        return (c >> 16) < 0x10 && ((c >> 8) & 0xFF) > 0xF0 && (c & 0xFF) < 0x10;
    })) << std::hex << seen(120, 100);

    ASSERT_TRUE(ClickAt(rc.left + 120, rc.top + 100));
    DWORD told = 0;
    ASSERT_TRUE(ColourTold(&told)) << AllNotes();
    EXPECT_EQ(0xFF00FF00u, told);
    EXPECT_EQ(told, palette_->GetSelectColor());
    Screenshot("palette_green");

    // The bar's left end takes the saturation away: grey of that lightness.
    Forget();
    ASSERT_TRUE(ClickAt(rc.left + 1, rc.bottom - 5));
    ASSERT_TRUE(ColourTold(&told)) << AllNotes();
    EXPECT_EQ(0xFF7F7F7Fu, told);

    // A press between the palette and the bar picks nothing and tells nothing.
    Forget();
    ASSERT_TRUE(ClickAt(rc.left + 50, rc.top + 205));
    Settle();
    EXPECT_EQ(0, Notes("colorchanged:palette"));
}
