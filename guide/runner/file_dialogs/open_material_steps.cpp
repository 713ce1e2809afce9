// A picture of the course's material folder opened in Photoshop, after the
// step that chose "打开". By default Explorer shows the folder with the
// picture selected, docked over Photoshop, and the learner drags the picture
// onto the document bar; once a drag has failed (the marker .\open_pic.ini)
// the learner opens it with Ctrl+O through Photoshop's Open dialog instead.
// Afterwards the picture's arrival is checked and the new document recorded.
#include "loop/dialog_click_routes.h"

#include "bubble_placers.h"
#include "demo_takeover.h"
#include "explorer_selection.h"
#include "file_dialog_list.h"
#include "file_dialog_steps.h"
#include "file_search.h"
#include "finders.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "layers_panel_calibration.h"
#include "loop/lesson_runner.h"
#include "log_file.h"
#include "marks/rect_other.h"
#include "idioms/material_folder.h"
#include "editor_view/material_screen.h"
#include "models/opened_document.h"
#include "overlay_access.h"
#include "overlay_requests.h"
#include "plugin_wrappers.h"
#include "loop/runner_services.h"
#include "loop/runner_states.h"
#include "simulated_input.h"
#include "idioms/step_idioms.h"
#include "bring_photoshop.h"
#include "window_moves.h"

std::atomic<int> g_OpenDlgLocated{0};

