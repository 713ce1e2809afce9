// winsock2.h must come before anything that brings windows.h.
#include <winsock2.h>

#include "uninstall_report.h"

#include <windows.h>
#include <iphlpapi.h>

#include <string>
#include <vector>

#include "http_client.h"
#include "web_settings.h"

// The first call passes no buffer and normally fails with ERROR_BUFFER_OVERFLOW while giving the
// size in bytes; the second fills a list, of which only the first entry is read.
int GetMacAddress(CString& address)
{
    ULONG size = 0;
    DWORD result = GetAdaptersInfo(nullptr, &size);
    if ((result != ERROR_SUCCESS && result != ERROR_BUFFER_OVERFLOW) || size == 0) return 0;
    std::vector<BYTE> buffer(size);
    IP_ADAPTER_INFO* first = (IP_ADAPTER_INFO*)buffer.data();
    if (GetAdaptersInfo(first, &size) != ERROR_SUCCESS) return 0;
    const BYTE* a = first->Address;
    address.Format("%02X-%02X-%02X-%02X-%02X-%02X", a[0], a[1], a[2], a[3], a[4], a[5]);
    return 1;
}

int CHttpClient::ReportUninstall()
{
    CString mac, body;
    RequestFields fields;
    // Without an address the fields stay empty, yet the request is still signed and posted;
    // neither the post's outcome nor the answer changes the return value.
    if (GetMacAddress(mac)) fields = RequestFields{{"mac", mac}, {"type", "2"}};
    SignRequest(fields, body);
    std::string answer;
    HttpPost(WebServiceUrl("/api/soft/install_data"), body, answer);
    return 1;
}
