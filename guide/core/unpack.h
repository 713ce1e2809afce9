// Unpacking of zip archives (course packages, slides, fonts, updates).
#pragma once

#include <string>

// Creates the folder and extracts every entry of the archive below it,
// creating the entries' folders and replacing existing files; each file is
// written beside its place first and moved there once complete and its
// checksum holds. Returns 1 when every entry was written, 0 when the archive
// cannot be opened, is damaged, or an entry fails (entries written before
// stay). An archive with any entry that would land outside the folder
// (absolute, drive, UNC or ".." paths) is refused whole: nothing is written.
int UnzipFileToFolder(const char* archivePath, const char* folder);

// The entry's path below the folder, with '\' separators, or an empty text
// when the entry name is not a plain relative path that stays inside it.
std::wstring SafeZipEntryPath(const std::wstring& entryName);
