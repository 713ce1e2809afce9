// "S_INSERT": a picture of the course's material folder placed into the open
// document as a smart object. By default Explorer shows the folder with the
// picture selected, docked over Photoshop, and the learner drags it into the
// green frame; once Photoshop has refused a dragged file (the marker
// .\open_pic.ini) the picture is chosen in Photoshop's Place dialog
// ("置入"). A demonstration drags the selected file itself; guided, the
// step waits until the placed picture's layer is selected and its transform
// is still open. Afterwards the new layer is recorded in the document model.
#include "material_steps.h"

#include <atomic>

#include "bring_photoshop.h"
#include "bubble_placers.h"
#include "dialog_children.h"
#include "file_dialog_list.h"
#include "file_search.h"
#include "globals.h"
#include "guide_stop.h"
#include "highlight_writers.h"
#include "loop/lesson_runner.h"
#include "log_file.h"
#include "idioms/material_folder.h"
#include "editor_view/document_close_button.h"
#include "editor_view/material_screen.h"
#include "overlay_access.h"
#include "placed_layer_model.h"
#include "plugin_wrappers.h"
#include "idioms/record_fields.h"
#include "loop/runner_services.h"
#include "idioms/scale_shifts.h"
#include "simulated_input.h"
#include "window_moves.h"
#include "idioms/step_idioms.h"
#include "loop/step_outcomes.h"

std::atomic<int> g_PlaceFolderTyped{0};

