#include "mouse_hook.h"

#include "bring_photoshop.h"
#include "globals.h"
#include "hook_tasks.h"
#include "simulated_input.h"
#include "text/code_page.h"

std::atomic<HWND> g_hDiaRectModel(nullptr);
std::atomic<HWND> g_hRectOther(nullptr);
std::atomic<HWND> g_hTipWnd2(nullptr);

namespace {

HHOOK s_MouseHook = nullptr;

// Custom messages to the teacher-picture windows.
const UINT WM_SHADOW_LAYER_STYLE = 1129;

bool ClassIs(HWND wnd, const char* cls)
{
    char name[64] = "";
    if (wnd) GetClassNameA(wnd, name, sizeof(name));
    return wnd && lstrcmpA(name, cls) == 0;
}

// The title as the system keeps it: unlike GetWindowText, this sends no
// message, so a busy window of ours on another thread cannot hold the hook.
bool TitleIs(HWND wnd, const char* title)
{
    wchar_t text[128] = L"";
    if (!wnd || InternalGetWindowText(wnd, text, ARRAYSIZE(text)) < 0) return false;
    return AnsiToWide(title) == text;
}

// The window's client rectangle in screen coordinates.
bool ClientRectOnScreen(HWND wnd, RECT& r)
{
    if (!wnd || !IsWindow(wnd) || !GetClientRect(wnd, &r)) return false;
    MapWindowPoints(wnd, nullptr, (POINT*)&r, 2);
    return true;
}

bool Within(POINT pt, const RECT& r, int left, int top, int right, int bottom)
{
    return pt.x >= r.left - left && pt.x < r.right + right && pt.y >= r.top - top && pt.y < r.bottom + bottom;
}

HWND StepBubble() { return FindWindowA("LineTipWnd", nullptr); }

// Asks the window's own thread to hide it and returns at once.
void Hide(HWND wnd)
{
    if (wnd && IsWindowVisible(wnd)) ShowWindowAsync(wnd, SW_HIDE);
}

// Is the press on the bubble itself or on the taskbar?
bool OnBubbleOrTaskbar(HWND at)
{
    for (HWND w = at; w; w = GetParent(w))
        if (ClassIs(w, "LineTipWnd") || ClassIs(w, "MSTaskListWClass")) return true;
    return false;
}

bool ForegroundIsPhotoshop()
{
    HWND fg = GetForegroundWindow();
    return ClassIs(fg, "Photoshop") || ClassIs(fg, "PSFloatC") || ClassIs(fg, "Static") ||
           ClassIs(fg, "PSViewC") || ClassIs(fg, "StandardMultiplugin_WindowClass");
}

void MenuFrameClick(UINT msg, POINT pt)
{
    RECT r;
    if (!ClientRectOnScreen(g_hDiaRectModel, r)) return;
    bool hit = msg == WM_RBUTTONDOWN ? Within(pt, r, 8, 8, 8, 8) : Within(pt, r, 8, 8, 7, 8);
    if (!hit) return;
    Hide(g_hDiaRectModel);
    g_FrameClicked = 1;
}

void OtherFrameRelease(POINT pt)
{
    RECT r;
    if (g_DragToOtherDocActive || !IsWindowVisible(g_hRectOther)) return;
    if (!ClientRectOnScreen(g_hRectOther, r) || !Within(pt, r, 8, 6, 7, 6)) return;
    Hide(StepBubble());
    Hide(g_hTipWnd2);
    Hide(g_hRectOther);
}

void BubbleOnLeftPress(POINT pt)
{
    if (g_TipAwaitsNext) return;
    HWND at = WindowFromPoint(pt);
    if (OnBubbleOrTaskbar(at)) return;
    if (ForegroundIsPhotoshop() || ClassIs(at, "PSViewC")) Hide(StepBubble());
}

// Photoshop's dialogs that the teacher pictures follow.
void DialogsOnLeftPress(POINT pt)
{
    HWND fg = GetForegroundWindow();
    RECT fr = {};
    if (fg) GetWindowRect(fg, &fr);

    // "确定" pressed while the lighting-effects picture is up: the picture goes.
    HWND at = WindowFromPoint(pt);
    if (ClassIs(at, "Button") && TitleIs(at, "确定") && !ClassIs(fg, "PSFloatC")) {
        HWND lighting = FindWindowA("#32770", "光照效果");
        if (lighting) {
            // Bringing Photoshop forward may wait on its windows: not on the hook's time.
            PostHookTask([lighting] {
                BringPhotoshopToFront();
                PostMessageA(lighting, WM_CLOSE, 0, 0);
            });
        }
    }

    // The colour-stop strip of the gradient editor.
    if (TitleIs(fg, "渐变编辑器") && pt.x >= fr.left && pt.x <= fr.right && pt.y - fr.top >= 346 &&
        pt.y - fr.top <= 365)
        g_GradientStopClickX = pt.x - fr.left;

    if (g_bRadio) return;
    // The style list at the left of the layer-style dialog.
    if (TitleIs(fg, "图层样式") && pt.x >= fr.left && pt.x <= fr.left + 110 && pt.y > fr.top && pt.y < fr.bottom) {
        HWND shadow = FindWindowA("#32770", "ShadowWnd");
        if (shadow) PostMessageA(shadow, WM_SHADOW_LAYER_STYLE, 0, 0);
    }
    // The gradient editor's teacher picture goes when the editor has closed.
    if (FindWindowA("OWL.FrameDrawer", nullptr) && !FindWindowA("PSFloatC", "图层样式")) {
        HWND picture = FindWindowA("#32770", "渐变编辑器");
        if (picture) PostMessageA(picture, WM_CLOSE, 0, 0);
    }
}

// The adjustment-layer teacher picture ("调整图层") follows the learner's
// clicks on the properties panel's header.
const UINT WM_TEACHER_PICTURE_CLOSE = 1125;
const UINT WM_GRADIENT_PICTURE_HIDE = 1225;
const UINT WM_ADJUST_PICTURE_RELOAD = 1226;

void AdjustPictureClick(UINT msg, POINT pt)
{
    if (!g_AdjustPicShown) return;
    HWND panel = FindWindowA("OWL.FrameDrawer", nullptr);
    HWND picture = FindWindowA("#32770", "调整图层");
    if (!panel || !picture) return;
    RECT r;
    GetWindowRect(panel, &r);
    if (msg == WM_LBUTTONDOWN && pt.y > r.top + 29 && pt.y < r.top + 48) {
        if (pt.x > r.left + 35 && pt.x < r.left + 58) PostMessageA(picture, WM_ADJUST_PICTURE_RELOAD, 0, 0);
        else if (pt.x > r.left + 10 && pt.x < r.left + 35) PostMessageA(picture, WM_GRADIENT_PICTURE_HIDE, 0, 0);
    } else if (msg == WM_LBUTTONUP && g_bAdjustAllPagesSeen == 1 && g_bRadio == 0 && pt.x > r.left + 239 &&
               pt.x < r.left + 260 && pt.y > r.top && pt.y < r.top + 20) {
        // The picture runs modally on the runner's thread: the wait for its
        // answer is the worker's, not the hook's.
        PostHookTask([picture] {
            DWORD_PTR ignored = 0;
            SendMessageTimeoutA(picture, WM_TEACHER_PICTURE_CLOSE, 0, 0, SMTO_ABORTIFHUNG, 500, &ignored);
        });
    }
}

void LearnerTakeover(const MSLLHOOKSTRUCT* info)
{
    // Our own simulated input arrives injected, and the echoes of our own
    // cursor warps come back at the warped point: only the learner's hand counts.
    if (info->flags & LLMHF_INJECTED) return;
    if (IsOwnCursorWarp(info->pt)) return;
    if (g_bRadio) g_DemoMayRun = 0;
}

}  // namespace

