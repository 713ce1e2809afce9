// Where the web service lies and how requests to it are signed: one setting
// read from "web_service.ini" beside the program (or in the folder above it,
// for the tools installed in a sub-folder of the program folder).
//
//   [WebService]
//   Address=http://host[:port][/base]   no default: requests fail until it is set
//   SignSalt=ZuRimb                      the request-signing salt
//   TimeoutSeconds=30                    connect, send and receive time-out
#pragma once

#include <windows.h>

#include "cstring.h"

struct WebServiceSettings {
    CString address;                 // without a trailing '/'
    CString signSalt = "ZuRimb";
    DWORD timeoutMs = 30000;
};

// Reads the settings file; missing keys keep their defaults.
WebServiceSettings LoadWebServiceSettings(const char* iniPath);

// "web_service.ini" in the program's folder, or in its parent folder when only
// that one has it (the program folder's path when neither has).
CString DefaultWebServiceIniPath();

// The settings in force: read from the default file on first use unless a
// caller set them before.
WebServiceSettings GetWebServiceSettings();
void SetWebServiceSettings(const WebServiceSettings& settings);

// The address followed by the path ("/api/soft/check_play" and the like).
CString WebServiceUrl(const char* path);
