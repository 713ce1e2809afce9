/*
 * Measures Photoshop's document view and reads the page name off its properties panel. The two
 * entry points share no state of their own: one stores its results in globals and may bring up the
 * teacher bar, the other returns text through its argument.
 */
#include "canvas_panels.h"

#include <windows.h>

#include "finders.h"
#include "globals.h"
#include "plugin_wrappers.h"
#include "teacher_bar/teacher_bar.h"
#include "overlay_requests.h"

namespace {

// The window in front when it is one of Photoshop's, else Photoshop's own.
HWND PhotoshopWindowInFront()
{
    HWND front = GetForegroundWindow();
    char cls[64] = "";
    if (front) GetClassNameA(front, cls, sizeof cls);
    if (lstrcmpA(cls, "PSFloatC") == 0 || lstrcmpA(cls, "#32770") == 0 || lstrcmpA(cls, "Photoshop") == 0) return front;
    // Also reached with no foreground window, as cls is then empty.
    return FindWindowA("Photoshop", nullptr);
}

void ShowPausedTeacherBar()
{
    HWND beside = PhotoshopWindowInFront();
    RECT rect = {};
    if (beside) GetWindowRect(beside, &rect);
    // rect is captured by value, so the posted work does not depend on this function's stack.
    // Without a window it is all zeros and the bar lands at (10, 10).
    PostOverlayWork(TeacherBarWindow(), OverlayAfter::Shown, [rect] {
        CXBWnd* bar = CXBWnd::Instance();
        // Right of the window when there is room, else inside its right edge.
        int x = rect.right + 10;
        // On a 1920 px screen a right edge of 1680 just fits, with x = 1690; a right edge of 1920
        // moves the bar inside, to 1680.
        if (x + 230 > GetSystemMetrics(SM_CXSCREEN)) x = rect.right - 240;
        bar->m_nPosX = x > 0 ? x : 1;
        bar->m_nPosY = rect.top + 10;
        bar->m_strPlayOrPause = "播放";
        bar->ShowAt(nullptr, "", 0);
    });
}

}  // namespace

void CalibrateCanvasOffset()
{
    FindPhotoshopEdge();
    if (HWND main = FindWindowA("Photoshop", nullptr)) {
        if (HWND view = FindWindowExA(main, nullptr, "PSViewC", nullptr)) {
            RECT client = {};
            GetClientRect(view, &client);
            g_ps_huabu_width = client.right - client.left;
            g_ps_huabu_height = client.bottom - client.top;
        }
    }
    if (g_DemoMayRun == 0) ShowPausedTeacherBar();
}

int OnAdjustPanelMessageHelper(CString kind, CString& page)
{
    HWND panel = FindWindowA("OWL.FrameDrawer", nullptr);
    if (!panel) return 1;
    RECT r = {};
    GetWindowRect(panel, &r);
    RECT field;
    if (kind == "色阶")
        field = {r.left + 35, r.top + 100, r.left + 110, r.top + 126};
    else if (kind == "曲线")
        field = {r.left + 46, r.top + 90, r.left + 140, r.top + 115};
    else
        return 1;
    // The field boxes are fixed offsets from the panel's corner, so the panel must be uncovered
    // for its text to be read.
    page = Ocr(field.left, field.top, field.right, field.bottom, "c5c5c5-505050", 1.0);
    return 1;
}
