// CControlUI's attribute language and painting: values as skins write them,
// malformed and short values, styles and attribute lists, and the pixels the
// seven paint steps leave.
#include <gtest/gtest.h>

#include <string>

#include "control_tree.h"
#include "pixel_canvas.h"
#include "wait_desktop.h"

using namespace KiteLib;

namespace {

// A manager bound to a hidden window, enough for styles, DPI and drawing.
class AttributesTest : public ::testing::Test {
protected:
    // GoogleTest calls this once, before the first test of the suite, so the wait is not repeated
    // for each test.
    static void SetUpTestSuite() { WaitForDesktop(); }
    void SetUp() override
    {
        wnd_ = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
        pm_.Init(wnd_, "attributes");
        control_ = new RecordingControl("c");
        // The fixture keeps a bare pointer and never deletes the control. Tests only borrow it;
        // deleting it in one would leave control_ dangling.
        pm_.AttachDialog(control_);
    }
    // TearDown runs before the fixture's members are destroyed, so the window goes first and pm_
    // after it.
    void TearDown() override { DestroyWindow(wnd_); }

    HWND wnd_ = nullptr;
    CPaintManagerUI pm_;
    RecordingControl* control_ = nullptr;
};

// Records the order of the seven paint steps.
class StepRecorder : public CControlUI {
public:
    // Each override adds one letter and calls no base method, so nothing is drawn and the string
    // alone tells which steps ran and in what order. The letter f is the fore colour, g the fore
    // image.
    std::string steps;
    void PaintBkColor(HDC) override { steps += "c"; }
    void PaintBkImage(HDC) override { steps += "i"; }
    void PaintStatusImage(HDC) override { steps += "s"; }
    void PaintForeColor(HDC) override { steps += "f"; }
    void PaintForeImage(HDC) override { steps += "g"; }
    void PaintText(HDC) override { steps += "t"; }
    void PaintBorder(HDC) override { steps += "b"; }
};

}  // namespace

TEST_F(AttributesTest, ValuesAsSkinsWriteThem)
{
    CControlUI* c = control_;
    // The four numbers are edges, not a place and a size: left 10, top 20, right 110, bottom 70
    // give a width of 110 - 10 = 100 and a height of 70 - 20 = 50.
    c->SetAttribute("pos", "10,20,110,70");
    EXPECT_EQ(10, c->GetFixedXY().cx);
    EXPECT_EQ(20, c->GetFixedXY().cy);
    EXPECT_EQ(100, c->GetFixedWidth());
    EXPECT_EQ(50, c->GetFixedHeight());
    // With a negative left, the fixed x is taken from the right edge, 110. The width still uses
    // the left as written: 110 - (-1) = 111, one more than the right edge.
    c->SetAttribute("pos", "-1,20,110,70");
    EXPECT_EQ(110, c->GetFixedXY().cx);
    EXPECT_EQ(111, c->GetFixedWidth());

    c->SetAttribute("bkcolor", " #FF112233");
    EXPECT_EQ(0xFF112233u, c->GetBkColor());
    c->SetAttribute("bordercolor", " #FF112233");  // no blanks skipped before the '#'
    EXPECT_EQ(0u, c->GetBorderColor());
    c->SetAttribute("bordercolor", "#FF112233");
    EXPECT_EQ(0xFF112233u, c->GetBorderColor());
    // The '#' may be left out, and digits that are not written count as 0 from the top, so six
    // digits give a colour with alpha 0.
    c->SetAttribute("bkcolor2", "112233");
    EXPECT_EQ(0x00112233u, c->GetBkColor2());

    c->SetAttribute("float", "true");
    EXPECT_TRUE(c->IsFloat());
    // The same attribute also takes four fractions, which land in the float percentages in the
    // order left, top, right, bottom.
    c->SetAttribute("float", "0.5,0,0.5,0");
    EXPECT_DOUBLE_EQ(0.5, c->GetFloatPercent().left);
    EXPECT_DOUBLE_EQ(0.5, c->GetFloatPercent().right);

    // Four numbers set the sides in the order left, top, right, bottom. The bottom is left at 1
    // here so that the single number below has something to clear.
    c->SetAttribute("bordersize", "0,0,0,1");
    EXPECT_EQ(1, c->GetBottomBorderSize());
    c->SetAttribute("bordersize", "2");  // one number clears the sides
    EXPECT_EQ(2, c->GetBorderSize());
    EXPECT_EQ(0, c->GetBottomBorderSize());

    // The word matches in either case. 32649 is the Win32 resource number behind IDC_HAND.
    c->SetAttribute("cursor", "HAND");
    EXPECT_EQ(32649, c->GetCursor());
    c->SetAttribute("cursor", "pointy");  // unknown: unchanged
    EXPECT_EQ(32649, c->GetCursor());
    c->SetAttribute("shortcut", "Q");
    EXPECT_EQ('Q', c->GetShortcut());
    // Case does not matter here either: a value that did not read as true would hide the control,
    // just as "1" disables it below.
    c->SetAttribute("visible", "TRUE");
    EXPECT_TRUE(c->IsVisible());
    c->SetAttribute("enabled", "1");  // only "true" is true
    EXPECT_FALSE(c->IsEnabled());
    c->SetAttribute("tooltip", "a<n>b");
    EXPECT_STREQ("a\r\nb", c->GetToolTip().GetData());
}

