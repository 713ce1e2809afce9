/*
 * Reads the numbers in a panel's edit boxes and marks the step done once they agree with the
 * wanted values. The callback sees one child window per call, so progress towards several pairs is
 * kept in shared atomics between calls and between enumerations. g_BrushPanelRect has to be set
 * first, because a box is told apart only by its height within the panel.
 */
#include "brush_boxes.h"

#include <stdlib.h>
#include <string.h>

#include "globals.h"
#include "overlay_access.h"
#include "window_answers.h"

SharedValue<CRect> g_BrushPanelRect;
std::atomic<int> g_BoxMatchCount{0};
std::atomic<int> g_BoxPairMatched[5] = {};
std::atomic<int> g_BoxAllMatched{0};

namespace {

struct Band {
    const char* setting;
    int low, high;
};
// The bands leave gaps: a box whose top is 40 px down belongs to no setting.
const Band kBands[] = {{"大小", 0, 30}, {"硬度", 50, 80}, {"间距", 100, 130}, {"角度", 150, 170}, {"圆度", 180, 220}};

void Complete()
{
    g_KeepTipOnClick = 0;
    HideOverlay(FindStepBubble());
    g_BoxAllMatched = 1;
}

// Field 0 is the text before the first comma. start becomes -1 after the last field, so an index
// past the end gives "": in "a,b" field 1 is "b" and field 2 is empty.
CString Field(const CString& record, int index)
{
    int start = 0;
    CString field;
    for (int i = 0; i <= index; ++i) {
        if (start < 0) return "";
        int comma = record.Find(',', start);
        field = comma < 0 ? record.Mid(start) : record.Mid(start, comma - start);
        start = comma < 0 ? -1 : comma + 1;
    }
    return field;
}

}  // namespace

void ResetBrushBoxCheck()
{
    g_BoxMatchCount = 0;
    for (auto& flag : g_BoxPairMatched) flag = 0;
    g_BoxAllMatched = 0;
}

int IsBrushSettingBox(const char* setting, const RECT& box)
{
    for (const Band& band : kBands) {
        if (setting && strcmp(setting, band.setting) == 0) return box.top > band.low && box.top < band.high;
    }
    return 0;
}

BOOL CALLBACK CheckBrushValueBoxes(HWND child, LPARAM lParam)
{
    const char* record = reinterpret_cast<const char*>(lParam);
    char cls[32] = "";
    GetClassNameA(child, cls, sizeof cls);
    if (!record || strcmp(cls, "Edit") != 0) return TRUE;

    char text[100] = "";
    AskWindowText(child, text, sizeof text);
    CRect panel = g_BrushPanelRect.Get();
    RECT box = {};
    GetWindowRect(child, &box);
    OffsetRect(&box, -panel.left, -panel.top);

    const CString steps = record;
    int pairs = 0;
    // The action stands before the first comma, so the commas count the pairs. The cap below keeps
    // i inside g_BoxPairMatched.
    for (int i = 0; i < steps.GetLength(); ++i) pairs += steps[i] == ',';
    if (pairs < 1) return TRUE;
    if (pairs > 5) pairs = 5;
    // A box showing no number (empty while the learner types, or a word) is
    // no value: an empty box must not pass for 0.
    const char* digits = text;
    while (*digits == ' ') ++digits;
    if (*digits == '-' || *digits == '+') ++digits;
    if (*digits < '0' || *digits > '9') return TRUE;
    const bool exact = atoi(g_CurrentToolId.Get()) == 55 && pairs <= 2;
    for (int i = 0; i < pairs; ++i) {
        CString pair = Field(steps, i + 1);
        int bar = pair.Find('|');
        if (bar < 0) continue;
        CString name = pair.Left(bar);
        int wanted = atoi(pair.Mid(bar + 1)), shown = atoi(text);
        int difference = abs(wanted - shown);
        // With 30 wanted, 26 passes and 25 does not, unless exact is set. atoi stops at the first
        // non-digit, so a unit after the number does no harm.
        bool matches = IsBrushSettingBox(name, box) && (exact ? difference == 0 : difference < 5);
        if (!matches) continue;
        if (pairs == 1) {
            Complete();
            continue;
        }
        // exchange returns the old flag, so a pair that matches again is not counted twice.
        if (g_BoxPairMatched[i].exchange(1) == 0 && ++g_BoxMatchCount >= pairs) {
            // The reset must come first: it clears g_BoxAllMatched, which Complete then sets.
            ResetBrushBoxCheck();
            Complete();
        }
    }
    return TRUE;
}
