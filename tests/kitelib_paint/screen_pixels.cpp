/*
 * Reads colours and window areas straight from the screen device context, so the result is what is
 * visible there, including anything that covers the window.
 */
#include "screen_pixels.h"

#include <vector>

#include "image_files.h"

DWORD ScreenRgb(int x, int y)
{
    HDC screen = GetDC(nullptr);
    const COLORREF c = GetPixel(screen, x, y);
    ReleaseDC(nullptr, screen);
    // A COLORREF keeps red in its lowest byte, so the channels are put in reverse order to give
    // 0x00RRGGBB.
    return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

bool SaveWindowPicture(HWND hwnd, const std::string& name)
{
    RECT rc;
    if (!GetWindowRect(hwnd, &rc)) return false;
    const int w = rc.right - rc.left;
    const int h = rc.bottom - rc.top;
    if (w <= 0 || h <= 0) return false;
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = w;
    // A negative height makes the bitmap top-down, so the rows in bits already run in the order
    // the picture needs.
    bmi.bmiHeader.biHeight = -h;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bmp = CreateDIBSection(screen, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(mem, bmp);
    BitBlt(mem, 0, 0, w, h, screen, rc.left, rc.top, SRCCOPY);
    // GDI may batch the copy, so it has to be flushed before bits is read directly.
    GdiFlush();
    std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4);
    const unsigned char* p = static_cast<const unsigned char*>(bits);
    for (size_t i = 0; i < static_cast<size_t>(w) * h; ++i) {
        // The bitmap stores blue, green, red. The fourth byte carries no usable alpha after a
        // screen copy, so it is set to opaque.
        rgba[i * 4] = p[i * 4 + 2];
        rgba[i * 4 + 1] = p[i * 4 + 1];
        rgba[i * 4 + 2] = p[i * 4];
        rgba[i * 4 + 3] = 255;
    }
    // A bitmap can't be deleted while it is selected into a device context.
    SelectObject(mem, old);
    DeleteObject(bmp);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
    return WritePicture(name + ".png", "png", w, h, rgba);
}
