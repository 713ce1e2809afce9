#include "process_stop.h"

#include <windows.h>
#include <tlhelp32.h>

#include <vector>

#include "scoped.h"

namespace {

// Ids of the other processes whose executable has this base name.
std::vector<DWORD> FindProcesses(const char* baseName)
{
    std::vector<DWORD> ids;
    AutoCloseHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot.Valid()) return ids;
    PROCESSENTRY32 entry = {};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
        if (entry.th32ProcessID == GetCurrentProcessId()) continue;
        // The snapshot may give a full path on some systems; compare the base name.
        const char* name = entry.szExeFile;
        for (const char* c = entry.szExeFile; *c; c = CharNextA(c))
            if (*c == '\\') name = c + 1;
        if (lstrcmpiA(name, baseName) == 0) ids.push_back(entry.th32ProcessID);
    }
    return ids;
}

}  // namespace

bool IsProcessRunning(const char* baseName)
{
    return baseName && *baseName && !FindProcesses(baseName).empty();
}

bool KillProcessByName(const char* baseName, unsigned waitMs)
{
    if (!baseName || !*baseName) return false;
    std::vector<HANDLE> stopping;
    for (DWORD id : FindProcesses(baseName)) {
        HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id);
        if (!process) continue;
        TerminateProcess(process, 0);
        stopping.push_back(process);
    }
    DWORD deadline = GetTickCount() + waitMs;
    for (HANDLE process : stopping) {
        DWORD now = GetTickCount();
        WaitForSingleObject(process, (LONG)(deadline - now) > 0 ? deadline - now : 0);
        CloseHandle(process);
    }
    // A process that could not be opened, or started meanwhile, still counts.
    return FindProcesses(baseName).empty();
}

bool KillGuideClientProcess()
{
    return KillProcessByName("Lumora.exe");
}
