/*
 * Copies a rectangle of the screen into a PixelImage through GDI: BitBlt draws it into a 32-bit
 * DIB section, whose memory is then copied out. The output is assigned only after every step has
 * succeeded, so a failed capture leaves it as it was.
 */
#include "screen_capture.h"

#include <windows.h>

#include <cstring>

#include "scoped.h"

int ScreenWidth() { return GetSystemMetrics(SM_CXSCREEN); }
int ScreenHeight() { return GetSystemMetrics(SM_CYSCREEN); }

bool CaptureScreen(const PixelRect& area, PixelImage* out)
{
    if (area.Empty()) return false;
    const int w = area.Width(), h = area.Height();
    ScopedGetDC screen(nullptr);
    if (!screen) return false;
    ScopedCreateDC memory(CreateCompatibleDC(screen));
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bi.bmiHeader.biWidth = w;
    // A negative height makes the DIB top-down; with a positive one the picture would arrive
    // upside down.
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    ScopedGdiObject dib(CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!memory || !dib.Get() || !bits) return false;
    HGDIOBJ old = SelectObject(memory, dib.Get());
    BOOL ok = BitBlt(memory, 0, 0, w, h, screen, area.left, area.top, SRCCOPY | CAPTUREBLT);
    // GDI may still hold the blit in its batch, so it is flushed before bits is read directly.
    GdiFlush();
    // A bitmap cannot be deleted while it is selected into a device context, and dib is destroyed
    // before memory.
    SelectObject(memory, old);
    if (!ok) return false;
    PixelImage img(w, h);
    std::memcpy(img.pixels.data(), bits, (size_t)w * h * 4);
    // The fourth byte of a BI_RGB pixel has no defined value; clearing it lets pixels compare by
    // colour alone.
    for (uint32_t& p : img.pixels) p &= 0xFFFFFF;
    *out = std::move(img);
    return true;
}
