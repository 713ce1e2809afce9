#include "test_fonts.h"

#include <windows.h>

#include <atomic>

#include "course_preparation/course_fonts.h"
#include "downloads.h"
#include "unpack.h"
#include "web_test_support.h"

CString UniqueFontFamily() {
    static std::atomic<int> counter(0);
    return FormatString("LumoraT%lx%lx%d", GetCurrentProcessId(), GetTickCount(), ++counter);
}

CString FontArchiveUrl(const CString& family, const char* layout, const char* fault) {
    return FilesUrl(FormatString("font/%s.zip?layout=%s", family.GetString(), layout), fault);
}

CString FetchFontFile(const CString& folder, const CString& family) {
    CString archive = folder + "\\" + family + ".zip";
    if (!HttpDownloadToFile(FontArchiveUrl(family), archive) || !UnzipFileToFolder(archive, folder)) return CString();
    return folder + "\\" + family + ".ttf";
}

CString WindowsFontPath(const CString& fileName) {
    char windows[MAX_PATH] = {};
    GetWindowsDirectoryA(windows, sizeof(windows));
    return FormatString("%s\\Fonts\\%s", windows, fileName.GetString());
}

void RemoveInstalledFont(const CString& fileName, const CString& valueName) {
    CString path = WindowsFontPath(fileName);
    while (RemoveFontResourceA(path)) {
    }
    DeleteFileA(path);
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kFontsRegistryKey, 0, KEY_SET_VALUE, &key) == ERROR_SUCCESS) {
        RegDeleteValueA(key, valueName);
        RegCloseKey(key);
    }
}

CString FontRegistryValue(const CString& valueName) {
    char data[1024] = {};
    DWORD size = sizeof(data) - 1;
    if (RegGetValueA(HKEY_LOCAL_MACHINE, kFontsRegistryKey, valueName, RRF_RT_REG_SZ, nullptr, data, &size) !=
        ERROR_SUCCESS)
        return CString();
    return CString(data);
}
