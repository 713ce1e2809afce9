// The dialog-page record files: a page's record found by its prefix (which
// must end a field), its prompt, the record count, missing records and GBK
// names, and rewriting a prompt without touching the other records.
#include <gtest/gtest.h>

#include <stdio.h>
#include <windows.h>

#include <string>

#include "globals.h"
#include "page_records/page_records.h"

namespace {

// A lesson working folder with a GBK name, holding findpic\<file>.
class PageRecordFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreateDirectoryA(kRoot, nullptr);
        CreateDirectoryA((std::string(kRoot) + "\\findpic").c_str(), nullptr);
        savedDataDir_ = g_DataDir.Get();
        g_DataDir = kRoot;
    }
    void TearDown() override
    {
        DeleteFileA(PageRecordFilePath(PageRecordFile::kAdjustLayer));
        DeleteFileA(PageRecordFilePath(PageRecordFile::kLayerStyle));
        RemoveDirectoryA((std::string(kRoot) + "\\findpic").c_str());
        RemoveDirectoryA(kRoot);
        g_DataDir = savedDataDir_;
    }
    // Writes the file's bytes as they stand (GBK).
    static void WriteFile(PageRecordFile file, const char* text)
    {
        FILE* f = fopen(PageRecordFilePath(file), "wb");
        ASSERT_NE(nullptr, f);
        fputs(text, f);
        fclose(f);
    }

    static constexpr const char* kRoot = "课程数据_页记录";
    CString savedDataDir_;
};

}  // namespace

TEST(PageRecordPrefix, MatchesOnlyWhereThePrefixEndsAField)
{
    struct Case {
        const char* value;
        const char* prefix;
        bool matches;
        const char* prompt;
    } cases[] = {
        {"图层样式,3,投影", "图层样式,3,投影", true, ""},
        {"图层样式,3,投影,调整距离和大小", "图层样式,3,投影", true, "调整距离和大小"},
        {"图层样式,3,投影2,别的页", "图层样式,3,投影", false, ""},         // no delimiter after the prefix
        {"图层样式,3,投影,", "图层样式,3,投影", true, ""},                   // an emptied prompt
        {"调整图层,3,曲线,绿", "调整图层,3,曲线,绿", true, ""},
        {"调整图层,3,曲线,绿,拖动曲线,使画面变亮", "调整图层,3,曲线,绿", true, "拖动曲线,使画面变亮"},
        {"调整图层,3,曲线,绿色", "调整图层,3,曲线,绿", false, ""},
        {"调整图层,13,曲线,绿", "调整图层,1", false, ""},
        {"调整图层,3,曲线", "调整图层,3,曲线,绿", false, ""},              // shorter than the prefix
        {"", "图层样式,3,投影", false, ""},
        {"图层样式,3,投影", "", false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.matches, RecordHasPrefix(c.value, c.prefix)) << c.value << " / " << c.prefix;
        EXPECT_STREQ(c.prompt, PromptAfterPrefix(c.value, c.prefix)) << c.value;
    }
}

TEST(PageRecordNames, PrefixesKeysAndVoiceNames)
{
    EXPECT_STREQ("调整图层,3,曲线,绿", AdjustPagePrefix(3, "曲线", "绿"));
    EXPECT_STREQ("图层样式,12,斜面和浮雕", StylePagePrefix(12, "斜面和浮雕"));
    EXPECT_STREQ("vesk_3", PageRecordSection(3));
    EXPECT_STREQ("veskNUM", PageRecordCountKey());
    EXPECT_STREQ("vesk7", PageRecordKey(7));
    EXPECT_STREQ("vesk_3_2_曲线_绿", AdjustPageVoiceName(3, 2, "曲线", "绿"));
    EXPECT_STREQ("vesk_4_1_投影", StylePageVoiceName(4, 1, "投影"));
}

