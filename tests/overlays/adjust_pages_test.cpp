// What the adjustment-layer teacher picture decides from its page records: the
// page list with its icons, the page it starts on and its prompt timer; the
// record a tab or a page choice stands for and its screenshot; the count of
// pages seen that lets the mouse hook close the picture.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "adjust_picture/adjust_pages.h"
#include "globals.h"

namespace {

AdjustPageFields Record(const char* number, const char* kind, const char* page)
{
    AdjustPageFields f;
    f.present = true;
    f.number = number;
    f.kind = kind;
    f.page = page;
    return f;
}

std::string Shot(const char* name) { return std::string("D:\\课\\截图\\vesk\\") + name; }

class AdjustPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedDataDir_ = g_DataDir.Get();
        g_DataDir = "D:\\课";
        g_CourseIniSection = "vesk";
        ResetAdjustPagesSeen();
        g_bAdjustAllPagesSeen = 0;
    }
    void TearDown() override { g_DataDir = savedDataDir_; }

    // Every screenshot exists except those named.
    static std::function<bool(const CString&)> AllShotsBut(std::set<std::string> missing)
    {
        return [missing](const CString& path) { return !missing.count(path.GetString()); };
    }
    static std::string Items(const AdjustPageList& list)
    {
        std::string s;
        for (const auto& item : list.items) s += std::string(item.text.GetString()) + ":" + std::to_string(item.icon) + " ";
        return s;
    }

    CString savedDataDir_;
};

}  // namespace

