#include "web_api.h"

#include <windows.h>

#include <vector>

#include "globals.h"
#include "log_file.h"
#include "files/folder_tree.h"
#include "files/long_path.h"
#include "text/code_page.h"
#include "md5.h"
#include "scoped.h"
#include "web_settings.h"

namespace {

CString Utf8ToAnsiText(const CString& utf8) {
    return CString(Utf8ToAnsi(utf8.GetString(), utf8.GetLength()));
}

bool IsNumber(const CString& text) {
    if (text.IsEmpty()) return false;
    for (int i = 0; i < text.GetLength(); ++i)
        if (!(text[i] >= '0' && text[i] <= '9') && !(i == 0 && text[i] == '-')) return false;
    return true;
}

int FromPostResult(int result) {
    return result == CHttpClient::POST_OK ? WEB_OK : result == CHttpClient::POST_TIMEOUT ? WEB_TIMEOUT : WEB_FAILED;
}

CString FileMd5(const std::wstring& path) {
    AutoCloseHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) return CString();
    CMd5 md5;
    std::vector<char> buffer(256 * 1024);
    DWORD read = 0;
    while (ReadFile(file, buffer.data(), (DWORD)buffer.size(), &read, nullptr) && read) md5.Update(buffer.data(), read);
    uint8_t digest[16];
    md5.Final(digest);
    CString hex;
    for (uint8_t b : digest) hex.AppendFormat("%02x", b);
    return hex;
}

}  // namespace

CString ServiceReply::Get(const char* name) const {
    auto it = fields.find(name);
    return it == fields.end() ? CString() : it->second;
}

int ParseServiceReply(const std::string& text, ServiceReply& reply) {
    reply.fields.clear();
    CString all(text);
    all.Trim();
    int start = 0;
    while (start < all.GetLength()) {
        int end = all.Find('&', start);
        if (end < 0) end = all.GetLength();
        CString field = all.Mid(start, end - start);
        start = end + 1;
        if (field.IsEmpty()) continue;
        int equals = field.Find('=');
        if (equals <= 0) return WEB_MALFORMED;
        CString name = field.Left(equals);
        for (int i = 0; i < name.GetLength(); ++i) {
            char c = name[i];
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
                return WEB_MALFORMED;
        }
        reply.fields[name.str()] = Utf8ToAnsiText(UrlDecodeFormValue(field.Mid(equals + 1)));
    }
    if (!IsNumber(reply.Get("code"))) {
        reply.fields.clear();
        return WEB_MALFORMED;
    }
    return WEB_OK;
}

int CallWebService(CHttpClient& client, const char* path, const RequestFields& fields, ServiceReply& reply) {
    reply.fields.clear();
    CString body;
    client.SignRequest(fields, body);
    std::string answer;
    int result = FromPostResult(client.HttpPost(WebServiceUrl(path), body, answer));
    if (result != WEB_OK) return result;
    if (ParseServiceReply(answer, reply) != WEB_OK) {
        g_LogFile.Log("web service %s: reply not understood", path);
        return WEB_MALFORMED;
    }
    if (reply.Get("code") != "0") {
        g_LogFile.Log("web service %s refused: %s", path, reply.Get("msg").GetString());
        return WEB_REFUSED;
    }
    return WEB_OK;
}

int CheckForUpdate(CHttpClient& client, const CString& localVersion, bool& newer, CString& newestVersion) {
    newer = false;
    newestVersion.Empty();
    ServiceReply reply;
    int result = CallWebService(client, "/api/soft/check_update", RequestFields{{"version", localVersion}}, reply);
    if (result != WEB_OK) return result;
    CString update = reply.Get("update");
    if (update != "0" && update != "1") return WEB_MALFORMED;
    newer = update == "1";
    newestVersion = reply.Get("version");
    return WEB_OK;
}

int CheckPlay(CHttpClient& client, const CString& type, const CString& uid, const CString& path, bool& allowed,
              CString& message) {
    allowed = false;
    message.Empty();
    ServiceReply reply;
    int result = CallWebService(client, "/api/soft/check_play",
                                RequestFields{{"type", type}, {"uid", uid}, {"path", path}}, reply);
    message = reply.Get("msg");
    if (result != WEB_OK) return result;
    CString play = reply.Get("play");
    if (play != "0" && play != "1") return WEB_MALFORMED;
    allowed = play == "1";
    return WEB_OK;
}

int GetPlayUrls(CHttpClient& client, const CString& uid, const CString& path, PlayUrls& urls) {
    urls = PlayUrls();
    ServiceReply reply;
    int result =
        CallWebService(client, "/api/soft/get_play_urls", RequestFields{{"uid", uid}, {"path", path}}, reply);
    if (result != WEB_OK) return result;
    if (reply.Get("package_url").IsEmpty() || !IsNumber(reply.Get("package_size"))) return WEB_MALFORMED;
    urls.packageUrl = reply.Get("package_url");
    urls.packageSize = _atoi64(reply.Get("package_size"));
    urls.packageMd5 = reply.Get("package_md5");
    urls.slidesUrl = reply.Get("ppt_url");
    urls.slidesSize = IsNumber(reply.Get("ppt_size")) ? _atoi64(reply.Get("ppt_size")) : -1;
    urls.slidesMd5 = reply.Get("ppt_md5");
    for (int i = 0; i < 3; ++i) urls.fontUrls[i] = reply.Get(FormatString("font%d_url", i + 1));
    return WEB_OK;
}

bool LocalFileMatches(const char* path, long long size, const CString& md5) {
    std::wstring wide = ToLongWidePath(path);
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &data)) return false;
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return false;
    long long actual = ((long long)data.nFileSizeHigh << 32) | data.nFileSizeLow;
    if (size >= 0 && actual != size) return false;
    return md5.IsEmpty() || FileMd5(wide).CompareNoCase(md5) == 0;
}

CString FontFileNameFromUrl(const CString& url) {
    int word = url.Find("font");
    if (word < 0 || word + 5 > url.GetLength()) return CString();
    CString name = url.Mid(word + 5);
    int query = name.FindOneOf("?#");
    if (query >= 0) name = name.Left(query);
    int slash = name.ReverseFind('/');
    int backslash = name.ReverseFind('\\');
    int cut = slash > backslash ? slash : backslash;
    if (cut >= 0) name = name.Mid(cut + 1);
    if (name.IsEmpty() || name.Find(':') >= 0 || name.SpanIncluding(". ").GetLength() == name.GetLength())
        return CString();
    return name;
}

void ApplyPlayUrls(const PlayUrls& urls, const CString& courseFolder) {
    if (!LocalFileMatches(courseFolder + "\\VX.vesk", urls.packageSize, urls.packageMd5)) {
        g_PackageDownloadNeeded = 1;
        g_str_down_load_addr = urls.packageUrl;
    }
    g_SlidesUrl = urls.slidesUrl;
    if (!urls.slidesUrl.IsEmpty() && !LocalFileMatches(courseFolder + "\\ppt.zip", urls.slidesSize, urls.slidesMd5))
        g_SlidesDownloadNeeded = 1;

    SharedValue<CString>* fontUrls[3] = {&g_font1_download_url, &g_font2_download_url, &g_font3_download_url};
    SharedValue<CString>* fontNames[3] = {&g_font1_name, &g_font2_name, &g_font3_name};
    for (int i = 0; i < 3; ++i) {
        CString name = FontFileNameFromUrl(urls.fontUrls[i]);
        // A font whose name cannot be used is not fetched at all.
        *fontUrls[i] = name.IsEmpty() ? CString() : urls.fontUrls[i];
        *fontNames[i] = name;
    }
}
