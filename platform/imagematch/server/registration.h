// Writing and removing the class's registry entries (regsvr32).
#pragma once

#include <windows.h>

// HKCR\CLSID\{clsid} ("Lumora.ImageMatch"), its InprocServer32 (this DLL's path,
// ThreadingModel "Both") and ProgID; HKCR\Lumora.ImageMatch with its CLSID.
HRESULT RegisterImageMatch(const char* modulePath);
// Removes those keys; the ProgID only while it still names our class.
HRESULT UnregisterImageMatch();
