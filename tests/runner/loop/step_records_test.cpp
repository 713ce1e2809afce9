// The lesson script as the step handlers read it, without a screen: the
// shortcut records (runs, combinations, names, spoken words), the tip
// records with their novice voices, and the option steps of the replay.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "globals.h"
#include "idioms/step_idioms.h"
#include "loop/option_replay.h"
#include "shortcuts/shortcut_steps.h"
#include "work_folder.h"

namespace {

// A lesson script in the working folder, section "vesk".
void WriteLesson(std::initializer_list<std::pair<const char*, const char*>> records)
{
    g_CourseIniPath = ".\\lesson.ini";
    g_CourseIniSection = "vesk";
    DeleteFileA(".\\lesson.ini");
    for (const auto& r : records) WritePrivateProfileStringA("vesk", r.first, r.second, ".\\lesson.ini");
}

}  // namespace

// ---- Shortcut records ---------------------------------------------------------------

TEST(ShortcutRecords, CombinationsNamesAndSpokenWords)
{
    EXPECT_STREQ("17,74,0", ShortcutCombination("17", "74", "", ""));
    EXPECT_STREQ("17,74,0", ShortcutCombination("17", "74", "", "0"));
    EXPECT_STREQ("17,18,16,69", ShortcutCombination("17", "18", "16", "69"));
    EXPECT_STREQ("17,0,0", ShortcutCombination("17", "切换屏幕模式(F)", "x", ""));
    EXPECT_STREQ("存储(Ctrl+S)", ShortcutDisplayName("3.存储(Ctrl+S)"));
    EXPECT_STREQ("存储(Ctrl+S)", ShortcutDisplayName("存储(Ctrl+S)"));
    EXPECT_STREQ("46,0", SingleKeyCombination(46));
    EXPECT_STREQ("66,0,0", SingleKeyCombination('B'));

    struct Case {
        const char* name;
        int key;
        const char* first;
        const char* second;
    } cases[] = {
        {"1.画笔工具(B)", 'B', "画笔工具", "B"},
        {"→", 39, "向右", nullptr},
        {"↓", 40, "向下", nullptr},
        {"删除图层(Delete)", 46, "删除图层(Delete)", nullptr},
        {"自由变换(Ctrl+T)", 'T', "自由变换(Ctrl+T)", nullptr},
    };
    for (const Case& c : cases) {
        CString prompts[2];
        int count = 0;
        SingleKeyPrompts(c.name, c.key, prompts, count);
        EXPECT_STREQ(c.first, prompts[0]) << c.name;
        EXPECT_EQ(c.second ? 2 : 1, count) << c.name;
        if (c.second) {
            EXPECT_STREQ(c.second, prompts[1]) << c.name;
        }
    }
}

TEST(ShortcutRecords, RunsOfEqualSteps)
{
    WorkFolder folder;
    WriteLesson({{"vesk1", "K,K,17,74,0,0,,复制图层(Ctrl+J)"},
                 {"vesk2", "K,K,17,74,0,0,,复制图层(Ctrl+J)"},
                 {"vesk3", "K,K,17,74,0,0,,复制图层(Ctrl+J)"},
                 {"vesk4", "K,K,17,74,0,0,,复制图层(Ctrl+J)"},  // the last step never joins a run
                 {"vesk5", "K,K,46,,0,0,,清除"},
                 {"vesk6", "K,K,46,,0,0,,清除"},
                 {"vesk7", "K,K,38,,0,0,,轻移对象"},
                 {"vesk8", "K,K,40,,0,0,,轻移对象2"},
                 {"vesk9", "M,S,1,0,0,0,0,x"}});
    EXPECT_EQ(2, CountShortcutRun(ReadShortcutRecord(1), 1, 4));
    EXPECT_EQ(3, CountShortcutRun(ReadShortcutRecord(1), 1, 5));
    EXPECT_EQ(0, CountShortcutRun(ReadShortcutRecord(5), 5, 9));
    EXPECT_EQ(1, CountShortcutRun(ReadShortcutRecord(7), 7, 9));
    EXPECT_STREQ("复制图层(Ctrl+J)", ReadShortcutRecord(1).Name(false));
}

