// The adjustment layer's Properties panel ("OWL.FrameDrawer") set after the
// teacher's screenshot: the panel's preset chosen first when its first page
// has no screenshot, the pages' picture window docked beside the panel
// until the learner is done, and the clipping button a following step asks
// for, with Alt held.
#include "adjust_picture/adjust_picture_request.h"
#include "adjustment_hints.h"
#include "bubble_placers.h"
#include "finders.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "idioms/material_folder.h"
#include "idioms/step_idioms.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "overlay_access.h"
#include "overlay_requests.h"
#include "page_records/page_records.h"
#include "plugin_wrappers.h"
#include "teacher/teacher_pictures.h"
#include "teacher_screenshot_parts.h"

namespace {

const int kPresetRowHeight = 24;

// The adjustment record of the step and the picture of its page.
struct AdjustPage {
    int record = 0;  // L' + 1: the section "vesk_<n>" of the page records
    int pages = 0;
    AdjustPageFields fields;
    CString picture;
};

CString AdjustScreenshot(int record, const AdjustPageFields& fields)
{
    const CString section = g_CourseIniSection.Get();
    const CString name = fields.page.IsEmpty()
                             ? FormatString("%d.%s_compare.jpg", record, fields.kind.GetString())
                             : FormatString("%d.%s_%s_compare.jpg", record, fields.kind.GetString(),
                                            fields.page.GetString());
    if (!RecordNamesArePlain({section, name}, "teacher picture")) return CString();
    return FormatString("%s\\截图\\%s\\%s", g_DataDir.Get().GetString(), section.GetString(), name.GetString());
}

bool WaitFrameGone10()
{
    while (OverlayShown(FindMenuFrame()))
        if (SleepUnlessStopped(10)) return false;
    return true;
}

// The entry of the opened preset list ("ComboLBox") framed for the click.
bool FrameOpenedEntry(const CString& kind, const CString& entry, Presentation& p)
{
    HWND list = FindShownWindow("ComboLBox");
    if (!list) return true;
    RECT r;
    GetWindowRect(list, &r);
    const char* colour = kind == "可选颜色" ? "c5c5c5-505050" : "000000-505050";
    VARIANT x, y;
    VariantInit(&x);
    VariantInit(&y);
    if (FindStr(r.left, r.top, r.right, r.bottom, entry, colour, 1.0, &x, &y) < 0) return true;
    const POINT at = {PluginCoord(x), PluginCoord(y)};
    p.lastFound = at;
    const PresetListFrame frame = AdjustPresetEntryFrame(kind);
    WriteMenuRect(at.x + frame.dx, at.y, frame.width, kPresetRowHeight, 0);
    if (SleepUnlessStopped(500) || !WaitFrameGone10()) return false;
    return !SleepUnlessStopped(500);
}

// Step 7.1: the learner first chooses the panel's preset named by page 2.
bool GuidePresetChoice(AdjustPage& page, Presentation& p)
{
    const AdjustPageFields second = ReadAdjustPageFields(g_AdjustLayerIniPath.Get(), page.record, 2);
    HWND drawer = FindShownWindow("OWL.FrameDrawer");
    RECT r = {0, 0, 0, 0};
    if (drawer) GetWindowRect(drawer, &r);
    const CString kind = Ocr(r.left + 60, r.top + 27, r.left + 170, r.top + 49, "c5c5c5-505050", 1.0);
    PresetListFrame frame;
    if (AdjustPresetListFrame(kind, frame))
        WriteMenuRect(r.left + frame.dx, r.top + frame.dy, frame.width, kPresetRowHeight, 0);
    else  // a kind without a known list: nothing to frame
        g_LogFile.Log("step %d: the Properties panel shows \"%s\", whose preset list has no known place", p.number,
                      kind.GetString());
    CString text;
    text.Format("点击红框提示位置，选择%s", second.page.GetString());
    ShowLineTipOwnedDir2(r.left + 150, r.top + 150, text, "");
    SpeakPhrases({"点击", "红框提示位置"});
    StepPause(g_PromptPauseMs);
    SpeakPhrases({"选择", second.page});
    HideStepBubble();
    if (!WaitFrameGone10() || SleepUnlessStopped(500)) return false;
    if (!FrameOpenedEntry(kind, second.page, p)) return false;
    page.fields = second;
    page.picture = AdjustScreenshot(page.record, second);
    return true;
}

// Step 7.2's bubble and hint threads.
void StartPageHints(const AdjustPage& page, const Presentation& p, bool pictureExisted)
{
    if (!g_HintsEnabled) return;
    g_KeepTipOnClick = 0;
    if (page.pages > 1) {
        CString text = "参照左侧老师截屏，设置相关参数";
        if (!pictureExisted && page.pages > 2)
            text.Format("此调整图层-共有%d个面板需要设置，点击下拉菜单可以切换到不同截屏", page.pages - 1);
        else if (pictureExisted)
            text.Format("此调整图层-共有%d个面板需要设置，点击下拉菜单可以切换到不同截屏", page.pages);
        ShowLineTipOwnedDir3(p.lastFound.x - 520, p.lastFound.y, text, kReferDialogTitle);
        StartHintThread(AdjustLayerHintThread, page.picture);
        return;
    }
    StartHintThread(AdjustPanelHintThread, page.fields.page);
}

// The clip button of a following dialog step, while the selected layer is
// not clipped yet.
bool FollowingStepClips(int number)
{
    for (int n = number + 1; n <= g_StepCount; ++n) {
        if (StepField(n, 1).Find("DI") < 0 && StepField(n, 2).Find("DI") < 0) return false;
        if (ClipButtonPoint(atoi(StepField(n, 3)), atoi(StepField(n, 4)))) return true;
    }
    return false;
}

// Step 7.3: Alt held while the learner clicks the row boundary.
bool GuideClippingButton(const Presentation& p)
{
    if (!FollowingStepClips(p.number)) return true;
    VARIANT x, y;
    VariantInit(&x);
    VariantInit(&y);
    if (FindPic(100, 100, g_ScreenWidth, g_ScreenHeight, ".\\findpic\\被选中图层状态.bmp|.\\findpic\\被选中图层状态2.bmp",
                "000000", 1.0, 0, &x, &y) < 0)
        return true;
    const int sy = PluginCoord(y), h = g_LayerRowMetrics[0];
    if (FindPic(G_tuceng_begin_x - 20, sy - 10, g_ScreenWidth, sy + h + 20, ".\\findpic\\剪贴蒙版.bmp|.\\findpic\\剪贴蒙版2.bmp",
                "000000", 1.0, 0, &x, &y) >= 0)
        return true;  // clipped already
    ShowShortcutHint("一直按住(Alt)", "18,0,0");
    const int frameY = sy + h / 2 + (h > 30 ? 22 : 12);
    WriteMenuRect(G_tuceng_begin_x + 12, frameY, 194, h - 2, 2);
    ShowLineTip(G_tuceng_begin_x, sy, "点击红框提示位置，创建剪贴蒙版", kReferDialogTitle);
    SpeakPhrases({"点击", "红框提示位置"});
    StepPause(g_PromptPauseMs);
    SpeakPhrases({"创建剪贴蒙版"});
    while (OverlayShown(FindMenuFrame()))
        if (SleepUnlessStopped(100)) return false;
    HideShortcutHint();
    return true;
}

}  // namespace

