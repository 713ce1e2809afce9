/*
 * Decides which adjustment page the teacher picture shows, which screenshot belongs to it and when
 * the learner has seen enough pages. ReadAdjustPages loads the records that the list builder, the
 * two choosers and the survey then work on; the builder and the survey get their file test passed
 * in. The pages seen are kept in globals: ResetAdjustPagesSeen starts them afresh, and
 * CountAdjustPageSeen adds each shown page and weighs the count against the survey.
 */
#include "adjust_picture/adjust_pages.h"

#include <shlwapi.h>
#include <stdlib.h>

#include "globals.h"

CStringArray g_AdjustPagesShown;
int g_nAdjustPagesSeen = 0;

namespace {

const char kMaskPage[] = "蒙版";
const char kAdjustPage[] = "调整图层";

CString ShotFolder()
{
    return FormatString("%s\\截图\\%s", g_DataDir.Get().GetString(), g_CourseIniSection.Get().GetString());
}

int NumberOf(const AdjustPageFields& record) { return atoi(record.number); }

}  // namespace

std::vector<AdjustPageFields> ReadAdjustPages(const char* path, int adjustIndex, int count)
{
    std::vector<AdjustPageFields> records;
    for (int j = 1; j <= count; ++j) records.push_back(ReadAdjustPageFields(path, adjustIndex, j));
    return records;
}

CString AdjustSingleShotPath(int n, const CString& name)
{
    return FormatString("%s\\%d.%s_compare.jpg", ShotFolder().GetString(), n, name.GetString());
}

CString AdjustPageShotPath(int n, const CString& kind, const CString& page)
{
    return FormatString("%s\\%d.%s_%s_compare.jpg", ShotFolder().GetString(), n, kind.GetString(), page.GetString());
}

bool AdjustShotExists(const CString& path) { return PathFileExistsA(path) != FALSE; }

CString AdjustRecordShotPath(const AdjustPageFields& record)
{
    return AdjustPageShotPath(NumberOf(record), record.kind, record.page);
}

CString AdjustFirstPageShotPath(const AdjustPageFields& record)
{
    if (record.page.IsEmpty()) return AdjustSingleShotPath(NumberOf(record), record.kind);
    return AdjustRecordShotPath(record);
}

int SelectiveColorIcon(const CString& page)
{
    static const struct {
        const char* name;
        int icon;
    } swatches[] = {{"红色", 171}, {"黄色", 172}, {"绿色", 174}, {"青色", 175}, {"蓝色", 173},
                    {"洋红", 176}, {"白色", 169}, {"中性色", 177}, {"黑色", 170}};
    for (const auto& s : swatches) {
        if (page == s.name) return s.icon;
    }
    return 0;
}

AdjustPageList BuildAdjustPageList(const std::vector<AdjustPageFields>& records,
                                   const std::function<bool(const CString&)>& fileExists)
{
    AdjustPageList list;
    const int count = (int)records.size();
    const CString kind = records.empty() ? CString() : records[0].kind;
    const bool selectiveColor = kind == "可选颜色";
    bool maskSeen = false;
    bool firstExists = true;
    auto timerRule = [&] {
        // Reads firstExists, so it runs after takeFirstPages: two records start the timer only
        // when the first has its screenshot, three or more do so regardless.
        if (count >= 3 || (firstExists && count == 2)) list.promptTimer = true;
    };
    auto startsOn = [&](const CString& page) {
        list.pageName = page;
        list.pageNameSet = true;
    };
    // Record 1 starts the picture when its screenshot exists, else record 2
    // does; false: record 1 without its screenshot, which is left out.
    auto takeFirstPages = [&](int j, const AdjustPageFields& f) {
        if (j == 1) {
            if (!fileExists(AdjustRecordShotPath(f))) {
                firstExists = false;
                return false;
            }
            startsOn(f.page);
        }
        if (!firstExists && j == 2) startsOn(f.page);
        return true;
    };
    for (int j = 1; j <= count; ++j) {
        const AdjustPageFields& f = records[j - 1];
        if (f.kind == kMaskPage) maskSeen = true;
        if (selectiveColor) {
            if (!takeFirstPages(j, f)) continue;
            timerRule();
            if (int icon = SelectiveColorIcon(f.page)) list.colorIcons.push_back(icon);
        }
        if (f.page.IsEmpty()) continue;
        // From the mask record on, the position is j - 2 and this part tests no screenshot and
        // sets no timer: with the mask as record 1, record 2 gets position 0.
        if (maskSeen) {
            list.items.push_back({f.page, j - 2});
            continue;
        }
        if (!takeFirstPages(j, f)) continue;
        timerRule();
        // Positions stay gapless when record 1 is left out: record 2 then gets 0 and record 3 gets
        // 1, instead of 1 and 2.
        list.items.push_back({f.page, firstExists ? j - 1 : j - 2});
    }
    return list;
}

