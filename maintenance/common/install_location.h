// The install location that the uninstall entry records ("{base}\vesk"), and
// the checks every program makes before it deletes or rewrites anything there.
#pragma once

#include "cstring.h"

// The uninstall entry under HKEY_LOCAL_MACHINE: the Wow6432Node path when this
// program runs under WOW64, else the plain path.
const char* UninstallKeyPath();

// Reads "InstallLocation" of the uninstall entry, whatever its length. False,
// with location unchanged, when the entry or the value is missing.
bool ReadInstallLocation(CString& location);

// The form the installer writes: an absolute drive path ("X:\..."), not a
// drive root, whose last folder is "vesk" (any letter case), without "." or
// ".." parts and without characters that mean something to a command line or
// the file system's name rules (" % & | < > ^ * ? / and control characters).
// Repeated backslashes count as one, as the file system takes them.
bool IsWellFormedInstallLocation(const CString& location);

// The location with repeated and trailing backslashes removed: the folder the
// file system would open for it.
CString NormalizeInstallLocation(const CString& location);

// True when the uninstaller at ownProgramPath lies where the installer puts it
// below this location: "<location>\PS\UnInstall\<program>".
bool InstallLocationMatchesProgram(const CString& location, const CString& ownProgramPath);

// The program folder (install location + "\PS") when the uninstall entry names
// a well-formed location; false, with folder unchanged, otherwise.
bool GetInstallPsFolder(CString& folder);
