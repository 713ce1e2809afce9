// PhotoshopStateWatcher: the overlays step aside while Photoshop is away.
#include "watchers.h"

#include "globals.h"
#include "guide_host.h"
#include "guide_stop.h"
#include "handover_files.h"
#include "overlay_access.h"
#include "photoshop_process.h"

namespace {

const DWORD kStatePollMs = 200;

struct Overlay {
    const char* file;
    const char* section;
    HWND (*find)();
};

HWND ShortcutHint() { return g_hShortcutKeyWnd; }

// Overlays that are moved off-screen and back.
const Overlay kMovedOverlays[] = {
    {".//LineTipWnd.ini", "LineTipWnd", FindStepBubble},
    {".//rect_hwnd_rect_other.ini", "rect_hwnd_rect_other", FindRectangleFrame},
    {".//short_key_rect.ini", "short_key_rect", ShortcutHint},
    {".//cankao_hwnd.ini", "cankao_hwnd", FindReferencePicture},
};
// The history hint is hidden instead, and shown again through the host.
const Overlay kHistoryHint = {".//lishi_hwnd.ini", "lishi_hwnd", FindHistoryHint};

// Right of every monitor and above the top: no screen shows it.
POINT ParkingPoint()
{
    return {GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN) + 100, -100};
}

bool IsParked(HWND wnd)
{
    RECT r;
    POINT park = ParkingPoint();
    return GetWindowRect(wnd, &r) && r.left == park.x && r.top == park.y;
}

// Keeps the overlay's own position: the first time it is parked, or when
// something showed it again at a new place meanwhile.
void SavePosition(HWND wnd, const Overlay& overlay)
{
    RECT r;
    if (IsParked(wnd) || !GetWindowRect(wnd, &r)) return;
    int x, y;
    if (ReadSavedPoint(overlay.file, overlay.section, x, y) && x == r.left && y == r.top) return;
    WriteSavedPoint(overlay.file, overlay.section, r.left, r.top);
}

void ParkOverlays()
{
    POINT park = ParkingPoint();
    for (const Overlay& o : kMovedOverlays) {
        HWND wnd = o.find();
        if (!OverlayShown(wnd) || IsParked(wnd)) continue;
        SavePosition(wnd, o);
        PlaceOverlay(wnd, park.x, park.y);
    }
    HWND hint = kHistoryHint.find();
    if (OverlayShown(hint)) {
        SavePosition(hint, kHistoryHint);
        HideOverlay(hint);
    }
}

void RestoreOverlays()
{
    int x, y;
    for (const Overlay& o : kMovedOverlays) {
        if (!ReadSavedPoint(o.file, o.section, x, y)) continue;
        HWND wnd = o.find();
        if (wnd && IsParked(wnd)) PlaceOverlay(wnd, x, y);
        DeleteFileA(o.file);
    }
    if (ReadSavedPoint(kHistoryHint.file, kHistoryHint.section, x, y)) {
        CurrentGuideHost().ShowHistoryHint(x, y);
        DeleteFileA(kHistoryHint.file);
    }
}

// Minimised or hidden, or another program in front (a window of ours or
// none in front does not count).
bool PhotoshopAway()
{
    HWND photoshop = FindPhotoshopWindow();
    if (!photoshop) return false;
    if (IsIconic(photoshop) || !IsWindowVisible(photoshop)) return true;
    HWND front = GetForegroundWindow();
    if (!front || front == GetDesktopWindow() || front == GetShellWindow()) return false;
    DWORD frontPid = 0, photoshopPid = 0;
    GetWindowThreadProcessId(front, &frontPid);
    GetWindowThreadProcessId(photoshop, &photoshopPid);
    return frontPid != photoshopPid && frontPid != GetCurrentProcessId();
}

void PhotoshopCameBack()
{
    RestoreOverlays();
    if (g_DoneButtonsShown) g_KeepDoneButton = 1;
    CurrentGuideHost().RerunStepPanel();
}

}  // namespace

DWORD WINAPI PhotoshopStateWatcher(LPVOID)
{
    bool parked = false;
    while (!SleepUnlessStopped(kStatePollMs)) {
        if (g_PlacingMaterial) continue;  // the learner drags material from Explorer
        if (PhotoshopAway()) {
            ParkOverlays();  // also overlays that came up while Photoshop was away
            parked = true;
        } else if (parked) {
            PhotoshopCameBack();
            parked = false;
        }
    }
    if (parked) RestoreOverlays();  // never leave them off-screen
    return 0;
}
