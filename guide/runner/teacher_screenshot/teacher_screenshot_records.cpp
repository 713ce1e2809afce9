// What the teacher-screenshot presentation reads of the lesson script and
// its tables: the labels naming the screenshots, the steps it passes over,
// the tools with a small panel and the Properties panel's geometry.
#include "teacher_screenshot.h"

#include "idioms/record_text.h"
#include "idioms/step_idioms.h"

namespace {

// One supported panel kind. The list offsets count from the panel's corner, the entry offsets from
// the point where the entry's text was found.
struct PresetListRow {
    const char* kind;
    PresetListFrame list;   // the panel's preset list
    PresetListFrame entry;  // the entry in the opened list, from the found text
};
// The kind must equal the text read from the panel exactly. For "可选颜色", entry text found at x 500
// is framed from 474 (500 - 26), 221 wide.
const PresetListRow kPresetLists[] = {
    {"色阶", {44, 105, 156}, {0, 0, 156}},
    {"曲线", {56, 94, 156}, {0, 0, 156}},
    {"通道混和器", {79, 93, 193}, {0, 0, 193}},
    {"可选颜色", {53, 92, 221}, {-26, 0, 221}},
    {"色彩平衡", {53, 66, 221}, {0, 0, 221}},
};

// Looked for anywhere in the raw record, so "MOVE_DI" alone also matches "MOVE_DI_LEAD" and
// "MOVE_DI_POSITION".
const char* const kPassedOverActions[] = {"DI_LEAD", "MOVE_DI", "S_DI", "MOVE_DI_POSITION", "MOVE_DI_LEAD"};

}  // namespace

CString ScreenshotLabelFrom(int number, int lastStep, bool gradientEditor, CString* field4)
{
    // A number below 1 or past lastStep reads no step and gives "".
    for (int n = number; n >= 1 && n <= lastStep; ++n) {
        const CString label = StepField(n, 7);
        const CString f4 = StepField(n, 4);
        if (!label.IsEmpty() || (gradientEditor && Contains(f4, "渐变编辑器"))) {
            // The returned label may be empty when the gradient editor ended the search, so field4
            // tells the two cases apart. It stays untouched when nothing is found.
            if (field4) *field4 = f4;
            return label;
        }
    }
    return "";
}

CString ScreenshotLabelBack(int number)
{
    for (int n = number; n >= 1; --n) {
        const CString label = StepField(n, 7);
        if (!label.IsEmpty()) return label;
    }
    return "";
}

CString StylePageName(int number)
{
    for (int n = number - 1; n >= 1; --n) {
        const CString action = StepField(n, 1);
        // With n = number - 1 the page name comes from the current step itself.
        if (action == "M" && StepField(n, 2) == "36") return StepField(n + 1, 2);
        if (action == "LS" && StepField(n, 6) == "L|LBD|YS") return StepField(n, 3);
    }
    return "";
}

int ColourPickerStep(int number, int lastStep)
{
    // Starts one step early but not before step 1: number 5 starts at 4, number 1 at 1.
    for (int n = number - 1 < 1 ? 1 : number - 1; n <= lastStep; ++n)
        if (StepField(n, 1) == "S_DI" && StepField(n, 6) == "10") return n;
    return -1;
}

bool PassedOverRecord(const CString& record, const CString& field2)
{
    // Makes StepAfterDialogRecords stop at an empty record instead of running through it.
    if (record.IsEmpty()) return false;
    if (field2 == "DI" || Contains(field2, "DI|")) return true;
    for (const char* action : kPassedOverActions)
        if (Contains(record, action)) return true;
    return false;
}

int StepAfterDialogRecords(int from)
{
    // The bound is fixed and does not follow the lesson's step count; a start of 300 gives 0 at
    // once.
    for (int n = from; n <= kLastDialogSkipStep; ++n)
        if (!PassedOverRecord(StepRecordValue(n), StepField(n, 2))) return n;
    return 0;
}

bool NonDialogStep(const CString& action, const CString& field2)
{
    // Whole-field comparison, unlike PassedOverRecord: an action "MOVE_DI_POSITION" counts as
    // non-dialog here unless field 2 marks it.
    return action != "S_DI" && action != "MOVE_DI_LEAD" && action != "MOVE_DI" && field2 != "DI" && field2 != "DI_LEAD";
}

int FirstNonDialogStep(int from, int lastStep)
{
    for (int n = from; n <= lastStep; ++n)
        if (NonDialogStep(StepField(n, 1), StepField(n, 2))) return n;
    // PresentSmallPanel leaves step_index alone on 0.
    return 0;
}

bool SmallPanelTool(int toolId) { return toolId == 21 || toolId == 76 || toolId == 3 || (toolId >= 77 && toolId <= 81); }

bool AdjustPresetListFrame(const CString& kind, PresetListFrame& frame)
{
    for (const PresetListRow& row : kPresetLists)
        if (kind == row.kind) {
            frame = row.list;
            return true;
        }
    // The caller's frame is left as it was, so it may be used only after true.
    return false;
}

PresetListFrame AdjustPresetEntryFrame(const CString& kind)
{
    for (const PresetListRow& row : kPresetLists)
        if (kind == row.kind) return row.entry;
    return {0, 0, 221};
}

// Both ends are excluded: x 113 to 143 and y 381 to 409 pass. Empty fields, read as 0 by atoi, do
// not.
bool ClipButtonPoint(int x, int y) { return x > 112 && x < 144 && y > 380 && y < 410; }

CString NumberedScreenshotPath(const CString& folder, int number, const CString& name)
{
    CString path;
    path.Format("%s%d.%s_compare.jpg", folder.GetString(), number, name.GetString());
    return path;
}
