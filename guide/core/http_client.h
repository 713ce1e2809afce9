// CHttpClient: the web-request client of the guide client, the uninstaller and
// the updater. One Internet session; a connection and a request exist only
// while a request runs.
#pragma once

#include <string>

#include "cstring.h"
#include "inet.h"
#include "request_signing.h"

// The agent every program of the product sends.
extern const char kWebUserAgent[];

class CHttpClient {
public:
    enum PostResult { POST_OK = 0, POST_FAILED = 1, POST_TIMEOUT = 2 };

    // Opens the session with the agent (the system's proxy settings, context 1).
    explicit CHttpClient(const char* userAgent);
    ~CHttpClient();
    CHttpClient(const CHttpClient&) = delete;
    CHttpClient& operator=(const CHttpClient&) = delete;

    // POSTs the form body to an "http" or "https" URL and puts the reply,
    // converted from UTF-8 to the ANSI code page, into answer (emptied first).
    // 0: a complete 200 reply arrived. 1: any failure (another scheme, no
    // connection, an HTTP status other than 200, a reply shorter than its
    // announced length, a certificate that is not trusted or not for the
    // server's name); the answer is then empty. 2: the service did not answer
    // within the time-out of the web service setting.
    int HttpPost(const char* url, const char* body, std::string& answer);

    // Turns a parameter text "key:value;..." into the signed form body
    // (see request_signing.h). Returns 1.
    static int SignRequest(const char* params, CString& body);
    // The same for fields built by the caller: the safe form for values that
    // come from outside the program.
    static int SignRequest(const RequestFields& fields, CString& body);

    // Reports the lesson progress to "/api/soft/part_process" with the fields
    // process, path and uid; the reply is read and dropped. Returns 1.
    int PartProcess(CString process, CString uid, CString path);
    // Whether the service took the last report PartProcess sent (a complete
    // 200 reply): the report's own result says nothing about it.
    bool LastReportDelivered() const { return m_LastReport == POST_OK; }

    // Reports the removal of the product to "/api/soft/install_data" with the
    // fields mac (the first network adapter's address, when there is one) and
    // type 2; the reply is read and dropped. Returns 1. The uninstaller's
    // library defines it (maintenance/uninstall/uninstall_report.cpp).
    int ReportUninstall();

    // Overrides the time-out of the web service setting for this client.
    void SetTimeout(DWORD milliseconds) { m_TimeoutMs = milliseconds; }

private:
    void CloseRequest();

    CInternetSession* m_pSession = nullptr;
    CHttpConnection* m_pConnection = nullptr;
    CHttpFile* m_pFile = nullptr;
    DWORD m_TimeoutMs;
    int m_LastReport = POST_FAILED;
};
