// Field readers for comma- and star-separated INI values (lesson scripts, side files).
#pragma once

#include "cstring.h"

// Reads key's value from the INI file and stores field n (counted from 0) in out.
// 0: the value is empty or the file, section or key is missing (out untouched).
// 1: otherwise; out is empty when the value has fewer than n + 1 fields.
// Values are read into a 10240-byte buffer, so longer ones are cut at 10239 bytes.
int ReadIniField(const char* path, const char* section, const char* key, CString& out, int n);

// The same with "*" as the separator.
int ReadIniStarField(const char* path, const char* section, const char* key, CString& out, int n);

// Key's whole value (as read into the same buffer), empty when the file,
// section or key is missing. Values of a file unchanged for a few seconds
// are kept between reads, and read anew once its size or time changes.
CString ReadIniValue(const char* path, const char* section, const char* key);

// Field n of an already read value (empty when it has fewer fields).
CString SplitField(const CString& value, char separator, int n);
