// CImage: a picture file (JPEG, PNG, GIF, BMP, ...) loaded through GDI+ into
// a 32-bit DIB section, measured and drawn with GDI. Pictures with an alpha
// channel are kept premultiplied and drawn alpha blended; others are copied.
#pragma once

#include <windows.h>

// Starts GDI+ for the rest of the process (once); true when it runs. Code
// that draws with GDI+ itself calls it first.
bool AfxStartGdiplus();

class CImage {
public:
    CImage() = default;
    ~CImage() { Destroy(); }
    CImage(const CImage&) = delete;
    CImage& operator=(const CImage&) = delete;

    // S_OK when the file was read as a picture; E_FAIL otherwise (the image is then empty).
    HRESULT Load(LPCSTR path);
    void Destroy();
    bool IsNull() const { return bitmap_ == nullptr; }
    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    bool HasAlpha() const { return alpha_; }
    operator HBITMAP() const { return bitmap_; }

    // At its own size with its top-left corner at (x, y).
    BOOL Draw(HDC dc, int x, int y) const { return Draw(dc, x, y, width_, height_); }
    // Stretched into the rectangle.
    BOOL Draw(HDC dc, int x, int y, int width, int height) const;

private:
    HBITMAP bitmap_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool alpha_ = false;
};
