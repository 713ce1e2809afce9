#include "overlay_owner.h"

#include <atomic>

#include "log_file.h"
#include "ui_thread.h"

namespace {

const char kOwnerClass[] = "LumoraOverlayOwner";

// Made and used on the UI thread only (read elsewhere to know it is there).
std::atomic<HWND> g_Owner{nullptr};
std::atomic<bool> g_OffThreadLogged{false};

RECT PrimaryWorkArea()
{
    RECT area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

bool OfThisThread(HWND wnd)
{
    return wnd && IsWindow(wnd) && GetWindowThreadProcessId(wnd, nullptr) == GetCurrentThreadId();
}

HWND MakeOwner()
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kOwnerClass;
    RegisterClassA(&wc);  // fails harmlessly when registered before
    const RECT area = PrimaryWorkArea();
    HWND owner = CreateWindowExA(WS_EX_TOOLWINDOW, kOwnerClass, "", WS_POPUP | WS_DISABLED, area.left, area.top,
                                 area.right - area.left, area.bottom - area.top, nullptr, nullptr, wc.hInstance,
                                 nullptr);
    if (!owner) g_LogFile.Log("overlays: no owner window (%d): they go unowned", (int)GetLastError());
    return owner;
}

}  // namespace

HWND OverlayOwner()
{
    // An owner of another thread would join that thread's input to the
    // overlay's: a click on the overlay would wait on a thread that may pump
    // no messages. An overlay made off the UI thread goes unowned.
    if (!IsUiThread()) {
        if (!g_OffThreadLogged.exchange(true))
            g_LogFile.Log("overlays: an overlay made off the UI thread (thread %d) goes unowned",
                          (int)GetCurrentThreadId());
        return nullptr;
    }
    HWND owner = g_Owner.load();
    if (OfThisThread(owner)) return owner;
    owner = MakeOwner();
    g_Owner = owner;
    return owner;
}
