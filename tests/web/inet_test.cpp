// The class library's internet classes on their own.
#include <gtest/gtest.h>

#include <memory>

#include "inet.h"

namespace {

TEST(AfxParseUrlTest, SplitsServiceServerObjectAndPort) {
    struct {
        const char* url;
        DWORD service;
        const char* server;
        const char* object;
        INTERNET_PORT port;
    } cases[] = {
        {"http://127.0.0.1:8080/api/soft/check_play?x=1", AFX_INET_SERVICE_HTTP, "127.0.0.1", "/api/soft/check_play?x=1", 8080},
        {"https://vesk.example", AFX_INET_SERVICE_HTTPS, "vesk.example", "/", 443},
        {"http://h/a%20b", AFX_INET_SERVICE_HTTP, "h", "/a%20b", 80},
        {"ftp://h/file", AFX_INET_SERVICE_FTP, "h", "/file", 21},
    };
    for (const auto& c : cases) {
        DWORD service = 0;
        CString server, object;
        INTERNET_PORT port = 0;
        ASSERT_TRUE(AfxParseURL(c.url, service, server, object, port)) << c.url;
        EXPECT_EQ(service, c.service) << c.url;
        EXPECT_STREQ(server, c.server) << c.url;
        EXPECT_STREQ(object, c.object) << c.url;
        EXPECT_EQ(port, c.port) << c.url;
    }
    DWORD service = 0;
    CString server = "x", object = "y";
    INTERNET_PORT port = 1;
    EXPECT_FALSE(AfxParseURL("no address", service, server, object, port));
    EXPECT_FALSE(AfxParseURL("", service, server, object, port));
    EXPECT_STREQ(server, "");
    EXPECT_STREQ(object, "");
}

TEST(InternetSessionTest, AFailedRequestThrowsAnInternetExceptionWithTheError) {
    CInternetSession session("test");
    std::unique_ptr<CHttpConnection> connection(session.GetHttpConnection("127.0.0.1", 1));
    std::unique_ptr<CHttpFile> file(connection->OpenRequest("POST", "/x"));
    DWORD error = 0;
    try {
        file->SendRequest(nullptr, 0, "a=1", 3);
    } catch (CInternetException* e) {
        error = e->m_dwError;
        EXPECT_FALSE(e->GetErrorMessage().IsEmpty());
        e->Delete();
    }
    EXPECT_EQ(error, (DWORD)ERROR_INTERNET_CANNOT_CONNECT);
}

}  // namespace