TEST_F(PageRecordFiles, FindsTheFirstRecordOfTheExactPage)
{
    WriteFile(PageRecordFile::kLayerStyle,
              "[vesk_3]\r\nveskNUM=4\r\n"
              "vesk1=图层样式,3,投影2,第二个投影\r\n"
              "vesk2=图层样式,3,投影,先设置投影的距离,再设置大小\r\n"
              "vesk3=图层样式,3,投影,后一个不算\r\n"
              "vesk4=图层样式,3,描边\r\n"
              "vesk5=图层样式,3,内阴影,超出记录数\r\n");
    CString path = PageRecordFilePath(PageRecordFile::kLayerStyle);
    EXPECT_EQ(4, PageRecordCount(path, 3));

    struct Case {
        const char* page;
        int index;
        const char* prompt;
    } cases[] = {
        {"投影", 2, "先设置投影的距离,再设置大小"},  // not record 1 (投影2); commas kept
        {"投影2", 1, "第二个投影"},
        {"描边", 4, ""},
        {"内阴影", 0, ""},                           // beyond veskNUM
        {"外发光", 0, ""},
    };
    for (const Case& c : cases) {
        PageRecordMatch m = FindPageRecord(path, 3, StylePagePrefix(3, c.page));
        EXPECT_EQ(c.index, m.index) << c.page;
        EXPECT_STREQ(c.prompt, m.prompt) << c.page;
    }
}

TEST_F(PageRecordFiles, MissingFileSectionOrCountMeansNoRecords)
{
    CString path = PageRecordFilePath(PageRecordFile::kAdjustLayer);
    EXPECT_EQ(0, PageRecordCount(path, 1));
    EXPECT_EQ(0, FindPageRecord(path, 1, AdjustPagePrefix(1, "曲线", "绿")).index);

    // Records without a count are not records.
    WriteFile(PageRecordFile::kAdjustLayer, "[vesk_1]\r\nvesk1=调整图层,1,曲线,绿\r\n");
    EXPECT_EQ(0, PageRecordCount(path, 1));
    EXPECT_EQ(0, FindPageRecord(path, 1, AdjustPagePrefix(1, "曲线", "绿")).index);
    EXPECT_EQ(0, PageRecordCount(path, 2));
}

TEST_F(PageRecordFiles, AdjustmentFieldsOfAMissingRecordAreEmpty)
{
    WriteFile(PageRecordFile::kAdjustLayer,
              "[vesk_3]\r\nveskNUM=4\r\n"
              "vesk1=调整图层,3,曲线,绿\r\n"
              "vesk2=调整图层,3,蒙版\r\n"
              "vesk4=调整图层,3,曲线,蓝,拖动蓝色曲线\r\n");
    CString path = PageRecordFilePath(PageRecordFile::kAdjustLayer);
    struct Case {
        int index;
        bool present;
        const char *number, *kind, *page;
    } cases[] = {
        {1, true, "3", "曲线", "绿"},
        {2, true, "3", "蒙版", ""},
        {3, false, "", "", ""},  // missing: not record 2 again
        {4, true, "3", "曲线", "蓝"},
    };
    for (const Case& c : cases) {
        AdjustPageFields f = ReadAdjustPageFields(path, 3, c.index);
        EXPECT_EQ(c.present, f.present) << c.index;
        EXPECT_STREQ(c.number, f.number) << c.index;
        EXPECT_STREQ(c.kind, f.kind) << c.index;
        EXPECT_STREQ(c.page, f.page) << c.index;
    }
}

TEST_F(PageRecordFiles, RewritingAPromptKeepsTheOtherRecordsAndOneLine)
{
    WriteFile(PageRecordFile::kAdjustLayer,
              "[vesk_3]\r\nveskNUM=2\r\n"
              "vesk1=调整图层,3,曲线,绿,旧的提示\r\n"
              "vesk2=调整图层,3,曲线,红\r\n");
    CString path = PageRecordFilePath(PageRecordFile::kAdjustLayer);
    CString prefix = AdjustPagePrefix(3, "曲线", "绿");
    PageRecordMatch m = FindPageRecord(path, 3, prefix);
    ASSERT_EQ(1, m.index);
    ASSERT_TRUE(WritePageRecordPrompt(path, 3, m.index, prefix, "向上拖动\r\n中间的点,\n画面变亮"));

    EXPECT_STREQ("调整图层,3,曲线,绿,向上拖动 中间的点, 画面变亮", ReadPageRecord(path, 3, 1));
    EXPECT_STREQ("调整图层,3,曲线,红", ReadPageRecord(path, 3, 2));
    EXPECT_EQ(2, PageRecordCount(path, 3));
    EXPECT_STREQ("向上拖动 中间的点, 画面变亮", FindPageRecord(path, 3, prefix).prompt);
}
