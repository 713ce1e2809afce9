// A picture in memory: 32-bit pixels 0x00RRGGBB, rows top to bottom. The same
// layout as a top-down 32-bit DIB section, so screen captures copy straight in.
#pragma once

#include <cstdint>
#include <vector>

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    PixelImage() = default;
    PixelImage(int w, int h, uint32_t fill = 0)
        : width(w), height(h), pixels((size_t)w * h, fill) {}

    bool Empty() const { return width <= 0 || height <= 0; }
    uint32_t At(int x, int y) const { return pixels[(size_t)y * width + x] & 0xFFFFFF; }
    void Set(int x, int y, uint32_t rgb) { pixels[(size_t)y * width + x] = rgb & 0xFFFFFF; }
    const uint32_t* Row(int y) const { return pixels.data() + (size_t)y * width; }
    uint32_t* Row(int y) { return pixels.data() + (size_t)y * width; }
    void FillRect(int x, int y, int w, int h, uint32_t rgb);
    // Copies `src` with its top-left corner at (x, y), clipped to this image.
    void Paste(const PixelImage& src, int x, int y);
    PixelImage Crop(int x, int y, int w, int h) const;
};

inline uint32_t Rgb(int r, int g, int b) { return ((uint32_t)r << 16) | ((uint32_t)g << 8) | (uint32_t)b; }
inline int RedOf(uint32_t c) { return (c >> 16) & 0xFF; }
inline int GreenOf(uint32_t c) { return (c >> 8) & 0xFF; }
inline int BlueOf(uint32_t c) { return c & 0xFF; }

// True when every channel of `a` lies within the matching channel of `tol` of `b`.
inline bool WithinTolerance(uint32_t a, uint32_t b, uint32_t tol)
{
    int dr = RedOf(a) - RedOf(b), dg = GreenOf(a) - GreenOf(b), db = BlueOf(a) - BlueOf(b);
    return (dr < 0 ? -dr : dr) <= RedOf(tol) && (dg < 0 ? -dg : dg) <= GreenOf(tol) &&
           (db < 0 ? -db : db) <= BlueOf(tol);
}

// A rectangle of pixels, both corners inclusive.
struct PixelRect {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool Empty() const { return right < left || bottom < top; }
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

// Clips (x1, y1)-(x2, y2), corners inclusive, to a w x h image. Empty when
// inverted or entirely outside.
inline PixelRect ClipRect(long long x1, long long y1, long long x2, long long y2, int w, int h)
{
    PixelRect r;
    if (x2 < x1 || y2 < y1 || w <= 0 || h <= 0) return r;
    if (x1 < 0) x1 = 0;
    if (y1 < 0) y1 = 0;
    if (x2 > w - 1) x2 = w - 1;
    if (y2 > h - 1) y2 = h - 1;
    if (x2 < x1 || y2 < y1) return r;
    r.left = (int)x1; r.top = (int)y1; r.right = (int)x2; r.bottom = (int)y2;
    return r;
}
