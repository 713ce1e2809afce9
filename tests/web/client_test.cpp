// The web-request client against the local web service: signed bodies as the
// service receives them, its replies, misbehaviour and https peer checks.
#include <gtest/gtest.h>

#include <windows.h>

#include "globals.h"
#include "http_client.h"
#include "web_api.h"
#include "web_settings.h"
#include "web_test_support.h"

namespace {

class WebClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_GT(ServicePort("http"), 0) << "the local web service is not running";
        UseLocalService();
    }
    CHttpClient client_{kWebUserAgent};
};

TEST_F(WebClientTest, PostSendsTheSignedBodyAndReturnsTheReply) {
    CString body;
    client_.SignRequest("mac:00-1A-2B-3C-4D-5E;type:2;", body);
    std::string answer = "stale";
    EXPECT_EQ(client_.HttpPost(WebServiceUrl("/api/soft/install_data"), body, answer), 0);
    EXPECT_EQ(answer, "code=0");

    JournalEntry entry;
    ASSERT_TRUE(FindJournalEntry("/api/soft/install_data", "00-1A-2B-3C-4D-5E", entry));
    EXPECT_TRUE(entry.goodToken);
    EXPECT_EQ(entry.body, "mac=00-1A-2B-3C-4D-5E&type=2&token=b59ad96c4915999e62b158f832751f9f");
}

TEST_F(WebClientTest, ProgressReportIsSignedAndItsOutsideValuesStayInTheirFields) {
    EXPECT_EQ(client_.PartProcess("100", "7&process=0;uid:9", "D:\\课程\\1028"), 1);
    JournalEntry entry;
    ASSERT_TRUE(FindJournalEntry("/api/soft/part_process", "uid=7%26process", entry));
    EXPECT_TRUE(entry.goodToken) << "the service must accept the token of the encoded body";
    EXPECT_EQ(entry.body.find("path=D%3A%5C%BF%CE%B3%CC%5C1028&process=100&uid=7%26process%3D0%3Buid%3A9&token="),
              0u)
        << entry.body;
}

TEST_F(WebClientTest, ReplyIsConvertedFromUtf8ToTheAnsiCodePage) {
    CString body;
    client_.SignRequest("version:1054;", body);
    std::string answer;
    ASSERT_EQ(client_.HttpPost(WebServiceUrl("/api/soft/get_up"), body, answer), 0);
    // The updater's reply format, with GBK notes after the conversion.
    EXPECT_NE(answer.find("&version=1060#1.0.6&"), std::string::npos) << answer;
    EXPECT_NE(answer.find("notes=修复问题<br />提升速度#value#新增课程"), std::string::npos) << answer;
}

TEST_F(WebClientTest, EveryMisbehaviourIsAClearFailureWithAnEmptyAnswer) {
    struct { const char* fault; int result; } cases[] = {
        {"500", CHttpClient::POST_FAILED},
        {"404", CHttpClient::POST_FAILED},
        {"truncate", CHttpClient::POST_FAILED},
        {"badtoken", CHttpClient::POST_FAILED},
        {"slow", CHttpClient::POST_TIMEOUT},
    };
    for (const auto& c : cases) {
        UseLocalService(c.fault, 1000);
        CHttpClient client(kWebUserAgent);
        CString body;
        client.SignRequest("version:1054;", body);
        std::string answer = "stale";
        EXPECT_EQ(client.HttpPost(WebServiceUrl("/api/soft/check_update"), body, answer), c.result) << c.fault;
        EXPECT_EQ(answer, "") << c.fault;
    }
}

TEST_F(WebClientTest, TheServiceRefusesATokenMadeWithAnotherSalt) {
    WebServiceSettings settings = GetWebServiceSettings();
    settings.signSalt = "WrongSalt";
    SetWebServiceSettings(settings);
    CString body;
    client_.SignRequest("version:wrong-salt;", body);
    std::string answer;
    EXPECT_EQ(client_.HttpPost(WebServiceUrl("/api/soft/get_up"), body, answer), CHttpClient::POST_FAILED);
    JournalEntry entry;
    ASSERT_TRUE(FindJournalEntry("/api/soft/get_up", "wrong-salt", entry));
    EXPECT_FALSE(entry.goodToken);
}

TEST_F(WebClientTest, OnlyHttpAndHttpsAddressesAreSent) {
    std::string answer;
    for (const char* url : {"ftp://127.0.0.1/api/soft/check_play", "file:///C:/x.txt", "/api/soft/check_play", ""})
        EXPECT_EQ(client_.HttpPost(url, "a=1", answer), CHttpClient::POST_FAILED) << url;
}

TEST_F(WebClientTest, HttpsChecksTheCertificateAndTheServerName) {
    ASSERT_TRUE(TrustTestAuthority());
    CString body;
    client_.SignRequest("version:1054;", body);
    std::string answer;
    EXPECT_EQ(client_.HttpPost(FormatString("https://localhost:%d/api/soft/check_update", ServicePort("https")), body,
                               answer),
              CHttpClient::POST_OK);
    EXPECT_NE(answer.find("code=0"), std::string::npos);
    // A certificate from the trusted authority, but for another name.
    EXPECT_EQ(client_.HttpPost(
                  FormatString("https://localhost:%d/api/soft/check_update", ServicePort("https_wrong_name")), body,
                  answer),
              CHttpClient::POST_FAILED);
    EXPECT_EQ(answer, "");
    // A certificate for the right name that nobody trusts.
    EXPECT_EQ(client_.HttpPost(
                  FormatString("https://localhost:%d/api/soft/check_update", ServicePort("https_untrusted")), body,
                  answer),
              CHttpClient::POST_FAILED);
}

