// Small helpers shared by the frame tests: records as the guidance writes them
// and the rectangles the frames should take.
#pragma once

#include <windows.h>

#include "geometry.h"
#include "menu_frame/menu_rect_ini.h"

inline RectIni Record(int x, int y, int width, int height, int bmp) { return MakeRectIni(x, y, width, height, bmp); }

inline CRect At(int left, int top, int width, int height) { return CRect(left, top, left + width, top + height); }

inline CRect WindowRectOf(HWND wnd)
{
    CRect r;
    GetWindowRect(wnd, &r);
    return r;
}
