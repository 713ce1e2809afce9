// The slide player's decks from a generated slide cache: pages counted and
// closed once per folder, the after-lesson cover, the page fitting and the
// last-page button, and the hand-over to the main bar by message 1579.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "folders.h"
#include "globals.h"
#include "main_bar_messages.h"
#include "message_pointers.h"
#include "slides/slide_deck.h"
#include "slides/slide_fit.h"
#include "top_level_window.h"
#include "web_test_support.h"

namespace {

std::string PageBytes(int page) { return "\x89PNG page " + std::to_string(page); }

class SlideDeckTest : public ::testing::Test {
protected:
    void SetUp() override {
        program_ = NewScratchFolder("slides_program");
        CreateDirectoryPath(program_ + "\\findpic");
        for (const char* picture : {"幻灯片1.PNG", "完毕.png", "课后总结.png"})
            WriteFileBytes(program_ + "\\findpic\\" + picture, std::string("program ") + picture);
        g_AppDir = program_;
        DeleteFolderTree(SlideCacheFolder());
        DeleteFileA(".//init_ps.ini");
    }
    void TearDown() override {
        DeleteFolderTree(SlideCacheFolder());
        g_AppDir = CString(".");
    }

    // Pages 1..count of the deck as the course preparation unpacks them.
    void Unpack(int mode, int count) {
        CreateDirectoryPath(SlideFolder(mode));
        for (int page = 1; page <= count; ++page) WriteFileBytes(SlidePagePath(mode, page), PageBytes(page));
    }
    std::string Program(const char* picture) { return ReadFileBytes(program_ + "\\findpic\\" + picture); }
    CString Thumbnail(int mode, int page) { return "res='" + SlidePagePath(mode, page) + "'"; }

    CString program_;
};

}  // namespace

TEST_F(SlideDeckTest, BeforeTheLessonTheClosingPageIsAddedOnce) {
    Unpack(kSlidesBeforeLesson, 5);

    for (int setUp = 1; setUp <= 2; ++setUp) {
        SCOPED_TRACE(setUp);
        SlideDeck deck = PrepareSlideDeck(kSlidesBeforeLesson);
        ASSERT_EQ(deck.pageCount, 6);
        ASSERT_EQ(deck.thumbnails.size(), 6u);
        for (int page = 1; page <= 5; ++page) EXPECT_EQ(deck.thumbnails[page - 1], Thumbnail(kSlidesBeforeLesson, page));
        EXPECT_EQ(deck.firstPage, SlidePagePath(kSlidesBeforeLesson, 1));
        EXPECT_EQ(ReadFileBytes(SlidePagePath(kSlidesBeforeLesson, 3)), PageBytes(3));
        EXPECT_EQ(ReadFileBytes(SlidePagePath(kSlidesBeforeLesson, 6)), Program("完毕.png"));
        EXPECT_EQ(ReadFileBytes(SlideFolder(kSlidesBeforeLesson) + "\\完毕.PNG"), Program("完毕.png"));
        EXPECT_FALSE(FileExists(SlidePagePath(kSlidesBeforeLesson, 7)));
    }
    // Both decks open on the program's cover after the lesson, whichever is set up.
    EXPECT_EQ(ReadFileBytes(SlidePagePath(kSlidesAfterLesson, 1)), Program("幻灯片1.PNG"));
}

TEST_F(SlideDeckTest, AfterTheLessonTheSummaryPageIsAddedOnceBehindTheProgramsCover) {
    Unpack(kSlidesAfterLesson, 4);

    for (int setUp = 1; setUp <= 2; ++setUp) {
        SCOPED_TRACE(setUp);
        SlideDeck deck = PrepareSlideDeck(kSlidesAfterLesson);
        ASSERT_EQ(deck.pageCount, 5);
        ASSERT_EQ(deck.thumbnails.size(), 5u);
        for (int page = 1; page <= 5; ++page) EXPECT_EQ(deck.thumbnails[page - 1], Thumbnail(kSlidesAfterLesson, page));
        EXPECT_EQ(ReadFileBytes(SlidePagePath(kSlidesAfterLesson, 1)), Program("幻灯片1.PNG"));
        EXPECT_EQ(ReadFileBytes(SlidePagePath(kSlidesAfterLesson, 4)), PageBytes(4));
        EXPECT_EQ(ReadFileBytes(SlidePagePath(kSlidesAfterLesson, 5)), Program("课后总结.png"));
        EXPECT_TRUE(FileExists(SlideFolder(kSlidesAfterLesson) + "\\课后总结.PNG"));
    }
}

TEST_F(SlideDeckTest, ADeckWithoutASecondPageStaysEmptyAndUntouched) {
    Unpack(kSlidesBeforeLesson, 1);
    SlideDeck deck = PrepareSlideDeck(kSlidesBeforeLesson);
    EXPECT_EQ(deck.pageCount, 0);
    EXPECT_TRUE(deck.thumbnails.empty());
    EXPECT_EQ(deck.firstPage, "");
    EXPECT_FALSE(FileExists(SlideFolder(kSlidesBeforeLesson) + "\\完毕.PNG"));
    EXPECT_FALSE(FileExists(SlidePagePath(kSlidesAfterLesson, 1)));
    // The set-up still made both deck folders.
    EXPECT_TRUE(FileExists(SlideFolder(kSlidesAfterLesson)));
}

