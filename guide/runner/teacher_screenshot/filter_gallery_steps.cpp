// The filter gallery's guidance: its effect-layer buttons ("LB_M"), a line of
// text right of it ("LB_S") and its filter list ("LB_LJK"), each framed for
// the learner's click, in both modes.
#include "dialog_steps.h"

#include "bubble_placers.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "idioms/dialog_step_idioms.h"
#include "idioms/record_fields.h"
#include "idioms/step_idioms.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "overlay_access.h"
#include "plugin_wrappers.h"

namespace {

const char kGalleryClass[] = "PSFilter_WindowClass";
const DWORD kAfterClickMs = 500;
const DWORD kListSettlesMs = 1000;
const DWORD kCategoryOpensMs = 1000;
const char kCategoryColour[] = "c5c5c5-505050";  // the list's folders, light on the panel grey
const char kFilterColour[] = "000000-000000";    // the names under the thumbnails

const GalleryButton kDeleteButton = {"滤镜库删除图层", "删除效果图层", 4, 2, "点击删除效果图层", "删除效果图层"};
const GalleryButton kNewButton = {"滤镜库新建图层", "新建效果图层", 2, 0, "点击新建效果图层", "新建效果图层"};

const TargetTip kRedFrameTip = {"点击红框提示位置", {"点击", "红框提示位置"}};

// The gallery's window rectangle; empty when it is not open.
RECT GalleryRect()
{
    RECT r = {0, 0, 0, 0};
    if (HWND gallery = FindShownWindow(kGalleryClass)) GetWindowRect(gallery, &r);
    return r;
}

bool FindText(const RECT& area, const CString& text, const char* colour, POINT& at)
{
    VARIANT vx, vy;
    VariantInit(&vx);
    VariantInit(&vy);
    if (FindStrFast(area.left, area.top, area.right, area.bottom, text, colour, 1.0, &vx, &vy) < 0) return false;
    at = POINT{PluginCoord(vx), PluginCoord(vy)};
    return true;
}

bool FindPicture(const RECT& area, const char* name, POINT& at)
{
    const CString picture = FindpicPath(name);
    if (picture.IsEmpty()) return false;
    VARIANT vx, vy;
    VariantInit(&vx);
    VariantInit(&vy);
    if (FindPic(area.left, area.top, area.right, area.bottom, picture, "000000", 1.0, 1, &vx, &vy) < 0) return false;
    at = POINT{PluginCoord(vx), PluginCoord(vy)};
    return true;
}

// The band of the filter list: 600 to 300 px left of the gallery's right edge.
RECT FilterBand(const RECT& gallery)
{
    return RECT{gallery.right - 600, 0, gallery.right - 300, g_ScreenHeight};
}

// The red frame, the tip at the target and the learner's click in the frame
// (also in a demonstration: the step ends with LearnerPartDone, so that the
// learner's hand here is no takeover of the next demonstrated step).
void AwaitClickAt(int number, int x, int y, int width, int height, BubbleWriter writer, POINT tipAt,
                  const TargetTip& tip)
{
    WriteMenuRectBmp8(x, y, width, height);
    NoviceDuringTipAtTarget(number, writer, tipAt, tip);
    WaitFrameClosed();  // a redo request only ends the wait: the step goes on
}

// "LEFT_S": the folder of the category in field 3 clicked open. false when
// the category is not in view (the step is then a filter choice).
bool OpenCategoryStep(int number, const RECT& gallery, const CString& category, RunnerState& end)
{
    POINT name;
    if (!FindText(FilterBand(gallery), category, kCategoryColour, name)) return false;
    POINT folder;
    end = RunnerState::NextStep;
    if (!FindPicture(RECT{name.x - 60, name.y - 10, name.x + 20, name.y + 20}, "滤镜效果2", folder)) {
        g_LogFile.Log("step %d: record %s: no folder sign beside the category \"%s\"", number,
                      StepRecordKey(number).GetString(), category.GetString());
        return true;
    }
    AwaitClickAt(number, folder.x, folder.y, 250, 24, ShowLineTipOwnedDir3, folder, kRedFrameTip);
    HideStepBubble();
    StepPause(kAfterClickMs);
    LearnerPartDone();
    return true;
}

// The filter's name in view, its category opened first when it is not.
bool FindFilterName(int number, const RECT& gallery, const CString& category, const CString& filter, POINT& at)
{
    const RECT band = FilterBand(gallery);
    if (FindText(band, filter, kFilterColour, at)) return true;
    POINT c;
    if (category.IsEmpty() || !FindText(band, category, kCategoryColour, c)) {
        g_LogFile.Log("step %d: record %s: neither the filter \"%s\" nor its category is in view", number,
                      StepRecordKey(number).GetString(), filter.GetString());
        return false;
    }
    WriteMenuRectBmp8(c.x - 40, c.y, 250, 24);
    ShowLineTipOwnedDir3(c.x - 40, c.y, kRedFrameTip.text, "");
    SpeakPhrases(kRedFrameTip.prompts);
    WaitFrameClosed();
    StepPause(kCategoryOpensMs);
    if (FindText(band, filter, kFilterColour, at)) return true;
    g_LogFile.Log("step %d: record %s: the category \"%s\" opened without the filter \"%s\"", number,
                  StepRecordKey(number).GetString(), category.GetString(), filter.GetString());
    return false;
}

RunnerState ChooseFilterStep(int number, const RECT& gallery, const CString& category, const CString& filter)
{
    POINT name;
    if (!FindFilterName(number, gallery, category, filter, name)) return RunnerState::CommonStepTail;
    const int left = GalleryThumbnailLeft(gallery.right, name.x);
    AwaitClickAt(number, left, name.y - 46, 85, 74, ShowLineTipOwnedDir3, POINT{left, name.y}, kRedFrameTip);
    HideOverlay(FindMenuFrame());
    HideStepBubble();
    StepPause(kAfterClickMs);
    LearnerPartDone();
    NoviceAfterTipWithPosition(number);
    return RunnerState::CommonStepTail;
}

// A name field the step must have (present, not overlong).
bool ReadName(int number, int field, CString& name, RunnerState& refused)
{
    CString why;
    if (ReadNameField(number, field, name, why)) return true;
    refused = RefusePeripheryRecord(number, why);
    return false;
}

}  // namespace