#if !KITE_SHARED_REVISION
TEST_F(AttributesTest, FloatAlignWordsAndCustomAttributes)
{
    CControlUI* c = control_;
    // The blank after the comma is accepted. DT_RIGHT is 2 and DT_BOTTOM is 8, which makes 10.
    // Each new value replaces the earlier flags instead of adding to them, as the exact
    // comparisons below show.
    c->SetAttribute("floatalign", "right, bottom");
    EXPECT_EQ(10u, c->GetFloatAlign());
    c->SetAttribute("floatalign", "center,vcenter");
    EXPECT_EQ(static_cast<UINT>(DT_CENTER | DT_VCENTER), c->GetFloatAlign());
    c->SetAttribute("floatalign", "null");
    EXPECT_EQ(0u, c->GetFloatAlign());

    // A name the control does not know is kept as a custom attribute. A lookup for a name that was
    // never set returns null, not an empty string.
    c->SetAttribute("mykey", "first");
    c->SetAttribute("mykey", "second");
    EXPECT_STREQ("first", c->GetCustomAttribute("mykey"));  // the first value stays
    EXPECT_EQ(nullptr, c->GetCustomAttribute("other"));
}
#else
// In this revision the three names have no effect that can be read back, so the test only asks
// that the calls return and that the control is still visible.
TEST_F(AttributesTest, SharedLibraryIgnoresUnknownNames)
{
    control_->SetAttribute("floatalign", "right");
    control_->SetAttribute("gradient", "hor");
    control_->SetAttribute("mykey", "first");
    EXPECT_TRUE(control_->IsVisible());  // nothing stored, nothing broken
}
#endif

