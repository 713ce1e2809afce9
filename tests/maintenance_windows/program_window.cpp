#include "program_window.h"

#include <stdio.h>

#include <vector>

#include "maintenance_test_support.h"
#include "screen_capture.h"
#include "standin_client.h"

ProgramRun::ProgramRun(const std::string& program, const std::string& folder)
{
    std::string line = "\"" + program + "\"";
    std::vector<char> buf(line.begin(), line.end());
    buf.push_back('\0');
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessA(program.c_str(), buf.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &si, &pi))
        return;
    CloseHandle(pi.hThread);
    process_ = pi.hProcess;
    id_ = pi.dwProcessId;
}

ProgramRun::~ProgramRun()
{
    if (process_ == nullptr) return;
    if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_, 99);
        WaitForSingleObject(process_, 10000);
    }
    CloseHandle(process_);
}

namespace {

struct WindowSearch {
    DWORD id;
    const char* className;
    HWND found;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM data)
{
    WindowSearch* search = reinterpret_cast<WindowSearch*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    char name[128] = {};
    GetClassNameA(window, name, sizeof name);
    if (owner == search->id && IsWindowVisible(window) && lstrcmpA(name, search->className) == 0) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

HWND ProgramRun::FindWindowOf(const char* className) const
{
    WindowSearch search = {id_, className, nullptr};
    EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND ProgramRun::WaitForWindow(const char* className, DWORD milliseconds) const
{
    HWND found = nullptr;
    bool ended = false;
    WaitUntil([&] {
        if ((found = FindWindowOf(className)) != nullptr) return true;
        ended = process_ && WaitForSingleObject(process_, 0) == WAIT_OBJECT_0;
        return ended;
    }, milliseconds);
    DWORD code = 0;
    if (!found && ended && GetExitCodeProcess(process_, &code))
        fprintf(stderr, "the program ended (exit code %lu) before it showed a window of class %s\n",
                (unsigned long)code, className);
    else if (!found)
        fprintf(stderr, "no window of class %s within %lu ms; the program still runs\n", className,
                (unsigned long)milliseconds);
    return found;
}

bool ProgramRun::WaitForExit(DWORD& exitCode, DWORD milliseconds) const
{
    if (process_ == nullptr || WaitForSingleObject(process_, milliseconds) != WAIT_OBJECT_0) return false;
    GetExitCodeProcess(process_, &exitCode);
    return true;
}

bool ClickAt(POINT at)
{
    return LearnerInput("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " click 1");
}

bool PressKeys(const std::string& xdotoolArguments) { return LearnerInput(xdotoolArguments); }

SIZE ClientSize(HWND window)
{
    RECT client = {};
    GetClientRect(window, &client);
    return SIZE{client.right - client.left, client.bottom - client.top};
}

DWORD ColourAt(HWND window, POINT clientPoint)
{
    POINT at = clientPoint;
    ClientToScreen(window, &at);
    RECT one = {at.x, at.y, at.x + 1, at.y + 1};
    return ScreenArea(one).At(at.x, at.y);
}

bool WaitForPaint(HWND window, POINT probe, DWORD colour, DWORD milliseconds)
{
    return WaitUntil([&] { return IsWindow(window) && ColourAt(window, probe) == colour; }, milliseconds);
}

std::string ShootWindow(HWND window, const std::string& name, POINT probe, DWORD colour)
{
    WaitForPaint(window, probe, colour, 10000);
    RECT area = {};
    GetWindowRect(window, &area);
    return SaveScreenshot(name, area);
}
