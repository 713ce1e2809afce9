// Creating, counting and removing folders.
//
// Tree removal never follows a junction or symbolic link: such an entry is
// removed as a link, and what it points at stays.
#pragma once

#include "cstring.h"

// Creates every missing folder along path ('\' separated), the last one
// included. Nothing for an empty path or an existing folder; silent.
void CreateDirectoryPath(CString path);

// Deletes the files directly in the folder and every sub-folder with all it
// holds, then removes the folder. TRUE when that last removal succeeded.
// Read-only files are left in place (and so the folder stays).
BOOL DeleteFolderTree(CString path);

// Deletes everything below the folder except entries whose name begins with
// '.', clearing read-only attributes first, then removes the folder.
// 1 when the folder is gone, 0 when it could not be listed or removed.
int DeleteDirectoryTree(CString path);

// DeleteDirectoryTree followed by one more removal of the folder; 1 when the
// folder is gone, 0 otherwise (a missing folder changes nothing and gives 0).
int RemoveDirectoryTree(CString path);

// Number of files directly in the folder (sub-folders and their contents are
// not counted); 0 for a missing folder.
int CountFilesRecursive(CString path);
