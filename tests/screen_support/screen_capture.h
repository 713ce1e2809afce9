// Reading the virtual screen back: what a learner sees, pixel by pixel.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// A copy of a screen area, taken at once with BitBlt from the screen DC.
class ScreenArea {
public:
    explicit ScreenArea(const RECT& area);
    // The pixel at screen coordinates as 0x00RRGGBB; 0xFFFFFFFF outside the area.
    DWORD At(int x, int y) const;
    // Number of pixels of the colour (0x00RRGGBB) in the screen rectangle.
    int Count(DWORD rgb, const RECT& within) const;
    const RECT& Area() const { return area_; }
    // Writes the area as a PNG file; true when written.
    bool SavePng(const std::string& path) const;

private:
    RECT area_;
    int width_;
    int height_;
    std::vector<DWORD> pixels_;
};

// Saves the screen area as screenshots\<name>.png in the build folder (the
// tests run in its bin folder) and returns the file's path.
std::string SaveScreenshot(const std::string& name, const RECT& area);

// 0x00RRGGBB from a COLORREF, and back.
inline DWORD RgbOf(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }
