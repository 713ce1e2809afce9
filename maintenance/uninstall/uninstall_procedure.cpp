#include "uninstall_procedure.h"

#include <shlobj.h>

#include "install_location.h"
#include "process_stop.h"
#include "product_removal.h"
#include "shell_folders.h"
#include "tree_removal.h"

void RunUninstallSteps()
{
    KillProcessByName("Vesk.exe");
    KillProcessByName("Lumora.exe");
    RemoveProgramsGroup();
    RemoveOldShortcuts();
    RemoveUrlProtocol();
    char documents[1024] = {};
    CString base = GetDocumentsPath(documents) ? CString(documents) : CString("C:\\Program Files (x86)");
    DeleteTreeWhole(base + "\\vesk");
}

DWORD WINAPI UninstallThread(LPVOID)
{
    RunUninstallSteps();
    return 1;
}

UninstallWorker::~UninstallWorker()
{
    if (!thread_) return;
    WaitForSingleObject(thread_, INFINITE);
    CloseHandle(thread_);
}

bool UninstallWorker::Start(LPVOID window)
{
    if (thread_) return false;
    thread_ = CreateThread(nullptr, 0, UninstallThread, window, 0, nullptr);
    return thread_ != nullptr;
}

bool UninstallWorker::IsDone() const
{
    return thread_ && WaitForSingleObject(thread_, 0) == WAIT_OBJECT_0;
}

bool UninstallWorker::Wait(DWORD milliseconds) const
{
    return thread_ && WaitForSingleObject(thread_, milliseconds) == WAIT_OBJECT_0;
}

FinishResult FinishUninstall(const CString& ownProgramPath)
{
    CString location;
    if (!ReadInstallLocation(location)) return FinishResult::kNoLocation;
    // The value comes from the registry, which others can write: only the
    // installer's own form, around this very program, is removed.
    if (!IsWellFormedInstallLocation(location) || !InstallLocationMatchesProgram(location, ownProgramPath))
        return FinishResult::kRefused;
    location = NormalizeInstallLocation(location);
    DeleteUninstallEntry();
    SHChangeNotify(SHCNE_DELETE, SHCNF_PATHA, ownProgramPath.GetString(), nullptr);
    if (DeleteTreeWhole(location)) return FinishResult::kRemoved;
    DeleteTreeAtRestart(location);
    return FinishResult::kRemovedAtRestart;
}