TEST(SlideFitTest, PanelsFitTheMiddleOfThePlayer) {
    struct Case {
        SIZE box;
        int pictureWidth, pictureHeight;
        int width, height, pad, padTop;
    } cases[] = {
        // Restored: always 784 x 588, whatever the picture, 78 from the left.
        {{923, 588}, 1280, 720, 784, 588, 78, 0},
        {{923, 588}, 300, 900, 784, 588, 78, 0},
        // Maximised on a 1920 x 1080 screen: as large as the middle takes the picture.
        {{1743, 988}, 1280, 720, 1743, 980, 0, 4},
        {{1743, 988}, 1024, 768, 1317, 988, 213, 0},
        // A middle exactly 588 high is treated as the restored one; one too
        // narrow for the layout's padding centres the panel.
        {{1200, 588}, 1280, 720, 784, 588, 78, 0},
        {{850, 588}, 1280, 720, 784, 588, 33, 0},
        // A 5:4 screen (1280 x 1024) is narrower than a 16:9 or 4:3 page at
        // its height: the middle's width, centred in its height.
        {{1103, 932}, 1280, 720, 1103, 620, 0, 156},
        {{1103, 932}, 1024, 768, 1103, 827, 0, 52},
        // A restored window made narrow: the width limits the picture too.
        {{600, 588}, 1280, 720, 600, 337, 0, 125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.box.cx << "x" << c.box.cy << " " << c.pictureWidth << "x" << c.pictureHeight);
        SlideFit fit = FitSlide(c.box, c.pictureWidth, c.pictureHeight);
        EXPECT_EQ(fit.width, c.width);
        EXPECT_EQ(fit.height, c.height);
        EXPECT_EQ(fit.pad, c.pad);
        EXPECT_EQ(fit.padTop, c.padTop);
        EXPECT_LE(fit.width, c.box.cx);
        EXPECT_LE(fit.height, c.box.cy);
    }
    // The middle: the client area less the thumbnail column when it is shown,
    // the column of its hide button, the title and the control bars.
    SIZE restored = SlideBox({1100, 680}, true);
    EXPECT_EQ(restored.cx, 923);
    EXPECT_EQ(restored.cy, 588);
    SIZE hidden = SlideBox({1100, 680}, false);
    EXPECT_EQ(hidden.cx, 1086);
    EXPECT_EQ(hidden.cy, 588);
}

TEST(SlideFitTest, TheLastPageButtonScalesWithTheClientHeight) {
    RECT restored = LastPageButtonRect(1100, 680);
    EXPECT_EQ(restored.left, 548);
    EXPECT_EQ(restored.top, 400);
    EXPECT_EQ(restored.right, 703);
    EXPECT_EQ(restored.bottom, 442);
    RECT tall = LastPageButtonRect(1300, 870);
    EXPECT_EQ(tall.right - tall.left, 199);
    EXPECT_EQ(tall.bottom - tall.top, 55);
    EXPECT_EQ(tall.bottom, (int)(870 * 0.65));
}

TEST_F(SlideDeckTest, TheHandOverRestartsTheLessonOrLeavesWithoutTheSlides) {
    TopLevelWindow bar("MainWnd", "Lumora");
    const char* shortText = "Vesk即将带你进入引导模式";
    const char* longText = "Vesk即将带你进入引导模式，需要重启初始化你的PS，请及时保存正在编辑中的文件";
    struct Case {
        const char* name;
        int mode;
        SlideHandOverButton button;
        bool photoshop, prepared;  // Photoshop runs; ".//init_ps.ini" is there
        UINT answer;
        SlideHandOverEnd end;
        const char* asked;  // null: no question
    } cases[] = {
        {"guide, confirmed", 1, SlideHandOverButton::kGuide, true, false, 1, SlideHandOverEnd::kRestart, longText},
        {"close, confirmed", 1, SlideHandOverButton::kClose, false, false, 1, SlideHandOverEnd::kRestart, shortText},
        {"prepared Photoshop", 1, SlideHandOverButton::kClose, true, true, 1, SlideHandOverEnd::kRestart, shortText},
        {"replay, refused", 2, SlideHandOverButton::kReplay, true, false, 2, SlideHandOverEnd::kAbandoned, longText},
        {"close, closed", 1, SlideHandOverButton::kClose, false, false, 0, SlideHandOverEnd::kAbandoned, shortText},
        {"close after the lesson", 2, SlideHandOverButton::kClose, true, false, 1, SlideHandOverEnd::kHidden, nullptr},
        {"replay before it", 1, SlideHandOverButton::kReplay, true, false, 1, SlideHandOverEnd::kHidden, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Unpack(c.mode, 3);
        if (c.prepared) WriteFileBytes(".//init_ps.ini", "[init_ps]\r\ninit_ps=1\r\n");
        TopLevelWindow* photoshop = c.photoshop ? new TopLevelWindow("Photoshop", "Adobe Photoshop CS6") : nullptr;
        std::string asked;
        SlideHandOverEnd end = HandOverFromSlides(c.mode, c.button, [&](const char* title, const char* text) {
            EXPECT_STREQ(title, "进入引导学习");
            asked = text;
            return c.answer;
        });
        delete photoshop;
        DeleteFileA(".//init_ps.ini");

        EXPECT_EQ(end, c.end);
        EXPECT_EQ(asked, c.asked ? c.asked : "");
        WPARAM wParam = 1;
        LPARAM lParam = 1;
        bool restarted = bar.Received(WM_RESTART_LESSON, &wParam, &lParam);
        EXPECT_EQ(restarted, c.end == SlideHandOverEnd::kRestart);
        if (restarted) {
            EXPECT_EQ(wParam, 0u);
            EXPECT_TRUE(TakePostedRecord<RestartLessonRequest>(WM_RESTART_LESSON, lParam)) << "the player's own request";
        }
        EXPECT_EQ(FileExists(SlideCacheFolder()), c.end != SlideHandOverEnd::kAbandoned);
    }
}
