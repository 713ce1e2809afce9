// CountChar and the display scale from the registry.
#include <gtest/gtest.h>

#include <string>

#include "count_char.h"
#include "display_scale.h"
#include "globals.h"
#include "registry_value.h"

// Checks CountChar on null, empty, multibyte and very long text, and GetAppliedDpi against the
// registry. The scale tests write or remove AppliedDPI through dpi_, then expect GetAppliedDpi to
// return the percentage and leave it in g_DisplayScalePercent, which is also the fallback for an
// unusable value.
TEST(CountCharTest, CountsBytesOfAnyText)
{
    std::string huge(10000, 'a');
    huge += ",,,";
    struct Case {
        const char* text;
        char ch;
        int count;
    } cases[] = {
        {"1,2,3", ',', 2},
        {"", ',', 0},
        {nullptr, ',', 0},
        {"引导1*位置2*完成0*继承0*0*0* * 文本", '*', 7},
        {"图层 2", ' ', 1},
        {huge.c_str(), ',', 3},  // far over 4096 bytes: counted in place
        {huge.c_str(), 'a', 10000},
    };
    for (const Case& c : cases) EXPECT_EQ(CountChar(c.text, c.ch), c.count) << (c.text ? c.text : "(null)");
}

class DisplayScaleTest : public ::testing::Test {
protected:
    // The scale is a process-wide global, so without this reset the fallback checks for 100.0
    // would see a previous test's scale.
    void SetUp() override { g_DisplayScalePercent = 100.0; }
    void TearDown() override { g_DisplayScalePercent = 100.0; }
    RegistryValue dpi_{HKEY_CURRENT_USER, "Control Panel\\Desktop\\WindowMetrics", "AppliedDPI"};
};

TEST_F(DisplayScaleTest, ScaleFollowsAppliedDpi)
{
    // The percentages are dpi * 1.041666, so 96 gives 99.999936; an exact 100 would miss the 1e-6
    // tolerance.
    struct Case {
        DWORD dpi;
        double percent;
    } cases[] = {{96, 99.999936}, {120, 124.99992}, {144, 149.999904}};
    for (const Case& c : cases) {
        ASSERT_TRUE(dpi_.SetDword(c.dpi));
        EXPECT_NEAR(GetAppliedDpi(), c.percent, 1e-6);
        EXPECT_NEAR(g_DisplayScalePercent, c.percent, 1e-6);
    }
}

TEST_F(DisplayScaleTest, UnreadableValueKeepsTheScale)
{
    dpi_.Remove();
    EXPECT_EQ(GetAppliedDpi(), 100.0);

    ASSERT_TRUE(dpi_.SetText("120"));  // wrong type
    EXPECT_EQ(GetAppliedDpi(), 100.0);

    ASSERT_TRUE(dpi_.SetDword(0));     // a scale of 0 would put every coordinate at 0
    EXPECT_EQ(GetAppliedDpi(), 100.0);

    // 124.99992 differs from the starting 100.0, which tells keeping the last scale from resetting
    // it.
    ASSERT_TRUE(dpi_.SetDword(120));
    GetAppliedDpi();
    dpi_.Remove();                     // a later failure keeps the last good scale
    EXPECT_NEAR(GetAppliedDpi(), 124.99992, 1e-6);
}
