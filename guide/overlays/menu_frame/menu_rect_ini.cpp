#include "menu_frame/menu_rect_ini.h"

#include <stdio.h>
#include <stdlib.h>
#include <windows.h>

const char kMenuRectIniPath[] = ".//menu_rect.ini";

namespace {

int ReadKey(const char* path, const char* key)
{
    char value[100] = "";
    GetPrivateProfileStringA("rect", key, "", value, sizeof value, path);
    return atoi(value);
}

}  // namespace

RectIni ReadMenuRectIni() { return ReadRectIni(kMenuRectIniPath); }

bool WriteMenuRectIni(const RectIni& record) { return WriteRectIni(kMenuRectIniPath, record); }

RectIni ReadRectIni(const char* path)
{
    RectIni r;
    r.x = ReadKey(path, "x");
    r.y = ReadKey(path, "y");
    r.width = ReadKey(path, "width");
    r.height = ReadKey(path, "height");
    r.bmp = ReadKey(path, "bmp");
    return r;
}

bool WriteRectIni(const char* path, const RectIni& record)
{
    // The section's lines, each ending in a NUL; a second NUL ends the list.
    char lines[160] = {};
    snprintf(lines, sizeof lines - 1, "x=%d%cy=%d%cwidth=%d%cheight=%d%cbmp=%d", record.x, 0, record.y, 0,
             record.width, 0, record.height, 0, record.bmp);
    return WritePrivateProfileSectionA("RECT", lines, path) != FALSE;
}
