// Save As into the course's material folder, after the step that opened
// Photoshop's Save As dialog ("存储为"). The introductory courses walk the
// learner from the Desktop's "Vesk资料" shortcut down to the folder, then to
// the format and the Save button; every other course has the folder's path
// typed into the dialog and asks only for Save and the confirmations.
#include "loop/dialog_click_routes.h"

#include "bubble/line_tip_layout.h"
#include "bubble/line_tip_wnd.h"
#include "bubble_placers.h"
#include "file_dialog_list.h"
#include "file_dialog_steps.h"
#include "folders.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "idioms/dialog_step_idioms.h"
#include "idioms/material_folder.h"
#include "idioms/step_idioms.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "loop/runner_states.h"
#include "overlay_access.h"
#include "overlay_requests.h"
#include "plugin_wrappers.h"
#include "shell_folders.h"
#include "window_moves.h"

namespace {

const char kSaveDialogTitle[] = "存储为";
const char kShortcutItem[] = "Vesk资料";
const char kShortcutFile[] = "Vesk资料.lnk";
const DWORD kDialogOpensMs = 3000;  // the dialog the step before opened is looked for this long
const DWORD kSaveAsClosesMs = 3000;

// The Save As dialog the step before opened; it may still be coming up.
HWND WaitSaveDialog()
{
    HWND dialog = nullptr;
    PauseUntilUnlessStopped([&] { return (dialog = FindFileDialog(kSaveDialogTitle)) != nullptr; }, kDialogOpensMs, 100);
    return dialog;
}

// ---- The walk from the Desktop ------------------------------------------------------

// The click the frame asks for: pressed (or double-clicked) by a
// demonstration, made by the learner otherwise (the frame hides at the
// click). false when the program stops or the learner took a demonstration
// over.
bool ClickFramed(int x, int y, bool twice)
{
    if (!g_bRadio) return !WaitFrameGone();
    const bool clicked = twice ? DemoDoubleClickAt(x, y) : DemoPressAt(x, y);
    HideOverlay(FindMenuFrame());
    return clicked;
}


// The frame around a list item: the row form for list rows, the icon form
// around icons. Gives the framed rectangle on the screen.
RECT FrameListItem(const RECT& dialog, const RECT& item, bool byHeight)
{
    RECT frame;
    if (byHeight && item.bottom - item.top < 30) {
        frame.left = dialog.left + item.left + 107;
        frame.top = dialog.top + item.top + 67;
        frame.right = frame.left + 445;
        frame.bottom = frame.top + 35;
    } else {
        frame.left = dialog.left + item.left + 110;
        frame.top = dialog.top + item.top + 70;
        frame.right = frame.left + item.right - item.left + 17;
        frame.bottom = frame.top + item.bottom - item.top + 15;
    }
    WriteMenuRect(frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, 14);
    return frame;
}

bool InBand(const RECT& item, int bottomLimit) { return item.top >= -10 && item.bottom <= bottomLimit; }

// The list does not show the item: the learner is asked to scroll it into
// view (the bubble's button closes the hint).
void ScrollHint(const RECT& dialog, const RECT& item, int bottomLimit)
{
    const bool down = item.bottom > bottomLimit;
    ShowLineTipType3(dialog.right, dialog.top + 320, down ? "往下拖动滚动条" : "往上拖动滚动条", "拖动滚动条");
    g_GuidedVoiceOn = 1;
    SpeakPhrases({down ? "往下" : "往上", "拖动滚动条"});
    while (OverlayShown(FindStepBubble()))
        if (SleepUnlessStopped(1)) return;
}

// One folder of the walk: the item found and framed (scrolled into view
// first when it lies outside the band from -10 to bottomLimit; 0: no band),
// then the double click on it. A list row is framed in its row form only
// where byHeight says so, or after the scrolling. false when the program
// stops or the learner took a demonstration over.
bool OpenListFolder(HWND dlg, const char* name, ListMatch match, int bottomLimit, bool byHeight, CString& title)
{
    RECT dialog, item = {};
    GetWindowRect(dlg, &dialog);
    FindListViewItem(dlg, name, match, item);
    RECT frame = {};
    if (!bottomLimit || InBand(item, bottomLimit)) {
        frame = FrameListItem(dialog, item, byHeight);
    } else {
        ScrollHint(dialog, item, bottomLimit);
        title = "拖动滚动条";
        for (;;) {
            if (SleepUnlessStopped(10)) return false;
            FindListViewItem(dlg, name, match, item);
            if (item.top > -10 && item.bottom < bottomLimit) {
                frame = FrameListItem(dialog, item, true);
                if (!(GetAsyncKeyState(VK_LBUTTON) & 0x8000)) break;
            }
        }
    }
    ShowLineTipType4(dialog.left + item.left - 319, dialog.top + item.top + 74, "双击红框提示位置", title, frame);
    g_GuidedVoiceOn = 1;
    SpeakPhrases({"双击", "红框提示位置"});
    if (!ClickFramed(dialog.left + item.left + 121, dialog.top + item.top + 84, true)) return false;
    HideStepBubble();
    return !SleepUnlessStopped(1000);
}

bool ShowsMaterialFolder(const RECT& dialog)
{
    CString shown = Ocr(dialog.left + 114, dialog.top + 40, dialog.left + 360, dialog.top + 60, "000000-505050", 1.0);
    if (shown.IsEmpty())
        shown = Ocr(dialog.left + 114, dialog.top + 40, dialog.left + 360, dialog.top + 60, "ffffff-000000", 1.0);
    return shown == "素材";
}

// The Desktop button of the dialog's places bar clicked, then the shortcut,
// the course's folder and its material folder opened.
bool WalkToMaterialFolder(HWND dlg, CString& title)
{
    RECT dialog;
    GetWindowRect(dlg, &dialog);
    const RECT desktop = {dialog.left + 20, dialog.top + 127, dialog.left + 117, dialog.top + 189};
    ShowLineTipType4(dialog.left - 411, dialog.top + 131, "单击红框提示位置", "", desktop);
    WriteMenuRectBmp8(desktop.left, desktop.top, desktop.right - desktop.left, desktop.bottom - desktop.top);
    SpeakPhrases({"单击", "红框提示位置"});
    if (!ClickFramed(dialog.left + 30, dialog.top + 141, false)) return false;
    HideStepBubble();
    if (SleepUnlessStopped(1000)) return false;
    return OpenListFolder(dlg, kShortcutItem, ListMatch::Equal, 300, false, title) &&
           OpenListFolder(dlg, g_CourseName.Get(), ListMatch::Equal, 520, true, title) &&
           OpenListFolder(dlg, "素材", ListMatch::Contains, 0, true, title);
}

// The format list: its current entry read beside "格式" and, when it is not
// the format word, the list opened and the word chosen.
bool ChooseFormat(HWND dlg, const CString& format, const CString& title)
{
    RECT d;
    GetWindowRect(dlg, &d);
    int fx = 0, fy = 0;
    VARIANT vx, vy;
    VariantInit(&vx);
    VariantInit(&vy);
    if (FindStrFast(d.left, d.top + 333, d.left + 190, d.bottom, "格式", "000000-505050", 1.0, &vx, &vy) < 0) {
        g_LogFile.Log("Save As: the dialog shows no \"格式\"; the format is left as it is");
        return true;
    }
    fx = PluginCoord(vx);
    fy = PluginCoord(vy);
    const CString current = Ocr(fx + 187, fy - 10, fx + 420, fy + 40, "c5c5c5-505050", 1.0);
    if (current.IsEmpty() || current == format) return true;
    WriteMenuRectBmp8(d.left + 205, fy, 282, 22);
    g_GuidedVoiceOn = 1;
    ShowLineTip(d.left + 201, fy + 50, FormatString("单击红框提示位置，选择【%s】格式", format.GetString()), title);
    SpeakPhrases({"单击", "红框提示位置"});
    StepPause(g_PromptPauseMs);
    SpeakPhrases({"选择", format, "格式"});
    if (!ClickFramed(d.left + 251, d.top + 395, false) || SleepUnlessStopped(800)) return false;
    int x = 0, y = 0;
    if (!FindDialogText(d, format, x, y)) return true;
    WriteMenuRectBmp8(d.left + 205, y, 343, 18);
    return ClickFramed(d.left + 251, y + 10, false);
}

// The Save button framed and pressed.
bool PressSave(const RECT& first, const CString& format, const CString& title)
{
    int x = 0, y = 0;
    if (!FindDialogText(first, "保存", x, y)) {
        g_LogFile.Log("Save As: the dialog shows no \"保存\" button");
        return true;
    }
    WriteMenuRectBmp8(x - 20, y, 100, 22);
    g_GuidedVoiceOn = 1;
    ShowLineTip(x + 100, y + 10, FormatString("设置好文件名称后，点击保存按钮，将图片存储为%s格式", format.GetString()),
                title);
    SpeakPhrases({"设置好文件名称后"});
    StepPause(g_PromptPauseMs);
    SpeakPhrases({"点击保存按钮", "将图片存储为", format, "格式"});
    return ClickFramed(x, y, false);
}

bool EnsureDesktopShortcut(const CString& dataRoot)
{
    char desktop[MAX_PATH] = "";
    if (!GetDesktopPath(desktop)) return false;
    CString link;
    link.Format("%s\\%s", desktop, kShortcutFile);
    if (GetFileAttributesA(link) != INVALID_FILE_ATTRIBUTES) return true;
    CString target;
    target.Format("%s\\Vesk\\PS", dataRoot.GetString());
    return CreateDesktopLink(target, kShortcutFile) != FALSE;
}

// The bubble that asks for Save: the dialog's Save button framed and the
// bubble's line ending at its top-left corner, the bubble above and left of
// it (inside the dialog, over its name box), kept off the button where the
// screen's edge turns it. A dialog without that button gets the bubble
// beside its right edge.
void PointAtSave(HWND dlg, const RECT& dialog, const CString& text, const CString& title)
{
    RECT save;
    HWND button = FindDialogButton(dlg, "保存");
    if (!button || !GetWindowRect(button, &save)) {
        ShowLineTipOwnedDir2(dialog.right, dialog.bottom - 280, text, title, dialog);
        return;
    }
    WriteMenuRectBmp8(save.left, save.top, save.right - save.left, save.bottom - save.top);
    // The direction-4 placer stands the bubble 450 left of and 200 above the
    // point it is given; its height comes from its lines.
    const int height = LineTipHeightsFor(LineTipLineCount(text, 38), kLineTipLineHeight).window;
    ShowLineTipOwnedDir4(save.left + 450 - kLineTipWidth, save.top + 200 - height, text, title, save);
}

// Ends the walk for a redo (a demonstration taken over) or the program's stop.
RunnerState LeaveWalk()
{
    HideOverlay(FindMenuFrame());
    HideStepBubble();
    return GuideStopRequested() ? RunnerState::Stopped : RunnerState::RedoStep;
}

// The Save As goes once its Save and the boxes after it are answered; the
// next step (a dialog's button) must find it gone, not closing with its
// buttons still on the screen.
RunnerState AwaitSaveAsClosed(HWND dlg, int number)
{
    if (WaitWindowGone(dlg, kSaveAsClosesMs)) return RunnerState::Stopped;
    if (IsWindowVisible(dlg))
        g_LogFile.Log("step %d: the Save As dialog is still open %d ms after its Save; the lesson goes on", number,
                      (int)kSaveAsClosesMs);
    return RunnerState::NextStep;
}

}  // namespace

