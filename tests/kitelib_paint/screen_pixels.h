// Reading what the virtual screen shows, and saving it for a person to look at.
#pragma once

#include <windows.h>

#include <string>

// The colour on the screen at a point, as 0x00RRGGBB.
DWORD ScreenRgb(int x, int y);

// Saves the screen area of a window as a PNG file in the current folder (the
// build's bin folder), named for the test.
bool SaveWindowPicture(HWND hwnd, const std::string& name);