// The first present record that fits wins. A tab name found in the record is kept as the page; the
// adjustment tab otherwise takes that record's own page, which may be empty.
AdjustPageChoice ChooseAdjustTab(const std::vector<AdjustPageFields>& records, const CString& tabPage)
{
    // With or without a mask tab the tab's page may stand in field 2 or 3.
    AdjustPageChoice choice;
    for (const AdjustPageFields& f : records) {
        if (!f.present) continue;
        if (f.kind == tabPage || f.page == tabPage) {
            choice.page = tabPage;
        } else if (tabPage == kAdjustPage) {
            choice.page = f.page;  // the adjustment's first page
        } else {
            continue;
        }
        choice.taken = true;
        choice.record = f;
        const int n = NumberOf(f);
        // For number 4, kind K and page P the picture is 4.K_P_compare.jpg; an empty page gives
        // 4.K_compare.jpg, and the mask gives 4.蒙版_compare.jpg whatever the kind.
        if (choice.page == kMaskPage) choice.picture = AdjustSingleShotPath(n, kMaskPage);
        else if (!choice.page.IsEmpty()) choice.picture = AdjustPageShotPath(n, f.kind, choice.page);
        else choice.picture = AdjustSingleShotPath(n, f.kind);
        break;
    }
    return choice;
}

AdjustPageChoice ChooseAdjustPage(const std::vector<AdjustPageFields>& records, const CString& text,
                                  bool hasMaskTab)
{
    AdjustPageChoice choice;
    // Without this an empty text would match a record whose page is empty.
    if (text.IsEmpty()) return choice;
    for (const AdjustPageFields& f : records) {
        if (!f.present) continue;
        // Without a mask tab the kind is not compared, so a text that equals only a record's kind
        // does not match it.
        const bool match = hasMaskTab ? (f.kind == text || f.page == text) : f.page == text;
        if (match) {
            choice.page = text;
        } else if (text == kAdjustPage) {
            choice.page = f.page;
        } else {
            continue;
        }
        choice.taken = true;
        choice.record = f;
        const int n = NumberOf(f);
        choice.picture = choice.page == kMaskPage ? AdjustSingleShotPath(n, kMaskPage)
                                                  : AdjustPageShotPath(n, f.kind, choice.page);
        break;
    }
    return choice;
}

AdjustSurvey SurveyAdjustPages(const std::vector<AdjustPageFields>& records,
                               const std::function<bool(const CString&)>& fileExists)
{
    AdjustSurvey survey;
    if (records.size() < 2) return survey;
    for (const AdjustPageFields& f : records) {
        if (f.kind == kMaskPage) survey.hasMask = true;
    }
    survey.firstExists = fileExists(AdjustFirstPageShotPath(records[0]));
    return survey;
}

void ResetAdjustPagesSeen()
{
    g_AdjustPagesShown.RemoveAll();
    g_nAdjustPagesSeen = 0;
}

void CountAdjustPageSeen(const CString& page, const AdjustSurvey& survey, int& panelCount)
{
    bool isNew = true;
    for (const CString& shown : g_AdjustPagesShown) {
        if (shown == page) isNew = false;
    }
    // Added after the search, or the page would always find itself; repeats are added too but do
    // not raise the count.
    g_AdjustPagesShown.Add(page);
    if (isNew) ++g_nAdjustPagesSeen;
    // Lowers the caller's own count: of two pages without a mask, the one lacking its screenshot
    // is not waited for, so a single seen page completes the set.
    if (!survey.hasMask && panelCount == 2 && !survey.firstExists) panelCount = 1;
    // With four panels and no first screenshot, three seen pages already set the flag.
    if (g_nAdjustPagesSeen == panelCount ||
        (panelCount > 2 && !survey.firstExists && g_nAdjustPagesSeen == panelCount - 1)) {
        g_bAdjustAllPagesSeen = 1;
    }
}
