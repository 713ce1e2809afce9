#include "registration.h"

#include <windows.h>
#include <shlobj.h>

#include "install_paths.h"
#include "installer_settings.h"
#include "install_location.h"
#include "registry_keys.h"
#include "shell_folders.h"

const char kProductVersion[] = "1.02";

void SetDataFolderIcon()
{
    CString folder = DataFolder();
    CString icon;
    icon.Format("%s\\ICON\\项目1.ico", ProgramFolder().GetString());
    SetFileAttributesA(folder, FILE_ATTRIBUTE_READONLY);
    CopyFileA(icon, folder + "\\项目1.ico", FALSE);
    CString ini = folder + "\\desktop.ini";
    WritePrivateProfileStringA(".ShellClassInfo", "IconFile", "项目1.ico", ini);
    WritePrivateProfileStringA(".ShellClassInfo", "IconIndex", "0", ini);
}

void CreateProgramsFolder()
{
    char programs[MAX_PATH] = {};
    if (!GetProgramsPath(programs)) return;
    CString group;
    group.Format("%s\\%s", programs, "Vesk");
    if (!CreateDirectoryA(group, nullptr)) return;  // there already, or not to be made
    SHChangeNotify(SHCNE_MKDIR | SHCNE_INTERRUPT, SHCNF_PATHA | SHCNF_FLUSH, group.GetString(), nullptr);
    SHChangeNotify(SHCNE_UPDATEDIR | SHCNE_INTERRUPT, SHCNF_PATHA | SHCNF_FLUSH, programs, nullptr);
}

int CreateProgramsShortcut(CString name, CString target)
{
    char programs[MAX_PATH] = {};
    if (!GetProgramsPath(programs)) return 0;
    CString group;
    group.Format("%s\\Vesk", programs);
    if (GetFileAttributesA(group) == INVALID_FILE_ATTRIBUTES) return 0;
    return CreateLinkInFolder(group, target, name) ? 1 : 0;
}

int CreateProgramsRootShortcut(CString name, CString target)
{
    char programs[MAX_PATH] = {};
    if (!GetProgramsPath(programs)) return 0;
    return CreateLinkInFolder(programs, target, name) ? 1 : 0;
}

int CreateDesktopShortcut(CString name, CString target)
{
    char desktop[MAX_PATH] = {};
    if (!GetDesktopPath(desktop)) return 0;
    return CreateLinkInFolder(desktop, target, name) ? 1 : 0;
}

int QueryUacState()
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Policies\\System", 0,
                      KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return 0;
    BYTE data[64] = {};
    DWORD size = sizeof data;
    LONG result = RegQueryValueExA(key, "EnableLUA", nullptr, nullptr, data, &size);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS) return 0;
    return data[0] ? 2 : 1;
}

bool WriteUninstallKey()
{
    const char* key = UninstallKeyPath();
    CString program = ProgramFolder();
    CString uninstaller, icon;
    // Quoted: the path has blanks ("Program Files (x86)") and Windows runs it as a command.
    uninstaller.Format("\"%s\\UnInstall\\卸载Vesk.exe\"", program.GetString());
    icon.Format("%s\\res\\kitelib.ico", program.GetString());
    const struct {
        const char* name;
        CString data;
    } values[] = {
        {"", ""},
        {"DisplayName", "Vesk"},
        {"UninstallString", uninstaller},
        {"InstallLocation", InstallLocation()},
        {"DisplayIcon", icon},
        {"Publisher", g_Publisher},
        {"RegOwner", g_Publisher},
        {"RegCompany ", g_Publisher},  // the value name ends in a blank, as it always has
        {"DisplayVersion", kProductVersion},
        {"VersionMajor", kProductVersion},
        {"VersionMinor", kProductVersion},
    };
    bool all = true;
    for (const auto& value : values)
        if (!WriteRegString(HKEY_LOCAL_MACHINE, key, value.name, value.data)) all = false;
    if (QueryUacState() == 2)
        WritePrivateProfileStringA("open_pic", "open_pic", "1", program + "\\open_pic.ini");
    return all;
}

bool RegisterFileAssociation(const char* iconPath, const char* programPath)
{
    CString command;
    command.Format("\"%s\" \"%%1\"", programPath);
    int written = WriteRegString(HKEY_CLASSES_ROOT, ".vesk", "", "veskfile");
    written += WriteRegString(HKEY_CLASSES_ROOT, "veskfile", "", "VeskFileIcon");
    written += WriteRegString(HKEY_CLASSES_ROOT, "veskfile\\DefaultIcon", "", iconPath);
    written += WriteRegString(HKEY_CLASSES_ROOT, "veskfile\\Shell", "", "Open");
    written += WriteRegString(HKEY_CLASSES_ROOT, "veskfile\\Shell\\Open\\Command", "", command);
    SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
    return written == 5;
}
