// The eye actions' worked-out places: a layer row's eye frame, click and
// bubble from its name and the panel's metrics; the frame of a line's icon
// inside a layer; and when a replay finds a layer already as it needs it.
#include <gtest/gtest.h>

#include "layers/layer_visibility.h"

TEST(LayerVisibilityGeometry, TheEyeOfARowLiesInTheEyeColumnAtTheRowsTop)
{
    struct Case {
        const char* what;
        POINT name;
        int firstEyeX, rowHeight, rowTopOffset, thumbnail;
        int top;
        CRect frame;
        POINT click, bubble;
    } cases[] = {
        {"the default metrics", {1061, 196}, 986, 36, 11, 35, 192, CRect(988, 191, 1023, 235), {1000, 202}, {960, 191}},
        {"the lesson of short rows", {500, 300}, 420, 27, 9, 35, 298, CRect(422, 297, 457, 332), {434, 308}, {394, 297}},
        {"a name above its row's top offset", {30, 2}, 0, 36, 11, 35, -2, CRect(2, -3, 37, 41), {14, 8}, {-26, -3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const EyeRow row = EyeRowAt(c.name, c.firstEyeX, c.rowHeight, c.rowTopOffset, c.thumbnail);
        EXPECT_EQ(c.top, row.top);
        EXPECT_EQ(c.top - 1, row.bandTop);
        EXPECT_EQ(c.top + c.rowHeight + 8, row.bandBottom) << "the band reaches 8 px below the row";
        EXPECT_TRUE(c.frame == row.frame) << row.frame.left << "," << row.frame.top << " " << row.frame.Width() << "x"
                                          << row.frame.Height();
        EXPECT_EQ(c.click.x, row.click.x);
        EXPECT_EQ(c.click.y, row.click.y);
        EXPECT_EQ(c.bubble.x, row.bubble.x);
        EXPECT_EQ(c.bubble.y, row.bubble.y);
        EXPECT_TRUE(row.frame.PtInRect(row.click)) << "the demonstration clicks inside the frame";
    }
}

TEST(LayerVisibilityGeometry, ALinesIconFrameStandsFurtherLeftOnTheSmartFilterLine)
{
    struct Case {
        const char* item;
        CRect frame;
    } cases[] = {
        {"智能滤镜", CRect(141, 300, 171, 315)},
        {"高斯模糊", CRect(182, 300, 212, 315)},
        {"效果", CRect(182, 300, 212, 315)},
        {"智能滤镜 2", CRect(182, 300, 212, 315)},  // only the line itself
        {"", CRect(182, 300, 212, 315)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_TRUE(c.frame == ItemIconFrame(c.item, 200, 300)) << ItemIconFrame(c.item, 200, 300).left;
    }
}

TEST(LayerVisibilityGeometry, AReplaySkipsOnlyALayerShownAndRecordedShown)
{
    struct Case {
        bool inRange;
        int recorded;  // 0 hidden, 1 shown, 2 not recorded
        bool eyeShown;
        bool skips;
    } cases[] = {
        {true, 1, true, true},   {true, 2, true, false},  // no record is no reason to skip
        {true, 0, true, false},  {true, 1, false, false}, {false, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inRange << " " << c.recorded << " " << c.eyeShown);
        EXPECT_EQ(c.skips, ReplayFindsLayerShown(c.inRange, c.recorded, c.eyeShown));
    }
}
