// The lesson's folders as every part of the client names them: the main bar
// empties and fills them, the course preparation unpacks into them, the slide
// player and the lesson end look for pages in them.
#include <gtest/gtest.h>

#include "lesson_folders.h"
#include "user_data_folder.h"

TEST(LessonFoldersTest, PathsBelowTheUserDataBaseFolder)
{
    const CString base = UserDataBaseFolder();
    ASSERT_FALSE(base.IsEmpty());
    struct Case {
        CString path;
        const char* belowBase;
    } cases[] = {
        {LessonTempFolder(), "\\vesk\\temp"},
        {SlideCacheFolder(), "\\vesk\\temp\\ppt"},
        {SlideFolder(kSlidesBeforeLesson), "\\vesk\\temp\\ppt\\ppt前"},
        {SlideFolder(kSlidesAfterLesson), "\\vesk\\temp\\ppt\\ppt后"},
        {SlidePagePath(kSlidesBeforeLesson, 1), "\\vesk\\temp\\ppt\\ppt前\\幻灯片1.PNG"},
        {SlidePagePath(kSlidesAfterLesson, 2), "\\vesk\\temp\\ppt\\ppt后\\幻灯片2.PNG"},
        {SlidePagePath(kSlidesAfterLesson, 12), "\\vesk\\temp\\ppt\\ppt后\\幻灯片12.PNG"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.path, base + c.belowBase) << c.belowBase;

    // A course's own copy of the slides keeps the archive's deck folders.
    EXPECT_EQ(SlideFolderIn("D:\\Vesk\\PS\\1028\\ppt", kSlidesBeforeLesson), "D:\\Vesk\\PS\\1028\\ppt\\ppt前");
    EXPECT_EQ(SlideFolderIn("D:\\Vesk\\PS\\1028\\ppt", kSlidesAfterLesson), "D:\\Vesk\\PS\\1028\\ppt\\ppt后");
}
