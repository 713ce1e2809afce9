/*
 * Reads settings from the scenario file, appends to the log and draws with GDI for the rest of the
 * editor. Both g_Scenario and g_LogPath must be set before the first call, because each read and
 * each log line goes back to those paths. The drawing helpers create their GDI objects on each
 * call and release them before returning; only a Bitmap keeps one.
 */
#include "standin_common.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>

namespace standin {

std::string g_Scenario;
std::string g_LogPath;
HWND g_Main = nullptr;

void Log(const char* format, ...)
{
    // Opened and closed for each line, so another process polling the log finds the line as soon
    // as it is written. If the open fails, the line is dropped silently.
    FILE* f = fopen(g_LogPath.c_str(), "ab");
    if (!f) return;
    va_list args;
    va_start(args, format);
    vfprintf(f, format, args);
    va_end(args);
    // [main] logtimes=1: each line ends with the tick count it was written at,
    // for tests that check the pace of what the editor receives.
    static const int withTimes = ReadInt("main", "logtimes", 0);
    if (withTimes) fprintf(f, " @%lu", (unsigned long)GetTickCount());
    fputc('\n', f);
    fclose(f);
}

std::string ReadValue(const char* section, const char* key, const char* fallback)
{
    // Holds 4095 characters, and a longer value is cut there. The fallback applies to a missing
    // key; a key present with no value gives empty text.
    char buf[4096];
    GetPrivateProfileStringA(section, key, fallback, buf, sizeof(buf), g_Scenario.c_str());
    return buf;
}

int ReadInt(const char* section, const char* key, int fallback)
{
    return (int)GetPrivateProfileIntA(section, key, fallback, g_Scenario.c_str());
}

// Empty parts are kept: "a||b" gives three parts and empty text gives one empty part, so positions
// stay meaningful.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

std::string Trim(const std::string& s)
{
    size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

COLORREF ParseColour(const std::string& hex, COLORREF fallback)
{
    if (hex.size() != 6) return fallback;
    unsigned long v = strtoul(hex.c_str(), nullptr, 16);
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

std::vector<int> ParseIndexList(const std::string& text)
{
    std::vector<int> list;
    // Blank parts are dropped, so "1,,3" gives two numbers; callers that need a fixed count must
    // check the size.
    for (const std::string& part : Split(text, ','))
        if (!Trim(part).empty()) list.push_back(atoi(part.c_str()));
    return list;
}

bool Bitmap::Load(const std::string& path)
{
    Free();
    handle = (HBITMAP)LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION);
    BITMAP bm = {};
    if (handle && GetObjectA(handle, sizeof(bm), &bm)) {
        w = bm.bmWidth;
        h = bm.bmHeight;
    }
    if (!handle) Log("error picture %s", path.c_str());
    return handle != nullptr;
}

void Bitmap::Free()
{
    // There is no destructor, so the owner must call this; Load does so itself before it loads
    // again.
    if (handle) DeleteObject(handle);
    handle = nullptr;
    w = h = 0;
}

void Bitmap::Paint(HDC dc, POINT origin, int x, int y) const
{
    if (!handle) return;
    HDC mem = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(mem, handle);
    // x and y are screen coordinates: with the origin at (100, 50), the point (130, 70) is drawn
    // at client (30, 20).
    BitBlt(dc, x - origin.x, y - origin.y, w, h, mem, 0, 0, SRCCOPY);
    SelectObject(mem, old);
    DeleteDC(mem);
}

void FillSolid(HDC dc, const RECT& r, COLORREF colour)
{
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

void PaintText(HDC dc, int x, int y, const std::string& text, const std::string& font, int size, COLORREF colour)
{
    if (text.empty()) return;
    // The negative height asks for the character height, without the internal leading.
    HFONT f = CreateFontA(-size, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                          NONANTIALIASED_QUALITY, DEFAULT_PITCH, font.c_str());
    HGDIOBJ old = SelectObject(dc, f);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour);
    TextOutA(dc, x, y, text.c_str(), (int)text.size());
    SelectObject(dc, old);
    DeleteObject(f);
}

}  // namespace standin
