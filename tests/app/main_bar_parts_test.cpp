// The main bar's parts that need no window: the titled message split, the
// progress report (text and what the web service receives), the launcher
// values a signed request takes, the course name, the skin-change broadcast
// and the snapshot row's progress line.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "globals.h"
#include "http_client.h"
#include "launcher_handover.h"
#include "progress_report.h"
#include "main_bar/skin_change.h"
#include "main_bar/snapshot_layout.h"
#include "main_bar_messages.h"
#include "web_test_support.h"

namespace {

TEST(TitledMessage, SplitsAtTheFirstHash)
{
    struct {
        const char* message;
        const char* title;
        const char* text;
    } cases[] = {
        {"T#B", "T", "B"}, {"a#b#c", "a", "b#c"}, {"#x", "", "x"}, {"x#", "x", ""}, {"plain", "", "plain"}, {"", "", ""},
    };
    for (const auto& c : cases) {
        CString title = "old", text = "old";
        SplitTitledMessage(c.message, title, text);
        EXPECT_STREQ(c.title, title.GetString()) << c.message;
        EXPECT_STREQ(c.text, text.GetString()) << c.message;
    }
}

TEST(ProgressReport, PercentOfTheStepReached)
{
    struct {
        int step, count;
        const char* text;
    } cases[] = {{4, 10, "50"}, {9, 10, "100"}, {4, 9, "56"}, {8, 9, "100"}, {0, 20, "5"}, {0, 0, ""}, {3, -1, ""}};
    for (const auto& c : cases) {
        EXPECT_STREQ(c.text, ProgressPercentText(c.step, c.count).GetString()) << c.step << "/" << c.count;
    }
}

TEST(LauncherValues, SharedFieldsAndWhatMaySign)
{
    EXPECT_STREQ("1", LauncherSharedField("1,u123", 0).GetString());
    EXPECT_STREQ("u123", LauncherSharedField("1,u123", 1).GetString());
    EXPECT_STREQ("", LauncherSharedField("1", 1).GetString());
    EXPECT_STREQ("b", LauncherSharedField("a,b,c", 1).GetString());

    EXPECT_TRUE(LauncherValueIsSendable("u123"));
    EXPECT_TRUE(LauncherValueIsSendable("35/1011/38/1022"));
    EXPECT_TRUE(LauncherValueIsSendable("D:\\课程\\1022"));  // a drive's ':' ends no field
    EXPECT_TRUE(LauncherValueIsSendable("a&b=c"));           // encoded in the body
    EXPECT_FALSE(LauncherValueIsSendable("u;process:100"));
    EXPECT_FALSE(LauncherValueIsSendable("u\r\nx"));

    EXPECT_STREQ("1022", CourseNameFromPath("35/1011/38/1022").GetString());
    EXPECT_STREQ("1028", CourseNameFromPath("D:\\Vesk\\1028\\").GetString());
    EXPECT_STREQ("", CourseNameFromPath("35/..").GetString());
    EXPECT_STREQ("ab", CourseNameFromPath("a:b").GetString());
}

// A course path comes from any web page's zidado:// link; its last part names
// the folder the preparation empties and unpacks into.
TEST(LauncherValues, ACourseNameIsOnePlainFolderNameOrNothing)
{
    EXPECT_STREQ("课程 1", CourseNameFromPath("35/课程 1").GetString());
    EXPECT_STREQ("a.b", CourseNameFromPath("35/a.b").GetString());
    for (const char* path : {"35/...", "35/. .", "35/..\x81", "35/x\x81", "35/CON", "35/con.txt", "35/LPT1",
                             "35/nul .zip", "35/a\tb", "35/a\x1f", "35/a..b", "35/ ", "."})
        EXPECT_STREQ("", CourseNameFromPath(path).GetString()) << path;
}

TEST(ProgressReport, TheServiceReceivesTheSignedRecord)
{
    UseLocalService();
    g_CoursePath = "35/1011/38/1022";
    CHttpClient client(kGuideUserAgent);
    ASSERT_TRUE(SendProgressReport(client, "1,u77", 4, 9));
    JournalEntry entry;
    ASSERT_TRUE(FindJournalEntry("/api/soft/part_process", "uid=u77", entry));
    EXPECT_TRUE(entry.goodToken);
    EXPECT_EQ("path=35%2F1011%2F38%2F1022&process=56&uid=u77&token=a888131f32e584796c7cbca1d93991c3", entry.body)
        << "the token is md5(md5(\"path:35/1011/38/1022;process:56;uid:u77;\") + \"ZuRimb\")";

    // Nothing is sent without the launcher's text, without a step count, or
    // with a uid that would forge a field of the signed text.
    EXPECT_FALSE(SendProgressReport(client, "", 4, 9));
    EXPECT_FALSE(SendProgressReport(client, "1,u78", 0, 0));
    EXPECT_FALSE(SendProgressReport(client, "1,u79;process:100", 4, 9));
    EXPECT_FALSE(FindJournalEntry("/api/soft/part_process", "uid=u78", entry));
    EXPECT_FALSE(FindJournalEntry("/api/soft/part_process", "uid=u79", entry));
}

TEST(ProgressReport, AReportTheServiceDidNotTakeIsNotCountedAsSent)
{
    // The service closes the connection without a reply to this path.
    UseLocalService("down_report");
    g_CoursePath = "35/1011/38/1022";
    CHttpClient client(kGuideUserAgent);
    EXPECT_FALSE(SendProgressReport(client, "1,u80", 4, 9));
    EXPECT_FALSE(SendLessonFinishedReport(client, "1,u81"));
    JournalEntry entry;
    EXPECT_TRUE(FindJournalEntry("/api/soft/part_process", "uid=u80", entry)) << "it was posted";
    UseLocalService();
}

struct CountingReceiver : SkinChangedReceiver {
    int received = 0;
    DWORD lastColour = 0;
    int Receive(SkinChangedParam param) override
    {
        ++received;
        lastColour = param.bkcolor;
        return 1;
    }
};

TEST(SkinChangeBroadcast, ReachesReceiversInRegistrationOrder)
{
    SkinChangedObserver observer;
    CountingReceiver a, b;
    observer.AddReceiver(&a);
    observer.AddReceiver(&a);  // twice: two entries
    observer.AddReceiver(&b);
    SkinChangedParam param;
    param.bColor = true;
    param.bkcolor = 0xFF112233;
    EXPECT_EQ(0, observer.Broadcast(param));
    EXPECT_EQ(2, a.received);
    EXPECT_EQ(1, b.received);
    EXPECT_EQ(0xFF112233u, b.lastColour);

    observer.RemoveReceiver(&a);  // the earlier entry only
    observer.Broadcast(param);
    EXPECT_EQ(3, a.received);
    b.RemoveObserver();  // leaves the observer, keeps its own list
    observer.Broadcast(param);
    EXPECT_EQ(2, b.received);
    EXPECT_EQ(1u, b.Observers().size());
    observer.RemoveReceiver(&b);  // not registered any more: nothing changes
    observer.Broadcast(param);
    EXPECT_EQ(5, a.received);
    EXPECT_EQ(GetSkinChangedObserver(), GetSkinChangedObserver());
}

TEST(SnapshotLayout, ProgressLineRunsToTheMiddleOfTheLastSnapshot)
{
    RECT only = {100, 5, 119, 24};  // one 19-pixel snapshot at the layout's left edge
    RECT line = CSnapshotLayout::ProgressLine(only, only, 37);
    EXPECT_EQ(0, line.left);
    EXPECT_EQ(10, line.right);
    EXPECT_EQ(17, line.top);
    EXPECT_EQ(19, line.bottom);
    RECT last = {200, 5, 219, 24};
    EXPECT_EQ(110, CSnapshotLayout::ProgressLine(only, last, 37).right);
}

}  // namespace
