// The highlight writers' records, byte for byte, with what each stores as the
// last highlight and hands back as its out text. No frame windows exist here:
// the writers must still write and answer.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "globals.h"
#include "highlight_writers.h"
#include "overlay_pictures.h"
#include "work_folder.h"

namespace {

std::string RectSection(int x, int y, int width, int height, int bmp)
{
    char text[160];
    snprintf(text, sizeof text, "[RECT]\r\nx=%d\r\ny=%d\r\nwidth=%d\r\nheight=%d\r\nbmp=%d\r\n", x, y, width, height,
             bmp);
    return text;
}

std::string Highlight()
{
    HighlightRect r = g_HighlightRect;
    char text[64];
    snprintf(text, sizeof text, "%d|%d|%d|%d", r.x, r.y, r.width, r.height);
    return text;
}

const char kUntouched[] = "-1|-1|-1|-1";

}  // namespace

TEST(HighlightWriters, MenuFrameRecordsFromNumbers)
{
    struct Case {
        const char* name;
        std::function<void()> write;
        std::string record;
        std::string highlight;
    } cases[] = {
        {"WriteMenuRect", [] { WriteMenuRect(100, 200, 80, 20, 3); }, RectSection(100, 200, 80, 20, 3), "100|200|80|20"},
        {"Bmp0 from edges", [] { WriteMenuRectBmp0(CRect(100, 200, 180, 230)); }, RectSection(106, 200, 84, 30, 0),
         kUntouched},
        {"Bmp8", [] { WriteMenuRectBmp8(10, 20, 30, 40, 99); }, RectSection(10, 20, 30, 40, 8), "10|20|30|40"},
        {"Bmp14 2 px higher", [] { WriteMenuRectBmp14(10, 20, 30, 40); }, RectSection(10, 18, 30, 40, 14),
         "10|18|30|40"},
        {"Bmp15 2 px higher", [] { WriteMenuRectBmp15(10, 20, 30, 40); }, RectSection(10, 18, 30, 40, 15),
         "10|18|30|40"},
        {"Bmp18", [] { WriteMenuRectBmp18(-5, 0, 1, 2); }, RectSection(-5, 0, 1, 2, 18), "-5|0|1|2"},
        {"Bmp19 keeps the highlight", [] { WriteMenuRectBmp19(7, 8, 9, 10); }, RectSection(7, 8, 9, 10, 19),
         kUntouched},
    };
    for (const Case& c : cases) {
        WorkFolder folder;
        g_HighlightRect = HighlightRect{-1, -1, -1, -1};
        c.write();
        EXPECT_EQ(c.record, folder.Read("menu_rect.ini")) << c.name;
        EXPECT_EQ(c.highlight, Highlight()) << c.name;
    }
}

TEST(HighlightWriters, PictureFramesAreSizedFromTheTemplate)
{
    using Writer = void (*)(int, int, const char*, CString&);
    struct Case {
        const char* name;
        Writer write;
        const char* picture;
        std::string record;
    } cases[] = {
        {"Bmp1", WritePictureRectBmp1, "button.bmp", RectSection(50, 60, 40 + 26, 30 + 8, 1)},
        {"Bmp1 missing file", WritePictureRectBmp1, "none.bmp", RectSection(50, 60, 32, 24, 1)},
        {"Bmp1 list of pictures", WritePictureRectBmp1, "button.bmp|button.bmp", RectSection(50, 60, 32, 24, 1)},
        {"Bmp2 4 px right", WritePictureRectBmp2, "button.bmp", RectSection(54, 60, 40 + 10, 30 + 20, 2)},
        {"Bmp2 missing file", WritePictureRectBmp2, "", RectSection(54, 60, 32, 24, 2)},
        {"Bmp3", WritePictureRectBmp3, "button.bmp", RectSection(50, 60, 66, 38, 3)},
        {"Bmp5", WritePictureRectBmp5, "button.bmp", RectSection(50, 60, 66, 38, 5)},
        {"Bmp11", WritePictureRectBmp11, "button.bmp", RectSection(50, 60, 66, 38, 11)},
        {"Bmp5Reload", WritePictureRectBmp5Reload, "button.bmp", RectSection(50, 60, 66, 38, 5)},
        {"Bmp7Reload", WritePictureRectBmp7Reload, "button.bmp", RectSection(50, 60, 66, 38, 7)},
    };
    for (const Case& c : cases) {
        WorkFolder folder;
        ASSERT_TRUE(WriteFlatPicture(folder.Path() + "\\button.bmp", 40, 30, 0x336699));
        CString out = "old";
        c.write(50, 60, c.picture, out);
        std::string record = folder.Read("menu_rect.ini");
        EXPECT_EQ(c.record, record) << c.name;
        // The out text and the last highlight are the frame just written.
        EXPECT_EQ(Highlight(), std::string(out.GetString())) << c.name;
        EXPECT_NE(std::string::npos, record.find("x=" + std::to_string(g_HighlightRect.Get().x) + "\r\n")) << c.name;
    }
}

