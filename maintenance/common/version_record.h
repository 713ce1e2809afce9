// The installed version: "<program folder>\version.ini", section "version",
// key "version". It holds the highest version that a signed archive brought
// (the guide client's or a package's), written as soon as that archive's
// files are in place; the updater compares every offer with it, so nothing
// that is not newer is ever taken, whatever failed after the archive landed.
#pragma once

#include "cstring.h"

// True for a text of decimal digits only: a version as the archives' signatures name it.
bool IsVersionNumber(const CString& text);
// The version's number: the text before its first '#', without blanks.
CString VersionNumber(const CString& version);

// True when the offered version is newer than the installed one. Both are
// compared as whole numbers on the part before '#' ("1060#1.0.6" is the same
// as "1060", "999" is older than "1000"). An offer that is not a number is
// never newer; an installed version that is not a number is older than any.
bool IsNewerVersion(const CString& offered, const CString& installed);

// The recorded version, or defaultVersion when it is missing or empty.
CString ReadLocalVersion(const CString& programFolder, const char* defaultVersion);

// Raises the record to version when that is newer than what it holds (a
// lower one leaves it as it is). The file is rewritten aside and moved over
// the record, so a kill leaves the old record or the new one, never a torn
// one. True when the record holds version or a newer one afterwards.
bool RecordAppliedVersion(const CString& programFolder, const CString& version);
