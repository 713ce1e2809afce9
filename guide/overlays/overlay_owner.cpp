#include "overlay_owner.h"

#include "log_file.h"

namespace {

const char kOwnerClass[] = "LumoraOverlayOwner";

thread_local HWND t_Owner = nullptr;

RECT PrimaryWorkArea()
{
    RECT area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

}  // namespace

HWND OverlayOwner()
{
    if (t_Owner && IsWindow(t_Owner)) return t_Owner;
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kOwnerClass;
    RegisterClassA(&wc);  // fails harmlessly when registered before
    const RECT area = PrimaryWorkArea();
    t_Owner = CreateWindowExA(WS_EX_TOOLWINDOW, kOwnerClass, "", WS_POPUP | WS_DISABLED, area.left, area.top,
                              area.right - area.left, area.bottom - area.top, nullptr, nullptr, wc.hInstance, nullptr);
    if (!t_Owner) g_LogFile.Log("overlays: no owner window (%d): they go unowned", (int)GetLastError());
    return t_Owner;
}
