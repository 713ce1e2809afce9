#include "uninstall_procedure.h"

#include <shlobj.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "files/module_folder.h"
#include "install_location.h"
#include "process_stop.h"
#include "product_removal.h"
#include "scoped.h"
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

LocationCheck CheckOwnInstallLocation(const CString& ownProgramPath, CString& location)
{
    if (!ReadInstallLocation(location)) return LocationCheck::kNoLocation;
    // The value comes from the registry, which others can write: only the
    // installer's own form, around this very program, is removed.
    if (!IsWellFormedInstallLocation(location) || !InstallLocationMatchesProgram(location, ownProgramPath))
        return LocationCheck::kRefused;
    location = NormalizeInstallLocation(location);
    return LocationCheck::kOwn;
}

CString UninstallRefusalText(LocationCheck check, const CString& location)
{
    if (check == LocationCheck::kNoLocation) return "没有找到Vesk的安装信息，未删除任何文件。";
    if (check == LocationCheck::kOwn) return CString();
    CString text;
    text.Format("安装信息所记的目录不是本卸载程序所在的Vesk目录，为安全起见未删除任何文件：%s", location.GetString());
    return text;
}

FinishResult RemoveInstallLocation(const CString& ownProgramPath)
{
    CString location;
    switch (CheckOwnInstallLocation(ownProgramPath, location)) {
    case LocationCheck::kNoLocation: return FinishResult::kNoLocation;
    case LocationCheck::kRefused: return FinishResult::kRefused;
    case LocationCheck::kOwn: break;
    }
    // The uninstaller's folder goes last: while anything else stays, the
    // entry and the program that it names stay with it.
    if (!DeleteTreeExcept(location, "PS\\UnInstall") || !DeleteTreeWhole(location)) return FinishResult::kInUse;
    DeleteUninstallEntry();
    return FinishResult::kRemoved;
}

namespace {

const DWORD kUninstallerEndWaitMs = 60000;
const int kRemovalTries = 20;
const DWORD kRemovalRetryMs = 500;

}  // namespace

FinishResult RemoveInstallLocationAsFilesAreLetGo(const CString& ownProgramPath)
{
    FinishResult result = RemoveInstallLocation(ownProgramPath);
    for (int tries = 1; result == FinishResult::kInUse && tries < kRemovalTries; ++tries) {
        Sleep(kRemovalRetryMs);
        result = RemoveInstallLocation(ownProgramPath);
    }
    return result;
}

const char kRemovalHelperSwitch[] = "/remove";

namespace {

// A folder of its own under the temporary folder, new for this run.
CString NewTemporaryFolder()
{
    char temp[MAX_PATH] = {};
    if (!GetTempPathA(sizeof temp, temp)) return CString();
    for (int attempt = 0; attempt < 100; ++attempt) {
        CString folder;
        folder.Format("%svesk_uninstall_%lu_%d", temp, GetCurrentProcessId(), attempt);
        if (CreateDirectoryA(folder, nullptr)) return folder;
    }
    return CString();
}

// Copies the program and every library beside it into the folder; the copy's path.
bool CopyProgramWithLibraries(const CString& program, const CString& folder, CString& copy)
{
    const int slash = program.ReverseFind('\\');
    const CString source = program.Left(slash);
    copy = folder + program.Mid(slash);
    if (!CopyFileA(program, copy, FALSE)) return false;
    WIN32_FIND_DATAA found;
    ScopedFindFile search(FindFirstFileA(source + "\\*.dll", &found));
    if (!search.Valid()) return true;
    do {
        if (!CopyFileA(source + "\\" + found.cFileName, folder + "\\" + found.cFileName, FALSE)) return false;
    } while (FindNextFileA(search, &found));
    return true;
}

// Starts the helper copy with this process's handle to wait for.
bool StartRemovalHelper(const CString& helper, const CString& folder, const CString& ownProgramPath)
{
    HANDLE self = nullptr;
    if (!DuplicateHandle(GetCurrentProcess(), GetCurrentProcess(), GetCurrentProcess(), &self, SYNCHRONIZE, TRUE, 0))
        return false;
    CString line;
    line.Format("\"%s\" %s %lu \"%s\"", helper.GetString(), kRemovalHelperSwitch, (unsigned long)(ULONG_PTR)self,
                ownProgramPath.GetString());
    std::string writable(line.GetString());
    STARTUPINFOA startup = {sizeof startup};
    PROCESS_INFORMATION process = {};
    const BOOL started = CreateProcessA(helper, &writable[0], nullptr, nullptr, TRUE, 0, nullptr, folder, &startup,
                                        &process);
    CloseHandle(self);
    if (!started) return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

}  // namespace

FinishResult FinishUninstall(const CString& ownProgramPath)
{
    CString location;
    switch (CheckOwnInstallLocation(ownProgramPath, location)) {
    case LocationCheck::kNoLocation: return FinishResult::kNoLocation;
    case LocationCheck::kRefused: return FinishResult::kRefused;
    case LocationCheck::kOwn: break;
    }
    const CString folder = NewTemporaryFolder();
    if (folder.IsEmpty()) return FinishResult::kHelperFailed;
    CString helper;
    if (!CopyProgramWithLibraries(ownProgramPath, folder, helper) || !StartRemovalHelper(helper, folder, ownProgramPath)) {
        DeleteTreeWhole(folder);
        return FinishResult::kHelperFailed;
    }
    SHChangeNotify(SHCNE_DELETE, SHCNF_PATHA, ownProgramPath.GetString(), nullptr);
    return FinishResult::kHandedOver;
}

bool IsRemovalHelperCommand(const char* commandLine)
{
    return commandLine && strstr(commandLine, CString(" ") + kRemovalHelperSwitch + " ") != nullptr;
}

FinishResult RunRemovalHelper(const char* commandLine)
{
    if (!IsRemovalHelperCommand(commandLine)) return FinishResult::kNoLocation;
    const char* rest = strstr(commandLine, CString(" ") + kRemovalHelperSwitch + " ") + strlen(kRemovalHelperSwitch) + 2;
    char* end = nullptr;
    const HANDLE uninstaller = (HANDLE)(ULONG_PTR)strtoul(rest, &end, 10);
    const char* open = strchr(end, '"');
    const char* close = open ? strchr(open + 1, '"') : nullptr;
    if (!close) return FinishResult::kNoLocation;
    const CString ownProgramPath(open + 1, (int)(close - open - 1));
    if (uninstaller) {
        WaitForSingleObject(uninstaller, kUninstallerEndWaitMs);
        CloseHandle(uninstaller);
    }
    const FinishResult result = RemoveInstallLocationAsFilesAreLetGo(ownProgramPath);
    // This copy runs from its temporary folder until it ends.
    DeleteTreeAtRestart(ModuleFolder().c_str());
    return result;
}
