#include "web_settings.h"

#include <shlwapi.h>

#include "files/module_folder.h"
#include "files/path_join.h"
#include "lock.h"

namespace {

CLockCS g_SettingsLock;
bool g_SettingsLoaded = false;
WebServiceSettings g_Settings;

CString ReadValue(const char* iniPath, const char* key) {
    char value[4096] = {};
    GetPrivateProfileStringA("WebService", key, "", value, sizeof(value), iniPath);
    CString text(value);
    text.Trim();
    return text;
}


}  // namespace

WebServiceSettings LoadWebServiceSettings(const char* iniPath) {
    WebServiceSettings settings;
    CString address = ReadValue(iniPath, "Address");
    address.TrimRight('/');
    settings.address = address;
    CString salt = ReadValue(iniPath, "SignSalt");
    if (!salt.IsEmpty()) settings.signSalt = salt;
    CString timeout = ReadValue(iniPath, "TimeoutSeconds");
    int seconds = atoi(timeout);
    if (seconds > 0) settings.timeoutMs = (DWORD)seconds * 1000;
    return settings;
}

CString DefaultWebServiceIniPath() {
    std::string folder = ModuleFolder();
    CString here(JoinPath(folder.c_str(), "web_service.ini"));
    if (PathFileExistsA(here)) return here;
    std::string parent = PathFolder(folder.c_str());
    CString there(JoinPath(parent.c_str(), "web_service.ini"));
    if (!parent.empty() && PathFileExistsA(there)) return there;
    return here;
}

WebServiceSettings GetWebServiceSettings() {
    CAutoLock lock(g_SettingsLock);
    if (!g_SettingsLoaded) {
        g_Settings = LoadWebServiceSettings(DefaultWebServiceIniPath());
        g_SettingsLoaded = true;
    }
    return g_Settings;
}

void SetWebServiceSettings(const WebServiceSettings& settings) {
    CAutoLock lock(g_SettingsLock);
    g_Settings = settings;
    g_Settings.address.TrimRight('/');
    g_SettingsLoaded = true;
}

CString WebServiceUrl(const char* path) { return GetWebServiceSettings().address + path; }
