#include "installer_settings.h"

#include <vector>

#include "files/module_folder.h"
#include "files/path_join.h"

#include "installer_builtins.h"
#include "installer_defaults.h"  // written by the build from its settings

HWND g_WizardHwnd = nullptr;
CString g_InstallBase;
CString g_SystemDrive;
CString g_DataDrive;
CString g_PhotoshopZipName = "Photoshop CS6";
const CString g_ProgramSubFolder = "PS";
const CString g_ProductFolder = "vesk";
const CString g_DataFolder = "Vesk";
const CString g_PayloadZipName = "VESK.zip";

CString g_PhotoshopUrl = kBuiltInPhotoshopUrl;
CString g_PhotoshopMirrorUrl = kBuiltInPhotoshopMirrorUrl;
CString g_PhotoshopSha256 = kBuiltInPhotoshopSha256;
CString g_SkinPassword = kDefaultSkinPassword;
CString g_Publisher = kDefaultPublisher;

namespace {

void ReadSetting(const char* iniPath, const char* key, CString& value)
{
    std::vector<char> buffer(4096);
    GetPrivateProfileStringA("Installer", key, value, buffer.data(), (DWORD)buffer.size(), iniPath);
    value = buffer.data();
}

}  // namespace

void LoadInstallerSettings(const char* iniPath)
{
    if (!iniPath || GetFileAttributesA(iniPath) == INVALID_FILE_ATTRIBUTES) return;
    CString source = "1";
    ReadSetting(iniPath, "PhotoshopSource", source);
    if (source.Trim() == "2") {
        CString first = g_PhotoshopUrl;
        g_PhotoshopUrl = g_PhotoshopMirrorUrl;
        g_PhotoshopMirrorUrl = first;
    }
    ReadSetting(iniPath, "SkinPassword", g_SkinPassword);
    // No Publisher: the elevated installer writes it into the machine-wide
    // uninstall entry, and this file sits where anyone may write it.
}

CString DefaultInstallerIniPath()
{
    return CString(JoinPath(ModuleFolder().c_str(), "VeskSetup.ini").c_str());
}
