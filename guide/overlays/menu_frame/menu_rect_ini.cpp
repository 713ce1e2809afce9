#include "menu_frame/menu_rect_ini.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

#include "image.h"

const char kMenuRectIniPath[] = ".//menu_rect.ini";

namespace {

// The value of "key=value" among the section's NUL-separated lines (keys
// without regard to case); 0 when missing or not a number.
int SectionValue(const char* lines, const char* key)
{
    size_t keyLength = strlen(key);
    for (const char* line = lines; *line; line += strlen(line) + 1) {
        if (_strnicmp(line, key, keyLength) == 0 && line[keyLength] == '=') return atoi(line + keyLength + 1);
    }
    return 0;
}

}  // namespace

RectIni ReadMenuRectIni() { return ReadRectIni(kMenuRectIniPath); }

bool WriteMenuRectIni(const RectIni& record) { return WriteRectIni(kMenuRectIniPath, record); }

RectIni ReadRectIni(const char* path)
{
    char lines[1024] = {};
    GetPrivateProfileSectionA("rect", lines, sizeof lines, path);
    RectIni r;
    r.x = SectionValue(lines, "x");
    r.y = SectionValue(lines, "y");
    r.width = SectionValue(lines, "width");
    r.height = SectionValue(lines, "height");
    r.bmp = SectionValue(lines, "bmp");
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

RectIni PictureFrameRecord(int x, int y, const char* picture, int extraWidth, int extraHeight, int bmp)
{
    RectIni record = MakeRectIni(x, y, 32, 24, bmp);
    CImage image;
    if (picture && *picture && SUCCEEDED(image.Load(picture))) {
        record.width = image.GetWidth() + extraWidth;
        record.height = image.GetHeight() + extraHeight;
    }
    return record;
}