TEST(HighlightWriters, MenuItemFrames)
{
    WorkFolder folder;
    CString out;
    // The menu bar's titles are 60 px wide whatever their text.
    WriteMenuItemRect(300, 4, "滤镜", out);
    EXPECT_EQ(RectSection(300, 4, 60, 26, 0), folder.Read("menu_rect.ini"));
    EXPECT_STREQ("300|4|60|26", out);
    EXPECT_EQ("300|4|60|26", Highlight());

    // Other items are sized from their text: a longer text, a wider frame.
    CString shortOut, longOut;
    WriteMenuItemRectBmp2(20, 40, "新建", shortOut);
    HighlightRect shortFrame = g_HighlightRect;
    WriteMenuItemRectBmp2Alt(20, 40, "新建调整图层的一个很长的菜单项", longOut);
    HighlightRect longFrame = g_HighlightRect;
    EXPECT_GT(shortFrame.width, 32);
    EXPECT_GT(longFrame.width, shortFrame.width);
    EXPECT_EQ(26, longFrame.height);
    EXPECT_NE(std::string::npos, folder.Read("menu_rect.ini").find("bmp=2\r\n"));

    // No text to measure: the 32 by 26 fallback.
    WriteMenuItemRect(1, 2, "", out);
    EXPECT_STREQ("1|2|32|26", out);
}

TEST(HighlightWriters, OtherFrameRecords)
{
    WorkFolder folder;
    CString out = "old";
    g_HighlightRect = HighlightRect{-1, -1, -1, -1};
    WriteOtherRectBmp6(70, 80, "unused", out);
    EXPECT_EQ(RectSection(70, 80, 43, 0, 6), folder.Read("other_rect.ini"));
    EXPECT_STREQ("70|80|43|0", out);

    WriteOtherRectBmp8(1, 2, 3, 4);
    EXPECT_EQ(RectSection(1, 2, 3, 4, 8), folder.Read("other_rect.ini"));
    EXPECT_EQ("1|2|3|4", Highlight());
    WriteOtherRectBmp15(5, 6, 7, 8);
    EXPECT_EQ(RectSection(5, 6, 7, 8, 15), folder.Read("other_rect.ini"));

    // No right-edge marker on the screen (no plug-in here): a zero-width line.
    WriteOtherRectToEdgeBmp1(90, 100, "图层", out);
    EXPECT_EQ(RectSection(90, 100, 0, 0, 1), folder.Read("other_rect.ini"));
    EXPECT_STREQ("90|100|0|0", out);
    WriteOtherRectToEdgeBmp1(0, 0, "", out);
    EXPECT_EQ(RectSection(0, 0, 0, 0, 1), folder.Read("other_rect.ini"));
    EXPECT_STREQ("0|0|0|0", out);
}

TEST(HighlightWriters, RoundMarkerRecordHoldsThePointOnly)
{
    WorkFolder folder;
    WriteRoundRect(640, -20);
    EXPECT_EQ("[RECT]\r\nx=640\r\ny=-20\r\n", folder.Read("round_stack.ini"));
    WriteRoundRect(1, 2);
    EXPECT_EQ("[RECT]\r\nx=1\r\ny=2\r\n", folder.Read("round_stack.ini"));
}
