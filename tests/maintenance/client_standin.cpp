// Stands in for the guide client and the launcher in the maintenance tests: it
// appends "<its path>|<its size>|<its command line>" to started.txt beside
// itself, then waits to be stopped (it ends by itself after two minutes, so it
// never outlives a test run).
#include <windows.h>

#include <stdio.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    char path[MAX_PATH * 2] = {};
    GetModuleFileNameA(nullptr, path, sizeof path);
    LONGLONG size = 0;
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (GetFileAttributesExA(path, GetFileExInfoStandard, &data))
        size = ((LONGLONG)data.nFileSizeHigh << 32) | data.nFileSizeLow;

    char log[MAX_PATH * 2] = {};
    lstrcpynA(log, path, sizeof log);
    char* slash = strrchr(log, '\\');
    if (slash) lstrcpyA(slash + 1, "started.txt");
    HANDLE file = CreateFileA(log, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        char line[4096];
        int length = snprintf(line, sizeof line, "%s|%lld|%s\r\n", path, (long long)size, GetCommandLineA());
        DWORD written = 0;
        WriteFile(file, line, (DWORD)length, &written, nullptr);
        CloseHandle(file);
    }
    Sleep(120000);
    return 0;
}