bool GuideSaveAsFromDesktop(LessonRunner& runner, RunnerState& end)
{
    const int number = runner.step_index + 1;
    CString folder, why;
    if (!CurrentMaterialFolder(folder, why)) {
        end = RefuseFileDialogStep(runner, why);
        return true;
    }
    const CString dataRoot = g_CourseDataRoot.Get();
    if (!MakeWorkspaceMaterialFolders(dataRoot, g_CourseIniSection.Get()))
        g_LogFile.Log("step %d: the workspace's material folders cannot be made below %s", number, dataRoot.GetString());
    if (!EnsureDesktopShortcut(dataRoot)) g_LogFile.Log("step %d: the desktop shortcut %s cannot be made", number, kShortcutFile);
    HWND dlg = WaitSaveDialog();
    if (!dlg) {
        end = RefuseFileDialogStep(runner, "no Save As dialog (\"存储为\") is open");
        return true;
    }
    RECT first;
    GetWindowRect(dlg, &first);
    CString title;
    if (!ShowsMaterialFolder(first) && !WalkToMaterialFolder(dlg, title)) {
        end = LeaveWalk();
        return true;
    }
    const CString format = LaterSaveStepField4(number);
    if (!ChooseFormat(dlg, format, title) || !PressSave(first, format, title)) {
        end = LeaveWalk();
        return true;
    }
    HideOverlay(FindMenuFrame());
    HideStepBubble();
    g_LogFile.Log("step %d: Save As walked to the material folder %s", number, folder.GetString());
    if (SleepUnlessStopped(500)) {
        end = RunnerState::Stopped;
        return true;
    }
    return false;
}

