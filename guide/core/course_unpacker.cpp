#include "course_unpacker.h"

#include <windows.h>

#include "globals.h"
#include "lesson_folders.h"
#include "log_file.h"
#include "unpack.h"

SharedValue<CString> g_UnpackPackagePath;
SharedValue<CString> g_UnpackOutputFolder;

namespace {

DWORD WINAPI UnpackThread(void*) {
    CString package = g_UnpackPackagePath;
    int result = UnpackCoursePackage(package, LessonTempFolder());
    if (!result) g_LogFile.Log("course package %s could not be unpacked", package.GetString());
    DeleteFileA(package);
    g_CourseUnpackResult = result;  // before the flag its waiters poll
    g_CourseUnpacked = 1;
    return 0;
}

}  // namespace

int UnpackCoursePackage(const char* packagePath, const char* lessonFolder) {
    if (!UnzipFileToFolder(packagePath, lessonFolder)) return 0;
    char name[1024] = {};
    CString lessonIni = CString(lessonFolder) + "\\lesson.ini";
    if (GetPrivateProfileStringA("lesson", "name", "", name, sizeof(name), lessonIni) > 0)
        g_CurrentLessonName = name;
    return 1;
}

void CDuxiyong::StartUnpack(const char* packagePath, const char* outputFolder) {
    CString folder(outputFolder);
    folder.TrimRight('\\');
    g_UnpackPackagePath = packagePath;
    g_UnpackOutputFolder = folder;
    HANDLE thread = CreateThread(nullptr, 0, UnpackThread, nullptr, 0, nullptr);
    if (thread) {
        CloseHandle(thread);
    } else {
        g_CourseUnpackResult = 0;
        g_CourseUnpacked = 1;
    }
}
