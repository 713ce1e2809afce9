// Folder, size and file operations that the installer's workers and the
// updater share: creating the folders of a path, measuring a tree while it is
// being filled, and the size of one file.
#pragma once

#include "cstring.h"

// Creates every missing folder that the path names before its last backslash:
// "C:\a\b\" and "C:\a\b\file.zip" both give C:\a and C:\a\b. Nothing for an
// empty path, an existing folder or a path without a backslash. Silent.
void CreateParentFolders(CString path);

// Adds to counter the size of the file, or of every file in the folder tree;
// a missing path adds nothing. Links inside the tree are not followed. The
// caller starts each measurement from 0.
void AddTreeSize(const char* path, unsigned long long& counter);

// The file's size in bytes (its low 32 bits, as a signed number), or -1 for a
// missing file, a folder, or a file that cannot be opened.
int GetFileSizeOrMinusOne(CString path);
