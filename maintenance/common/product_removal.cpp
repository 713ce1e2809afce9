/*
 * Deletes shortcuts, shell folders and registry keys by fixed names below folders that Windows
 * reports. When a shell folder cannot be found, the step ends before any path is built from it.
 */
#include "product_removal.h"

#include <windows.h>
#include <shlobj.h>

#include "cstring.h"
#include "install_location.h"
#include "registry_keys.h"
#include "shell_folders.h"
#include "tree_removal.h"

namespace {

// The result of the deletion is ignored, so a link that is already gone does not hold up the
// others.
void DeleteLink(BOOL (*folderOf)(char*), const char* name)
{
    char folder[MAX_PATH] = {};
    if (!folderOf(folder)) return;
    CString link;
    link.Format("%s\\%s", folder, name);
    DeleteFileA(link);
}

}  // namespace

void RemoveOldShortcuts()
{
    DeleteLink(GetDesktopPath, "Vesk.lnk");
    DeleteLink(GetDesktopPath, "Vesk资料.lnk");
    DeleteLink(GetQuickLaunchPath, "Vesk.lnk");
    DeleteLink(GetProgramsPath, "Vesk.lnk");
}

bool RemoveProgramsGroup()
{
    char programs[MAX_PATH] = {};
    if (!GetProgramsPath(programs)) return false;
    CString group;
    group.Format("%s\\Vesk", programs);
    if (GetFileAttributesA(group) == INVALID_FILE_ATTRIBUTES) return true;
    bool gone = DeleteTreeWhole(group);
    if (gone) {
        // The shell hears of the removal only once the group is gone: first the folder itself,
        // then its parent.
        SHChangeNotify(SHCNE_RMDIR | SHCNE_INTERRUPT, SHCNF_PATHA | SHCNF_FLUSH, group.GetString(), nullptr);
        SHChangeNotify(SHCNE_UPDATEDIR | SHCNE_INTERRUPT, SHCNF_PATHA | SHCNF_FLUSH, programs, nullptr);
    }
    return gone;
}

void RemoveQuickLaunchFolder()
{
    char quickLaunch[MAX_PATH] = {};
    if (!GetQuickLaunchPath(quickLaunch)) return;
    CString folder;
    folder.Format("%s\\vesk", quickLaunch);
    DeleteTreeWhole(folder);
}

bool RemoveUrlProtocol()
{
    // Both deletions run before the results are combined; a direct && would skip the second key
    // when the first fails.
    bool zidado = DeleteRegistryTree(HKEY_CLASSES_ROOT, "zidado");
    bool veskup = DeleteRegistryTree(HKEY_CLASSES_ROOT, "veskup");
    return zidado && veskup;
}

bool DeleteUninstallEntry()
{
    return DeleteRegistryTree(HKEY_LOCAL_MACHINE, UninstallKeyPath());
}
