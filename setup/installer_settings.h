// VeskSetup's process-wide settings: the folder words, the chosen base folder,
// the drives, the Photoshop CS6 archive's name, sources and digests, and the
// wizard's window handle. Written on the UI thread before the workers that read
// them start (the wizard's page flow orders the writes), so no lock is taken.
#pragma once

#include <windows.h>

#include "cstring.h"

extern HWND g_WizardHwnd;             // receiver of every progress report
extern CString g_InstallBase;         // base folder chosen in the wizard
extern CString g_SystemDrive;         // system drive letter, upper case, no colon
extern CString g_DataDrive;           // data drive letter, no colon
extern CString g_PhotoshopZipName;    // "Photoshop CS6", or numbered by the download
extern const CString g_ProgramSubFolder;  // "PS"
extern const CString g_ProductFolder;     // "vesk"
extern const CString g_DataFolder;        // "Vesk"
extern const CString g_PayloadZipName;    // "VESK.zip"

// The Photoshop CS6 archive's sources and the digests of the genuine archives,
// from the program's built-in values (installer_builtins.h); a
// "VeskSetup.ini" beside the program may only choose which source is tried
// first. Tests set them directly.
extern CString g_PhotoshopUrl;
extern CString g_PhotoshopMirrorUrl;
extern CString g_PhotoshopSha256;

// Settings that a "VeskSetup.ini" beside the program may give, section [Installer]:
//   PhotoshopSource=1    the built-in source tried first (2: the mirror)
//   SkinPassword=hymtub  the skin archive's password
extern CString g_SkinPassword;
// The maker's name in the machine-wide uninstall entry: built in (the build's
// LUMORA_PUBLISHER), never read from the file. Tests set it directly.
extern CString g_Publisher;

// Reads the [Installer] settings of the file over the built-in values; a
// missing file or key keeps them. Keys that would name another source or
// digest of the Photoshop CS6 archive, or another publisher, are not read.
void LoadInstallerSettings(const char* iniPath);
// "VeskSetup.ini" beside the running program.
CString DefaultInstallerIniPath();