namespace {

const char kPlaceTitle[] = "置入智能对象";
const char kPlaceDialogTitle[] = "置入";
// The cursor Photoshop shows while it refuses a file dragged onto it.
const char kRefusedDropCursor[] = "7162ef6b";
const DWORD kExplorerComesWithinMs = 15000;

struct Placing {
    int number = 0;
    CString namePart;  // field 4
    CString folder;    // the material folder
    CString file;      // the picture's name in it (Explorer)
    HWND explorer = nullptr;
};

// g_PlacingMaterial for the handler's run: the Photoshop-state watcher
// leaves the overlays alone while Explorer is in front, and takes them up
// again whichever way the step ends.
struct PlacingFlag {
    PlacingFlag() { g_PlacingMaterial = 1; }
    ~PlacingFlag() { g_PlacingMaterial = 0; }
};

// ---- A. Explorer ----------------------------------------------------------------------

// An overlay shown again on top of the topmost band, where Explorer stood
// while it was docked.
void RaiseOverExplorer(HWND overlay)
{
    RECT r;
    if (OverlayShown(overlay) && GetWindowRect(overlay, &r)) PlaceOverlay(overlay, r.left, r.top);
}

// Explorer on the folder with the picture selected, docked over Photoshop,
// the green frame and the instruction. false, with why set, when the folder
// holds no such picture or Explorer shows no window on it.
bool ShowPictureInExplorer(Placing& p, CString& why)
{
    CloseMaterialExplorers(p.folder);
    if (GetFileAttributesA(p.folder) == INVALID_FILE_ATTRIBUTES) {
        CString text;
        text.Format("没有找到对应的路径：%s，添加对应的路径和素材之后点击确定。", p.folder.GetString());
        RunnerShowLessonMessage("未找到素材文件", text);
        g_GuidedVoiceOn = 1;
    }
    FindFileByNamePart(p.folder, p.namePart, p.file);
    if (p.file.IsEmpty() || !MaterialFileName(p.file, "the folder's file", why)) {
        if (why.IsEmpty())
            why.Format("the material folder %s holds no file with \"%s\" in its name", p.folder.GetString(),
                       p.namePart.GetString());
        return false;
    }
    RunnerOpenExplorer(ExplorerSelectParameters(p.folder, p.file));
    if (!(p.explorer = WaitForMaterialExplorer(p.folder, kExplorerComesWithinMs))) {
        why.Format("Explorer showed no window on %s within %u ms", p.folder.GetString(), kExplorerComesWithinMs);
        return false;
    }
    StepPause(1000);
    BringOtherWindowToFront(p.explorer);
    DockExplorer(p.explorer, HWND_TOPMOST);
    DockExplorer(p.explorer, HWND_TOPMOST);
    ScrollSelectedIntoView(p.explorer, p.folder + "\\" + p.file);
    StepPause(1000);
    CString text;
    text.Format("拖动文件夹中选中图片-%s 到绿框提示位置", p.file.GetString());
    g_KeepTipOnClick = 1;
    if (g_bRadio == 0) {
        const CRect ps = g_PhotoshopRect.Get();
        ShowLineTipType1(ps.left + 800, ps.top + 300, text, kPlaceTitle);
        WriteOtherRectBmp8(ps.left + 60, ps.top + 120, g_ScreenWidth - 360, g_ScreenHeight - 140);
    }
    StepPause(500);
    DockExplorer(p.explorer, HWND_TOPMOST);
    // Out of the topmost band, so that the bubble and the frame show over it,
    // but above Photoshop, where the learner drags from it.
    DockExplorer(p.explorer, HWND_NOTOPMOST);
    BringOtherWindowToFront(p.explorer);
    SetFocus(p.explorer);
    RaiseOverExplorer(FindStepBubble());
    SpeakPhrases({"拖动文件夹中选中图片", "到绿框提示位置"});
    return true;
}

// ---- B. The Place dialog ---------------------------------------------------------------

enum class Outcome { Done, RunAgain, Redo, Stopped };

void PressPlaceShortcut()
{
    BringOtherWindowToFront(FindWindowA("MainWnd", nullptr));
    StepPause(300);
    BringPhotoshopToFront();
    StepPause(300);
    KeyDown(VK_CONTROL);
    StepPause(100);
    KeyDown(VK_SHIFT);
    StepPause(100);
    KeyPress(VK_OEM_COMMA);
    StepPause(100);
    KeyUp(VK_SHIFT);
    StepPause(100);
    KeyUp(VK_CONTROL);
    StepPause(1000);
}

// While the window shows (or, frame: the red frame): 100 ms polls, ended by
// a redo request or the lesson's stop.
Outcome WaitWhileShown(HWND wnd, bool overlay)
{
    while (overlay ? OverlayShown(wnd) : IsWindowVisible(wnd) != 0) {
        StepPause(100);
        if (GuideStopRequested()) return Outcome::Stopped;
        if (g_RedoStepRequest) return Outcome::Redo;
    }
    return Outcome::Done;
}

Outcome PlaceThroughDialog(const Placing& p)
{
    PressPlaceShortcut();
    HWND dialog = FindFileDialog(kPlaceDialogTitle);
    if (!dialog) return Outcome::RunAgain;
    RECT r;
    GetWindowRect(dialog, &r);
    HWND edit = FindFileNameEdit(dialog);
    if (!g_PlaceFolderTyped && edit) TypeFolderIntoDialog(dialog, edit, p.folder, FolderTypingPace{100, 2100, 0, true});
    // With no list to read, the frame goes on the list's first line.
    RECT entry = {0, 0, 0, 20};
    if (!FindListViewItem(dialog, p.namePart, ListMatch::Contains, entry))
        g_LogFile.Log("step %d: the Place dialog lists no entry with \"%s\"", p.number, p.namePart.GetString());
    const RECT frame = PlaceEntryFrame(r, entry, g_DisplayScalePercent);
    WriteMenuRectBmp8(frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top);
    g_GuidedVoiceOn = 1;
    ShowLineTipType4(r.left + entry.left - 319, r.top + entry.top + 74, "单击红框提示图片", kPlaceTitle, frame);
    SpeakPhrases({"单击", "红框提示图片"});
    Outcome waited = WaitWhileShown(FindMenuFrame(), true);
    if (waited != Outcome::Done) return waited;
    if (IsWindowVisible(dialog)) {
        ShowLineTipOwnedDir2(r.right, r.bottom - 200, "点击【置入】按钮", kPlaceTitle, r);
        g_GuidedVoiceOn = 1;
        SpeakPhrases({"点击", "置入", "按钮"});
    }
    waited = WaitWhileShown(dialog, false);
    if (waited != Outcome::Done) return waited;
    g_KeepTipOnClick = 0;
    HideStepBubble();
    g_PlaceFolderTyped = 1;
    return SleepUnlessStopped(1500) ? Outcome::Stopped : Outcome::Done;
}

// ---- C. Demonstration, D. the guided check --------------------------------------------------

// false when the learner took the drag over (the step must run again).
bool DemonstrateDrag(HWND explorer)
{
    StepPause(2000);
    int x = 0, y = 0;
    if (FindSelectedFileSign(explorer, x, y)) {
        if (!DragSelectedFileToCanvas(x + 30, y + 30)) return false;
    } else {
        g_LogFile.Log("S_INSERT: no selected-file sign on the screen; nothing is dragged");
    }
    StepPause(2000);
    return true;
}

bool PlacingWindowsGone(const Placing& p)
{
    return !FindShownWindow("CabinetWClass", "素材") && !(p.explorer && IsWindowVisible(p.explorer)) &&
           !FindFileDialog(kPlaceDialogTitle);
}

// Until the placed picture's layer is selected with its transform open, or
// Explorer and the dialog are gone. Refused: Photoshop showed its refusal
// cursor.
enum class Placed { Yes, Refused, Redo, Stopped };
Placed WaitPicturePlaced(const Placing& p)
{
    CString name;
    bool transform = TransformOnScreen();
    ReadSelectedLayerName(name);
    while (!(transform && !name.IsEmpty() && SameLayerName(name, p.namePart))) {
        if (SleepUnlessStopped(100)) return Placed::Stopped;
        transform = TransformOnScreen();
        CString read;
        if (ReadSelectedLayerName(read)) name = read;
        if (g_RedoStepRequest) return Placed::Redo;
        if (PlacingWindowsGone(p)) return Placed::Yes;
        if (GetCursorShape() == kRefusedDropCursor) return Placed::Refused;
    }
    return Placed::Yes;
}

// The picture opened as a document of its own (no transform in the canvas):
// the learner closes it at the red frame on its tab's close button. true
// when the step is to run again.
bool CloseWronglyOpenedPicture(int number)
{
    if (TransformOnScreen()) return false;
    g_LogFile.Log("step %d: the picture did not land in the canvas", number);
    RunnerShowTitledMessage("Vesk提示", "拖动图片位置错误，点击确定按钮，Vesk将重新引导你拖动图片");
    BringPhotoshopToFront();
    StepPause(300);
    if (!FrameDocumentCloseButton()) return false;
    WaitWhileShown(FindMenuFrame(), true);
    g_KeepTipOnClick = 0;
    HideStepBubble();
    return true;
}

Outcome CheckPlaced(const Placing& p)
{
    switch (WaitPicturePlaced(p)) {
    case Placed::Stopped: return Outcome::Stopped;
    case Placed::Redo: return Outcome::Redo;
    case Placed::Refused:
        g_LogFile.Log("step %d: Photoshop refused the dragged file; the Place dialog is used from now on", p.number);
        WritePrivateProfileStringA("open_pic", "open_pic", "1", kOpenPicMarker);
        return Outcome::Redo;
    case Placed::Yes: break;
    }
    if (SleepUnlessStopped(2000)) return Outcome::Stopped;
    g_KeepTipOnClick = 0;
    HideStepBubble();
    CString rect;
    WriteOtherRectToEdgeBmp1(0, 0, "", rect);
    return CloseWronglyOpenedPicture(p.number) ? Outcome::RunAgain : Outcome::Done;
}

// ---- E. The end ----------------------------------------------------------------------------

RunnerState FinishPlacing(LessonRunner& runner, const Placing& p)
{
    if (p.explorer) PostMessageA(p.explorer, WM_CLOSE, 0, 0);  // Explorer closes it in its own time
    g_PlacingMaterial = 0;
    StepPause(500);
    RecordPlacedLayer();
    if (PlayAfterTip(p.number, MaterialAfterTipForm())) return RunnerState::RedoStep;
    g_PaintOnMask = 0;
    CString tool;
    tool.Format("%d", kMoveToolId);
    g_CurrentToolId = tool;
    ForgetRetreats(runner);
    return DispatchMoreActions(runner);
}

RunnerState LeaveEarly(LessonRunner& runner, Outcome outcome, const CString& why)
{
    g_KeepTipOnClick = 0;
    switch (outcome) {
    case Outcome::Stopped: return RunnerState::Stopped;
    case Outcome::Redo: return RunnerState::RedoStep;
    default: return RetreatOrEnd(runner, RepeatStep, why);
    }
}

}  // namespace