bool PresentAdjustmentPanel(Presentation& p)
{
    AdjustPage page;
    page.record = AdjustSectionNumber();
    page.pages = PageRecordCount(g_AdjustLayerIniPath.Get(), page.record);
    page.fields = ReadAdjustPageFields(g_AdjustLayerIniPath.Get(), page.record, 1);
    page.picture = AdjustScreenshot(page.record, page.fields);
    const bool pictureExisted = PictureExists(page.picture);
    if (page.pages > 1 && !pictureExisted && !GuidePresetChoice(page, p)) return false;
    g_AdjustPicShown = 1;
    AdjustPictureRequest request;
    request.picture = page.picture;
    request.pageName = page.fields.page;
    // The dialog drag names the label's own number, one less than its record.
    request.adjustIndex = p.form == ScreenshotForm::DialogDrag ? page.record - 1 : page.record;
    request.multiPanel = page.pages > 1;
    StartPageHints(page, p, pictureExisted);
    g_LogFile.Log("step %d: the Properties panel is set after the teacher's %s (record %d, %d pages)", p.number,
                  page.picture.GetString(), page.record, page.pages);
    OpenAdjustPicture(request);
    HWND drawer = FindShownWindow("OWL.FrameDrawer");
    const bool stopped = WaitWindowUp(FindAdjustPicture, drawer);
    if (stopped) {
        DestroyAdjustPicture();
        g_AdjustPicShown = 0;
        return false;
    }
    const bool goOn = GuideClippingButton(p);
    DestroyAdjustPicture();
    g_AdjustPicShown = 0;
    return goOn;
}
