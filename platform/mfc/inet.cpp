#include "inet.h"

#include <vector>

BOOL AfxParseURL(const char* url, DWORD& serviceType, CString& server, CString& object,
                 INTERNET_PORT& port) {
    serviceType = AFX_INET_SERVICE_UNK;
    server.Empty();
    object.Empty();
    port = 0;
    if (!url || !*url) return FALSE;

    URL_COMPONENTSA parts = {};
    parts.dwStructSize = sizeof(parts);
    parts.dwSchemeLength = 1;
    parts.dwHostNameLength = 1;
    parts.dwUrlPathLength = 1;
    parts.dwExtraInfoLength = 1;
    if (!InternetCrackUrlA(url, 0, 0, &parts)) return FALSE;

    switch (parts.nScheme) {
    case INTERNET_SCHEME_HTTP: serviceType = AFX_INET_SERVICE_HTTP; break;
    case INTERNET_SCHEME_HTTPS: serviceType = AFX_INET_SERVICE_HTTPS; break;
    case INTERNET_SCHEME_FTP: serviceType = AFX_INET_SERVICE_FTP; break;
    case INTERNET_SCHEME_FILE: serviceType = AFX_INET_SERVICE_FILE; break;
    default: serviceType = AFX_INET_SERVICE_UNK; break;
    }
    if (parts.lpszHostName) server = CString(parts.lpszHostName, (int)parts.dwHostNameLength);
    if (parts.lpszUrlPath) object = CString(parts.lpszUrlPath, (int)parts.dwUrlPathLength);
    if (parts.lpszExtraInfo) object += CString(parts.lpszExtraInfo, (int)parts.dwExtraInfoLength);
    if (object.IsEmpty()) object = "/";
    port = parts.nPort;
    return TRUE;
}

CString CInternetException::GetErrorMessage() const {
    char text[512] = {};
    DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_IGNORE_INSERTS,
                             GetModuleHandleA("wininet.dll"), m_dwError, 0, text, sizeof(text), nullptr);
    if (!n)
        n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, m_dwError, 0,
                           text, sizeof(text), nullptr);
    CString message(text);
    message.TrimRight();
    if (message.IsEmpty()) message.Format("error %lu", (unsigned long)m_dwError);
    return message;
}

void AfxThrowInternetException(DWORD_PTR context, DWORD error) {
    throw new CInternetException(error ? error : GetLastError(), context);
}

// ---- CInternetSession -------------------------------------------------------

CInternetSession::CInternetSession(const char* agent, DWORD_PTR context, DWORD accessType,
                                   const char* proxyName, const char* proxyBypass, DWORD flags)
    : context_(context) {
    handle_.Reset(InternetOpenA(agent ? agent : "Lumora", accessType, proxyName, proxyBypass, flags));
    if (!handle_) AfxThrowInternetException(context_);
}

CHttpConnection* CInternetSession::GetHttpConnection(const char* server, INTERNET_PORT port, const char* user,
                                                     const char* password) {
    HINTERNET h = InternetConnectA(handle_, server, port, user, password, INTERNET_SERVICE_HTTP, 0, context_);
    if (!h) AfxThrowInternetException(context_);
    return new CHttpConnection(this, h, server, port, context_);
}

BOOL CInternetSession::SetOption(DWORD option, DWORD value) {
    return InternetSetOptionA(handle_, option, &value, sizeof(value));
}

// ---- CHttpConnection --------------------------------------------------------

CHttpConnection::CHttpConnection(CInternetSession* session, HINTERNET handle, const char* server,
                                 INTERNET_PORT port, DWORD_PTR context)
    : session_(session), handle_(handle), server_(server), port_(port), context_(context) {}

CHttpFile* CHttpConnection::OpenRequest(const char* verb, const char* object, const char* referer,
                                        DWORD_PTR context, const char** acceptTypes, const char* version,
                                        DWORD flags) {
    HINTERNET h = HttpOpenRequestA(handle_, verb, object, version, referer, acceptTypes, flags, context);
    if (!h) AfxThrowInternetException(context);
    return new CHttpFile(h, verb, object, this, context);
}

BOOL CHttpConnection::SetOption(DWORD option, DWORD value) {
    return InternetSetOptionA(handle_, option, &value, sizeof(value));
}

// ---- CHttpFile --------------------------------------------------------------

CHttpFile::CHttpFile(HINTERNET handle, const char* verb, const char* object, CHttpConnection* connection,
                     DWORD_PTR context)
    : handle_(handle), verb_(verb), object_(object), connection_(connection), context_(context) {}

BOOL CHttpFile::AddRequestHeaders(const char* headers, DWORD flags, int length) {
    return HttpAddRequestHeadersA(handle_, headers, (DWORD)length, flags);
}

BOOL CHttpFile::SendRequest(const char* headers, DWORD headersLength, const void* optional,
                            DWORD optionalLength) {
    if (!HttpSendRequestA(handle_, headers, headers ? (headersLength ? headersLength : (DWORD)-1) : 0,
                          const_cast<void*>(optional), optionalLength))
        AfxThrowInternetException(context_);
    return TRUE;
}

UINT CHttpFile::Read(void* buffer, UINT count) {
    DWORD read = 0;
    if (!InternetReadFile(handle_, buffer, count, &read)) AfxThrowInternetException(context_);
    return read;
}

BOOL CHttpFile::QueryInfoStatusCode(DWORD& status) const {
    DWORD size = sizeof(status);
    status = 0;
    return HttpQueryInfoA(handle_, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr);
}

BOOL CHttpFile::QueryInfo(DWORD level, CString& value) const {
    value.Empty();
    DWORD size = 256;
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::vector<char> buffer(size + 1);
        DWORD index = 0;
        if (HttpQueryInfoA(handle_, level, buffer.data(), &size, &index)) {
            value = CString(buffer.data(), (int)size);
            return TRUE;
        }
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) return FALSE;
    }
    return FALSE;
}

BOOL CHttpFile::SetOption(DWORD option, DWORD value) {
    return InternetSetOptionA(handle_, option, &value, sizeof(value));
}
