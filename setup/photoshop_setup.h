// Photoshop CS6 for the lessons: the check whether it is set up, the download
// of its archive into the data folder, the unpacking and the start of the
// package's silent-install script. Nothing of a downloaded archive is unpacked
// or run unless its SHA-256 digest is one that the installer's setting lists.
#pragma once

#include <windows.h>

#include "cstring.h"
#include "install_progress.h"
#include "photoshop_registry.h"

// Whether Photoshop CS6 is set up: FindPhotoshopCS6 (photoshop_registry.h), the
// same code as the guide client's.

// The access list the package folder is made with (SDDL): administrators
// and the system may change it, everyone else may only read and run what is
// in it; nothing is inherited from the data folder above, which ordinary
// users can write.
extern const char kPackageFolderAccess[];

// "{drive}:\Vesk\<g_PhotoshopZipName>.zip", the unpacked package folder, and
// the silent-install script inside it.
CString PhotoshopArchivePath();
CString PhotoshopPackageFolder();
CString PhotoshopScriptPath();

// Downloads url into path (status 200 and the whole announced length, or
// nothing lands there) and reports the percentage after each piece while the
// length is known, at most 99: the 100 that moves the wizard on comes only
// once the archive is closed and checked. 1 on a complete download, else 0.
int DownloadUrlToFile(CString url, CString path, InstallProgress& progress);

// Gets a genuine archive into the data folder: one already there under the
// plain name whose digest is listed, or a download from g_PhotoshopUrl, then
// g_PhotoshopMirrorUrl, whose digest is listed (a download that is not genuine
// is deleted). Reports 100 when the archive is ready, kProgressDownloadFailed
// when none could be had. An earlier file of another content stays, and the
// download takes the next free numbered name (g_PhotoshopZipName follows it).
bool RunPhotoshopDownload(InstallProgress& progress);

// Holds the archive open with writing denied, checks its digest again and
// unpacks it into the data folder, its package folder made anew first with an
// access list that lets only administrators change it, while a ticker reports
// the package folder's growth (at most 99); reports 100 when the package with
// its script is in place, kProgressUnzipFailed otherwise.
bool RunPhotoshopUnzip(InstallProgress& progress);

// Starts the silent-install script hidden in its own folder, only after
// RunPhotoshopUnzip has put a checked package in place in this run and only
// while the script still has the digest it had when it was unpacked (checked
// with the script held, writing denied, right before the start). True when
// the script was started.
bool StartPhotoshopSilentInstall();

// The wizard's workers: the two runs above reporting to g_WizardHwnd. Return 1.
DWORD WINAPI PhotoshopDownloadThread(LPVOID wizard);
DWORD WINAPI PhotoshopUnzipThread(LPVOID wizard);