// ---- Tip records --------------------------------------------------------------------

TEST(TipRecords, KeysPositionsAndNoviceVoice)
{
    WorkFolder folder;
    WriteLesson({{"vesk0_0", "新手课1"}, {"_vesk3中", "引导0*位置3*完成0*继承0*0*0*标题*文字"}});
    g_DataDir = "D:\\data";
    EXPECT_STREQ("_vesk3中", TipRecordKey(TipKind::During, 3));
    EXPECT_STREQ("_vesk3后", TipRecordKey(TipKind::After, 3));
    EXPECT_STREQ("文字", TipField(TipKind::During, 3, 7));
    EXPECT_STREQ("", TipField(TipKind::After, 3, 7));
    EXPECT_STREQ("D:\\data\\voice\\小白模式\\新手课1\\_vesk3中", NoviceVoicePath(TipRecordKey(TipKind::During, 3)));
    EXPECT_EQ(3, TipPosition("位置3", PositionParse::WordsOnly));
    EXPECT_EQ(0, TipPosition("3", PositionParse::WordsOnly));
    EXPECT_EQ(3, TipPosition("3", PositionParse::NumberFirst));
    EXPECT_EQ(0, TipPosition("位置5", PositionParse::WordsOnly));

    // A folder name of more than 99 characters is cut to 99.
    std::string longName(120, 'a');
    WritePrivateProfileStringA("vesk", "vesk0_0", longName.c_str(), ".\\lesson.ini");
    CString path = NoviceVoicePath("k");
    EXPECT_NE(-1, path.Find(CString(std::string(99, 'a').c_str()) + "\\k"));
    EXPECT_EQ(-1, path.Find(CString(std::string(100, 'a').c_str())));
}

// Records name folders and pictures inside the course's folders: one that
// climbs out or names a device gives no path at all.
TEST(TipRecords, RecordNamesThatLeaveTheCourseFoldersGiveNoPath)
{
    WorkFolder folder;
    g_DataDir = "D:\\data";
    for (const char* voiceFolder : {"..\\..\\..\\Windows", "..", "a/b", "CON", "c:x"}) {
        WriteLesson({{"vesk0_0", voiceFolder}});
        EXPECT_STREQ("", NoviceVoicePath("_vesk3中")) << voiceFolder;
    }
    WriteLesson({{"vesk0_0", "新手课1"}});
    EXPECT_STREQ("", NoviceVoicePath("..\\..\\secret")) << "the tip's key is a file name too";

    EXPECT_STREQ(".\\findpic\\27_1.bmp", FindpicPath("27_1"));
    for (const char* picture : {"..\\..\\secret", "C:\\x", "sub/x", "NUL"})
        EXPECT_STREQ("", FindpicPath(picture)) << picture;
}

// ---- Option replay ------------------------------------------------------------------

TEST(OptionReplay, TargetsOfOptionSteps)
{
    struct Case {
        CString fields[5];
        const char* target;
    } cases[] = {
        {{"M", "DRAW_MOVE", "12", "3", ""}, "12"},
        {{"M", "LB", "12", "0", ""}, ""},
        {{"M", "M_TOP", "1", "2", "羽化"}, "羽化"},
        {{"M", "RECT_E", "1", "宽度", ""}, "宽度"},
        {{"K", "K", "17", "74", ""}, ""},
    };
    for (const Case& c : cases) EXPECT_STREQ(c.target, OptionTarget(c.fields)) << c.fields[1];
    CString earlier[5] = {"M", "RECT_S", "0", "宽度", ""};
    EXPECT_TRUE(SetsOptionTarget(earlier, "宽度"));
    EXPECT_FALSE(SetsOptionTarget(earlier, "高度"));
}

TEST(OptionReplay, HistoryRangeIsInclusive)
{
    WorkFolder folder;
    WritePrivateProfileStringA("lishi", "step_first", "3", ".//history.ini");
    WritePrivateProfileStringA("lishi", "step_last", "5", ".//history.ini");
    EXPECT_FALSE(InHistoryRange(2));
    EXPECT_TRUE(InHistoryRange(3));
    EXPECT_TRUE(InHistoryRange(5));
    EXPECT_FALSE(InHistoryRange(6));
}
