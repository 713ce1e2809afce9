// Copying a folder tree over another: the installer's voice copy and the
// updater's staged folders.
#pragma once

#include "cstring.h"

// Creates the destination with every missing level, then copies every file
// and folder under the source into it; same-named files are overwritten and
// files that the source lacks stay. True when the source could be listed and
// every entry was copied. A missing source creates nothing.
bool CopyDirectoryTree(const char* source, const char* destination);

// The same onto a destination that must already exist: when it does not,
// nothing is created or copied (false). Folders below it are created as the
// copy goes.
bool CopyFolderTree(const char* source, const char* destination);