LRESULT CALLBACK LowLevelMouseProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (code != HC_ACTION || !lParam) return CallNextHookEx(s_MouseHook, code, wParam, lParam);
    const MSLLHOOKSTRUCT* info = (const MSLLHOOKSTRUCT*)lParam;
    UINT msg = (UINT)wParam;
    POINT pt = info->pt;
    LearnerTakeover(info);

    bool leftPress = msg == WM_LBUTTONDOWN, rightPress = msg == WM_RBUTTONDOWN;
    bool press = leftPress || rightPress;
    if (leftPress) {
        g_LeftButtonDown = 1;
        g_FrameClicked = 0;
        g_bAdjustPicUntouched = 0;
    } else if (msg == WM_LBUTTONUP) {
        g_LeftButtonDown = 0;
    }
    if (!press && msg != WM_LBUTTONUP) return CallNextHookEx(s_MouseHook, code, wParam, lParam);

    bool guided = g_bRadio == 0;
    if (press && guided) g_StopVoice = 1;
    if (g_IgnoreLearnerClicks || (press && g_KeepTipOnClick))
        return CallNextHookEx(s_MouseHook, code, wParam, lParam);
    if (press && guided) g_GuidedVoiceOn = 0;

    MenuFrameClick(msg, pt);
    AdjustPictureClick(msg, pt);
    if (leftPress) {
        BubbleOnLeftPress(pt);
        DialogsOnLeftPress(pt);
    } else if (rightPress) {
        Hide(StepBubble());
    } else if (msg == WM_LBUTTONUP) {
        OtherFrameRelease(pt);
    }
    return CallNextHookEx(s_MouseHook, code, wParam, lParam);
}

BOOL InstallMouseHook()
{
    if (!s_MouseHook)
        s_MouseHook = SetWindowsHookExA(WH_MOUSE_LL, LowLevelMouseProc, GetModuleHandleA(nullptr), 0);
    return s_MouseHook != nullptr;
}

BOOL RemoveMouseHook()
{
    if (!s_MouseHook) return TRUE;
    if (!UnhookWindowsHookEx(s_MouseHook)) return FALSE;
    s_MouseHook = nullptr;
    return TRUE;
}
