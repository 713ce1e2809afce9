#include "handover_files.h"

#include <windows.h>

#include <stdio.h>
#include <stdlib.h>

const char* const kLessonHandOverFiles[] = {
    ".//xg_hwnd.ini", ".//LineTipWnd.ini", ".//short_key_rect.ini", ".//rect_hwnd_rect.ini",
    ".//rect_hwnd_rect_other.ini", ".//lishi_hwnd.ini", ".//history.ini", ".//SetPropertyList.ini",
    ".//cankao_hwnd.ini", nullptr,
};

const char* const kRollbackHandOverFiles[] = {
    ".//LineTipWnd.ini", ".//short_key_rect.ini", ".//rect_hwnd_rect.ini", ".//rect_hwnd_rect_other.ini",
    ".//lishi_hwnd.ini", ".//SetPropertyList.ini", nullptr,
};

const char kHistoryIni[] = ".//history.ini";

void DeleteHandOverFiles(const char* const* files)
{
    for (; *files; ++files) DeleteFileA(*files);
}

bool HandOverFileExists(const char* file) { return GetFileAttributesA(file) != INVALID_FILE_ATTRIBUTES; }

bool ReadSavedPoint(const char* file, const char* section, int& x, int& y)
{
    char tx[32] = "", ty[32] = "";
    GetPrivateProfileStringA(section, "x", "", tx, sizeof(tx), file);
    GetPrivateProfileStringA(section, "y", "", ty, sizeof(ty), file);
    if (!tx[0] || !ty[0]) return false;
    x = atoi(tx);
    y = atoi(ty);
    return true;
}

void WriteSavedPoint(const char* file, const char* section, int x, int y)
{
    char text[32];
    sprintf(text, "%d", x);
    WritePrivateProfileStringA(section, "x", text, file);
    sprintf(text, "%d", y);
    WritePrivateProfileStringA(section, "y", text, file);
}

void WriteRedoRange(int stepFirst, int stepLast)
{
    char text[32];
    sprintf(text, "%d", stepFirst);
    WritePrivateProfileStringA("lishi", "step_first", text, kHistoryIni);
    sprintf(text, "%d", stepLast);
    WritePrivateProfileStringA("lishi", "step_last", text, kHistoryIni);
}
