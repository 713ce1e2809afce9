// What the web tests share: the local web service's address and files, its
// request journal, and scratch folders.
#pragma once

#include <string>
#include <vector>

#include "cstring.h"
#include "fixture_files.h"

// The service's state folder as a Windows path (the server writes ports.ini there).
CString WebStateFolder();
int ServicePort(const char* name);  // "http", "https", "https_wrong_name", "https_untrusted"
CString HttpBase();                 // "http://127.0.0.1:<port>"
CString FilesUrl(const char* relative, const char* fault = nullptr);  // ".../files/<relative>"

// Points the web client at the local service (with an optional "/fault/<mode>"
// in front of every path), with the standard salt and the time-out.
void UseLocalService(const char* fault = nullptr, unsigned timeoutMs = 2000);

// Makes the service's test authority trusted by this prefix's Windows.
bool TrustTestAuthority();

struct JournalEntry {
    std::string path;
    bool goodToken;
    std::string body;  // bytes as received
};
std::vector<JournalEntry> FetchJournal();
// The last journal entry for the path whose body contains the marker.
bool FindJournalEntry(const char* path, const std::string& marker, JournalEntry& entry);

// The launcher's shared text ("1,<user id>", which the guide reads to sign
// its progress reports) for as long as the object lives.
class LauncherSharedText {
public:
    explicit LauncherSharedText(const char* text);
    ~LauncherSharedText();
    LauncherSharedText(const LauncherSharedText&) = delete;
    LauncherSharedText& operator=(const LauncherSharedText&) = delete;

private:
    void* mapping_;
};

// A new empty folder under the temporary folder, for one test.
CString NewScratchFolder(const char* name);
bool FileExists(const char* path);