bool ScrollSelectedIntoView(HWND explorer, const CString& path)
{
    g_ExplorerScrollBar = nullptr;
    g_ScrollBarCount = 0;
    EnumChildWindows(explorer, FindSecondScrollBarProc, 0);
    HWND bar = g_ExplorerScrollBar;
    if (g_ScrollBarCount != 2 || !bar) return true;
    // The bar's range and position are asked of Explorer's thread, which may
    // be busy: the mover asks, the step waits for it within its bound.
    const CString file = path;
    return AskOfOtherWindow(bar, [bar, file] {
        int low = 0, high = 0, position = 0;
        GetScrollRange(bar, SB_CTL, &low, &high);
        ComputeOpenDialogScroll(file, low, high, position);
        SetScrollPos(bar, SB_CTL, position, TRUE);
        PostMessageA(bar, WM_VSCROLL, SB_THUMBPOSITION, 0);
    }, "was not scrolled to the selected file");
}

AfterTipForm MaterialAfterTipForm()
{
    AfterTipForm form;
    form.clearStopVoice = true;
    form.parse = PositionParse::NumberFirst;
    form.tail = AfterTipForm::A;
    return form;
}

RECT PlaceEntryFrame(const RECT& dialog, const RECT& entry, double scalePercent)
{
    const int height = entry.bottom - entry.top;
    if (height < 30) {
        const int left = dialog.left + 111 + ScaledShift(scalePercent, 1.44) + entry.left;
        const int top = dialog.top + 74 + ScaledShift(scalePercent, 1.44) + entry.top;
        return RECT{left, top, left + 440, top + 20};
    }
    const int left = dialog.left + 111 + ScaledShift(scalePercent, 1.58) + entry.left;
    const int top = dialog.top + 74 + ScaledShift(scalePercent, 0.84) + entry.top;
    return RECT{left, top, left + entry.right - entry.left + 12, top + height};
}