// Short, malformed and absurd values read as 0 or leave things unchanged;
// none reads past its end.
TEST_F(AttributesTest, BadValuesGiveDefaultsNeverACrash)
{
    const char* names[] = {"pos", "padding", "float", "bordersize", "borderround", "bkcolor", "bordercolor",
                           "width", "minwidth", "maxheight", "cursor", "shortcut", "floatalign", "innerstyle",
                           "bkimage", "text", "leftbordersize", "borderstyle"};
    // The long run of digits overflows every built-in integer type. The byte 0xB0 is a lead byte
    // in double-byte code pages such as 936; with no second byte after it, a parser that steps
    // over whole characters could jump past the terminator.
    const char* values[] = {"", ",", ",,,", "1", "1,", "1,2,3", "#", "##", "zz", "-", "9999999999999999999999",
                            "1;2;3;4", "\xB0", "\xB0,", "1,2,3,4,5,6,7", "&quot;", "a=\"", "0.5,", "nan,inf,,"};
    for (const char* name : names) {
        for (const char* value : values) {
            // Each pair is tried on a fresh control without a manager and on control_, which has
            // one and also carries the state left by all earlier pairs. The loop checks no
            // results: it passes if every call returns.
            CControlUI c;
            c.SetAttribute(name, value);
            control_->SetAttribute(name, value);
        }
    }
    CControlUI c;
    // Only the left is given, so top, right and bottom read as 0.
    c.SetAttribute("pos", "5");
    EXPECT_EQ(5, c.GetFixedXY().cx);
    EXPECT_EQ(0, c.GetFixedXY().cy);
    EXPECT_EQ(0, c.GetFixedWidth());  // 0 - 5 is negative: ignored
    c.SetAttribute("borderround", "7");
    EXPECT_EQ(7, c.GetBorderRound().cx);
    EXPECT_EQ(0, c.GetBorderRound().cy);
    c.SetAttribute("bkcolor", "#");
    EXPECT_EQ(0u, c.GetBkColor());
    // A null name and a null value must both be accepted. Nothing is checked afterwards; returning
    // is the test.
    c.SetAttribute(nullptr, "x");
    c.SetAttribute("text", nullptr);
}

TEST_F(AttributesTest, StylesAndAttributeLists)
{
    pm_.AddStyle("big", "width=\"80\" height=\"30\"");
    pm_.AddStyle("big", "width=\"1\"");  // the first definition wins
    // The width becomes 80 from the first definition, and the text stays empty because the value
    // was used up as a style name.
    control_->SetAttribute("text", "big");  // a value naming a style applies it, whatever the name
    EXPECT_EQ(80, control_->GetFixedWidth());
    EXPECT_STREQ("", control_->GetText().GetData());

    // A single blank and a comma both separate pairs.
    control_->ApplyAttributeList("name=\"x\" text=\"hello\",tooltip=\"tip\"");
    EXPECT_STREQ("hello", control_->GetText().GetData());
    EXPECT_STREQ("tip", control_->GetToolTip().GetData());
    // The entities turn into quotes before the list is split, so the parser sees text=""q"" and
    // takes the empty string between the first two. The text was "hello" before, so an empty
    // result proves it was set.
    control_->ApplyAttributeList("text=\"&quot;q&quot;\"");  // a quoted quote ends the value
    EXPECT_STREQ("", control_->GetText().GetData());
    control_->ApplyAttributeList("text=\"one\"  tooltip=\"two\"");  // two blanks: the second name starts with one
    EXPECT_STREQ("one", control_->GetText().GetData());
    EXPECT_STREQ("tip", control_->GetToolTip().GetData());
    // Without an opening quote there is no value to take, so the text from the call before stays.
    control_->ApplyAttributeList("text=unquoted");
    EXPECT_STREQ("one", control_->GetText().GetData());
    // The value of innerstyle is itself an attribute list and goes through the same parsing.
    control_->SetAttribute("innerstyle", "userdata=\"inner\"");
    EXPECT_STREQ("inner", control_->GetUserData().GetData());

    // Default lists are stored by class name and handed back unparsed. Unlike styles, a later
    // definition replaces the earlier one, and a class without a list gives null.
    pm_.AddDefaultAttributeList("Button", "width=\"1\"");
    pm_.AddDefaultAttributeList("Button", "width=\"2\"");  // the last definition wins
    EXPECT_STREQ("width=\"2\"", pm_.GetDefaultAttributeList("Button"));
    EXPECT_EQ(nullptr, pm_.GetDefaultAttributeList("Label"));
}

TEST_F(AttributesTest, StylesThatNameThemselvesStop)
{
    // Applying this style sets text to "loop", which names the style again; ping and pong do the
    // same through each other. Without a stop, the calls would nest until the stack ran out.
    pm_.AddStyle("loop", "text=\"loop\"");
    pm_.AddStyle("ping", "text=\"pong\"");
    pm_.AddStyle("pong", "text=\"ping\"");
    control_->SetAttribute("text", "loop");
    control_->ApplyAttributeList("ping");
    // Checks that stopping a loop leaves the control usable: a guard that stayed set would block
    // this plain attribute.
    control_->SetAttribute("userdata", "after");
    EXPECT_STREQ("after", control_->GetUserData().GetData());
}

