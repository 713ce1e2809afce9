#include "update_settings.h"

#include <windows.h>

#include "files/module_folder.h"
#include "files/path_join.h"

CString LoadUpdatePublicKey(const char* iniPath)
{
    char key[512] = {};
    GetPrivateProfileStringA("Update", "PublicKey", "", key, sizeof key, iniPath);
    return CString(key).Trim();
}

CString DefaultUpdaterIniPath()
{
    return CString(JoinPath(ModuleFolder().c_str(), "update.ini").c_str());
}
