// The picture move's and the filter gallery's geometry and names: the middle
// of a window, the name in the move's bubble, the two effect-layer buttons,
// and the thumbnail column of a filter name.
#include <gtest/gtest.h>

#include <string>

#include "geometry.h"
#include "teacher_screenshot/dialog_steps.h"

TEST(DialogStepsGeometry, AWindowsMiddleIsTheIntegerHalf)
{
    EXPECT_EQ(150, CRect(100, 40, 201, 61).CenterPoint().x);
    EXPECT_EQ(50, CRect(100, 40, 201, 61).CenterPoint().y);
    EXPECT_EQ(-4, CRect(-20, -9, 11, 0).CenterPoint().x) << "-9 / 2 rounds towards 0";
}

TEST(DialogStepsGeometry, TheMovesNameIsTheLabelAfterItsDot)
{
    EXPECT_STREQ("拖入素材", PictureMoveName("3.拖入素材").GetString());
    EXPECT_STREQ("拖入素材", PictureMoveName("拖入素材").GetString()) << "a label without a number";
    EXPECT_STREQ("b.c", PictureMoveName("a.b.c").GetString()) << "after the first dot only";
    EXPECT_STREQ("", PictureMoveName("").GetString());
    // "表" (b1 ed) and "\x95\x5c", whose trail byte is a backslash: kept whole.
    EXPECT_STREQ("1.\x95\x5c表", PictureMoveName("0.1.\x95\x5c表").GetString());
    // Several KB: cut within the limit, never inside a double-byte character.
    std::string label = "7.x";
    for (int i = 0; i < 2000; ++i) label += "表";
    const CString name = PictureMoveName(label.c_str());
    EXPECT_EQ(kMaxMoveNameBytes - 1, name.GetLength()) << "x and 31 whole characters";
    EXPECT_EQ('x', name[0]);
    EXPECT_EQ((char)0xb1, name[name.GetLength() - 2]);
}

TEST(DialogStepsGeometry, TheEffectLayerButtonsByField3)
{
    const GalleryButton& remove = GalleryLayerButton("滤镜库删除");
    EXPECT_STREQ("滤镜库删除图层", remove.picture);
    EXPECT_EQ(4, remove.frameDx);
    EXPECT_EQ(2, remove.frameDy);
    EXPECT_STREQ("点击删除效果图层", remove.bubble);
    EXPECT_STREQ("删除效果图层", remove.prompt);
    for (const char* other : {"滤镜库新建", "", "滤镜库删除 "}) {
        SCOPED_TRACE(other);
        const GalleryButton& add = GalleryLayerButton(other);
        EXPECT_STREQ("滤镜库新建图层", add.picture);
        EXPECT_EQ(2, add.frameDx);
        EXPECT_EQ(0, add.frameDy);
        EXPECT_STREQ("点击新建效果图层", add.bubble);
    }
}

TEST(DialogStepsGeometry, AFilterNamesThumbnailColumnWithExclusiveBounds)
{
    const int r = 1200;
    struct Case {
        int x, left;
    } cases[] = {
        {r - 549, r - 550}, {r - 471, r - 550}, {r - 550, 0}, {r - 470, 0}, {r - 467, 0},
        {r - 464, r - 465}, {r - 386, r - 465}, {r - 385, 0},
        {r - 379, r - 380}, {r - 301, r - 380}, {r - 300, 0}, {r - 700, 0}, {r + 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(c.left, GalleryThumbnailLeft(r, c.x));
    }
}
