// Whether a text can stand as one file name inside a folder: used wherever a
// name comes from outside (course data, a download record) and is joined to
// a folder of ours.
#pragma once

#include <string>

// False for an empty name, a name with a path separator, a drive colon, a
// wildcard or another character Windows refuses in names ("*?\"<>|" and the
// control characters), a name that holds "..", a name of only dots and
// blanks, and the device names (CON, PRN, AUX, NUL, COM1-9, LPT1-9, with any
// extension).
bool IsPlainFileName(const std::wstring& name);
// Whether the name, whatever its extension and trailing blanks, opens a
// device in any folder: CON, PRN, AUX, NUL, COM1-9, LPT1-9 in any case.
bool IsDeviceName(const std::wstring& name);
// The same for a name in the ANSI code page (whole characters are judged, so
// a GBK character whose second byte is that of '\' is not a separator; an
// incomplete character, such as a lone lead byte at the end, is refused).
bool IsPlainFileName(const char* name);
