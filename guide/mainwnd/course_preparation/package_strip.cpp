#include "course_preparation/package_strip.h"

#include <windows.h>

#include "course_preparation/course_folder.h"
#include "files/long_path.h"
#include "files/path_join.h"
#include "log_file.h"
#include "scoped.h"

namespace {

const DWORD kBlockBytes = 1000;

bool CopyBody(HANDLE package, HANDLE copy) {
    char block[kBlockBytes];
    DWORD skip = kPackageHeaderBytes;
    for (;;) {
        DWORD read = 0;
        if (!ReadFile(package, block, kBlockBytes, &read, nullptr)) return false;
        if (read == 0) return true;
        DWORD from = skip < read ? skip : read;
        skip -= from;
        DWORD written = 0;
        if (read > from && (!WriteFile(copy, block + from, read - from, &written, nullptr) || written != read - from))
            return false;
    }
}

}  // namespace

int StripPackageHeader(const char* courseFolder) {
    std::wstring packagePath = ToLongWidePath(JoinPath(courseFolder, "VX.vesk").c_str());
    std::wstring copyPath = ToLongWidePath(JoinPath(courseFolder, "VX2.vesk").c_str());
    // Only read: the strip never changes the package.
    AutoCloseHandle package(CreateFileW(packagePath.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!package.Valid()) return 0;
    AutoCloseHandle copy(CreateFileW(copyPath.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!copy.Valid()) return 0;
    bool complete = CopyBody(package, copy);
    copy.Reset();
    if (!complete) {
        // A partial copy would be unpacked into a broken lesson.
        g_LogFile.Log("course package %s could not be copied without its header", courseFolder);
        DeleteFileW(copyPath.c_str());
        return 0;
    }
    return 1;
}

int StripPackageHeader() { return StripPackageHeader(CourseFolder()); }
