// Writing and removing the class's registry entries (regsvr32).
#pragma once

#include <windows.h>

// HKCR\CLSID\{clsid} ("dm.dmsoft"), its InprocServer32 (this DLL's path,
// ThreadingModel "Both") and ProgID; HKCR\dm.dmsoft with its CLSID.
HRESULT RegisterDmSoft(const char* modulePath);
// Removes those keys; the ProgID only while it still names our class.
HRESULT UnregisterDmSoft();
