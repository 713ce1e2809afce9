#include "adjustment_panel_step.h"

#include <stdlib.h>

#include "adjust_picture/adjust_pages.h"
#include "adjust_picture/adjust_picture_request.h"
#include "adjustment_hints.h"
#include "bubble_placers.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "idioms/dialog_step_idioms.h"
#include "idioms/step_idioms.h"
#include "idioms/teacher_screenshot_wait.h"
#include "log_file.h"
#include "loop/left_click_step.h"
#include "loop/lesson_runner.h"
#include "overlay_access.h"
#include "page_records/page_records.h"
#include "plugin_wrappers.h"
#include "voice_playback.h"

namespace {

const char kListText[] = "000000-505050";  // the open list's entries, dark on light
const int kFrameHeight = 24;
const int kBubbleWidth = 330;  // the step bubble shown left of a point

// The panel's page list and its entry frame, by the adjustment's name.
struct ListFrames {
    const char* type;
    ListFrameBox list;   // offset from the panel's corner
    int entryDx;     // the entry frame's x from the found entry
    int width;
};
const ListFrames kListFrames[] = {
    {"色阶", {44, 105, 156}, 5, 156},
    {"曲线", {56, 94, 153}, 5, 156},
    {"通道混和器", {79, 93, 193}, 5, 193},
    {"可选颜色", {53, 92, 221}, -26, 221},
    {"色彩平衡", {53, 66, 221}, 0, 221},
};
// Another adjustment shows its preset list where the page-list guidance of
// the step panel looks for it.
const ListFrames kOtherAdjustment = {"", {46, 60, 221}, 0, 221};

const ListFrames& FramesOf(const CString& type)
{
    for (const ListFrames& f : kListFrames)
        if (type == f.type) return f;
    return kOtherAdjustment;
}

RECT RectOf(HWND wnd)
{
    RECT r = {};
    GetWindowRect(wnd, &r);
    return r;
}

// A closed panel of a step that opens it (field 5 "90"): its button framed.
void FramePropertiesButton()
{
    POINT at;
    if (!PicturesOnScreen({"属性对话框弹出按钮2.bmp", "属性对话框弹出按钮.bmp"}, "303030", 1.0, &at)) return;
    WriteMenuRect(at.x + 2, at.y, 33, 29, 0);
    ShowLineTipOwnedDir3(at.x, at.y, "点击属性按钮", "调整图层");
    SpeakPhrases({"点击", "属性按钮"});
    WaitFrameHidden(FrameWait::WithoutRedoCheck);
    SleepUnlessStopped(1000);
}

CString PagePicture(int labelNumber, const AdjustPageFields& record)
{
    return record.page.IsEmpty() ? AdjustSingleShotPath(labelNumber, record.kind)
                                 : AdjustPageShotPath(labelNumber, record.kind, record.page);
}

// The learner switches the panel to the page the teacher set: the list
// framed, then its entry once the list is open.
void GuideToPage(const CString& page)
{
    HWND panel = FindShownWindow("OWL.FrameDrawer");
    if (!panel) return;
    const RECT p = RectOf(panel);
    const CString type = Ocr(p.left + 60, p.top + 27, p.left + 170, p.top + 49, kPanelText, 1.0);
    const ListFrames& frames = FramesOf(type);
    g_LogFile.Log("the properties panel (%s): the learner is led to the page \"%s\"", type.GetString(), page.GetString());
    WriteMenuRect(p.left + frames.list.x, p.top + frames.list.y, frames.list.width, kFrameHeight, 0);
    g_GuidedVoiceOn = 1;
    CString text;
    text.Format("点击红框提示位置，选择%s", page.GetString());
    ShowLineTipOwnedDir2(p.left + 150, p.top + 150, text, "");
    g_KeepTipOnClick = 0;
    PlayVoicePrompt("点击");
    PlayVoicePrompt("红框提示位置");
    StepPause(g_PromptPauseMs);
    PlayVoicePrompt("选择");
    PlayVoicePrompt(page);
    HideStepBubble();
    WaitFrameHidden(FrameWait::WithoutRedoCheck);
    if (SleepUnlessStopped(500)) return;
    // A busy editor opens the list a little after the click.
    HWND list = nullptr;
    for (int wait = 0; wait < 30 && !(list = FindShownWindow("ComboLBox")); ++wait)
        if (SleepUnlessStopped(100)) return;
    if (!list) {
        g_LogFile.Log("the properties panel: its page list is not open; the entry is not framed");
        return;
    }
    int fx = 0, fy = 0;
    VARIANT x, y;
    VariantInit(&x);
    VariantInit(&y);
    const RECT l = RectOf(list);
    const char* colour = type == "可选颜色" ? kPanelText : kListText;
    if (FindStrFast(l.left, l.top, l.right, l.bottom, page, colour, 1.0, &x, &y) < 0) {
        g_LogFile.Log("the properties panel: the page \"%s\" is not in its list", page.GetString());
        return;
    }
    fx = PluginCoord(x);
    fy = PluginCoord(y);
    const ListFrameBox entry = AdjustEntryFrame(type, fx, fy);
    WriteMenuRect(entry.x, entry.y, entry.width, kFrameHeight, 0);
    if (SleepUnlessStopped(500)) return;
    WaitFrameHidden(FrameWait::WithoutRedoCheck);
    SleepUnlessStopped(500);
}

}  // namespace

