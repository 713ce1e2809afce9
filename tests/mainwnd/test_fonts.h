// Course fonts for the tests: fonts the local web service makes on request
// under family names unique to a run, and their removal from the prefix's
// Windows afterwards.
#pragma once

#include "cstring.h"

// "LumoraT<hex>": a family name no earlier run has installed.
CString UniqueFontFamily();
// The service's archive of the family ("flat", "sub", "noext" or "text").
CString FontArchiveUrl(const CString& family, const char* layout = "flat", const char* fault = nullptr);
// The font file of the family, fetched and unpacked into the folder; its path.
CString FetchFontFile(const CString& folder, const CString& family);
// "<windows>\Fonts\<name>".
CString WindowsFontPath(const CString& fileName);
// Unloads the font, deletes it from the Fonts folder and its registry value.
void RemoveInstalledFont(const CString& fileName, const CString& valueName);
// The data of the registry value in the fonts key; "" when there is none.
CString FontRegistryValue(const CString& valueName);
