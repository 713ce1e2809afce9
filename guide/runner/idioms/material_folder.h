// The course's material folder and the names the lesson script gives inside
// it. The course's folder name, the picture names and the file names that
// the Open and Save As steps put into a dialog or hand to Explorer come from
// course data: each must stand as one plain name inside the folder, so that
// nothing outside it is opened, written or listed.
#pragma once

#include <initializer_list>

#include "cstring.h"

// "<data root>\Vesk\PS\<course>\素材". false, with why set, when the course's
// name is no plain folder name (a "..", a drive, a separator, a full path) or
// the data root is unknown.
bool MaterialFolderOf(const CString& dataRoot, const CString& course, CString& folder, CString& why);
// The same for the running course (g_CourseDataRoot, g_CourseName).
bool CurrentMaterialFolder(CString& folder, CString& why);

// A file name from the lesson script that stands for one file right inside
// the folder: no separator (a GBK character whose trail byte is that of '\'
// is one character, not a separator), no drive, no "..", no wildcard. false,
// with why set (naming `what`), otherwise; so is a name longer than
// kMaxMaterialNameBytes.
const int kMaxMaterialNameBytes = 200;
bool MaterialFileName(const CString& name, const char* what, CString& why);

// Whether each name that a lesson record gives to a path inside the course's
// folders (a voice folder, a picture's file name) stands there as one plain
// name, by the rule of the material names, so that no record reads a file
// outside them. An empty name adds no part and passes. The first that does
// not is logged, naming `what`.
bool RecordNamesArePlain(std::initializer_list<CString> names, const char* what);

// Explorer's parameters that open the folder with the file selected; the
// path is quoted, as a name may hold commas and blanks.
CString ExplorerSelectParameters(const CString& folder, const CString& name);

// The folders "<data root>\Vesk", "\PS", "\微课", "\<section>" and "\素材"
// below it, each made when missing. false when one cannot be made (or the
// section is no plain name).
bool MakeWorkspaceMaterialFolders(const CString& dataRoot, const CString& section);
