// What the adjustment-layer teacher picture decides from the page records of
// its adjustment (the section "vesk_<n>" of the adjustment-layer page file):
// the page list, the screenshot of each page, the record a tab or a page
// choice stands for, and the count of pages seen. No windows here.
//
// Records are read whole; a missing record reads as empty fields, never as
// the record read before it.
#pragma once

#include <functional>
#include <vector>

#include "carray.h"
#include "cstring.h"
#include "page_records/page_records.h"

// Records 1 .. count of the adjustment section n of the file.
std::vector<AdjustPageFields> ReadAdjustPages(const char* path, int adjustIndex, int count);

// The teacher screenshots under <g_DataDir>\截图\<section word>\:
// "<n>.<name>_compare.jpg" and "<n>.<kind>_<page>_compare.jpg".
CString AdjustSingleShotPath(int n, const CString& name);
CString AdjustPageShotPath(int n, const CString& kind, const CString& page);
// Whether a screenshot file exists.
bool AdjustShotExists(const CString& path);
// The screenshot of a record as the page list judges it: always the
// three-part name, "<n>.<kind>_<page>_compare.jpg".
CString AdjustRecordShotPath(const AdjustPageFields& record);
// The first page's screenshot: the single name without a sub-page.
CString AdjustFirstPageShotPath(const AdjustPageFields& record);

// The page list built at initialisation.
struct AdjustPageList {
    struct Item {
        CString text;
        int icon;  // place among the listed records, counted from 0
    };
    std::vector<Item> items;
    std::vector<int> colorIcons;  // icon resources of the Selective Color swatches, in item order
    bool pageNameSet = false;     // pageName holds the page the picture starts on
    CString pageName;
    bool promptTimer = false;     // the list drops open for a learner idle 5 s
};
// records[0] is record 1; fileExists tells whether a screenshot exists.
AdjustPageList BuildAdjustPageList(const std::vector<AdjustPageFields>& records,
                                   const std::function<bool(const CString&)>& fileExists);
// The icon resource of a Selective Color page ("红色" ...), 0 for another name.
int SelectiveColorIcon(const CString& page);

// The record a tab or a page choice stands for among records 1 to 5.
struct AdjustPageChoice {
    bool taken = false;
    AdjustPageFields record;
    CString page;     // the page the screenshot shows
    CString picture;  // its screenshot
};
// A click on the "调整图层" or "蒙版" tab.
AdjustPageChoice ChooseAdjustTab(const std::vector<AdjustPageFields>& records, const CString& tabPage);
// A choice in the page list of the text.
AdjustPageChoice ChooseAdjustPage(const std::vector<AdjustPageFields>& records, const CString& text,
                                  bool hasMaskTab);

// The survey of a normal paint: whether a record is the mask page and
// whether the first page's screenshot exists (both false below two pages).
struct AdjustSurvey {
    bool hasMask = false;
    bool firstExists = false;
};
AdjustSurvey SurveyAdjustPages(const std::vector<AdjustPageFields>& records,
                               const std::function<bool(const CString&)>& fileExists);

// The pages painted so far, shared with the mouse hook through
// g_bAdjustAllPagesSeen; reset when a picture opens and when it closes.
extern CStringArray g_AdjustPagesShown;  // every page painted, repeats kept
extern int g_nAdjustPagesSeen;           // distinct pages painted
void ResetAdjustPagesSeen();
// Counts the page just painted; may lower panelCount from 2 to 1 (a second
// page without a first screenshot is the only one) and sets
// g_bAdjustAllPagesSeen once every page was seen.
void CountAdjustPageSeen(const CString& page, const AdjustSurvey& survey, int& panelCount);
