#include "hand_over.h"

#include <windows.h>

#include <string>

#include "files/module_folder.h"
#include "launcher_handover.h"  // the block's name and size
#include "process_stop.h"
#include "scoped.h"

namespace {

const DWORD kProductPollMs = 500;

// The client and the novice program pass the session on to each other: the
// block stays while either of them runs.
bool ProductRuns()
{
    return IsProcessRunning("Lumora.exe") || IsProcessRunning("login_noob.exe");
}

bool WriteBlock(HANDLE mapping, const CString& text)
{
    char* view = (char*)MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, LAUNCHER_SHARED_MEMORY_SIZE);
    if (!view) return false;
    ZeroMemory(view, LAUNCHER_SHARED_MEMORY_SIZE);
    lstrcpynA(view, text, LAUNCHER_SHARED_MEMORY_SIZE);
    UnmapViewOfFile(view);
    return true;
}

bool StartClient(const CString& argument, HANDLE& process)
{
    const CString program = ClientProgramPath();
    const CString folder = program.Left(program.ReverseFind('\\'));
    std::string line = "\"" + std::string(program.GetString()) + "\" " + argument.GetString();
    STARTUPINFOA startup = {sizeof startup};
    PROCESS_INFORMATION info = {};
    if (!CreateProcessA(program, &line[0], nullptr, nullptr, FALSE, 0, nullptr, folder, &startup, &info)) return false;
    CloseHandle(info.hThread);
    process = info.hProcess;
    return true;
}

}  // namespace

CString ClientProgramPath()
{
    return CString(ModuleFolder().c_str()) + "\\Lumora.exe";
}

int HandOverToClient(const CString& sharedText, const CString& argument)
{
    HANDLE process = nullptr;
    if (IsProcessRunning("Lumora.exe")) {
        // The running session keeps its user; the new client shows it and ends.
        if (!StartClient(argument, process)) return 1;
        CloseHandle(process);
        return 0;
    }
    AutoCloseHandle mapping(CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                               LAUNCHER_SHARED_MEMORY_SIZE, LAUNCHER_SHARED_MEMORY_NAME));
    if (!mapping.Valid() || !WriteBlock(mapping, sharedText) || !StartClient(argument, process)) return 1;
    WaitForSingleObject(process, INFINITE);
    CloseHandle(process);
    while (ProductRuns()) Sleep(kProductPollMs);
    return 0;
}

bool WaitForClientToEnd(unsigned long milliseconds)
{
    const DWORD start = GetTickCount();
    while (IsProcessRunning("Lumora.exe")) {
        if (GetTickCount() - start >= milliseconds) return false;
        Sleep(kProductPollMs / 5);
    }
    return true;
}

bool ReadHeldSharedText(CString& text)
{
    AutoCloseHandle mapping(OpenFileMappingA(FILE_MAP_READ, FALSE, LAUNCHER_SHARED_MEMORY_NAME));
    if (!mapping.Valid()) return false;
    const char* view = (const char*)MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, LAUNCHER_SHARED_MEMORY_SIZE);
    if (!view) return false;
    int length = 0;
    while (length < LAUNCHER_SHARED_MEMORY_SIZE && view[length]) ++length;
    text = CString(view, length);
    UnmapViewOfFile(view);
    return !text.IsEmpty();
}
