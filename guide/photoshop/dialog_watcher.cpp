// PhotoshopDialogWatcher: the teacher pictures follow Photoshop's dialogs.
#include "watchers.h"

#include "comparison_windows.h"
#include "globals.h"
#include "guide_stop.h"
#include "log_file.h"
#include "overlay_access.h"
#include "photoshop_process.h"

namespace {

const DWORD kPollMs = 500;
const DWORD kRepaintDelayMs = 300;

bool DialogOpen(const char* title) { return FindShownWindow("PSFloatC", title) != nullptr; }

bool WindowOpen(const char* title) { return FindEditorDialog(title) != nullptr; }

// ---- the gradient editor beside the properties panel ----------------------

void FollowGradientEditor()
{
    if (!FindShownWindow("OWL.FrameDrawer")) return;
    bool editor = DialogOpen("渐变编辑器"), style = DialogOpen("图层样式");
    int next = g_bGradientEditorOpen;
    if (editor && !style && g_bGradientEditorOpen == 0) next = 1;
    else if (!editor && !style && g_bGradientEditorOpen == 1) next = 0;
    if (next == g_bGradientEditorOpen) return;
    g_bGradientEditorOpen = next;
    if (SleepUnlessStopped(kRepaintDelayMs)) return;
    HWND picture = FindAdjustPicture();
    if (picture) InvalidateRect(picture, nullptr, TRUE);
}

// ---- which sub-dialog the comparison window is to show --------------------

UINT SubDialogMessage(HWND front)
{
    bool style = DialogOpen("图层样式");
    bool editor = WindowOpen("渐变编辑器");
    bool gradientFill = WindowOpen("渐变填充");
    bool picker = TitleStartsWith(front, "拾色器");
    if (style) {
        if (TitleIs(front, "渐变编辑器")) return WM_SHADOW_STYLE_GRADIENT_EDITOR;
        if (TitleIs(front, "等高线编辑器")) return WM_SHADOW_STYLE_CONTOUR_EDITOR;
        if (picker && !editor) return WM_SHADOW_STYLE_COLOR_PICKER;
        return 0;
    }
    if (picker) return editor && !gradientFill ? WM_SHADOW_COLOR_PICKER : WM_SHADOW_COLOR_PICKER_STEP;
    if (editor && gradientFill) return WM_SHADOW_GRADIENT_EDITOR;
    return 0;
}

void TellComparisonWindow(HWND& lastFront)
{
    HWND target = FindComparisonWindow();
    if (!target) target = FindSharedStylePicture();
    HWND front = GetForegroundWindow();
    if (!target || !front || front == lastFront) return;
    UINT message = SubDialogMessage(front);
    if (!message) return;
    g_ShadowRestoreMainPic = 0;
    // Posted: the shared picture lives on the UI thread, the comparison
    // window on the runner's, and this watcher waits for neither.
    PostMessageA(target, message, 0, 0);
    g_show_dia = 1;
    lastFront = front;
}

// ---- the dialog the comparison follows -------------------------------------

bool IsPhotoshopDialog(HWND wnd)
{
    if (!wnd || wnd == FindPhotoshopWindow()) return false;
    return InPhotoshopProcess(wnd) && (WindowIs(wnd, "PSFloatC") || WindowIs(wnd, "#32770"));
}

void FollowComparedDialog()
{
    HWND recorded = ComparedDialog();
    // The runner deletes the file when it shows a new teacher picture.
    if (recorded && GetFileAttributesA(kDialogCompareIni) == INVALID_FILE_ATTRIBUTES) {
        ForgetComparedDialog();
        recorded = nullptr;
    }
    if (g_TeacherShotShown || g_AdjustPicShown) return;  // those pictures are the runner's
    if (!ComparisonShown()) {
        if (recorded) ForgetComparedDialog();
        return;
    }
    if (!recorded) {
        // A dialog that has just closed may stay the foreground window, hidden.
        HWND front = GetForegroundWindow();
        if (IsPhotoshopDialog(front) && IsWindowVisible(front)) RecordComparedDialog(front);
    } else if (ComparedDialogClosed()) {
        g_LogFile.Log("the compared dialog has closed: so do the comparison windows");
        CloseComparisonWindows();
        ForgetComparedDialog();
    }
}

}  // namespace

DWORD WINAPI PhotoshopDialogWatcher(LPVOID)
{
    HWND lastFront = nullptr;
    while (!SleepUnlessStopped(kPollMs)) {
        FollowGradientEditor();
        if (g_bRadio != 0) continue;
        TellComparisonWindow(lastFront);
        FollowComparedDialog();
    }
    return 0;
}
