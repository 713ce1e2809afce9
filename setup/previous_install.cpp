#include "previous_install.h"

#include "cstring.h"
#include "install_location.h"
#include "process_stop.h"
#include "product_removal.h"
#include "tree_removal.h"

void RemovePreviousInstall()
{
    KillProcessByName("Vesk.exe");
    KillProcessByName("Lumora.exe");
    RemoveOldShortcuts();
    RemoveUrlProtocol();
    RemoveQuickLaunchFolder();
    RemoveProgramsGroup();
    // The value comes from the registry: only a location of the installer's own
    // form is trusted with a deletion.
    CString location;
    if (ReadInstallLocation(location) && IsWellFormedInstallLocation(location))
        DeleteTreeWhole(NormalizeInstallLocation(location) + "\\PS");
    DeleteUninstallEntry();
}
