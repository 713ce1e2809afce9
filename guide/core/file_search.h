// Finding files by part of their name in a folder tree.
//
// Both walks go depth first in the order the file system lists the entries;
// in each folder the walk stops at its first matching file, and a match met
// later (in an outer folder) replaces an earlier one. Junctions and links are
// not entered. out is unchanged when nothing matches or the folder is missing.
#pragma once

#include <functional>

#include "cstring.h"

// A file whose name contains "result" after its first character: its full path.
void FindResultFile(CString folder, CString& out);

// A file whose name contains part (case-sensitive): its name without folder.
void FindFileByNamePart(CString folder, const char* part, CString& out);

// A file whose name match accepts: its full path.
void FindFileBelow(CString folder, const std::function<bool(const CString&)>& match, CString& path);
