#include "menu_frame/menu_rect_ini.h"

#include <stdio.h>
#include <stdlib.h>
#include <windows.h>

const char kMenuRectIniPath[] = ".//menu_rect.ini";

namespace {

int ReadKey(const char* key)
{
    char value[100] = "";
    GetPrivateProfileStringA("rect", key, "", value, sizeof value, kMenuRectIniPath);
    return atoi(value);
}

}  // namespace

RectIni ReadMenuRectIni()
{
    RectIni r;
    r.x = ReadKey("x");
    r.y = ReadKey("y");
    r.width = ReadKey("width");
    r.height = ReadKey("height");
    r.bmp = ReadKey("bmp");
    return r;
}

bool WriteMenuRectIni(const RectIni& record)
{
    // The section's lines, each ending in a NUL; a second NUL ends the list.
    char lines[160] = {};
    snprintf(lines, sizeof lines - 1, "x=%d%cy=%d%cwidth=%d%cheight=%d%cbmp=%d", record.x, 0, record.y, 0,
             record.width, 0, record.height, 0, record.bmp);
    return WritePrivateProfileSectionA("RECT", lines, kMenuRectIniPath) != FALSE;
}