namespace {

const char kOpenDialogTitle[] = "打开";
const DWORD kWindowComesWithinMs = 15000;  // Explorer's window, the Open dialog
const DWORD kDocumentShowsWithinMs = 20000;
// A busy editor shows the opened picture's layer a while after the dialog
// or the drop: it counts as not arrived only after this long.
const DWORD kLayerShowsWithinMs = 5000;
const DWORD kListFillsWithinMs = 3000;  // the dialog's list, filled a moment after it shows the folder
const int kDemoOpenTries = 3;           // a demonstration's tries at a picture that does not arrive

// Where the flow of the dialog click step differs from the dialog drag's.
struct OpenFlowForm {
    bool nameIsWholeField;       // field 4 is the file's name, no search in the folder
    DWORD afterFolderCheckMs;
    DWORD dropZoneHiddenMs;      // before the last search of the selected row
    DWORD afterDragLoopMs;
    DWORD typingPauseMs;         // between the parts of the first typing of the folder's path
};
const OpenFlowForm kDialogClickForm = {true, 500, 2000, 1500, 200};
const OpenFlowForm kDialogDragForm = {false, 0, 1000, 500, 0};

struct OpenPicture {
    CString folder;    // the material folder
    CString namePart;  // field 4
    CString name;      // the file's name in the folder
};

// ---- Preparation ------------------------------------------------------------------------

// The folder, the name part and the picture's name; false (why set) when
// the record's names would leave the folder.
bool PrepareOpen(LessonRunner& runner, const OpenFlowForm& form, OpenPicture& pic, CString& why)
{
    const int number = runner.step_index + 1;
    BringPhotoshopToFront();
    pic.namePart = StepField(number, 4);
    if (!CurrentMaterialFolder(pic.folder, why) || !MaterialFileName(pic.namePart, "field 4", why)) return false;
    CloseMaterialExplorers(pic.folder);
    if (GetFileAttributesA(pic.folder) == INVALID_FILE_ATTRIBUTES) {
        CString text;
        text.Format("没有找到对应的路径：%s，添加对应的路径和素材之后点击确定。", pic.folder.GetString());
        RunnerShowLessonMessage(text, "");
        g_GuidedVoiceOn = 1;
    }
    if (form.nameIsWholeField) {
        StepPause(form.afterFolderCheckMs);
        pic.name = pic.namePart;
    } else {
        FindFileByNamePart(pic.folder, pic.namePart, pic.name);
    }
    if (pic.name.IsEmpty() || GetFileAttributesA(pic.folder + "\\" + pic.name) == INVALID_FILE_ATTRIBUTES) {
        why.Format("the material folder %s holds no picture \"%s\"", pic.folder.GetString(), pic.namePart.GetString());
        return false;
    }
    return true;
}

// ---- Drag form ---------------------------------------------------------------------------

// The learner has dragged: the drop zone clicked away and a selected row,
// or a selected row with another layer's name than before.
void WaitPictureDragged(const OpenFlowForm& form)
{
    const int sw = g_ScreenWidth, sh = g_ScreenHeight;
    int x = 0, y = 0;
    CRect_Other* zone = g_RectOtherWnd;
    for (;;) {
        if (SleepUnlessStopped(100)) return;
        if (!zone || !OverlayShown(zone->GetSafeHwnd())) {
            if (SleepUnlessStopped(form.dropZoneHiddenMs)) return;
            FindPictureIn(100, 100, sw, sh, kSelectedLayerPictures, "000000", x, y);
            return;
        }
        if (SleepUnlessStopped(1000)) return;
        if (FindPictureIn(sw - 300, 300, sw, sh, kSelectedLayerPictures, "000000", x, y) &&
            Ocr(x - 200, y, x + 200, y + g_LayerRowMetrics[0], "c5c5c5-505050", 1.0) != g_doing_layer.Get())
            return;
    }
}

// false when Explorer did not show its window on the folder. takenOver: the
// learner took the demonstrated drag over (the step must run again).
bool DragFromExplorer(const OpenFlowForm& form, const OpenPicture& pic, bool& takenOver)
{
    RunnerOpenExplorer(ExplorerSelectParameters(pic.folder, pic.name));
    HWND explorer = WaitForMaterialExplorer(pic.folder, kWindowComesWithinMs);
    if (!explorer) return false;
    if (SleepUnlessStopped(1000)) return false;
    BringOtherWindowToFront(explorer);
    DockExplorer(explorer, HWND_TOPMOST);
    ShowWindowAsync(explorer, SW_SHOW);  // a busy Explorer holds no step
    DockExplorer(explorer, HWND_TOPMOST);
    const CRect ps = g_PhotoshopRect.Get();
    WriteOtherRectBmp8(ps.left + 10, ps.top + 4, g_ScreenWidth - 20, 60);
    g_KeepTipOnClick = 1;
    const bool guided = g_bRadio == 0;
    if (guided) {
        ShowLineTipType1(700, 200,
                         FormatString("拖动文件夹中选中图片-%s 到绿框提示位置，然后释放鼠标", pic.name.GetString()),
                         "置入智能对象");
        g_StopExplorerSelection = 0;
        if (HANDLE t = CreateThread(nullptr, 0, ExplorerSelectionThread, nullptr, 0, nullptr)) CloseHandle(t);
    }
    StepPause(500);
    DockExplorer(explorer, HWND_TOPMOST);
    DockExplorer(explorer, HWND_NOTOPMOST);
    BringOtherWindowToFront(explorer);
    g_GuidedVoiceOn = 1;
    SpeakPhrases({"拖动文件夹中选中图片", "到绿框提示位置"});
    StepPause(g_PromptPauseMs);
    SpeakPhrases({"然后", "释放鼠标"});
    if (guided) {
        WaitPictureDragged(form);
        StepPause(form.afterDragLoopMs);
    } else {
        StepPause(2000);
        int x = 0, y = 0;
        if (FindSelectedFileSign(explorer, x, y)) {
            takenOver = !DragSelectedFileToCanvas(x, y);
        } else {
            g_LogFile.Log("Open: Explorer shows no selected-file sign; nothing is dragged");
        }
        if (!takenOver) StepPause(2000);
    }
    g_KeepTipOnClick = 0;
    HideStepBubble();
    if (CRect_Other* zone = g_RectOtherWnd) HideOverlay(zone->GetSafeHwnd());
    g_StopExplorerSelection = 1;
    PostMessageA(explorer, WM_CLOSE, 0, 0);
    return true;
}

// ---- Open-dialog form --------------------------------------------------------------------

// Ctrl+O asked for (and pressed in a demonstration), then the Open dialog.
// takenOver: the learner took the demonstration over before its keys.
HWND OpenDialogByShortcut(bool& takenOver)
{
    ShowShortcutHintReleased("Ctrl+O", true);
    const bool guided = g_bRadio == 0;
    if (guided) StartShortcutChecker("17,79,0");
    SpeakPhrases({"快捷键", "打开(Ctrl+O)"});
    if (!guided) {
        if ((takenOver = TakenOver())) return nullptr;
        BringPhotoshopToFront();
        KeyDown(VK_CONTROL);
        KeyPress('O');
        KeyUp(VK_CONTROL);
        HideShortcutHint();
    }
    while (ShortcutHintVisible())
        if (SleepUnlessStopped(100)) return nullptr;
    HideShortcutHint();
    StepPause(500);
    HWND dialog = nullptr;
    if (!PauseUntilUnlessStopped([&] { return (dialog = FindFileDialog(kOpenDialogTitle)) != nullptr; },
                                 kWindowComesWithinMs, 200))
        return nullptr;
    StepPause(500);
    return dialog;
}

// false when the dialog did not open, the program stops or the learner took
// the demonstration over (takenOver: nothing more is pressed).
bool OpenThroughDialog(const OpenFlowForm& form, const OpenPicture& pic, bool& takenOver)
{
    // Ctrl+O, the dialog's typing and its buttons open another document:
    // the learner's has no History state of them.
    const NoHistoryInput open;
    HWND dialog = OpenDialogByShortcut(takenOver);
    if (!dialog) return false;
    // Taken over meanwhile, the demonstration types nothing into the dialog.
    if ((takenOver = TakenOver())) return false;
    HWND edit = FindFileNameEdit(dialog);
    RECT d;
    GetWindowRect(dialog, &d);
    // The folder's path typed once per run of the program: the dialog
    // remembers it afterwards.
    if (edit && !g_OpenDlgLocated) {
        const DWORD p = form.typingPauseMs;
        TypeFolderIntoDialog(dialog, edit, pic.folder, FolderTypingPace{p, p, p, false});
        if ((takenOver = TakenOver())) return false;
    }
    RECT item = {};
    const auto listed = [&] { return FindListViewItem(dialog, pic.name, ListMatch::Contains, item); };
    if (!PauseUntilUnlessStopped(listed, kListFillsWithinMs, 200)) {
        if (GuideStopRequested()) return false;
        g_LogFile.Log("Open: the dialog lists no entry with \"%s\"", pic.name.GetString());
    }
    const RECT frame = {d.left + item.left + 107, d.top + item.top + 67, d.left + item.left + 552, d.top + item.top + 102};
    WriteMenuRectBmp8(frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top);
    ShowLineTipType4(d.left + item.left - 319, d.top + item.top + 74, "单击红框提示图片", "", frame);
    g_GuidedVoiceOn = 1;
    SpeakPhrases({"单击", "红框提示图片"});
    if (g_bRadio) {
        takenOver = !DemoPressAt(d.left + item.left + 121, d.top + item.top + 84);
        HideStepBubble();
        if (takenOver) return false;
    } else if (WaitBubbleHidden(100, false)) {
        return false;
    }
    HideOverlay(FindMenuFrame());
    ShowLineTipOwnedDir2(d.right, d.bottom - 100, "点击【打开】按钮", "", d);
    SpeakPhrases({"点击", "打开", "按钮"});
    if (g_bRadio && DemoClickDialogButton(dialog, kOpenDialogTitle) == ButtonClick::TakenOver) {
        takenOver = true;
        return false;
    }
    while (OverlayShown(FindStepBubble()) && IsWindowVisible(dialog))
        if (SleepUnlessStopped(100)) return false;
    HideStepBubble();
    g_KeepTipOnClick = 0;
    g_OpenDlgLocated = 1;
    return !SleepUnlessStopped(1500);
}

// ---- The checks and the record -------------------------------------------------------------

enum class OpenCheck { Arrived, RunAgain, Stopped, TakenOver };

// The pictures looked for in the area every 100 ms until one shows (its
// place in x, y), the time is up or the lesson stops.
enum class Awaited { Shown, TimedOut, Stopped };
Awaited AwaitPictureIn(const CRect& area, const CString& pictures, DWORD withinMs, int& x, int& y)
{
    const auto shown = [&] { return FindPictureIn(area.left, area.top, area.right, area.bottom, pictures, "000000", x, y); };
    if (PauseUntilUnlessStopped(shown, withinMs, 100)) return Awaited::Shown;
    return GuideStopRequested() ? Awaited::Stopped : Awaited::TimedOut;
}

OpenCheck CheckPictureArrived(LessonRunner& runner, const OpenPicture& pic)
{
    const int number = runner.step_index + 1;
    int x = 0, y = 0;
    if (TransformOnScreen()) {
        g_LogFile.Log("step %d: the picture was dropped on the wrong place; the step runs again", number);
        ReportTargetHiddenText("拖动图片位置错误，点击确定按钮，然后按 Esc键，Vesk将重新引导你拖动图片");
        BringPhotoshopToFront();
        if (SleepUnlessStopped(3000)) return OpenCheck::Stopped;
        return OpenCheck::RunAgain;
    }
    if (pic.name.Find(g_ExplorerSelection.Get()) < 0 &&
        FindPictureIn(0, 0, g_ScreenWidth, g_ScreenHeight, ProgramPicture("关闭按钮活动.bmp"), "303030", x, y)) {
        g_LogFile.Log("step %d: another picture (\"%s\") was dragged; the step runs again", number,
                      g_ExplorerSelection.Get().GetString());
        WriteMenuRectBmp8(x, y, 27, 20);
        g_KeepTipOnClick = 1;
        ShowLineTipType1(x + 50, y, "拖动图片错误，点击红框提示位置，关闭错误图片", "打开图片");
        SpeakPhrases({"拖动图片错误"});
        StepPause(g_PromptPauseMs);
        SpeakPhrases({"点击红框提示位置"});
        StepPause(g_PromptPauseMs);
        SpeakPhrases({"关闭错误图片"});
        if (g_bRadio && !DemoClick(x + 10, y + 8)) {
            g_KeepTipOnClick = 0;
            return OpenCheck::TakenOver;
        }
        while (OverlayShown(FindMenuFrame()))
            if (SleepUnlessStopped(100)) return OpenCheck::Stopped;
        g_KeepTipOnClick = 0;
        HideStepBubble();
        return OpenCheck::RunAgain;
    }
    const CRect layers(G_tuceng_begin_x, G_tuceng_begin_y - 30, g_ScreenWidth, g_ScreenHeight);
    const Awaited row = AwaitPictureIn(layers, kSelectedLayerPictures, kLayerShowsWithinMs, x, y);
    if (row == Awaited::Stopped) return OpenCheck::Stopped;
    if (row == Awaited::TimedOut) {
        g_LogFile.Log("step %d: no picture arrived in Photoshop; the step runs again through the Open dialog", number);
        ReportTargetHiddenText("没有拖动图片到PS，请点击确定按钮，重新操作这一步");
        WritePrivateProfileStringA("open_pic", "open_pic", "1", kOpenPicMarker);
        return OpenCheck::RunAgain;
    }
    return OpenCheck::Arrived;
}

void RecordArrivedPicture(const OpenPicture& pic)
{
    StepPause(500);
    const CRect ps = g_PhotoshopRect.Get();
    int x = 0, y = 0;
    const CRect document(ps.left + 100, ps.top + 100, ps.right, ps.bottom);
    switch (AwaitPictureIn(document, ProgramPicture("0.bmp"), kDocumentShowsWithinMs, x, y)) {
    case Awaited::Stopped: return;
    case Awaited::TimedOut:
        g_LogFile.Log("Open: the document's sign findpic\\0.bmp did not show within %d ms",
                      (int)kDocumentShowsWithinMs);
        break;
    case Awaited::Shown: break;
    }
    const CString top =
        Ocr(G_tuceng_begin_x - 10, G_tuceng_begin_y - 10, g_ScreenWidth, g_ScreenHeight, "c5c5c5-505050", 1.0);
    if (g_LayerRowMetrics[0] == 0) {
        g_file_name_wenjian = pic.namePart;
        StartLayersPanelCalibration();
        if (!AwaitCanvasCorner(kDocumentShowsWithinMs, GuideStopRequested) && GuideStopRequested()) return;
    }
    RecordOpenedDocumentInProgram(pic.namePart, top);
    g_LogFile.Log("Open: document \"%s\" recorded with its layer \"%s\"", g_file_name_wenjian.Get().GetString(),
                  top.GetString());
    if (g_CurrentLessonName.Get() != kLayersIntroLesson) StepPause(500);
}

bool OpenMaterialPictureIn(LessonRunner& runner, const OpenFlowForm& form, RunnerState& end)
{
    OpenPicture pic;
    CString why;
    if (!PrepareOpen(runner, form, pic, why)) {
        end = RefuseFileDialogStep(runner, why);
        return true;
    }
    const bool byDialog = GetFileAttributesA(kOpenPicMarker) != INVALID_FILE_ATTRIBUTES;
    g_LogFile.Log("step %d: opening %s\\%s %s", runner.step_index + 1, pic.folder.GetString(), pic.name.GetString(),
                  byDialog ? "through the Open dialog" : "by a drag from Explorer");
    bool takenOver = false;
    const bool done = byDialog ? OpenThroughDialog(form, pic, takenOver) : DragFromExplorer(form, pic, takenOver);
    if (GuideStopRequested()) {
        end = RunnerState::Stopped;
        return true;
    }
    if (takenOver) {
        end = RunnerState::RedoStep;
        return true;
    }
    if (!done) {
        end = RefuseFileDialogStep(runner, byDialog ? "Photoshop's Open dialog (\"打开\") did not open"
                                                    : "Explorer showed no window on the material folder");
        return true;
    }
    switch (CheckPictureArrived(runner, pic)) {
    case OpenCheck::Stopped:
        end = RunnerState::Stopped;
        return true;
    case OpenCheck::TakenOver:
        end = RunnerState::RedoStep;
        return true;
    case OpenCheck::RunAgain:
        HideOverlay(FindMenuFrame());
        HideStepBubble();
        if (g_bRadio && ++runner.open_tries[runner.step_index] >= kDemoOpenTries) {
            runner.open_tries.erase(runner.step_index);
            end = RefuseFileDialogStep(runner, FormatString("the picture did not arrive in %d tries", kDemoOpenTries));
            return true;
        }
        runner.step_index -= 1;
        end = RunnerState::NextStep;
        return true;
    case OpenCheck::Arrived:
        runner.open_tries.erase(runner.step_index);
        break;
    }
    RecordArrivedPicture(pic);
    return false;
}

}  // namespace

bool OpenMaterialPicture(LessonRunner& runner, RunnerState& end)
{
    return OpenMaterialPictureIn(runner, kDialogClickForm, end);
}

bool OpenMaterialPictureInDialogDrag(LessonRunner& runner, RunnerState& end)
{
    return OpenMaterialPictureIn(runner, kDialogDragForm, end);
}
