#include "program_install.h"

#include <tlhelp32.h>

#include "full_path.h"
#include "web_test_support.h"

const char kLumoraLog[] = "C:\\vesk_log.txt";
const char* const kRecognitionDictionaries[3] = {"宋体102.txt", "st.txt", "BiShuaDaXiao.txt"};

void CopyFolderTree(const std::string& from, const std::string& to)
{
    CreateDirectoryA(to.c_str(), nullptr);
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((from + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::string name = found.cFileName;
        if (name == "." || name == "..") continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            CopyFolderTree(from + "\\" + name, to + "\\" + name);
        } else {
            CopyFileA((from + "\\" + name).c_str(), (to + "\\" + name).c_str(), FALSE);
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

int RunningCount(const char* baseName)
{
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return 0;
    PROCESSENTRY32 entry = {sizeof entry};
    int count = 0;
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry))
        if (lstrcmpiA(entry.szExeFile, baseName) == 0) ++count;
    CloseHandle(snapshot);
    return count;
}

int ThreadCount(DWORD processId)
{
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return 0;
    THREADENTRY32 entry = {sizeof entry};
    int count = 0;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry))
        if (entry.th32OwnerProcessID == processId) ++count;
    CloseHandle(snapshot);
    return count;
}

std::string InstallFolder::Path(const char* relative) const
{
    std::string path = FullPath(name_);
    if (*relative) path += std::string("\\") + relative;
    return path;
}

bool InstallFolder::LayOut() const
{
    CreateDirectoryA(Path().c_str(), nullptr);
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(FullPath("*.dll").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return false;
    do {
        CopyFileA(FullPath(found.cFileName).c_str(), Path(found.cFileName).c_str(), FALSE);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    if (!CopyFileA(FullPath("Lumora.exe").c_str(), Path("Lumora.exe").c_str(), FALSE)) return false;
    // The recognition dictionaries the client loads, beside it.
    for (const char* name : kRecognitionDictionaries)
        if (!CopyFileA(FullPath(name).c_str(), Path(name).c_str(), FALSE)) return false;
    CopyFolderTree(FullPath("Skin"), Path("Skin"));
    CopyFolderTree(FullPath("res"), Path("res"));
    // The slide player's own pages.
    CreateDirectoryA(Path("findpic").c_str(), nullptr);
    for (const char* page : {"幻灯片1.PNG", "完毕.png", "课后总结.png"}) {
        const std::string name = std::string("findpic\\") + page;
        if (!CopyFileA(FullPath(name).c_str(), Path(name.c_str()).c_str(), FALSE)) return false;
    }
    const std::string standin = FullPath("noob_standin\\login_noob.exe");
    return CopyFileA(standin.c_str(), Path("login_noob.exe").c_str(), FALSE) &&
           CopyFileA(standin.c_str(), Path("Update.exe").c_str(), FALSE);
}

bool InstallFolder::WriteServiceSettings(const char* fault, int timeoutSeconds) const
{
    std::string address = HttpBase().GetString();
    if (fault && *fault) address += std::string("/fault/") + fault;
    const std::string text =
        "[WebService]\r\nAddress=" + address + "\r\nTimeoutSeconds=" + std::to_string(timeoutSeconds) + "\r\n";
    return WriteFileBytes(Path("web_service.ini").c_str(), text);
}

bool InstallFolder::RegisterProtocol() const
{
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CLASSES_ROOT, "zidado\\shell\\open\\command", 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return false;
    const std::string command = "\"" + Path("login.exe") + "\" \"%1\"";
    const bool written =
        RegSetValueExA(key, nullptr, 0, REG_SZ, (const BYTE*)command.c_str(), (DWORD)command.size() + 1) ==
        ERROR_SUCCESS;
    RegCloseKey(key);
    return written;
}

LauncherSharedMemory::LauncherSharedMemory(const char* text)
{
    mapping_ = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 100, "VXSharedMemory");
    char* view = (char*)MapViewOfFile(mapping_, FILE_MAP_WRITE, 0, 0, 100);
    if (view) {
        ZeroMemory(view, 100);
        lstrcpynA(view, text, 100);
        UnmapViewOfFile(view);
    }
}

LauncherSharedMemory::~LauncherSharedMemory() { CloseHandle(mapping_); }

LumoraProcess::LumoraProcess(const InstallFolder& install, const std::string& course)
{
    std::string line = "\"" + install.Path("Lumora.exe") + "\" " + course;
    STARTUPINFOA startup = {sizeof startup};
    // In a job that ends with this process's last handle: a run killed from
    // outside (a test's time limit) takes the client and what it started with
    // it, instead of leaving them on the screen for the next program.
    job_ = CreateJobObjectA(nullptr, nullptr);
    if (job_) {
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        SetInformationJobObject(job_, JobObjectExtendedLimitInformation, &limits, sizeof limits);
    }
    started_ = CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                              install.Path().c_str(), &startup, &info_) != FALSE;
    if (!started_) return;
    if (job_) AssignProcessToJobObject(job_, info_.hProcess);
    ResumeThread(info_.hThread);
}

LumoraProcess::~LumoraProcess()
{
    if (!started_) return;
    if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(info_.hProcess, 99);
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
    if (job_) CloseHandle(job_);
}

bool LumoraProcess::Running() const { return started_ && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT; }

int LumoraProcess::WaitExit(DWORD ms)
{
    if (!started_ || WaitForSingleObject(info_.hProcess, ms) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    GetExitCodeProcess(info_.hProcess, &code);
    return (int)code;
}

size_t LumoraLogSize() { return ReadFileBytes(kLumoraLog).size(); }

std::string LumoraLogSince(size_t offset)
{
    const std::string all = ReadFileBytes(kLumoraLog);
    return all.size() > offset ? all.substr(offset) : std::string();
}

bool LumoraLogShows(size_t offset, const std::string& text)
{
    return LumoraLogSince(offset).find(text) != std::string::npos;
}

HWND LumoraMainBar() { return FindWindowA("MainWnd", "Lumora"); }
