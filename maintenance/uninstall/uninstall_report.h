// The uninstaller's report to the web service: the machine named by its first
// network adapter's address. The report itself is CHttpClient::ReportUninstall.
#pragma once

#include "cstring.h"

// The first adapter's address as "%02X-%02X-%02X-%02X-%02X-%02X"; 1 when it
// was written, 0 (address unchanged) when the machine has no adapter.
int GetMacAddress(CString& address);
