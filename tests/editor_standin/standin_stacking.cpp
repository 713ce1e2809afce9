#include "standin_stacking.h"

#include <vector>

#include "standin_common.h"

namespace standin {

bool InWinesOwnDesktop()
{
    // Wine's X11 driver gives the desktop window a screen window of its own
    // only when it is Wine's desktop; on a bare X screen the desktop is the
    // screen's root.
    static const bool inDesktop = GetPropA(GetDesktopWindow(), "__wine_x11_whole_window") != nullptr;
    return inDesktop;
}

namespace {

const UINT kRestackFlags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;

// A window of ours that is never shown, kept at the top of the windows that
// are not topmost (see BringAboveOwners).
HWND Marker()
{
    static HWND marker = CreateWindowExA(WS_EX_TOOLWINDOW, "Static", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                         GetModuleHandleA(nullptr), nullptr);
    return marker;
}

// Shown windows of ours, from the lowest up, back at the top of the windows
// that are not topmost, in their order, on the screen too. In Wine's own
// desktop the screen's order only follows a window that comes out on top of
// all: each is made topmost for a moment. Wine files an owned window that
// leaves the topmost ones just above its owner, and it stays topmost when the
// window there is topmost (a guide's overlay): the marker, not topmost, is
// put at the top of the others first, so that the windows leave the topmost
// ones just above their owner, the highest first. From there they go to the
// top of the windows that are not topmost, above a dialog of ours still
// shown, as on the bare screen.
void BringAboveOwners(const std::vector<HWND>& windows)
{
    for (HWND w : windows) SetWindowPos(w, HWND_TOPMOST, 0, 0, 0, 0, kRestackFlags);
    if (Marker()) SetWindowPos(Marker(), HWND_TOP, 0, 0, 0, 0, kRestackFlags);
    for (auto w = windows.rbegin(); w != windows.rend(); ++w)
        SetWindowPos(*w, HWND_NOTOPMOST, 0, 0, 0, 0, kRestackFlags);
    for (HWND w : windows) SetWindowPos(w, HWND_TOP, 0, 0, 0, 0, kRestackFlags);
}

bool OwnedBy(HWND wnd, HWND owner)
{
    for (HWND w = GetWindow(wnd, GW_OWNER); w; w = GetWindow(w, GW_OWNER))
        if (w == owner) return true;
    return false;
}

// The shown windows of this thread owned by the top-level window, from the
// lowest up; topmost ones (menus, open lists) keep their place.
std::vector<HWND> ShownOwnedWindows(HWND top)
{
    std::vector<HWND> owned;
    const DWORD thread = GetCurrentThreadId();
    for (HWND w = GetWindow(top, GW_HWNDLAST); w; w = GetWindow(w, GW_HWNDPREV)) {
        if (GetWindowThreadProcessId(w, nullptr) != thread || !IsWindowVisible(w)) continue;
        if (GetWindowLongA(w, GWL_EXSTYLE) & WS_EX_TOPMOST) continue;
        if (OwnedBy(w, top)) owned.push_back(w);
    }
    return owned;
}

// Wine raises the focus window's top-level window on the screen before the
// window hears of the focus; the pointer's next move over one of its owned
// windows then reaches it and Wine files it above that window too, and the
// presses there went to it. Brought back at once, the owned windows stay
// above it on the screen and in the window order.
LRESULT CALLBACK OnFocus(int code, WPARAM wp, LPARAM lp)
{
    const CWPSTRUCT* call = reinterpret_cast<const CWPSTRUCT*>(lp);
    if (code == HC_ACTION && call->message == WM_SETFOCUS) {
        const std::vector<HWND> owned = ShownOwnedWindows(GetAncestor(call->hwnd, GA_ROOT));
        if (!owned.empty()) BringAboveOwners(owned);
    }
    return CallNextHookEx(nullptr, code, wp, lp);
}

// A shown window of ours that the window order has above a shown window it
// owns, or nullptr (topmost ones keep their place).
HWND OwnerAboveItsWindow()
{
    const DWORD thread = GetCurrentThreadId();
    std::vector<HWND> above;
    for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) {
        if (GetWindowThreadProcessId(w, nullptr) != thread || !IsWindowVisible(w)) continue;
        if (GetWindowLongA(w, GWL_EXSTYLE) & WS_EX_TOPMOST) continue;
        for (HWND a : above)
            if (OwnedBy(w, a)) return a;
        above.push_back(w);
    }
    return nullptr;
}

// The main window can come out above its owned windows on the screen without
// taking the focus, too; a move of the pointer over an owned window it covers
// there then files it above that window. Seen as the move comes in, the owned
// windows go back above it, on the screen too, before the press after the
// move ("restack <owner's class>" in the log).
LRESULT CALLBACK OnMouse(int code, WPARAM wp, LPARAM lp)
{
    if (code == HC_ACTION) {
        if (HWND owner = OwnerAboveItsWindow()) {
            char cls[64] = "";
            GetClassNameA(owner, cls, sizeof cls);
            Log("restack %s", cls);
            BringAboveOwners(ShownOwnedWindows(owner));
        }
    }
    return CallNextHookEx(nullptr, code, wp, lp);
}

}  // namespace

void BringToTop(HWND wnd)
{
    if (InWinesOwnDesktop()) {
        BringAboveOwners({wnd});
    } else {
        SetWindowPos(wnd, HWND_TOP, 0, 0, 0, 0, kRestackFlags);
    }
}

void KeepOwnedWindowsAbove()
{
    if (!InWinesOwnDesktop()) return;
    SetWindowsHookExA(WH_CALLWNDPROC, OnFocus, nullptr, GetCurrentThreadId());
    SetWindowsHookExA(WH_MOUSE, OnMouse, nullptr, GetCurrentThreadId());
}

}  // namespace standin
