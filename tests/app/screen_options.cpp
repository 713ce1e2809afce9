#include "screen_options.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <sstream>

namespace {

std::string RectText(const RECT& r)
{
    std::ostringstream s;
    s << r.left << "," << r.top << " - " << r.right << "," << r.bottom;
    return s.str();
}

int SystemDpi()
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

RECT WorkArea()
{
    RECT area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

// Wine's desktop shell shows its task bar as Windows does; without it Wine
// keeps a tray window of that class too, hidden.
bool DesktopShellShown()
{
    HWND tray = FindWindowA("Shell_TrayWnd", nullptr);
    return tray && IsWindowVisible(tray);
}

struct Search {
    DWORD processId;
    std::string found;
};

BOOL CALLBACK CheckWindow(HWND wnd, LPARAM param)
{
    Search& search = *reinterpret_cast<Search*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(wnd, &pid);
    if (pid != search.processId || !IsWindowVisible(wnd) || IsIconic(wnd)) return TRUE;
    RECT r = {}, seen = {};
    if (!GetWindowRect(wnd, &r) || IsRectEmpty(&r)) return TRUE;
    const RECT desktop = {GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                          GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                          GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    if (!IntersectRect(&seen, &r, &desktop)) return TRUE;  // parked
    MONITORINFO monitor = {sizeof monitor};
    if (!GetMonitorInfoA(MonitorFromWindow(wnd, MONITOR_DEFAULTTONEAREST), &monitor)) return TRUE;
    const RECT& work = monitor.rcWork;
    char cls[128] = "", title[256] = "";
    GetClassNameA(wnd, cls, sizeof cls);
    GetWindowTextA(wnd, title, sizeof title);
    // The teacher comparison's drop shadow lies 10 px around its picture, which
    // may stand at the screen's edge: the picture is what must be whole.
    RECT judged = r;
    if (strcmp(title, "ShadowWnd") == 0) InflateRect(&judged, -10, -10);
    if (judged.left >= work.left && judged.top >= work.top && judged.right <= work.right && judged.bottom <= work.bottom)
        return TRUE;
    search.found = std::string("the window ") + cls + " \"" + title + "\" (" + RectText(r) +
                   ") is not whole inside the work area (" + RectText(work) + ")";
    return FALSE;
}

}  // namespace

std::string ParseScreenOptions(int argc, char** argv, int first, ScreenOptions& options)
{
    for (int i = first; i < argc; ++i) {
        const std::string option = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : "";
        if (option == "--desktop") {
            options.desktop = true;
        } else if (option == "--caption") {
            options.caption = true;
        } else if (option == "--screen") {
            if (sscanf(value, "%dx%d", &options.width, &options.height) != 2 || options.width < 1280 ||
                options.height < 720)
                return "--screen wants WxH, at least 1280x720: " + std::string(value);
            ++i;
        } else if (option == "--dpi") {
            options.dpi = atoi(value);
            if (options.dpi != 96 && options.dpi != 120 && options.dpi != 144)
                return "--dpi wants 96, 120 or 144: " + std::string(value);
            ++i;
        } else {
            return "unknown option " + option;
        }
    }
    if (options.caption && !options.desktop) return "--caption wants --desktop: Wine draws a captioned window at once there only";
    return "";
}

std::string ScreenTag(const ScreenOptions& options)
{
    std::string tag;
    if (options.width && (options.width != 1280 || options.height != 1024)) tag += "_" + std::to_string(options.width) + "x" + std::to_string(options.height);
    if (options.dpi && options.dpi != 96) tag += "_" + std::to_string(options.dpi) + "dpi";
    if (options.desktop) tag += "_desktop";
    if (options.caption) tag += "_caption";
    return tag;
}

std::string DescribeScreen()
{
    std::ostringstream s;
    s << "screen " << GetSystemMetrics(SM_CXSCREEN) << "x" << GetSystemMetrics(SM_CYSCREEN) << ", " << SystemDpi()
      << " DPI, work area " << RectText(WorkArea()) << ", "
      << (DesktopShellShown() ? "Wine desktop with its task bar" : "no desktop shell");
    return s.str();
}

namespace {
const char kEditorClientVariable[] = "LUMORA_EDITOR_CLIENT";

bool HandedDownArea(RECT& area)
{
    const char* value = getenv(kEditorClientVariable);
    return value && sscanf(value, "%ld,%ld,%ld,%ld", &area.left, &area.top, &area.right, &area.bottom) == 4;
}
}  // namespace

bool EditorCaptioned()
{
    RECT area;
    return HandedDownArea(area);
}

RECT MeasuredEditorClientArea(const RECT& otherwise)
{
    RECT area;
    return HandedDownArea(area) ? area : otherwise;
}

void HandDownEditorClientArea(const RECT& client)
{
    const std::string value = std::to_string(client.left) + "," + std::to_string(client.top) + "," +
                              std::to_string(client.right) + "," + std::to_string(client.bottom);
    SetEnvironmentVariableA(kEditorClientVariable, value.c_str());
}

std::string ScreenMismatch(const ScreenOptions& options)
{
    const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    if (options.width && (w != options.width || h != options.height))
        return "the screen is " + std::to_string(w) + "x" + std::to_string(h) + ", not " +
               std::to_string(options.width) + "x" + std::to_string(options.height);
    if (options.dpi && SystemDpi() != options.dpi)
        return "the system's DPI is " + std::to_string(SystemDpi()) + ", not " + std::to_string(options.dpi);
    if (options.desktop != DesktopShellShown())
        return options.desktop ? "there is no Wine desktop with a task bar" : "a desktop's task bar shows";
    return "";
}

std::string WindowOutsideWorkArea(DWORD processId)
{
    Search search = {processId, ""};
    EnumWindows(CheckWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}
