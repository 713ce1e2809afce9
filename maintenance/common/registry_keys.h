// Registry operations of the maintenance programs: string values written and
// read whole, and key trees deleted.
#pragma once

#include <windows.h>

#include "cstring.h"

// Creates or opens the sub-key under root and sets the named value (empty name:
// the key's default value) to text as REG_SZ, terminator included. 1 when the
// value was written; 0 otherwise, and 0 with the last error E_INVALIDARG for a
// null or empty sub-key, a null name or a null text.
int WriteRegString(HKEY root, const char* subKey, const char* valueName, const char* text);

// Reads a string value (REG_SZ or REG_EXPAND_SZ, not expanded) of any length
// into value. False, with value unchanged, when the key or value is missing or
// of another type.
bool ReadRegString(HKEY root, const char* subKey, const char* valueName, CString& value);

// Deletes the key with every sub-key below it, deepest first. A key that
// cannot be opened is left alone with everything under it. True when the key
// is gone afterwards (also when it never existed).
bool DeleteRegistryTree(HKEY root, const char* path);