ListFrameBox AdjustListFrame(const CString& type, int px, int py)
{
    const ListFrameBox& list = FramesOf(type).list;
    return {px + list.x, py + list.y, list.width};
}

ListFrameBox AdjustEntryFrame(const CString& type, int fx, int fy)
{
    const ListFrames& frames = FramesOf(type);
    return {fx + frames.entryDx, fy - 3, frames.width};
}

CString AdjustPagesBubble(int pages, bool firstPictureExists)
{
    if (!firstPictureExists && pages <= 2) return "参照左侧老师截屏，设置相关参数";
    CString text;
    text.Format("此调整图层-共有%d个面板需要设置，点击下拉菜单可以切换到不同截屏", firstPictureExists ? pages : pages - 1);
    return text;
}

bool PresentAdjustmentPanel(LessonRunner& runner, AdjustPanelStep kind)
{
    const int number = runner.step_index + 1;
    if (kind == AdjustPanelStep::DialogClick && StepField(number, 5) == "90" && !FindShownWindow("OWL.FrameDrawer"))
        FramePropertiesButton();
    HWND panel = FindShownWindow("OWL.FrameDrawer");
    if (!panel || WindowIs(GetForegroundWindow(), "PSFloatC")) return false;

    const int label = atoi(LabelBackwardsFrom(number));
    const CString pages = g_AdjustLayerIniPath.Get();
    const int count = PageRecordCount(pages, label + 1);
    const AdjustPageFields first = ReadAdjustPageFields(pages, label + 1, 1);
    AdjustPictureRequest request;
    request.picture = PagePicture(label, first);
    request.pageName = first.page;
    request.adjustIndex = label + 1;  // the window pages through the section's records
    request.multiPanel = count > 1;
    const CString firstPicture = request.picture;
    const bool firstExists = AdjustShotExists(firstPicture);
    if (count > 1 && firstExists) {
        const AdjustPageFields second = ReadAdjustPageFields(pages, label + 1, 2);
        GuideToPage(second.page);
        request.picture = PagePicture(label, second);
        request.pageName = second.page;
    }
    g_AdjustPicShown = 1;
    g_LogFile.Log("step %d: the teacher's adjustment pictures (%d pages) beside the properties panel, %s", number,
                  count, request.picture.GetString());
    if (g_HintsEnabled) {
        g_KeepTipOnClick = 0;
        if (count > 1) {
            const RECT p = RectOf(panel);
            // Left of the teacher's picture, which docks left of the panel;
            // kept on the screen beside a panel near its left edge.
            const int x = p.left - 520 > kBubbleWidth ? p.left - 520 : kBubbleWidth;
            ShowLineTipOwnedDir3(x, p.top, AdjustPagesBubble(count, firstExists), "参考老师对话框");
            StartHintThread(AdjustLayerHintThread, firstPicture);
        } else {
            StartHintThread(AdjustPanelHintThread, request.pageName);
        }
    }
    if (OpenAdjustPicture(request)) WaitShownThenClosed(AdjustPictureUp, "the adjustment picture");
    g_AdjustPicShown = 0;
    return true;
}

RunnerState GuideAdjustmentPanel(LessonRunner& runner, AdjustPanelStep kind)
{
    const int number = runner.step_index + 1;
    if (!PresentAdjustmentPanel(runner, kind)) return EndLeftClickAction(runner);
    if (GuideStopRequested()) return RunnerState::Stopped;
    int m = FirstNonDialogStep(number + 1, g_StepCount, DialogStepTest::Exact);
    if (m == 0) m = g_StepCount;
    if (WaitInheritedVoice(number)) return RunnerState::RedoStep;
    g_StepVoiceOn = 1;
    if (g_NewbieMode && !TipField(TipKind::After, number, 7).IsEmpty()) NoviceAfterTipWithPosition(number);
    DestroyAdjustPicture();
    g_LogFile.Log("step %d: the adjustment is set; the lesson goes on at step %d", number, m);
    runner.step_index = m - 2;
    return EndLeftClickAction(runner);
}
