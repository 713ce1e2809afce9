#include "http_client.h"

#include <vector>

#include "log_file.h"
#include "text/code_page.h"
#include "web_settings.h"

const char kWebUserAgent[] = "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; SV1; .NET CLR 2.0.50727)";

namespace {

const char* const kRequestHeaders[] = {
    "Accept: *,*/*\r\n",
    "Accept-Language: zh-cn\r\n",
    "Content-Type: application/x-www-form-urlencoded\r\n",
    "Accept-Encoding: utf-8\r\n",
};

}  // namespace

CHttpClient::CHttpClient(const char* userAgent) : m_TimeoutMs(GetWebServiceSettings().timeoutMs) {
    try {
        m_pSession = new CInternetSession(userAgent, 1, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
    } catch (CInternetException* e) {
        g_LogFile.Log("web client: no Internet session (%d)", (int)e->m_dwError);
        e->Delete();
    }
}

CHttpClient::~CHttpClient() {
    CloseRequest();
    if (m_pSession) {
        m_pSession->Close();
        delete m_pSession;
        m_pSession = nullptr;
    }
}

void CHttpClient::CloseRequest() {
    if (m_pFile) {
        m_pFile->Close();
        delete m_pFile;
        m_pFile = nullptr;
    }
    if (m_pConnection) {
        m_pConnection->Close();
        delete m_pConnection;
        m_pConnection = nullptr;
    }
}

int CHttpClient::HttpPost(const char* url, const char* body, std::string& answer) {
    answer.clear();
    DWORD service = 0;
    CString server, object;
    INTERNET_PORT port = 0;
    if (!m_pSession || !AfxParseURL(url, service, server, object, port) ||
        (service != AFX_INET_SERVICE_HTTP && service != AFX_INET_SERVICE_HTTPS)) {
        g_LogFile.Log("web request refused: not an http or https address");
        return POST_FAILED;
    }

    DWORD started = GetTickCount();
    try {
        m_pConnection = m_pSession->GetHttpConnection(server, port);
        // Set on the connection, so that every request on it keeps them.
        m_pConnection->SetOption(INTERNET_OPTION_CONNECT_TIMEOUT, m_TimeoutMs);
        m_pConnection->SetOption(INTERNET_OPTION_SEND_TIMEOUT, m_TimeoutMs);
        m_pConnection->SetOption(INTERNET_OPTION_RECEIVE_TIMEOUT, m_TimeoutMs);

        // https checks the peer's certificate and its name: no flag relaxes either.
        DWORD flags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE;
        if (service == AFX_INET_SERVICE_HTTPS) flags |= INTERNET_FLAG_SECURE;
        m_pFile = m_pConnection->OpenRequest("POST", object, nullptr, 1, nullptr, nullptr, flags);
        for (const char* header : kRequestHeaders) m_pFile->AddRequestHeaders(header, HTTP_ADDREQ_FLAG_ADD_IF_NEW);
        m_pFile->SendRequest(nullptr, 0, body, body ? (DWORD)strlen(body) : 0);

        DWORD status = 0;
        m_pFile->QueryInfoStatusCode(status);
        if (status != HTTP_STATUS_OK) {
            g_LogFile.Log("web request to %s answered with status %d", object.GetString(), (int)status);
            CloseRequest();
            return POST_FAILED;
        }
        CString announced;
        bool hasLength = m_pFile->QueryInfo(HTTP_QUERY_CONTENT_LENGTH, announced) != FALSE;

        std::string reply;
        char piece[1024];
        while (UINT read = m_pFile->Read(piece, sizeof(piece))) reply.append(piece, read);
        CloseRequest();

        if (hasLength && _atoi64(announced) != (long long)reply.size()) {
            g_LogFile.Log("web request to %s: reply broke off (%d of %s bytes)", object.GetString(),
                          (int)reply.size(), announced.GetString());
            return POST_FAILED;
        }
        answer = Utf8ToAnsi(reply.data(), (int)reply.size());
        return POST_OK;
    } catch (CInternetException* e) {
        DWORD error = e->m_dwError;
        e->Delete();
        CloseRequest();
        // WinINet reports a receive time-out as 12002; some WinINet builds report
        // it as an aborted connection once the time-out has passed.
        bool timedOut = error == ERROR_INTERNET_TIMEOUT ||
                        (error == ERROR_INTERNET_CONNECTION_ABORTED && GetTickCount() - started >= m_TimeoutMs);
        g_LogFile.Log("web request to %s failed: error %d", object.GetString(), (int)error);
        return timedOut ? POST_TIMEOUT : POST_FAILED;
    }
}

int CHttpClient::SignRequest(const char* params, CString& body) {
    return SignRequest(ParseRequestParams(params), body);
}

int CHttpClient::SignRequest(const RequestFields& fields, CString& body) {
    body = SignedRequestBody(fields, GetWebServiceSettings().signSalt);
    return 1;
}

int CHttpClient::PartProcess(CString process, CString uid, CString path) {
    CString body;
    SignRequest(RequestFields{{"process", process}, {"path", path}, {"uid", uid}}, body);
    std::string answer;
    m_LastReport = HttpPost(WebServiceUrl("/api/soft/part_process"), body, answer);
    return 1;
}
