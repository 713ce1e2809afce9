#include "maintenance_test_support.h"

#include <shlobj.h>
#include <shobjidl.h>

#include <algorithm>

#include "scoped.h"
#include "shell_folders.h"
#include "tree_removal.h"
#include "web_test_support.h"

ScratchFolder::ScratchFolder(const char* name) : path_(NewScratchFolder(name)) {}

ScratchFolder::~ScratchFolder()
{
    DeleteTreeWhole(path_);
}

bool IsFolder(const char* path)
{
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsPlainFile(const char* path)
{
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void WriteText(const char* path, const char* text)
{
    WriteBytes(path, text);
}

void WriteBytes(const char* path, const std::string& bytes)
{
    CString folder = path;
    int slash = folder.ReverseFind('\\');
    if (slash > 0) SHCreateDirectoryExA(nullptr, folder.Left(slash), nullptr);
    WriteFileBytes(path, bytes);
}

CString ReadText(const char* path)
{
    return CString(ReadFileBytes(path));
}

bool ReadShortcut(const char* linkPath, CString& target, CString& workingFolder)
{
    ScopedCom com;
    ScopedComPtr<IShellLinkA> link;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA, (void**)link.Out())))
        return false;
    ScopedComPtr<IPersistFile> file;
    if (FAILED(link->QueryInterface(IID_IPersistFile, (void**)file.Out()))) return false;
    if (FAILED(file->Load(CString(linkPath).ToWide().c_str(), STGM_READ))) return false;
    char buffer[MAX_PATH * 2] = {};
    if (FAILED(link->GetPath(buffer, sizeof buffer, nullptr, SLGP_RAWPATH))) return false;
    target = buffer;
    buffer[0] = '\0';
    link->GetWorkingDirectory(buffer, sizeof buffer);
    workingFolder = buffer;
    return true;
}

CString RegText(HKEY root, const char* key, const char* name)
{
    HKEY handle = nullptr;
    if (RegOpenKeyExA(root, key, 0, KEY_QUERY_VALUE, &handle) != ERROR_SUCCESS) return "<missing>";
    char value[4096] = {};
    DWORD size = sizeof value - 1, type = 0;
    LONG result = RegQueryValueExA(handle, name, nullptr, &type, (BYTE*)value, &size);
    RegCloseKey(handle);
    return result == ERROR_SUCCESS ? CString(value) : CString("<missing>");
}

bool RegKeyExists(HKEY root, const char* key)
{
    HKEY handle = nullptr;
    if (RegOpenKeyExA(root, key, 0, KEY_READ, &handle) != ERROR_SUCCESS) return false;
    RegCloseKey(handle);
    return true;
}

namespace {

CString ShellFolder(BOOL (*get)(char*))
{
    char path[MAX_PATH] = {};
    get(path);
    return path;
}

}  // namespace

CString ProgramsFolder() { return ShellFolder(GetProgramsPath); }
CString DesktopFolder() { return ShellFolder(GetDesktopPath); }
CString DocumentsFolder() { return ShellFolder(GetDocumentsPath); }

CString StandinProgram()
{
    char module[MAX_PATH * 2] = {};
    GetModuleFileNameA(nullptr, module, sizeof module);
    CString path = module;
    return path.Left(path.ReverseFind('\\') + 1) + "client_standin.exe";
}

bool CopyStandin(const char* path, const std::string& extra)
{
    std::string program = ReadFileBytes(StandinProgram());
    return !program.empty() && WriteFileBytes(path, program + extra);
}

HANDLE StartProgram(const char* path)
{
    CString folder = path;
    folder = folder.Left(folder.ReverseFind('\\'));
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    CString commandLine = CString("\"") + path + "\"";
    if (!CreateProcessA(path, (LPSTR)commandLine.GetString(), nullptr, nullptr, FALSE, 0, nullptr, folder, &startup,
                        &process))
        return nullptr;
    CloseHandle(process.hThread);
    return process.hProcess;
}

std::vector<std::string> StandinStarts(const char* folder)
{
    std::vector<std::string> lines;
    std::string text = ReadFileBytes(CString(folder) + "\\started.txt");
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        if (end > start) lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

namespace {

CString KeysValue(const char* section, const char* key)
{
    char value[512] = {};
    GetPrivateProfileStringA(section, key, "", value, sizeof value, WebStateFolder() + "\\keys.ini");
    return value;
}

}  // namespace

CString ServicePublicKey() { return KeysValue("update", "public_key"); }
CString ServiceEditorDigest() { return KeysValue("editor", "sha256"); }

void ProgressRecorder::Report(int value)
{
    std::lock_guard<std::mutex> hold(lock_);
    values_.push_back(value);
}

std::vector<int> ProgressRecorder::Values() const
{
    std::lock_guard<std::mutex> hold(lock_);
    return values_;
}

bool ProgressRecorder::Contains(int value) const
{
    std::vector<int> values = Values();
    return std::find(values.begin(), values.end(), value) != values.end();
}
