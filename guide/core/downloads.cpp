#include "downloads.h"

#include <windows.h>
#include <wininet.h>

#include <vector>

#include "inet.h"
#include "log_file.h"
#include "files/folder_tree.h"
#include "files/long_path.h"
#include "text/code_page.h"
#include "scoped.h"
#include "web_settings.h"

namespace {

const DWORD kReadPiece = 100000;

// Copies the open reply into the file; true when the whole body was written.
bool CopyBody(HINTERNET request, HANDLE file, long long announced, const DownloadOptions& options) {
    std::vector<char> buffer(kReadPiece);
    long long total = 0;
    for (;;) {
        if (options.cancel && options.cancel->load()) return false;
        DWORD read = 0;
        if (!InternetReadFile(request, buffer.data(), kReadPiece, &read)) return false;
        if (read == 0) break;
        DWORD written = 0;
        if (!WriteFile(file, buffer.data(), read, &written, nullptr) || written != read) return false;
        total += read;
        if (options.progress) options.progress(total, announced);
    }
    return announced < 0 || total == announced;
}

}  // namespace

int HttpDownloadToFile(const char* url, const char* path) {
    return HttpDownloadToFile(url, path, DownloadOptions());
}

int HttpDownloadToFile(const char* url, const char* path, const DownloadOptions& options) {
    if (!url || !*url || !path || !*path) return 0;
    std::wstring target = ToLongWidePath(path);
    std::wstring partial = target + L".download";

    // Connection and request opened apart (rather than in one call) so the
    // time-outs of the web service setting hold for the whole exchange.
    std::wstring wideUrl = AnsiToWide(url);
    URL_COMPONENTSW parts = {};
    parts.dwStructSize = sizeof(parts);
    parts.dwHostNameLength = parts.dwUrlPathLength = parts.dwExtraInfoLength = 1;
    if (!InternetCrackUrlW(wideUrl.c_str(), 0, 0, &parts) ||
        (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS)) {
        g_LogFile.Log("download refused: %s is not an http or https address", url);
        return 0;
    }
    std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
    std::wstring object = std::wstring(parts.lpszUrlPath, parts.dwUrlPathLength) +
                          std::wstring(parts.lpszExtraInfo ? parts.lpszExtraInfo : L"", parts.dwExtraInfoLength);
    if (object.empty()) object = L"/";

    CInternetHandle session(InternetOpenW(L"Lumora", options.systemProxy ? INTERNET_OPEN_TYPE_PRECONFIG : INTERNET_OPEN_TYPE_DIRECT,
                                             nullptr, nullptr, 0));
    if (!session) return 0;
    CInternetHandle connection(
        InternetConnectW(session, host.c_str(), parts.nPort, nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0));
    if (!connection) return 0;
    DWORD timeout = GetWebServiceSettings().timeoutMs;
    for (DWORD option : {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT})
        InternetSetOptionW(connection, option, &timeout, sizeof(timeout));
    DWORD flags = INTERNET_FLAG_PRAGMA_NOCACHE | INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE;
    if (parts.nScheme == INTERNET_SCHEME_HTTPS) flags |= INTERNET_FLAG_SECURE;
    CInternetHandle request(HttpOpenRequestW(connection, L"GET", object.c_str(), nullptr, nullptr, nullptr, flags, 0));
    if (!request || !HttpSendRequestW(request, nullptr, 0, nullptr, 0)) {
        g_LogFile.Log("download of %s could not start (%d)", url, (int)GetLastError());
        return 0;
    }

    DWORD status = 0, size = sizeof(status);
    if (!HttpQueryInfoW(request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr) ||
        status != HTTP_STATUS_OK) {
        g_LogFile.Log("download of %s answered with status %d", url, (int)status);
        return 0;
    }
    long long announced = -1;
    wchar_t length[32] = {};
    size = sizeof(length);
    if (HttpQueryInfoW(request, HTTP_QUERY_CONTENT_LENGTH, length, &size, nullptr)) announced = _wtoi64(length);

    bool complete;
    {
        AutoCloseHandle file(CreateFileW(partial.c_str(), GENERIC_READ | GENERIC_WRITE,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.Valid()) {
            g_LogFile.Log("download of %s: cannot create %s", url, path);
            return 0;
        }
        complete = CopyBody(request, file, announced, options);
    }
    if (!complete || !MoveFileExW(partial.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED)) {
        g_LogFile.Log("download of %s failed before its end", url);
        DeleteFileW(partial.c_str());
        return 0;
    }
    return 1;
}
