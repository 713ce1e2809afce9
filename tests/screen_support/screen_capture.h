// Reading the virtual screen back: what a learner sees, pixel by pixel, and
// whether it shows a given picture file.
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

// A picture file as the product ships it (PNG, GIF, BMP, JPEG), to compare
// with what a window shows of it.
const DWORD kNoPixel = 0xFFFFFFFF;
class PictureFile {
public:
    explicit PictureFile(const std::string& path);
    bool Loaded() const { return width_ > 0; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // An opaque pixel as 0x00RRGGBB; kNoPixel where the picture is not fully
    // opaque, and outside it.
    DWORD At(int x, int y) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<DWORD> pixels_;  // 0xAARRGGBB
};

// Whether the screen area shows the picture with its top-left corner at `at`:
// at least `share` of the picture's opaque pixels have their colour there
// (what a window writes over the picture, a key's name say, covers the rest).
bool ShowsPicture(const ScreenArea& screen, const PictureFile& picture, POINT at, double share = 0.8);
// Whether the picture is shown so anywhere in the screen area (wholly inside
// it); its top-left corner goes to `at` when found.
bool FindPicture(const ScreenArea& screen, const PictureFile& picture, POINT* at = nullptr, double share = 0.8);

// How many times the picture is shown so in the screen area, the places not
// overlapping (a key cap per key of a shortcut, say).
int CountPicture(const ScreenArea& screen, const PictureFile& picture, double share = 0.8);

// Saves the screen area as screenshots\<name>.png in the build folder (the
// tests run in its bin folder) and returns the file's path.
std::string SaveScreenshot(const std::string& name, const RECT& area);

// 0x00RRGGBB from a COLORREF, and back.
inline DWORD RgbOf(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }
