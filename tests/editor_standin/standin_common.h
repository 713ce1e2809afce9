// What the parts of the stand-in editor share: its scenario file, its log and
// small text helpers.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace standin {

// Sent to the main window by a test: the screen rectangle of an item of one
// of the editor's open pop-up menus, one edge at a time (the system keeps a
// menu's items in the process that made it). wParam: the menu; LOWORD of
// lParam: the item's position (signed), HIWORD: the edge, 0 left, 1 top, 2
// right, 3 bottom. The result is that edge, or LONG_MIN when the menu has no
// such item on the screen.
const UINT kMeasureMenuItemMessage = WM_APP + 2;

// The scenario (INI, GBK) and the log, as full paths; set by WinMain.
extern std::string g_Scenario;
extern std::string g_LogPath;
extern HWND g_Main;

// Appends one line to the log.
void Log(const char* format, ...);

std::string ReadValue(const char* section, const char* key, const char* fallback = "");
int ReadInt(const char* section, const char* key, int fallback);
std::vector<std::string> Split(const std::string& text, char separator);
std::string Trim(const std::string& s);
// "rrggbb" to a COLORREF; fallback for anything else.
COLORREF ParseColour(const std::string& hex, COLORREF fallback);
// Comma-separated numbers ("1,3") as a list; empty text gives none.
std::vector<int> ParseIndexList(const std::string& text);

// A BMP file loaded for painting at a screen point.
struct Bitmap {
    HBITMAP handle = nullptr;
    int w = 0, h = 0;
    bool Load(const std::string& path);
    void Free();
    // Paints it with its top-left corner at (x, y) of the window whose client
    // origin lies at origin on the screen.
    void Paint(HDC dc, POINT origin, int x, int y) const;
};

void FillSolid(HDC dc, const RECT& r, COLORREF colour);
// Plain (not smoothed) text, as the editor's interface draws it.
void PaintText(HDC dc, int x, int y, const std::string& text, const std::string& font, int size, COLORREF colour);

}  // namespace standin
