#include "call_log.h"

#include <windows.h>

#include <stdarg.h>
#include <stdio.h>

#include <mutex>

namespace {

std::mutex g_logLock;
std::string g_logFile;

}  // namespace

void SetCallLogFile(const std::string& file)
{
    std::lock_guard<std::mutex> hold(g_logLock);
    g_logFile = file;
}

void LogCall(const char* format, ...)
{
    std::lock_guard<std::mutex> hold(g_logLock);
    if (g_logFile.empty()) return;
    char line[2048];
    SYSTEMTIME t;
    GetLocalTime(&t);
    int n = snprintf(line, sizeof line, "%02d:%02d:%02d.%03d ", t.wHour, t.wMinute, t.wSecond, t.wMilliseconds);
    va_list args;
    va_start(args, format);
    vsnprintf(line + n, sizeof line - n - 2, format, args);
    va_end(args);
    strcat(line, "\r\n");
    HANDLE file = CreateFileA(g_logFile.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(file, line, static_cast<DWORD>(strlen(line)), &written, nullptr);
    CloseHandle(file);
}
