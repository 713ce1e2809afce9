// Progress bars and sliders: the painted length of a bar at several values,
// read from the screen; out-of-range values dropped; the percentage text;
// a slider dragged and turned by the learner's mouse, with its notifications.
#include "widget_host.h"

#include "progress/progress.h"
#include "progress/slider.h"

using namespace KiteLib;

namespace {

const DWORD kFill = 0x20A040;
const DWORD kTrack = 0xFFFFFF;

// A horizontal bar 300 wide at (0, 0), a vertical one 20 x 100 at (0, 40), a
// slider 110 wide at (0, 160): the installer's wizard paints its bars so.
const char kBars[] =
    "<Window><VerticalLayout bkcolor=\"#FFF0F0F0\">"
    "<Progress name=\"bar\" width=\"300\" height=\"20\" bkcolor=\"#FFFFFFFF\" forecolor=\"#FF20A040\"/>"
    "<Control height=\"20\"/>"
    "<Progress name=\"column\" hor=\"false\" width=\"20\" height=\"100\" bkcolor=\"#FFFFFFFF\" forecolor=\"#FF20A040\"/>"
    "<Control height=\"20\"/>"
    "<Slider name=\"slider\" width=\"110\" height=\"20\" thumbsize=\"10,10\" step=\"10\" sendmove=\"true\" "
    "bkcolor=\"#FFFFFFFF\" forecolor=\"#FF20A040\"/>"
    "</VerticalLayout></Window>";

class RangeTest : public WidgetTest {
protected:
    CProgressUI* Bar(const char* name) { return Named<CProgressUI>(name, "Progress"); }
    CSliderUI* Slider() { return Named<CSliderUI>("slider", "Slider"); }
    // The filled pixels of a row (horizontal) or a column (vertical), once
    // the screen shows the expected count.
    bool Filled(const RECT& line, int expected)
    {
        return PumpFrameworkUntil([&] { return CountOnScreen(kFill, line) == expected; }, kWait);
    }
};

}  // namespace

TEST_F(RangeTest, TheBarsPaintedLengthFollowsItsValue)
{
    ASSERT_NE(nullptr, Build(kBars));
    const RECT row = {0, 10, 300, 11};
    const struct {
        int value;
        int pixels;
    } cases[] = {{0, 0}, {25, 75}, {37, 111}, {100, 300}, {50, 150}};
    for (const auto& c : cases) {
        Bar("bar")->SetValue(c.value);
        EXPECT_TRUE(Filled(row, c.pixels)) << c.value << ": " << CountOnScreen(kFill, row) << " pixels";
    }
    // The vertical bar rises from the bottom.
    const RECT column = {10, 40, 11, 140};
    Bar("column")->SetValue(25);
    EXPECT_TRUE(Filled(column, 25)) << CountOnScreen(kFill, column);
    EXPECT_TRUE(ScreenShows(10, 139, kFill));
    EXPECT_TRUE(ScreenShows(10, 41, kTrack));
    Screenshot("progress_bars");
}

TEST_F(RangeTest, ValuesOutsideTheRangeAreDropped)
{
    ASSERT_NE(nullptr, Build(kBars));
    CProgressUI* bar = Bar("bar");
    bar->SetValue(40);
    bar->SetValue(101);
    bar->SetValue(-1);
    EXPECT_EQ(40, bar->GetValue());

    // Attribute order counts: the value is refused while the maximum is still 100.
    ASSERT_NE(nullptr, Build("<Window><VerticalLayout>"
                             "<Progress name=\"late\" value=\"150\" max=\"200\"/>"
                             "<Progress name=\"early\" max=\"200\" value=\"150\"/>"
                             "<Progress name=\"empty\" max=\"0\" height=\"10\" forecolor=\"#FF20A040\"/>"
                             "</VerticalLayout></Window>"));
    EXPECT_EQ(0, Bar("late")->GetValue());
    EXPECT_EQ(150, Bar("early")->GetValue());
    LayOutNow(host_);
    EXPECT_EQ(1, Bar("empty")->GetMaxValue()) << "an empty range is repaired at the paint";

    CProgressUI* early = Bar("early");
    early->SetShowText(true);
    early->SetValue(50);
    EXPECT_STREQ("25%", early->GetText().GetData());
    early->SetMaxValue(50);
    early->SetMinValue(50);
    early->SetShowText(false);
    EXPECT_STREQ("", early->GetText().GetData());
}

TEST_F(RangeTest, TheLearnerDragsTheSliderAndTurnsTheWheel)
{
    ASSERT_NE(nullptr, Build(kBars));
    ASSERT_TRUE(LearnerPointerAvailable());
    CSliderUI* slider = Slider();
    const int y = 170;
    Forget();

    // A press at the left end gives the minimum; dragging follows the pointer.
    ASSERT_TRUE(PointAt(5, y));
    ASSERT_TRUE(LearnerButton(true));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return slider->GetValue() == 0; }, kWait));
    ASSERT_TRUE(PointAt(55, y));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return slider->GetValue() == 50; }, kWait));
    EXPECT_GE(Notes("movevaluechanged:slider"), 1);
    EXPECT_EQ(0, Notes("valuechanged:slider")) << "nothing final during the drag";
    slider->SetValue(20);
    EXPECT_EQ(50, slider->GetValue()) << "a program does not fight the drag";
    ASSERT_TRUE(PointAt(104, y));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return slider->GetValue() == 99; }, kWait));
    ASSERT_TRUE(LearnerButton(false));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return Notes("valuechanged:slider") == 1; }, kWait));
    EXPECT_EQ(99, slider->GetValue());
    EXPECT_TRUE(Filled(RECT({0, 165, 110, 166}), 108)) << "the fill follows: 110 * 99 / 100";

    // A wheel notch up adds the step; at the top it is refused but still reported.
    slider->SetValue(80);
    ASSERT_TRUE(PointAt(55, y));
    ASSERT_TRUE(LearnerWheel(true));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return slider->GetValue() == 90; }, kWait));
    ASSERT_TRUE(LearnerWheel(true));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return slider->GetValue() == 100; }, kWait));
    ASSERT_TRUE(LearnerWheel(true));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return Notes("valuechanged:slider") == 4; }, kWait));
    EXPECT_EQ(100, slider->GetValue());
    ASSERT_TRUE(LearnerWheel(false));
    ASSERT_TRUE(PumpFrameworkUntil([&] { return slider->GetValue() == 90; }, kWait));
    Screenshot("slider");
}

TEST_F(RangeTest, ThumbPlacesAndPointValues)
{
    ASSERT_NE(nullptr, Build(kBars));
    CSliderUI* slider = Slider();
    slider->SetValue(50);
    const RECT& rc = slider->GetPos();
    const RECT thumb = slider->GetThumbRect();
    EXPECT_EQ(rc.left + 50, thumb.left);
    EXPECT_EQ(rc.left + 60, thumb.right);
    // A program's empty range must not divide by zero before the next paint.
    slider->SetMaxValue(0);
    slider->SetMinValue(0);
    EXPECT_EQ(rc.left, slider->GetThumbRect().left);
    slider->SetAttribute("thumbsize", "16,24");
    slider->SetMaxValue(100);
    const RECT big = slider->GetThumbRect();
    EXPECT_EQ(16, big.right - big.left);
    EXPECT_EQ(24, big.bottom - big.top);
}
