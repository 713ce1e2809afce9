#include "screen_capture.h"

#include "dib.h"
#include "scoped.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

ScreenArea::ScreenArea(const RECT& area)
    : area_(area), width_(area.right - area.left), height_(area.bottom - area.top)
{
    if (width_ <= 0 || height_ <= 0) {
        width_ = height_ = 0;
        return;
    }
    pixels_.assign((size_t)width_ * height_, 0);
    BITMAPINFO info = TopDownDibInfo(width_, height_);
    void* bits = nullptr;
    ScopedGetDC screen(nullptr);
    ScopedCreateDC memory(CreateCompatibleDC(screen));
    HBITMAP section = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!section) return;
    {
        ScopedSelectObject select(memory, section);
        BitBlt(memory, 0, 0, width_, height_, screen, area.left, area.top, SRCCOPY);
        GdiFlush();
        const DWORD* p = static_cast<const DWORD*>(bits);
        for (size_t i = 0; i < pixels_.size(); ++i) pixels_[i] = p[i] & 0x00FFFFFF;
    }
    DeleteObject(section);
}

DWORD ScreenArea::At(int x, int y) const
{
    int cx = x - area_.left, cy = y - area_.top;
    if (cx < 0 || cy < 0 || cx >= width_ || cy >= height_) return 0xFFFFFFFF;
    return pixels_[(size_t)cy * width_ + cx];
}

int ScreenArea::Count(DWORD rgb, const RECT& within) const
{
    int n = 0;
    for (int y = within.top; y < within.bottom; ++y)
        for (int x = within.left; x < within.right; ++x)
            if (At(x, y) == rgb) ++n;
    return n;
}

bool ScreenArea::SavePng(const std::string& path) const
{
    if (pixels_.empty()) return false;
    std::vector<unsigned char> rgb((size_t)width_ * height_ * 3);
    for (size_t i = 0; i < pixels_.size(); ++i) {
        rgb[i * 3 + 0] = (pixels_[i] >> 16) & 0xFF;
        rgb[i * 3 + 1] = (pixels_[i] >> 8) & 0xFF;
        rgb[i * 3 + 2] = pixels_[i] & 0xFF;
    }
    return stbi_write_png(path.c_str(), width_, height_, 3, rgb.data(), width_ * 3) != 0;
}

PictureFile::PictureFile(const std::string& path)
{
    int w = 0, h = 0, channels = 0;
    unsigned char* rgba = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!rgba) return;
    width_ = w;
    height_ = h;
    pixels_.resize((size_t)w * h);
    for (size_t i = 0; i < pixels_.size(); ++i) {
        const unsigned char* p = rgba + i * 4;
        pixels_[i] = ((DWORD)p[3] << 24) | ((DWORD)p[0] << 16) | ((DWORD)p[1] << 8) | p[2];
    }
    stbi_image_free(rgba);
}

DWORD PictureFile::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return kNoPixel;
    const DWORD p = pixels_[(size_t)y * width_ + x];
    return (p >> 24) == 0xFF ? (p & 0x00FFFFFF) : kNoPixel;
}

bool ShowsPicture(const ScreenArea& screen, const PictureFile& picture, POINT at, double share)
{
    int opaque = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.At(x, y) != kNoPixel) ++opaque;
    const int allowed = opaque - (int)(opaque * share + 0.999);
    int missed = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const DWORD want = picture.At(x, y);
            if (want != kNoPixel && screen.At(at.x + x, at.y + y) != want && ++missed > allowed) return false;
        }
    return opaque > 0;
}

bool FindPicture(const ScreenArea& screen, const PictureFile& picture, POINT* at, double share)
{
    const RECT& area = screen.Area();
    for (int y = area.top; y + picture.Height() <= area.bottom; ++y)
        for (int x = area.left; x + picture.Width() <= area.right; ++x)
            if (ShowsPicture(screen, picture, POINT{x, y}, share)) {
                if (at) *at = POINT{x, y};
                return true;
            }
    return false;
}

int CountPicture(const ScreenArea& screen, const PictureFile& picture, double share)
{
    std::vector<RECT> found;
    const RECT& area = screen.Area();
    for (int y = area.top; y + picture.Height() <= area.bottom; ++y)
        for (int x = area.left; x + picture.Width() <= area.right; ++x) {
            const RECT here = {x, y, x + picture.Width(), y + picture.Height()};
            RECT overlap;
            bool taken = false;
            for (const RECT& r : found) taken = taken || IntersectRect(&overlap, &r, &here);
            if (!taken && ShowsPicture(screen, picture, POINT{x, y}, share)) found.push_back(here);
        }
    return (int)found.size();
}

std::string SaveScreenshot(const std::string& name, const RECT& area)
{
    CreateDirectoryA("..\\screenshots", nullptr);
    std::string path = "..\\screenshots\\" + name + ".png";
    ScreenArea(area).SavePng(path);
    return path;
}
