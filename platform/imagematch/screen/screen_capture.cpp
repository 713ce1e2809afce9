#include "screen_capture.h"

#include <windows.h>

#include <cstring>

#include "scoped.h"
#include "dib.h"

int ScreenWidth() { return GetSystemMetrics(SM_CXSCREEN); }
int ScreenHeight() { return GetSystemMetrics(SM_CYSCREEN); }

bool CaptureScreen(const PixelRect& area, PixelImage* out)
{
    if (area.Empty()) return false;
    const int w = area.Width(), h = area.Height();
    ScopedGetDC screen(nullptr);
    if (!screen) return false;
    ScopedCreateDC memory(CreateCompatibleDC(screen));
    ScopedGdiObject ddb(CreateCompatibleBitmap(screen, w, h));
    if (!memory || !ddb.Get()) return false;
    HGDIOBJ old = SelectObject(memory, ddb.Get());
    BOOL ok = BitBlt(memory, 0, 0, w, h, screen, area.left, area.top, SRCCOPY | CAPTUREBLT);
    SelectObject(memory, old);
    if (!ok) return false;
    BITMAPINFO bi = TopDownDibInfo(w, h);
    PixelImage img(w, h);
    if (GetDIBits(memory, (HBITMAP)ddb.Get(), 0, h, img.pixels.data(), &bi, DIB_RGB_COLORS) != h) return false;
    for (uint32_t& p : img.pixels) p &= 0xFFFFFF;
    *out = std::move(img);
    return true;
}
