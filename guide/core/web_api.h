// The guide client's side of the web service: the update check, the play
// check and the play addresses of a course.
//
// Replies are form-encoded: "name=value" fields joined by '&', each value
// percent-encoded UTF-8. Every reply has "code" (0 success; otherwise "msg"
// says why). The fields of each reply are listed beside its request.
#pragma once

#include <map>
#include <string>

#include "cstring.h"
#include "http_client.h"

enum WebApiResult {
    WEB_OK = 0,
    WEB_FAILED = 1,     // no reply (no connection, HTTP error, broken reply)
    WEB_TIMEOUT = 2,    // no reply within the time-out
    WEB_REFUSED = 3,    // the service answered with a code other than 0
    WEB_MALFORMED = 4,  // the reply is not in the service's format
};

struct ServiceReply {
    std::map<std::string, CString> fields;  // values decoded, in the ANSI code page
    bool Has(const char* name) const { return fields.count(name) != 0; }
    CString Get(const char* name) const;
};

// WEB_OK with the fields, or WEB_MALFORMED when the text is no field list
// with a numeric "code".
int ParseServiceReply(const std::string& text, ServiceReply& reply);

// Signs the fields, posts them to the path of the web service and parses
// the reply; WEB_REFUSED when its code is not 0.
int CallWebService(CHttpClient& client, const char* path, const RequestFields& fields, ServiceReply& reply);

// "/api/soft/check_update" {version}: reply "update" (1 when a newer version
// exists) and "version" (the newest version).
int CheckForUpdate(CHttpClient& client, const CString& localVersion, bool& newer, CString& newestVersion);

// "/api/soft/check_play" {type, uid, path}: reply "play" (1 when the user may
// play the course) and "msg".
int CheckPlay(CHttpClient& client, const CString& type, const CString& uid, const CString& path, bool& allowed,
              CString& message);

struct PlayUrls {
    CString packageUrl;          // "package_url"
    long long packageSize = -1;  // "package_size"
    CString packageMd5;          // "package_md5", 32 hex digits or empty
    CString slidesUrl;           // "ppt_url", may be empty
    long long slidesSize = -1;   // "ppt_size"
    CString slidesMd5;           // "ppt_md5"
    CString fontUrls[3];         // "font1_url" to "font3_url", may be empty
};

// "/api/soft/get_play_urls" {uid, path}: the addresses and check values above.
// WEB_MALFORMED when "package_url" or "package_size" is missing.
int GetPlayUrls(CHttpClient& client, const CString& uid, const CString& path, PlayUrls& urls);

// True when the file exists with the size and, when an MD5 is given, that digest.
bool LocalFileMatches(const char* path, long long size, const CString& md5);

// A font archive's file name: the address's tail after the word "font" and the
// character that follows it, cut to its last path component. Empty when
// nothing usable is left (no "font", an empty name, ':' or only dots).
CString FontFileNameFromUrl(const CString& url);

// Sets the download globals from the addresses for the course folder
// ("%s\Vesk\PS\%s"): the package and the slides are marked for download when
// their files are missing or do not match; fonts get their addresses and names.
void ApplyPlayUrls(const PlayUrls& urls, const CString& courseFolder);
