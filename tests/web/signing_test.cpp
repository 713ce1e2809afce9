// MD5 and the signing of web requests, byte for byte.
#include <gtest/gtest.h>

#include <windows.h>

#include "http_client.h"
#include "md5.h"
#include "request_signing.h"
#include "web_settings.h"
#include "web_test_support.h"

namespace {

class SigningTest : public ::testing::Test {
protected:
    void SetUp() override { SetWebServiceSettings(WebServiceSettings()); }
};

TEST(Md5Test, MatchesTheRfc1321Vectors) {
    struct { const char* text; const char* digest; } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) EXPECT_STREQ(Md5Hex(CString(c.text)), c.digest) << c.text;
}

TEST(Md5Test, PiecewiseUpdatesGiveTheSameDigestAsOneUpdate) {
    std::string text(1000, '\0');
    for (size_t i = 0; i < text.size(); ++i) text[i] = (char)(i * 31);
    CMd5 md5;
    for (size_t i = 0; i < text.size(); i += 37) md5.Update(text.data() + i, std::min<size_t>(37, text.size() - i));
    uint8_t digest[16];
    md5.Final(digest);
    CString hex;
    for (uint8_t b : digest) hex.AppendFormat("%02x", b);
    EXPECT_STREQ(hex, Md5Hex(text.data(), text.size()));
}

// Expected tokens were computed apart: md5(md5(signed text) + "ZuRimb").
TEST_F(SigningTest, ParameterTextsBecomeSortedBodiesWithTheirTokens) {
    struct { const char* params; const char* body; } cases[] = {
        {"", "&token=b2f0a78453ec662887edda952f42193a"},
        {"version:1054;", "version=1054&token=ecacd25f5d757356544c41eb5cde23a6"},
        {"mac:00-1A-2B-3C-4D-5E;type:2;", "mac=00-1A-2B-3C-4D-5E&type=2&token=b59ad96c4915999e62b158f832751f9f"},
        {"type:2;mac:00-1A-2B-3C-4D-5E;", "mac=00-1A-2B-3C-4D-5E&type=2&token=b59ad96c4915999e62b158f832751f9f"},
    };
    for (const auto& c : cases) {
        CString body;
        EXPECT_EQ(CHttpClient::SignRequest(c.params, body), 1);
        EXPECT_STREQ(body, c.body) << c.params;
    }
}

TEST_F(SigningTest, GbkValuesAreSignedAsTheirBytesAndSentEncoded) {
    CString body;
    CHttpClient::SignRequest(RequestFields{{"process", "100"}, {"path", "D:\\课程\\1028"}, {"uid", "42"}}, body);
    EXPECT_STREQ(SignedRequestText(RequestFields{{"path", "D:\\课程\\1028"}}), "path:D:\\课程\\1028;");
    EXPECT_STREQ(body, "path=D%3A%5C%BF%CE%B3%CC%5C1028&process=100&uid=42&token=9b446175f81e0fdb2bc331eaa05b8fc8");
}

TEST_F(SigningTest, AnOutsideValueCannotAddOrChangeAField) {
    // A user id that tries to smuggle a second "process" field and a form pair.
    CString body;
    CHttpClient::SignRequest(RequestFields{{"process", "50"}, {"path", "x"}, {"uid", "7;process:100"}}, body);
    EXPECT_STREQ(body, "path=x&process=50&uid=7%3Bprocess%3A100&token=eb28aafedecfdc27c9383c4b10147e3e");
    CHttpClient::SignRequest(RequestFields{{"uid", "7&process=100"}}, body);
    EXPECT_EQ(body.Find("&process="), -1);
    EXPECT_EQ(body.Find("uid=7%26process%3D100&token="), 0);
}

TEST_F(SigningTest, APairSplitsAtItsFirstColonSoDriveLettersSurvive) {
    RequestFields fields = ParseRequestParams("path:C:\\a;;uid:5;flag;");
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_STREQ(fields[0].key, "path");
    EXPECT_STREQ(fields[0].value, "C:\\a");
    EXPECT_STREQ(fields[1].key, "uid");
    EXPECT_STREQ(fields[2].key, "flag");
    EXPECT_STREQ(fields[2].value, "");
}

TEST_F(SigningTest, KeysSortInByteOrder) {
    EXPECT_STREQ(SignedRequestText(ParseRequestParams("b:1;B:2;a:3;_:4;")), "B:2;_:4;a:3;b:1;");
}

TEST_F(SigningTest, TheSaltComesFromTheSetting) {
    WebServiceSettings settings;
    settings.signSalt = "Other";
    SetWebServiceSettings(settings);
    CString body;
    CHttpClient::SignRequest("version:1054;", body);
    EXPECT_STREQ(body, "version=1054&token=0d2e8764e01c4ffe11b8379da832c11d");
}

TEST(WebSettingsTest, ReadFromTheSettingsFileWithDefaultsForMissingKeys) {
    CString folder = NewScratchFolder("settings");
    CString ini = folder + "\\web_service.ini";
    WriteFileBytes(ini, "[WebService]\r\nAddress=http://example.test:8080/base/\r\nTimeoutSeconds=7\r\n");
    WebServiceSettings settings = LoadWebServiceSettings(ini);
    EXPECT_STREQ(settings.address, "http://example.test:8080/base");
    EXPECT_STREQ(settings.signSalt, "ZuRimb");
    EXPECT_EQ(settings.timeoutMs, 7000u);

    WriteFileBytes(ini, "[WebService]\r\nSignSalt=Abc123\r\n");
    settings = LoadWebServiceSettings(ini);
    EXPECT_STREQ(settings.address, "");
    EXPECT_STREQ(settings.signSalt, "Abc123");
    EXPECT_EQ(settings.timeoutMs, 30000u);

    SetWebServiceSettings(LoadWebServiceSettings(folder + "\\missing.ini"));
    EXPECT_STREQ(WebServiceUrl("/api/soft/check_play"), "/api/soft/check_play");
}

TEST(UrlCodingTest, EncodesEverythingButUnreservedBytesAndDecodesBack) {
    EXPECT_STREQ(UrlEncodeFormValue("aZ09-_.~ :;&=+%/\\"), "aZ09-_.~%20%3A%3B%26%3D%2B%25%2F%5C");
    EXPECT_STREQ(UrlDecodeFormValue("a%20b+c%3d%zz%4"), "a b c=%zz%4");
    EXPECT_STREQ(UrlDecodeFormValue(UrlEncodeFormValue("课程 1;2")), "课程 1;2");
}

}  // namespace
