#include "web_test_support.h"

#include <windows.h>
#include <wincrypt.h>
#include <wininet.h>

#include <atomic>

#include "host_path.h"
#include "inet.h"
#include "web_settings.h"

CString WebStateFolder() {
    char value[2048] = {};
    GetEnvironmentVariableA("LUMORA_WEB_STATE", value, sizeof(value));
    if (value[0] == '/') return HostPath(value).c_str();  // a Unix path
    return value;
}

int ServicePort(const char* name) {
    return (int)GetPrivateProfileIntA("ports", name, 0, WebStateFolder() + "\\ports.ini");
}

CString HttpBase() { return FormatString("http://127.0.0.1:%d", ServicePort("http")); }

CString FilesUrl(const char* relative, const char* fault) {
    CString base = HttpBase();
    if (fault) base += FormatString("/fault/%s", fault);
    return base + "/files/" + relative;
}

void UseLocalService(const char* fault, unsigned timeoutMs) {
    WebServiceSettings settings;
    settings.address = HttpBase();
    if (fault) settings.address += FormatString("/fault/%s", fault);
    settings.timeoutMs = timeoutMs;
    SetWebServiceSettings(settings);
}

LauncherSharedText::LauncherSharedText(const char* text) {
    mapping_ = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 100, "VXSharedMemory");
    if (void* view = mapping_ ? MapViewOfFile(mapping_, FILE_MAP_WRITE, 0, 0, 100) : nullptr) {
        lstrcpynA((char*)view, text, 100);
        UnmapViewOfFile(view);
    }
}

LauncherSharedText::~LauncherSharedText() {
    if (mapping_) CloseHandle(mapping_);
}

bool TrustTestAuthority() {
    std::string der = ReadFileBytes(WebStateFolder() + "\\ca.der");
    if (der.empty()) return false;
    HCERTSTORE store = CertOpenStore(CERT_STORE_PROV_SYSTEM_A, 0, 0, CERT_SYSTEM_STORE_CURRENT_USER, "Root");
    if (!store) return false;
    BOOL added = CertAddEncodedCertificateToStore(store, X509_ASN_ENCODING, (const BYTE*)der.data(),
                                                  (DWORD)der.size(), CERT_STORE_ADD_REPLACE_EXISTING, nullptr);
    CertCloseStore(store, 0);
    return added != FALSE;
}

static std::string HexToBytes(const std::string& hex) {
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes += (char)strtol(hex.substr(i, 2).c_str(), nullptr, 16);
    return bytes;
}

std::vector<JournalEntry> FetchJournal() {
    std::vector<JournalEntry> entries;
    CInternetHandle session(InternetOpenA("test", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0));
    CInternetHandle request(InternetOpenUrlA(session, HttpBase() + "/_journal", nullptr, 0,
                                             INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE, 0));
    if (!request) return entries;
    std::string text;
    char buffer[4096];
    DWORD read = 0;
    while (InternetReadFile(request, buffer, sizeof(buffer), &read) && read) text.append(buffer, read);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        size_t first = line.find(' '), second = line.find(' ', first + 1);
        if (first == std::string::npos || second == std::string::npos) continue;
        entries.push_back({line.substr(0, first), line.substr(first + 1, second - first - 1) == "good",
                           HexToBytes(line.substr(second + 1))});
    }
    return entries;
}

bool FindJournalEntry(const char* path, const std::string& marker, JournalEntry& entry) {
    std::vector<JournalEntry> entries = FetchJournal();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->path == path && it->body.find(marker) != std::string::npos) {
            entry = *it;
            return true;
        }
    }
    return false;
}

CString NewScratchFolder(const char* name) {
    // A count of its own: two folders asked for within one tick of the clock
    // would otherwise be one, holding the files of the first.
    static std::atomic<unsigned long> made{0};
    char temp[MAX_PATH] = {};
    GetTempPathA(sizeof(temp), temp);
    CString folder = FormatString("%slumora_web_%s_%lu_%lu_%lu", temp, name, GetCurrentProcessId(), GetTickCount(),
                                  ++made);
    CreateDirectoryA(folder, nullptr);
    return folder;
}

bool FileExists(const char* path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }
