#include "skin_app_run.h"

#include <vector>

namespace {

std::string ProgramFolder()
{
    char path[MAX_PATH] = {0};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path);
    return folder.substr(0, folder.find_last_of('\\'));
}

struct WindowSearch {
    DWORD pid;
    const char* className;
    const char* title;
    HWND found;
};

BOOL CALLBACK FindProcessWindow(HWND hwnd, LPARAM lParam)
{
    WindowSearch* search = reinterpret_cast<WindowSearch*>(lParam);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid != search->pid) return TRUE;
    char className[64] = {0};
    GetClassNameA(hwnd, className, sizeof(className));
    if (strcmp(className, search->className) != 0) return TRUE;
    if (search->title != nullptr) {
        char title[128] = {0};
        GetWindowTextA(hwnd, title, sizeof(title));
        if (strcmp(title, search->title) != 0) return TRUE;
    }
    search->found = hwnd;
    return FALSE;
}

}  // namespace

SkinAppRun::SkinAppRun(const std::string& folder, const std::string& skinFile, const std::string& extra)
    : process_(nullptr), pid_(0)
{
#if KITE_SHARED_REVISION
    const char* program = "kite_skin_app_shared.exe";
#else
    const char* program = "kite_skin_app_static.exe";
#endif
    std::string line = "\"" + ProgramFolder() + "\\" + program + "\" \"" + folder + "\\\" \"" + skinFile + "\" " + extra;
    std::vector<char> buffer(line.begin(), line.end());
    buffer.push_back('\0');
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessA(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return;
    CloseHandle(pi.hThread);
    process_ = pi.hProcess;
    pid_ = pi.dwProcessId;
}

SkinAppRun::~SkinAppRun()
{
    if (process_ == nullptr) return;
    if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) TerminateProcess(process_, 99);
    CloseHandle(process_);
}

HWND SkinAppRun::WaitForWindow(const char* className, const char* title, DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    while (process_ != nullptr) {
        WindowSearch search = {pid_, className, title, nullptr};
        EnumWindows(FindProcessWindow, reinterpret_cast<LPARAM>(&search));
        if (search.found != nullptr && IsWindowVisible(search.found)) return search.found;
        if (WaitForSingleObject(process_, 20) == WAIT_OBJECT_0) return nullptr;
        if (GetTickCount() - start > timeoutMs) return nullptr;
    }
    return nullptr;
}

DWORD SkinAppRun::WaitForExit(DWORD timeoutMs)
{
    if (process_ == nullptr) return STILL_ACTIVE;
    if (WaitForSingleObject(process_, timeoutMs) != WAIT_OBJECT_0) return STILL_ACTIVE;
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process_, &code);
    return code;
}

// Either the window or the box, whichever comes: both are looked for in turn
// until one shows or the program ends.
SkinOutcome RunSkin(const std::string& folder, const std::string& skinFile, DWORD* exitCode, std::string* errorText)
{
    SkinAppRun run(folder, skinFile);
    *exitCode = STILL_ACTIVE;
    if (!run.Started()) return SkinOutcome::Nothing;
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < 30000) {
        HWND window = run.WaitForWindow("KiteSkinApp", nullptr, 50);
        if (window != nullptr) {
            PostMessageA(window, WM_CLOSE, 0, 0);
            *exitCode = run.WaitForExit(30000);
            return SkinOutcome::Window;
        }
        HWND box = run.WaitForWindow("#32770", "Kitelib", 50);
        if (box != nullptr) {
            if (errorText != nullptr) {
                char text[512] = {0};
                GetDlgItemTextA(box, 0xFFFF, text, sizeof(text));
                *errorText = text;
            }
            PostMessageA(box, WM_COMMAND, IDOK, 0);
            *exitCode = run.WaitForExit(30000);
            return SkinOutcome::ErrorBox;
        }
        if (run.WaitForExit(0) != STILL_ACTIVE) break;
    }
    *exitCode = run.WaitForExit(0);
    return SkinOutcome::Nothing;
}
