// The fonts a course names: the installed-font check, the search for the
// font file in an unpacked font archive, and its installation into Windows
// (the Fonts folder and the registry key
// HKLM "SOFTWARE\Microsoft\Windows NT\CurrentVersion\Fonts").
#pragma once

#include "cstring.h"

// TRUE when an installed font family's face name, trimmed of blanks and line
// ends, equals faceName exactly (case-sensitive).
BOOL IsFontInstalled(const char* faceName);

// Searches the folder for the font file of a font archive: the first file
// directly in it whose name contains the stem, does not contain "zip" and is
// a font file stops the search; a sub-folder is searched through for such a
// file, which a later entry may replace. found is set to the file's path
// relative to the folder ("sub\name.ttf" for a file in a sub-folder), and
// keeps its value when nothing matches.
void FindFontFile(const char* folder, const char* stem, CString& found);

// Whether the name ends in a font file's extension (.ttf, .ttc, .otf, .fon,
// .fnt) after a non-empty base name.
bool IsFontFileName(const char* name);

// Installs the font file: copies it into the Windows Fonts folder, loads it
// and records it under the registry key as "<base name>" = "<file name>".
// Only font files are installed, and nothing of Windows is replaced: a file
// of that name in the Fonts folder must hold the same bytes, and a registry
// value of that name must already name the same file. A failure undoes what
// this call added. 1 when installed, else 0.
int InstallFont(const char* path);

// The registry key fonts are recorded under (below HKEY_LOCAL_MACHINE).
extern const char* const kFontsRegistryKey;
