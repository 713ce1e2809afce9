#include "installer_settings.h"

#include <vector>

#include "files/module_folder.h"
#include "files/path_join.h"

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

CString g_PhotoshopUrl = kDefaultPhotoshopUrl;
CString g_PhotoshopMirrorUrl = kDefaultPhotoshopMirrorUrl;
CString g_PhotoshopSha256 = kDefaultPhotoshopSha256;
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
    ReadSetting(iniPath, "PhotoshopUrl", g_PhotoshopUrl);
    ReadSetting(iniPath, "PhotoshopMirrorUrl", g_PhotoshopMirrorUrl);
    ReadSetting(iniPath, "PhotoshopSha256", g_PhotoshopSha256);
    ReadSetting(iniPath, "SkinPassword", g_SkinPassword);
    ReadSetting(iniPath, "Publisher", g_Publisher);
}

CString DefaultInstallerIniPath()
{
    return CString(JoinPath(ModuleFolder().c_str(), "VeskSetup.ini").c_str());
}
