#include "launcher_handover.h"

#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <string.h>

#include "files/file_name.h"
#include "globals.h"
#include "log_file.h"
#include "scoped.h"

namespace {

class ScopedMapView {
public:
    explicit ScopedMapView(void* view) : view_(view) {}
    ~ScopedMapView() { if (view_) UnmapViewOfFile(view_); }
    ScopedMapView(const ScopedMapView&) = delete;
    ScopedMapView& operator=(const ScopedMapView&) = delete;
    const char* Get() const { return (const char*)view_; }

private:
    void* view_;
};

bool EndsWith(const CString& text, const char* suffix)
{
    int n = (int)strlen(suffix);
    return text.GetLength() >= n && strcmp(text.GetString() + text.GetLength() - n, suffix) == 0;
}

}  // namespace

int ReadLauncherSharedText(CString* out)
{
    if (!out) return 0;
    AutoCloseHandle mapping(OpenFileMappingA(FILE_MAP_READ, FALSE, LAUNCHER_SHARED_MEMORY_NAME));
    if (!mapping.Valid()) return 0;
    ScopedMapView view(MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, LAUNCHER_SHARED_MEMORY_SIZE));
    if (!view.Get()) return 0;
    // The launcher may fill all 100 bytes: never read past them.
    const char* text = view.Get();
    size_t len = 0;
    while (len < LAUNCHER_SHARED_MEMORY_SIZE && text[len]) ++len;
    *out = CString(text, (int)len);
    return 0;
}

int ParseNoobSuffix(CString& argument)
{
    if (EndsWith(argument, "#NoobBack")) {
        argument.Truncate(argument.GetLength() - 9);
        return 2;
    }
    if (EndsWith(argument, "#Noob")) {
        argument.Truncate(argument.GetLength() - 5);
        return 1;
    }
    return 0;
}

CString CoursePathFromCommandLine(const char* commandLine)
{
    CString line = commandLine ? commandLine : "";
    int quote = line.ReverseFind('"');
    CString path = line.Mid(quote + 1);
    path.Trim();
    int hash = path.Find('#');
    if (hash >= 0) path = path.Left(hash);
    return path;
}

void ApplyLaunchCommandLine(const char* commandLine)
{
    CString line = commandLine ? commandLine : "";
    CString tail = line.Mid(line.ReverseFind('"') + 1);
    tail.Trim();
    g_NoobMode = ParseNoobSuffix(tail);
    g_CoursePath = CoursePathFromCommandLine(commandLine);
}

CString InstallDirFromProtocolCommand(const char* command)
{
    CString text = command ? command : "";
    int at = text.Find("login.exe");
    if (at < 0) return CString();
    CString folder = text.Left(at);
    folder.Remove('"');
    folder.Trim();
    return folder;
}

int LoadInstallDir()
{
    ScopedRegKey key;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, "zidado\\shell\\open\\command", 0, KEY_READ, key.Out()) != ERROR_SUCCESS)
        return 0;
    char buffer[1024] = {};
    DWORD type = 0, size = sizeof buffer - 1;
    if (RegQueryValueExA(key, nullptr, nullptr, &type, (BYTE*)buffer, &size) != ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ))
        return 0;
    buffer[sizeof buffer - 1] = '\0';
    CString folder = InstallDirFromProtocolCommand(buffer);
    if (folder.IsEmpty()) return 0;
    g_InstallDir = folder;
    return 1;
}

CString NoviceProgramPath()
{
    return g_AppDir.Get() + "\\login_noob.exe";
}

BOOL StartNoviceProgram(const CString& argument)
{
    CString quoted = argument;
    quoted.Remove('"');
    quoted = "\"" + quoted + "\"";
    const CString program = NoviceProgramPath();
    const CString folder = g_AppDir;
    HINSTANCE started = ShellExecuteA(nullptr, "open", program, quoted, folder, SW_SHOWNORMAL);
    const BOOL ok = (INT_PTR)started > 32;
    g_LogFile.Log(ok ? "novice program started: %s %s" : "novice program not started: %s %s", program.GetString(),
                  quoted.GetString());
    return ok;
}

CString CourseFolderFromTitle(const char* title)
{
    CString name = title ? title : "";
    const char* forbidden = "\\/:*?\"<>|";
    for (const char* c = forbidden; *c; ++c) name.Remove(*c);
    return name;
}

CString LauncherSharedField(const CString& sharedText, int index)
{
    int start = 0;
    for (int field = 0; field < index; ++field) {
        int comma = sharedText.Find(',', start);
        if (comma < 0) return CString();
        start = comma + 1;
    }
    int end = sharedText.Find(',', start);
    return end < 0 ? sharedText.Mid(start) : sharedText.Mid(start, end - start);
}

bool LauncherValueIsSendable(const CString& value)
{
    for (int i = 0; i < value.GetLength(); ++i) {
        unsigned char c = (unsigned char)value[i];
        if (c == ';' || c < 0x20 || c == 0x7F) return false;
    }
    return true;
}

CString CourseNameFromPath(const CString& coursePath)
{
    CString path = coursePath;
    path.TrimRight("/\\");
    int cut = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
    CString name = CourseFolderFromTitle(path.Mid(cut + 1));
    name.Trim();
    // The name becomes a folder that the preparation empties, downloads into
    // and unpacks into: anything but one plain folder name is refused.
    if (!IsPlainFileName(name.GetString())) {
        g_LogFile.Log("course path refused: its last part is not a plain folder name");
        return CString();
    }
    return name;
}
