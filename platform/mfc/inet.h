// Internet classes of the class-library layer over WinINet: a session, an HTTP
// connection, an HTTP request and the exception they throw.
//
// As in the class library, failures of WinINet are thrown as a heap-allocated
// CInternetException*; the catcher reads m_dwError and calls Delete().
// Each object closes its handle when it is closed or destroyed, and a
// connection or file made by a session must be deleted by its caller.
#pragma once

#include <windows.h>
#include <wininet.h>

#include "cstring.h"
#include "net/internet_handle.h"

// Service types that AfxParseURL reports.
enum : DWORD {
    AFX_INET_SERVICE_UNK = 0x1000,
    AFX_INET_SERVICE_FTP = 0x1001,
    AFX_INET_SERVICE_HTTP = 0x1003,
    AFX_INET_SERVICE_HTTPS = 0x1004,
    AFX_INET_SERVICE_FILE = 0x1005,
};

// Splits a URL into its service, server, object (path with query, "/" when
// absent) and port (the service's default when none is written). FALSE when
// the text is no URL; the outputs are then left empty.
BOOL AfxParseURL(const char* url, DWORD& serviceType, CString& server, CString& object,
                 INTERNET_PORT& port);

class CInternetException {
public:
    explicit CInternetException(DWORD error, DWORD_PTR context = 0)
        : m_dwError(error), m_dwContext(context) {}
    void Delete() { delete this; }
    // The system's text for the error (WinINet's own messages included).
    CString GetErrorMessage() const;

    DWORD m_dwError;
    DWORD_PTR m_dwContext;
};

// Throws a new CInternetException for the error (GetLastError() when 0).
[[noreturn]] void AfxThrowInternetException(DWORD_PTR context, DWORD error = 0);

class CHttpConnection;
class CHttpFile;


class CInternetSession {
public:
    explicit CInternetSession(const char* agent = nullptr, DWORD_PTR context = 1,
                              DWORD accessType = INTERNET_OPEN_TYPE_PRECONFIG,
                              const char* proxyName = nullptr, const char* proxyBypass = nullptr,
                              DWORD flags = 0);
    virtual ~CInternetSession() { Close(); }
    CInternetSession(const CInternetSession&) = delete;
    CInternetSession& operator=(const CInternetSession&) = delete;

    // The caller deletes the connection. Throws on failure.
    CHttpConnection* GetHttpConnection(const char* server, INTERNET_PORT port = INTERNET_INVALID_PORT_NUMBER,
                                       const char* user = nullptr, const char* password = nullptr);
    BOOL SetOption(DWORD option, DWORD value);
    void Close() { handle_.Close(); }

    operator HINTERNET() const { return handle_; }
    DWORD_PTR GetContext() const { return context_; }

private:
    CInternetHandle handle_;
    DWORD_PTR context_;
};

class CHttpConnection {
public:
    CHttpConnection(CInternetSession* session, HINTERNET handle, const char* server, INTERNET_PORT port,
                    DWORD_PTR context);
    virtual ~CHttpConnection() { Close(); }
    CHttpConnection(const CHttpConnection&) = delete;
    CHttpConnection& operator=(const CHttpConnection&) = delete;

    // The caller deletes the file. Throws on failure.
    CHttpFile* OpenRequest(const char* verb, const char* object, const char* referer = nullptr,
                           DWORD_PTR context = 1, const char** acceptTypes = nullptr,
                           const char* version = nullptr, DWORD flags = INTERNET_FLAG_EXISTING_CONNECT);
    // Options set here apply to every request on the connection (time-outs, for one).
    BOOL SetOption(DWORD option, DWORD value);
    void Close() { handle_.Close(); }

    operator HINTERNET() const { return handle_; }
    const CString& GetServerName() const { return server_; }
    CInternetSession* GetSession() const { return session_; }

private:
    CInternetSession* session_;
    CInternetHandle handle_;
    CString server_;
    INTERNET_PORT port_;
    DWORD_PTR context_;
};

class CHttpFile {
public:
    CHttpFile(HINTERNET handle, const char* verb, const char* object, CHttpConnection* connection,
              DWORD_PTR context);
    virtual ~CHttpFile() { Close(); }
    CHttpFile(const CHttpFile&) = delete;
    CHttpFile& operator=(const CHttpFile&) = delete;

    // Headers are "Name: value" lines; flags as HttpAddRequestHeaders.
    BOOL AddRequestHeaders(const char* headers, DWORD flags = HTTP_ADDREQ_FLAG_ADD_IF_NEW, int length = -1);
    // Sends the request with an optional body. Throws on failure.
    BOOL SendRequest(const char* headers = nullptr, DWORD headersLength = 0, const void* optional = nullptr,
                     DWORD optionalLength = 0);
    // Reads up to count bytes of the reply; 0 at its end. Throws on failure.
    UINT Read(void* buffer, UINT count);
    BOOL QueryInfoStatusCode(DWORD& status) const;
    // A header's text (HTTP_QUERY_* level); FALSE when absent.
    BOOL QueryInfo(DWORD level, CString& value) const;
    BOOL SetOption(DWORD option, DWORD value);
    void Close() { handle_.Close(); }

    operator HINTERNET() const { return handle_; }
    const CString& GetVerb() const { return verb_; }

private:
    CInternetHandle handle_;
    CString verb_;
    CString object_;
    CHttpConnection* connection_;
    DWORD_PTR context_;
};