TEST_F(AdjustPages, PageListItemsStartPageAndPromptTimer)
{
    const AdjustPageFields curvesRgb = Record("3", "曲线", "RGB"), curvesGreen = Record("3", "曲线", "绿");
    const AdjustPageFields adjust = Record("1", "调整图层", ""), mask = Record("1", "蒙版", "");
    struct Case {
        const char* name;
        std::vector<AdjustPageFields> records;
        std::set<std::string> missing;
        const char* items;
        const char* startsOn;  // null: the list sets no start page
        bool timer;
    } cases[] = {
        {"no records", {}, {}, "", nullptr, false},
        {"one record", {curvesRgb}, {}, "RGB:0 ", "RGB", false},
        {"two, first shot there", {curvesRgb, curvesGreen}, {}, "RGB:0 绿:1 ", "RGB", true},
        {"two, first shot missing", {curvesRgb, curvesGreen}, {Shot("3.曲线_RGB_compare.jpg")}, "绿:0 ", "绿", false},
        {"mask first", {mask, curvesRgb, curvesGreen}, {}, "RGB:0 绿:1 ", nullptr, false},
        {"adjustment and mask pages only", {adjust, mask}, {}, "", nullptr, false},
        {"three, first shot missing", {curvesRgb, curvesGreen, Record("3", "曲线", "蓝")},
         {Shot("3.曲线_RGB_compare.jpg")}, "绿:0 蓝:1 ", "绿", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdjustPageList list = BuildAdjustPageList(c.records, AllShotsBut(c.missing));
        EXPECT_EQ(c.items, Items(list));
        EXPECT_EQ(c.startsOn != nullptr, list.pageNameSet);
        if (c.startsOn) {
            EXPECT_STREQ(c.startsOn, list.pageName);
        }
        EXPECT_EQ(c.timer, list.promptTimer);
        EXPECT_TRUE(list.colorIcons.empty());
    }
}

TEST_F(AdjustPages, SelectiveColorPagesShowTheirSwatches)
{
    std::vector<AdjustPageFields> records = {Record("2", "可选颜色", "红色"), Record("2", "可选颜色", "黄色"),
                                             Record("2", "可选颜色", "绿色")};
    AdjustPageList list = BuildAdjustPageList(records, AllShotsBut({}));
    EXPECT_EQ("红色:0 黄色:1 绿色:2 ", Items(list));
    EXPECT_EQ((std::vector<int>{171, 172, 174}), list.colorIcons);
    EXPECT_STREQ("红色", list.pageName);
    EXPECT_TRUE(list.promptTimer);

    const char* names[] = {"红色", "黄色", "绿色", "青色", "蓝色", "洋红", "白色", "中性色", "黑色", "RGB"};
    const int icons[] = {171, 172, 174, 175, 173, 176, 169, 177, 170, 0};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(icons[i], SelectiveColorIcon(names[i])) << names[i];
}

TEST_F(AdjustPages, TabsAndPageChoicesPickTheirRecordAndScreenshot)
{
    const std::vector<AdjustPageFields> adjustAndMask = {Record("1", "调整图层", ""), Record("1", "蒙版", "")};
    const std::vector<AdjustPageFields> curves = {Record("3", "曲线", ""), Record("3", "曲线", "绿"),
                                                  Record("3", "绿", "")};
    struct Case {
        const char* name;
        const std::vector<AdjustPageFields>* records;
        bool tab;  // a tab click, else a page choice
        const char* page;
        bool hasMask;
        const char* picture;  // null: no record taken
    } cases[] = {
        {"mask tab", &adjustAndMask, true, "蒙版", true, "1.蒙版_compare.jpg"},
        {"adjustment tab on field 2", &adjustAndMask, true, "调整图层", true, "1.调整图层_调整图层_compare.jpg"},
        {"adjustment tab, first record's page", &curves, true, "调整图层", false, "3.曲线_compare.jpg"},
        {"page in field 3", &curves, false, "绿", false, "3.曲线_绿_compare.jpg"},
        {"mask choice without a mask record", &curves, false, "蒙版", false, nullptr},
        {"mask page choice", &adjustAndMask, false, "蒙版", true, "1.蒙版_compare.jpg"},
        {"empty choice", &curves, false, "", false, nullptr},
        {"unknown page", &curves, false, "蓝", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdjustPageChoice choice =
            c.tab ? ChooseAdjustTab(*c.records, c.page) : ChooseAdjustPage(*c.records, c.page, c.hasMask);
        ASSERT_EQ(c.picture != nullptr, choice.taken);
        if (c.picture) {
            EXPECT_EQ(Shot(c.picture), choice.picture.GetString());
        }
    }
    // With no mask tab, a name in field 2 alone matches a tab but not a page choice.
    const std::vector<AdjustPageFields> greenInField2 = {Record("3", "绿", "")};
    EXPECT_FALSE(ChooseAdjustPage(greenInField2, "绿", false).taken);
    EXPECT_TRUE(ChooseAdjustPage(greenInField2, "绿", true).taken);
    // A missing record is never taken, not even by the adjustment tab.
    const std::vector<AdjustPageFields> missing = {AdjustPageFields()};
    EXPECT_FALSE(ChooseAdjustTab(missing, "调整图层").taken);
}

TEST_F(AdjustPages, AllPagesSeenOnceEachWasPainted)
{
    struct Case {
        const char* name;
        int panelCount;
        AdjustSurvey survey;
        std::vector<const char*> painted;
        int seenAfter;        // distinct pages
        int allSeenAt;        // the paint (1-based) that completes the set; 0: never
        int panelCountAfter;
    } cases[] = {
        {"one page", 1, {false, false}, {"RGB"}, 1, 1, 1},
        {"two pages, second alone has a shot", 2, {false, false}, {"绿"}, 1, 1, 1},
        {"two pages", 2, {false, true}, {"RGB", "RGB", "绿"}, 2, 3, 2},
        {"three pages, first shot missing", 3, {false, false}, {"绿", "蓝"}, 2, 2, 3},
        {"three pages with a mask", 3, {true, true}, {"RGB", "蒙版", "绿", "RGB"}, 3, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAdjustPagesSeen();
        g_bAdjustAllPagesSeen = 0;
        int panelCount = c.panelCount;
        int completedAt = 0;
        for (size_t i = 0; i < c.painted.size(); ++i) {
            CountAdjustPageSeen(c.painted[i], c.survey, panelCount);
            if (g_bAdjustAllPagesSeen && !completedAt) completedAt = (int)i + 1;
        }
        EXPECT_EQ(c.seenAfter, g_nAdjustPagesSeen);
        EXPECT_EQ((INT_PTR)c.painted.size(), g_AdjustPagesShown.GetSize()) << "every paint is kept";
        EXPECT_EQ(c.allSeenAt, completedAt);
        EXPECT_EQ(c.panelCountAfter, panelCount);
    }
}
