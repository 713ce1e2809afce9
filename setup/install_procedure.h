// The work behind the wizard's install page: clear an earlier installation,
// write and unpack the payload the installer carries, copy the voice files to
// the user's Documents folder, and register the product with Windows.
#pragma once

#include <windows.h>

#include "cstring.h"
#include "install_progress.h"

// The payload archive among the installer's resources: type "ZIPRES", id 131.
const int kPayloadResourceId = 131;
extern const char kPayloadResourceType[];

// Writes the payload resource of the running program whole into the file.
// 1 when every byte was written; 0 when the resource is missing or empty or
// the file cannot be written (a partial file is removed).
int WritePayloadZip(const char* path);

// Runs the install with g_InstallBase and g_DataDrive and reports to progress:
// 5, 6, 7, the payload's percentages (up to 75), the voice copy's (up to 98),
// 99 and 100. When the install location fails the install-folder rule
// (install_location.h) or there is no data drive, the payload cannot be written
// or unpacked, or the voice files cannot be copied, nothing is registered, the
// partly written program folder is removed and kProgressInstallFailed is the
// last report; so it is when the uninstall entry or the URL protocol cannot
// be written. True when the product was installed and registered.
// Runs on a worker thread, never the wizard's: it waits for its progress threads.
bool RunInstall(InstallProgress& progress);

// The wizard's worker: RunInstall reporting to g_WizardHwnd. Returns 1.
DWORD WINAPI InstallThread(LPVOID wizard);