TEST_F(WebClientTest, UpdateCheckTellsWhetherANewerVersionExists) {
    bool newer = false;
    CString newest;
    EXPECT_EQ(CheckForUpdate(client_, "1054", newer, newest), WEB_OK);
    EXPECT_TRUE(newer);
    EXPECT_STREQ(newest, "1060");
    EXPECT_EQ(CheckForUpdate(client_, "1060", newer, newest), WEB_OK);
    EXPECT_FALSE(newer);
}

TEST_F(WebClientTest, PlayCheckSendsTypeUidAndPathAndReadsTheAnswer) {
    bool allowed = false;
    CString message;
    EXPECT_EQ(CheckPlay(client_, "1", "u-play-1", "D:\\课程\\1028", allowed, message), WEB_OK);
    EXPECT_TRUE(allowed);
    JournalEntry entry;
    ASSERT_TRUE(FindJournalEntry("/api/soft/check_play", "u-play-1", entry));
    EXPECT_TRUE(entry.goodToken);
    EXPECT_EQ(entry.body.find("path=D%3A%5C%BF%CE%B3%CC%5C1028&type=1&uid=u-play-1&token="), 0u) << entry.body;

    EXPECT_EQ(CheckPlay(client_, "1", "refused", "1028", allowed, message), WEB_OK);
    EXPECT_FALSE(allowed);
    EXPECT_STREQ(message, "没有观看权限");
}

TEST_F(WebClientTest, ServiceCallsReportEachKindOfFailure) {
    struct { const char* fault; int result; } cases[] = {
        {"malformed", WEB_MALFORMED}, {"500", WEB_FAILED}, {"truncate", WEB_FAILED},
        {"badtoken", WEB_FAILED},     {"slow", WEB_TIMEOUT},
    };
    for (const auto& c : cases) {
        UseLocalService(c.fault, 1000);
        CHttpClient client(kWebUserAgent);
        bool allowed = true;
        CString message;
        EXPECT_EQ(CheckPlay(client, "1", "u", "p", allowed, message), c.result) << c.fault;
        EXPECT_FALSE(allowed) << c.fault;
    }
}

TEST(ServiceReplyTest, MalformedRepliesAreRefusedWhole) {
    ServiceReply reply;
    for (const char* text : {"", "<html>", "code=&play=1", "play=1", "code=0&=x", "code=0&a b=1", "code=zero"})
        EXPECT_EQ(ParseServiceReply(text, reply), WEB_MALFORMED) << text;
    EXPECT_EQ(ParseServiceReply("code=0&msg=%E8%AF%BE&url=http%3A%2F%2Fh%2Fa%3Fb%3D1%26c", reply), WEB_OK);
    EXPECT_STREQ(reply.Get("msg"), "课");
    EXPECT_STREQ(reply.Get("url"), "http://h/a?b=1&c");
}

TEST_F(WebClientTest, PlayAddressesMarkMissingOrChangedFilesForDownload) {
    PlayUrls urls;
    ASSERT_EQ(GetPlayUrls(client_, "42", "1028", urls), WEB_OK);
    EXPECT_STREQ(urls.packageUrl, FilesUrl("course/VX.vesk"));
    EXPECT_GT(urls.packageSize, 23);
    EXPECT_EQ(urls.packageMd5.GetLength(), 32);
    EXPECT_STREQ(urls.fontUrls[0], FilesUrl("font/TestFontA.zip"));

    CString course = NewScratchFolder("course");
    g_PackageDownloadNeeded = g_SlidesDownloadNeeded = 0;
    ApplyPlayUrls(urls, course);
    EXPECT_EQ(g_PackageDownloadNeeded, 1);
    EXPECT_STREQ(g_str_down_load_addr.Get(), urls.packageUrl);
    EXPECT_EQ(g_SlidesDownloadNeeded, 1);
    EXPECT_STREQ(g_SlidesUrl.Get(), urls.slidesUrl);
    EXPECT_STREQ(g_font1_name.Get(), "TestFontA.zip");
    EXPECT_STREQ(g_font2_download_url.Get(), "");

    // The same bytes on disk need no download; one changed byte of the same size does.
    WriteFileBytes(course + "\\VX.vesk", ReadFileBytes(WebStateFolder() + "\\content\\course\\VX.vesk"));
    WriteFileBytes(course + "\\ppt.zip", ReadFileBytes(WebStateFolder() + "\\content\\course\\ppt.zip"));
    g_PackageDownloadNeeded = g_SlidesDownloadNeeded = 0;
    ApplyPlayUrls(urls, course);
    EXPECT_EQ(g_PackageDownloadNeeded, 0);
    EXPECT_EQ(g_SlidesDownloadNeeded, 0);
    std::string changed = ReadFileBytes(course + "\\VX.vesk");
    changed[changed.size() - 1] ^= 1;
    WriteFileBytes(course + "\\VX.vesk", changed);
    ApplyPlayUrls(urls, course);
    EXPECT_EQ(g_PackageDownloadNeeded, 1);
}

TEST(FontNameTest, OnlyTheLastPathComponentOfTheAddressTailIsKept) {
    struct { const char* url; const char* name; } cases[] = {
        {"http://h/font/方正.zip", "方正.zip"},
        {"http://h/font_TestFontA.zip", "TestFontA.zip"},
        {"http://fonts.example/font/A.zip", "A.zip"},
        {"http://h/font/..\\..\\Windows\\evil.zip", "evil.zip"},
        {"http://h/font/a/../../b.zip?x=1", "b.zip"},
        {"http://h/font/C:evil.zip", ""},
        {"http://h/font/..", ""},
        {"http://h/font/", ""},
        {"http://h/typeface.zip", ""},
    };
    for (const auto& c : cases) EXPECT_STREQ(FontFileNameFromUrl(c.url), c.name) << c.url;
}

}  // namespace
