// Memory device contexts over 32-bit top-down DIB sections, so tests can read
// back exact pixels after drawing.
#pragma once

#include <windows.h>

#include <vector>
#include "dib.h"

// A drawing surface: a memory DC with a top-down 32-bit section selected.
class PixelCanvas {
public:
    PixelCanvas(int width, int height, DWORD fill = 0x00FFFFFF) : width_(width), height_(height)
    {
        BITMAPINFO bmi = TopDownDibInfo(width, height);
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateDIBSection(dc_, &bmi, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
        old_ = SelectObject(dc_, bitmap_);
        Fill(fill);
    }
    ~PixelCanvas()
    {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    PixelCanvas(const PixelCanvas&) = delete;
    PixelCanvas& operator=(const PixelCanvas&) = delete;

    void Fill(DWORD argb)
    {
        GdiFlush();
        for (int i = 0; i < width_ * height_; ++i) bits_[i] = argb;
    }
    // The pixel as 0xAARRGGBB.
    DWORD At(int x, int y) const
    {
        GdiFlush();
        return bits_[y * width_ + x];
    }
    // Only the colour bytes, 0x00RRGGBB.
    DWORD Rgb(int x, int y) const { return At(x, y) & 0x00FFFFFF; }
    void Set(int x, int y, DWORD argb) { GdiFlush(); bits_[y * width_ + x] = argb; }
    HDC dc() const { return dc_; }
    HBITMAP bitmap() const { return bitmap_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_;
    int height_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
    DWORD* bits_ = nullptr;
};

// A 32-bit top-down DIB section from rows of 0xAARRGGBB pixels (premultiplied
// as the loader stores them). The caller deletes it.
inline HBITMAP MakeImage(int width, int height, const std::vector<DWORD>& pixels)
{
    BITMAPINFO bmi = TopDownDibInfo(width, height);
    DWORD* bits = nullptr;
    HBITMAP bmp = CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
    for (int i = 0; i < width * height; ++i) bits[i] = pixels[i];
    return bmp;
}

// Channel-wise closeness of two colours (blending may round either way).
inline bool Near(DWORD a, DWORD b, int tolerance)
{
    for (int shift = 0; shift < 24; shift += 8) {
        const int ca = (a >> shift) & 0xFF;
        const int cb = (b >> shift) & 0xFF;
        if (ca - cb > tolerance || cb - ca > tolerance) return false;
    }
    return true;
}
