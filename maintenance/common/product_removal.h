// Removal of what the installer registered with Windows: the other side of the
// registration contract. The installer clears an earlier installation with
// these, and the uninstaller removes the product with them.
#pragma once

// Deletes Desktop\Vesk.lnk, Desktop\Vesk资料.lnk, Quick Launch\Vesk.lnk and
// Programs\Vesk.lnk; a location whose shell folder cannot be found is passed over.
void RemoveOldShortcuts();

// Removes the Start-menu program group Programs\Vesk with everything in it and
// tells the shell. Nothing when the Programs folder cannot be found. True when
// the group is gone afterwards.
bool RemoveProgramsGroup();

// Removes the folder "vesk" under Quick Launch; nothing when the AppData folder
// cannot be found (no other folder stands in for it).
void RemoveQuickLaunchFolder();

// Deletes the URL-protocol key "zidado" with everything under it, and the
// "veskup" key that earlier installers wrote beside it. True when both are gone.
bool RemoveUrlProtocol();

// Deletes the uninstall entry with everything under it. True when it is gone.
bool DeleteUninstallEntry();
