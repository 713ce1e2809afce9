#include "material_screen.h"

#include <algorithm>

#include "demo_takeover.h"
#include "globals.h"
#include "guide_stop.h"
#include "idioms/step_idioms.h"
#include "plugin_wrappers.h"
#include "simulated_input.h"
#include "window_moves.h"

const char kOpenPicMarker[] = ".//open_pic.ini";

namespace {
const DWORD kExplorerLookMs = 10;
}  // namespace

void DockExplorer(HWND explorer, HWND order)
{
    const CRect ps = g_PhotoshopRect.Get();
    PlaceOtherWindow(explorer, order, {ps.left + 50, ps.top + 90, ps.left + 700, ps.top + 490});
}

const char kSelectedLayerPictures[] = ".\\findpic\\被选中图层状态.bmp|.\\findpic\\被选中图层状态2.bmp";

HWND FindMaterialExplorer(const CString& folder)
{
    if (HWND wnd = FindWindowA("CabinetWClass", "素材")) return wnd;
    return folder.IsEmpty() ? nullptr : FindWindowA("CabinetWClass", folder);
}

HWND WaitForMaterialExplorer(const CString& folder, DWORD withinMs)
{
    // Timed by the clock, a look every 10 ms: each look at the window list is
    // a round trip to the window server, and the window takes far longer
    // than that to come.
    const DWORD start = GetTickCount();
    for (;;) {
        if (HWND explorer = FindMaterialExplorer(folder)) return explorer;
        if (GetTickCount() - start >= withinMs || SleepUnlessStopped(kExplorerLookMs)) return nullptr;
    }
}

void CloseMaterialExplorers(const CString& folder)
{
    // A look every 10 ms, not every 1: each look at the window list is a
    // round trip to the window server, and a hundred of them were some 25 ms
    // of the step's own cost.
    const int kLooks = 10;
    for (int i = 0; i < kLooks; ++i) {
        StepPause(kExplorerLookMs);
        if (HWND old = FindMaterialExplorer(folder)) PostMessageA(old, WM_CLOSE, 0, 0);
    }
}

CString ProgramPicture(const char* name)
{
    CString path;
    path.Format("%s\\findpic\\%s", g_AppDir.Get().GetString(), name);
    return path;
}

bool FindPictureIn(int x1, int y1, int x2, int y2, const CString& pictures, const char* delta, int& x, int& y)
{
    VARIANT vx, vy;
    VariantInit(&vx);
    VariantInit(&vy);
    if (FindPic(x1, y1, x2, y2, pictures, delta, 1.0, 0, &vx, &vy) < 0) return false;
    x = PluginCoord(vx);
    y = PluginCoord(vy);
    return true;
}

bool FindProgramPictureOnScreen(const char* name, int& x, int& y)
{
    return FindPictureIn(0, 0, g_ScreenWidth, g_ScreenHeight + 20, ProgramPicture(name), "303030", x, y);
}

bool FindSelectedFileSign(HWND explorer, int& x, int& y)
{
    const CString sign = ProgramPicture("选中的文件标识.bmp");
    RECT r;
    if (!explorer || !GetWindowRect(explorer, &r))
        return FindPictureIn(0, 0, g_ScreenWidth, g_ScreenHeight, sign, "303030", x, y);
    return FindPictureIn(std::max<LONG>(r.left, 0), std::max<LONG>(r.top, 0), std::min<LONG>(r.right, g_ScreenWidth),
                         std::min<LONG>(r.bottom, g_ScreenHeight), sign, "303030", x, y);
}

bool ReadSelectedLayerName(CString& name)
{
    name.Empty();
    const int sw = g_ScreenWidth, sh = g_ScreenHeight;
    int x = 0, y = 0;
    if (!FindPictureIn(sw - 300, 300, sw, sh, kSelectedLayerPictures, "000000", x, y)) return false;
    name = Ocr(x - 200, y, x + 200, y + g_LayerRowMetrics[0], kPanelText, 1.0);
    name.Remove(' ');
    return true;
}

bool DragSelectedFileToCanvas(int x, int y)
{
    const POINT drop = {750, 500};
    {
        // Pressed and moved in Explorer: taken over on the way, the hand-over
        // lets the button go where the demonstration held it, and only a
        // release over the editor placed the picture there (its rewind steps
        // that back); nothing more is sent.
        const DragIntoEditor fromExplorer;
        if (!DemoMoveTo(x, y)) return false;
        SimulateLeftDown();
        // The humanlike move ends in relative steps; under Wine a late report
        // of the X pointer from one of them can take the place a release goes
        // to a pixel back (a drop at 749 for 750). The drop point set once
        // more, as an absolute place, is where the release lands; elsewhere
        // it is where the cursor already is.
        if (MoveCursorHumanlike(drop.x, drop.y) == 2) return false;
        WarpCursor(drop.x, drop.y);
    }
    SimulateLeftUp();  // the drop places the picture: the step's work
    return !TakenOver();
}