RunnerState RunPlaceMaterialStep(LessonRunner& runner)
{
    PlacingFlag placing;
    StepPause(200);
    Placing p;
    p.number = runner.step_index + 1;
    p.namePart = StepField(p.number, 4);
    CString why;
    if (!MaterialFileName(p.namePart, "field 4", why) || !CurrentMaterialFolder(p.folder, why))
        return RefusePeripheryRecord(p.number, why);
    const bool byDialog = GetFileAttributesA(kOpenPicMarker) != INVALID_FILE_ATTRIBUTES;
    g_LogFile.Log("step %d: placing \"%s\" of %s %s", p.number, p.namePart.GetString(), p.folder.GetString(),
                  byDialog ? "through the Place dialog" : "by a drag from Explorer");
    if (byDialog) {
        const Outcome placed = PlaceThroughDialog(p);
        if (placed != Outcome::Done)
            return LeaveEarly(runner, placed, "Photoshop's Place dialog (\"置入\") did not open");
    } else if (!ShowPictureInExplorer(p, why)) {
        if (GuideStopRequested()) return RunnerState::Stopped;
        g_KeepTipOnClick = 0;
        return RefusePeripheryRecord(p.number, why);
    }
    if (g_bRadio) {
        if (!DemonstrateDrag(p.explorer)) {
            // The rerun shows the picture in a new Explorer window.
            if (p.explorer) PostMessageA(p.explorer, WM_CLOSE, 0, 0);
            return RunnerState::RedoStep;
        }
    } else {
        const Outcome checked = CheckPlaced(p);
        if (checked != Outcome::Done) return LeaveEarly(runner, checked, "the picture did not land in the canvas");
    }
    return FinishPlacing(runner, p);
}
