#include "install_paths.h"

#include "installer_settings.h"
#include "shell_folders.h"

CString InstallLocation()
{
    CString path;
    path.Format("%s\\%s", g_InstallBase.GetString(), g_ProductFolder.GetString());
    return path;
}

CString ProgramFolder()
{
    CString path;
    path.Format("%s\\%s\\%s", g_InstallBase.GetString(), g_ProductFolder.GetString(), g_ProgramSubFolder.GetString());
    return path;
}

CString PayloadZipPath()
{
    CString path;
    path.Format("%s\\%s\\%s", g_InstallBase.GetString(), g_ProductFolder.GetString(), g_PayloadZipName.GetString());
    return path;
}

CString DataFolder()
{
    CString path;
    path.Format("%s:\\%s", g_DataDrive.GetString(), g_DataFolder.GetString());
    return path;
}

CString DataProgramFolder()
{
    return DataFolder() + "\\" + g_ProgramSubFolder;
}

CString DocumentsVoiceFolder()
{
    char documents[1024] = {};
    if (!GetDocumentsPath(documents) || !documents[0]) return CString();
    return CString(documents) + "\\vesk\\voice";
}

CString TrimmedInstallBase()
{
    CString base = g_InstallBase;
    int last = base.GetLength() - 1;
    if (last >= 0 && (base[last] == '\\' || base[last] == '/')) base.Truncate(last);
    return base;
}