RunnerState GuideSaveAsTypedPath(LessonRunner& runner)
{
    const int number = runner.step_index + 1;
    const CString name = LaterSaveStepField4(runner.step_index);
    CString folder, why;
    if (!CurrentMaterialFolder(folder, why) ||
        (!name.IsEmpty() && !MaterialFileName(name, "the Save step's field 4", why)))
        return RefuseFileDialogStep(runner, why);
    // The dialog goes to the folder typed into its name box only when it
    // exists; a course whose material folder is not there yet gets it, so
    // that the file is saved where the bubble says.
    if (GetFileAttributesA(folder) == INVALID_FILE_ATTRIBUTES) {
        CreateDirectoryPath(folder);
        g_LogFile.Log("step %d: the material folder %s was missing and is made", number, folder.GetString());
    }
    HWND dlg = WaitSaveDialog();
    HWND edit = FindFileNameEdit(dlg);
    if (!dlg || !edit) return RefuseFileDialogStep(runner, "no Save As dialog (\"存储为\") with a file name box is open");
    RECT r;
    GetWindowRect(dlg, &r);
    SetFileNameText(edit, folder);
    StepPause(100);
    // The dialog is modal in front of Photoshop; its Enter moves it to the folder.
    BringOtherWindowToFront(dlg);
    KeyPress(VK_RETURN);
    StepPause(100);
    SetFileNameText(edit, name);
    StepPause(100);
    PointAtSave(dlg, r, "Vesk已经为你定位好文件目录，直接点击【保存】按钮", TipField(TipKind::During, number, 6));
    g_GuidedVoiceOn = 1;
    SpeakPhrases({"Vesk已经为你定位好文件目录"});
    StepPause(g_PromptPauseMs);
    SpeakPhrases({"直接点击保存按钮"});
    g_LogFile.Log("step %d: Save As shows the material folder %s, file name \"%s\"", number, folder.GetString(),
                  name.GetString());
    if (g_bRadio) {
        const ButtonClick save = DemoClickDialogButton(dlg, "保存");
        if (save == ButtonClick::TakenOver) return RunnerState::RedoStep;
        if (save == ButtonClick::NoButton) g_LogFile.Log("step %d: the Save As dialog has no Save button", number);
    }
    HWND bubble = FindStepBubble();
    while (bubble && IsWindow(bubble)) {
        if (!IsWindowVisible(dlg)) break;
        if (SleepUnlessStopped(100)) return RunnerState::Stopped;
        if (FindShownWindow("#32770", "Adobe Photoshop")) break;
    }
    g_KeepTipOnClick = 0;
    HideStepBubble();
    HideOverlay(FindMenuFrame());
    if (SleepUnlessStopped(500)) return RunnerState::Stopped;
    if (HWND confirm = FindWindowA("#32770", "Adobe Photoshop")) {
        RECT c;
        GetWindowRect(confirm, &c);
        const RunnerState confirmed = GuideDialogConfirm(confirm, c.bottom - 20, "点击确定按钮", "确定");
        if (confirmed != RunnerState::NextStep) return confirmed;
    }
    if (HWND options = FindWindowA("PSFloatC", "Photoshop 格式选项")) {
        RECT o;
        GetWindowRect(options, &o);
        const RunnerState confirmed = GuideDialogConfirm(options, o.bottom - 30, "点击确定按钮", "确定");
        if (confirmed != RunnerState::NextStep) return confirmed;
    }
    return AwaitSaveAsClosed(dlg, number);
}
