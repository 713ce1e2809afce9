#include "pixel_image.h"

void PixelImage::FillRect(int x, int y, int w, int h, uint32_t rgb)
{
    PixelRect r = ClipRect(x, y, (long long)x + w - 1, (long long)y + h - 1, width, height);
    if (r.Empty()) return;
    for (int yy = r.top; yy <= r.bottom; ++yy) {
        uint32_t* row = Row(yy);
        for (int xx = r.left; xx <= r.right; ++xx) row[xx] = rgb & 0xFFFFFF;
    }
}

void PixelImage::Paste(const PixelImage& src, int x, int y)
{
    for (int sy = 0; sy < src.height; ++sy) {
        int dy = y + sy;
        if (dy < 0 || dy >= height) continue;
        for (int sx = 0; sx < src.width; ++sx) {
            int dx = x + sx;
            if (dx >= 0 && dx < width) Row(dy)[dx] = src.At(sx, sy);
        }
    }
}

PixelImage PixelImage::Crop(int x, int y, int w, int h) const
{
    PixelImage out(w, h);
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx) {
            int sx = x + xx, sy = y + yy;
            if (sx >= 0 && sy >= 0 && sx < width && sy < height) out.Set(xx, yy, At(sx, sy));
        }
    return out;
}