const GalleryButton& GalleryLayerButton(const CString& field3)
{
    return field3 == "滤镜库删除" ? kDeleteButton : kNewButton;
}

int GalleryThumbnailLeft(int right, int nameX)
{
    static const int kColumnLefts[] = {550, 465, 380};
    for (int fromRight : kColumnLefts)
        if (nameX > right - fromRight && nameX < right - fromRight + 80) return right - fromRight;
    return 0;
}

RunnerState RunGalleryLayerButton(LessonRunner& runner)
{
    const int number = runner.step_index + 1;
    const GalleryButton& button = GalleryLayerButton(StepField(number, 3));
    const RECT gallery = GalleryRect();
    POINT found;
    if (!FindPicture(RECT{gallery.right - 300, gallery.bottom - 300, gallery.right, gallery.bottom}, button.picture,
                     found)) {
        g_LogFile.Log("step %d: record %s: the gallery's button %s is not in view", number,
                      StepRecordKey(number).GetString(), button.name);
        ReportTargetHidden(button.name, false);
        return RunnerState::NextStep;
    }
    const TargetTip tip = {button.bubble, {"点击", button.prompt}};
    AwaitClickAt(number, found.x + button.frameDx, found.y + button.frameDy, kGalleryButtonFrameWidth,
                 kGalleryButtonFrameHeight, ShowLineTipOwnedDir4, found, tip);
    HideStepBubble();
    StepPause(kAfterClickMs);
    LearnerPartDone();
    NoviceAfterTipWithPosition(number);
    return RunnerState::CommonStepTail;
}

RunnerState RunGalleryTextClick(LessonRunner& runner)
{
    const int number = runner.step_index + 1;
    CString text;
    RunnerState refused = RunnerState::CommonStepTail;
    if (!ReadName(number, 3, text, refused)) return refused;
    const RECT gallery = GalleryRect();
    POINT at;
    // The lines lie in the gallery's lower right, from screen row 410 down.
    if (FindText(RECT{gallery.right - 280, 410, g_ScreenWidth, g_ScreenHeight}, text, kFilterColour, at)) {
        AwaitClickAt(number, at.x, at.y - 3, 210, 22, ShowLineTipOwnedDir3, at, kRedFrameTip);
        StepPause(kAfterClickMs);
        LearnerPartDone();
    } else {
        g_LogFile.Log("step %d: record %s: the text \"%s\" is not in view", number, StepRecordKey(number).GetString(),
                      text.GetString());
    }
    NoviceAfterTipWithPosition(number);
    return RunnerState::CommonStepTail;
}

RunnerState RunGalleryFilterChoice(LessonRunner& runner)
{
    const int number = runner.step_index + 1;
    if (SleepUnlessStopped(kListSettlesMs)) return RunnerState::Stopped;
    const bool openCategory = StepField(number, 2) == "LEFT_S";
    CString category, filter;
    RunnerState refused = RunnerState::CommonStepTail;
    if (openCategory) {
        // A category opened right before another is not opened at all.
        if (StepField(number + 1, 2) == "LEFT_S") return RunnerState::NextStep;
        if (!ReadName(number, 3, category, refused)) return refused;
    } else {
        category = StepField(number, 3);  // optional: only searched when the filter is not in view
        if (category.GetLength() > kMaxNameBytes) category.Empty();
    }
    const RECT gallery = GalleryRect();
    RunnerState end = RunnerState::NextStep;
    if (openCategory && OpenCategoryStep(number, gallery, category, end)) return end;
    if (!ReadName(number, 4, filter, refused)) return refused;
    return ChooseFilterStep(number, gallery, category, filter);
}
