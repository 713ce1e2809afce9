#include "teacher_screenshot_wait.h"

#include <windows.h>

#include "comparison_windows.h"
#include "finders.h"
#include "globals.h"
#include "guide_stop.h"
#include "log_file.h"
#include "overlay_access.h"
#include "plugin_wrappers.h"
#include "record_text.h"
#include "step_idioms.h"
#include "teacher/comparison_request.h"

namespace {

const DWORD kWindowShowsMs = 5000;  // the UI thread opens a window within this
const DWORD kBusyCursorMaxMs = 30000;  // the editor's work on a closed dialog ends within this

// Field n of a whole record (comma-separated); "" past its end.
CString RecordField(const CString& record, int n)
{
    int start = 0;
    for (int i = 0; i < n; ++i) {
        start = record.Find(',', start);
        if (start < 0) return "";
        ++start;
    }
    const int end = record.Find(',', start);
    return end < 0 ? record.Mid(start) : record.Mid(start, end - start);
}

}  // namespace

bool IsDialogStepRecord(const CString& record, DialogStepTest test)
{
    const CString action = RecordField(record, 1), kind = RecordField(record, 2);
    if (test == DialogStepTest::Exact)
        return action == "S_DI" || action == "MOVE_DI_LEAD" || action == "MOVE_DI" || kind == "DI" || kind == "DI_LEAD";
    if (kind == "DI" || Contains(kind, "DI|") || Contains(action, "WHEEL")) return true;
    if (Contains(record, "MOVE_DI") || Contains(record, "S_DI")) return true;  // MOVE_DI_POSITION, MOVE_DI_LEAD too
    return test == DialogStepTest::PlaceOrLead && kind == "DI_LEAD";
}

int FirstNonDialogStep(int from, int last, DialogStepTest test)
{
    for (int n = from; n <= last; ++n)
        if (!IsDialogStepRecord(StepRecordValue(n), test)) return n;
    return 0;
}

CString NextStepLabelFrom(int from)
{
    for (int n = from; n <= g_StepCount; ++n) {
        const CString label = StepField(n, 7);
        if (!label.IsEmpty()) return label;
    }
    return "";
}

CString LabelBackwardsFrom(int from)
{
    for (int n = from; n >= 0; --n) {
        const CString label = StepField(n, 7);
        if (!label.IsEmpty()) return label;
    }
    return "";
}

bool PicturesOnScreen(std::initializer_list<const char*> names, const char* delta, double similarity, POINT* at)
{
    VARIANT x, y;
    VariantInit(&x);
    VariantInit(&y);
    if (FindPic(0, 0, g_ScreenWidth, g_ScreenHeight + 20, AppFindpicList(names), delta, similarity, 0, &x, &y) < 0)
        return false;
    if (at) *at = {PluginCoord(x), PluginCoord(y)};
    return true;
}

bool PointerStillBusy(DWORD since)
{
    if (GetCursorShape() != kDialogBusyCursor) return false;
    // A pointer that keeps the busy shape (an editor hung on the dialog, or
    // a shape of the learner's that hashes alike) ends the wait.
    if (GetTickCount() - since <= kBusyCursorMaxMs) return true;
    g_LogFile.Log("the pointer has shown the busy shape for %d s; the step goes on", (int)(kBusyCursorMaxMs / 1000));
    return false;
}

bool WaitDialogBusyCursor()
{
    if (SleepUnlessStopped(500)) return true;
    const DWORD start = GetTickCount();
    while (PointerStillBusy(start))
        if (SleepUnlessStopped(300)) return true;
    return false;
}

bool ComparisonUp()
{
    return FindShownWindow("#32770", "ShadowWnd") != nullptr || FindShownWindow("#32770", "参考") != nullptr;
}

bool WaitShownThenClosed(bool (*up)(), const char* what)
{
    const DWORD asked = GetTickCount();
    while (!up()) {
        if (GetTickCount() - asked > kWindowShowsMs) {
            g_LogFile.Log("%s did not show; the step goes on", what);
            return false;
        }
        if (SleepUnlessStopped(50)) return true;
    }
    while (up())
        if (SleepUnlessStopped(100)) return true;
    return false;
}

bool ShowComparisonUntilDialogCloses(const ComparisonRequest& request)
{
    g_LogFile.Log("the comparison window shows %s until the dialog closes", request.picture.GetString());
    // The new window follows the dialog in front now, not one an earlier
    // comparison followed (its handle may name another window by now).
    ForgetComparedDialog();
    if (!OpenComparisonWindow(request)) return false;
    return WaitShownThenClosed(ComparisonUp, "the comparison window");
}
