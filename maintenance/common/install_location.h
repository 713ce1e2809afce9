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

// The one rule for the folder that holds the product, "<base>\vesk", which
// the installer applies before it installs there and the uninstaller and the
// updater before they delete or rewrite anything there: an absolute drive path
// ("X:\..."), not a drive root, whose last folder is "vesk" (any letter case),
// without "." or ".." parts or names that end in a dot or blank (the file
// system would read another folder), and without characters that mean
// something to a command line or the file system's name rules (" % & | < > ^
// * ? / ':' after the drive, control characters). Repeated backslashes count
// as one, as the file system takes them.
enum class InstallLocationCheck {
    kAccepted,
    kNotAbsolute,       // relative, "X:name", a network path, empty
    kUnsafeCharacter,
    kBadFolderName,     // a "." or ".." part, or a name that ends in a dot or blank
    kNotProductFolder,  // a drive root, or a last folder other than "vesk"
};
InstallLocationCheck CheckInstallLocation(const CString& location);

// CheckInstallLocation(location) == kAccepted.
bool IsWellFormedInstallLocation(const CString& location);

// The installer's side of the rule: the base folder as the learner typed or
// picked it, read the way the file system reads it ('/' as '\', repeated and
// trailing separators dropped but a drive root's, "." and ".." resolved,
// trailing dots and blanks of names dropped) into base; then its install
// location "<base>\vesk" must pass CheckInstallLocation. A relative folder is
// refused, never resolved against the current one. base is set only when the
// result is kAccepted.
InstallLocationCheck NormalizeInstallBase(const CString& typed, CString& base);

// Why the rule refuses a folder, in the learner's words (empty for kAccepted).
const char* InstallLocationRefusalText(InstallLocationCheck check);

// The location with repeated and trailing backslashes removed: the folder the
// file system would open for it.
CString NormalizeInstallLocation(const CString& location);

// True when the uninstaller at ownProgramPath lies where the installer puts it
// below this location: "<location>\PS\UnInstall\<program>".
bool InstallLocationMatchesProgram(const CString& location, const CString& ownProgramPath);

// The program folder (install location + "\PS") when the uninstall entry names
// a well-formed location; false, with folder unchanged, otherwise.
bool GetInstallPsFolder(CString& folder);
