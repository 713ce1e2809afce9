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

// Settings that a release build fills in and a "VeskSetup.ini" beside the
// program may override, section [Installer]:
//   PhotoshopUrl=        first source of the Photoshop CS6 archive
//   PhotoshopMirrorUrl=  second source, tried when the first fails
//   PhotoshopSha256=     SHA-256 digests of the complete archives (comma list);
//                        an archive matching none is never unpacked or run
//   SkinPassword=hymtub  the skin archive's password
//   Publisher=           the maker's name in the uninstall entry
extern CString g_PhotoshopUrl;
extern CString g_PhotoshopMirrorUrl;
extern CString g_PhotoshopSha256;
extern CString g_SkinPassword;
extern CString g_Publisher;

// Reads the [Installer] settings of the file over the built-in values; a
// missing file or key keeps them.
void LoadInstallerSettings(const char* iniPath);
// "VeskSetup.ini" beside the running program.
CString DefaultInstallerIniPath();