TEST_F(AttributesTest, PaintStepsRunInOrderAndOnlyInsideThePaintArea)
{
    StepRecorder c;
    RECT rc = {0, 0, 10, 10};
    c.SetPos(rc, false);
    PixelCanvas canvas(20, 20);
    RECT paint = {0, 0, 20, 20};
    c.DoPaint(canvas.dc(), paint);
    EXPECT_EQ("cisfgtb", c.steps);
    c.steps.clear();
    // This rectangle starts at 15 while the control ends at 10, so they share no pixel and not
    // even the first step may run.
    RECT away = {15, 15, 20, 20};
    c.DoPaint(canvas.dc(), away);
    EXPECT_EQ("", c.steps);
}

TEST_F(AttributesTest, BackgroundsAndBordersAsPixels)
{
    PixelCanvas canvas(40, 40);
    CControlUI c;
    // Right and bottom are exclusive: the control covers pixels 5 to 34, which is why the bottom
    // line is looked for at y = 34.
    RECT rc = {5, 5, 35, 35};
    c.SetPos(rc, false);
    c.SetBkColor(0xFF0000FF);
    c.SetBorderColor(0xFFFF0000);
    RECT sides = {0, 0, 0, 1};
    c.SetBorderSize(sides);
    RECT paint = {0, 0, 40, 40};
    c.DoPaint(canvas.dc(), paint);
    EXPECT_EQ(0x0000FFu, canvas.Rgb(20, 20));
    EXPECT_EQ(0xFF0000u, canvas.Rgb(20, 34));  // the bottom line, one pixel inside
    EXPECT_EQ(0x0000FFu, canvas.Rgb(5, 20));   // no left line
    EXPECT_EQ(0xFFFFFFu, canvas.Rgb(2, 2));

    // A rounded control paints its background inside the rounded shape only.
    PixelCanvas round(40, 40);
    CControlUI r;
    r.SetPos(rc, false);
    r.SetBkColor(0xFF00FF00);
    SIZE corner = {12, 12};
    // Pixel (5, 5) is the outermost corner of the rectangle, so a 12 by 12 rounding must leave it
    // white.
    r.SetBorderRound(corner);
    r.DoPaint(round.dc(), paint);
    EXPECT_EQ(0x00FF00u, round.Rgb(20, 20));
    EXPECT_EQ(0xFFFFFFu, round.Rgb(5, 5));  // cut off at the corner

    // A six-digit colour has alpha 0 and draws nothing.
    PixelCanvas none(40, 40);
    CControlUI n;
    n.SetPos(rc, false);
    n.SetBkColor(0x00FF0000);
    n.DoPaint(none.dc(), paint);
    EXPECT_EQ(0xFFFFFFu, none.Rgb(20, 20));
}

TEST_F(AttributesTest, FocusBorderFollowsTheFocus)
{
    HostWindow host;
    host.Open(0, 0, 60, 60);
    TestContainer* root = new TestContainer("root");
    RecordingControl* c = new RecordingControl("c", ControlFlagTabStop);
    root->Add(c);
    host.pm.AttachDialog(root);
    RECT rc = {5, 5, 35, 35};
    c->SetPos(rc, false);
    c->SetBorderColor(0xFFFF0000);
    c->SetFocusBorderColor(0xFF00FF00);
    // The single number draws the border on all sides, so the left edge at x = 5 can be sampled.
    c->SetBorderSize(1);
    PixelCanvas canvas(40, 40);
    RECT paint = {0, 0, 40, 40};
    c->DoPaint(canvas.dc(), paint);
    EXPECT_EQ(0xFF0000u, canvas.Rgb(5, 20));
    c->SetFocus();
    // Painted on the same canvas, so the focus colour has to cover the red line from the first
    // pass.
    c->DoPaint(canvas.dc(), paint);
    EXPECT_EQ(0x00FF00u, canvas.Rgb(5, 20));
}
