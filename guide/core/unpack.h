// Unpacking of zip archives (course packages, slides, fonts, updates).
#pragma once

#include <string>

// What happens to a file already at an entry's place.
enum class ExistingFiles {
    kReplace,  // the entry replaces it (course packages, slides, fonts)
    kKeep,     // it stays as it is and the entry is passed over (installer, updater)
};

// Creates the folder and extracts every entry of the archive below it,
// creating every level of the entries' folders; each file is written beside
// its place first and moved there once complete and its checksum holds, so a
// damaged entry leaves no partial file. Returns 1 when every entry was handled,
// 0 when the archive cannot be opened, is damaged, or an entry fails (entries
// written before stay). An archive with any entry that would land outside the
// folder (absolute, drive, UNC or ".." paths) or whose name is too long to read
// whole is refused before anything is written.
int UnzipFileToFolder(const char* archivePath, const char* folder,
                      ExistingFiles existing = ExistingFiles::kReplace);

// The entry's path below the folder, with '\' separators, or an empty text
// when the entry name is not a plain relative path that stays inside it.
std::wstring SafeZipEntryPath(const std::wstring& entryName);
