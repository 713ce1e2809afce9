#include "marks/other_rect_ini.h"

#include <stdlib.h>
#include <windows.h>

const char kOtherRectIniPath[] = ".//other_rect.ini";

namespace {

int ReadKey(const char* key)
{
    char value[100] = "";
    GetPrivateProfileStringA("rect", key, "", value, sizeof value, kOtherRectIniPath);
    return atoi(value);
}

}  // namespace

RectIni ReadOtherRectIni()
{
    RectIni r;
    r.x = ReadKey("x");
    r.y = ReadKey("y");
    r.width = ReadKey("width");
    r.height = ReadKey("height");
    r.bmp = ReadKey("bmp");
    return r;
}
