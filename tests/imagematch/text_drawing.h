// Text drawn with a real font through GDI into a picture, as a window would
// show it.
#pragma once

#include <windows.h>

#include <cstring>
#include <string>

#include "pixel_image.h"
#include "dib.h"

#include <vector>

// One line of text and where its top-left goes.
struct TextLine {
    int x, y;
    std::wstring text;
};

inline PixelImage DrawTextLinesImage(int w, int h, const std::vector<TextLine>& lines, uint32_t fg, uint32_t bg,
                                     int pixelHeight = 16, const wchar_t* face = L"WenQuanYi Micro Hei")
{
    BITMAPINFO bi = TopDownDibInfo(w, h);
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HFONT font = CreateFontW(-pixelHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH, face);
    HGDIOBJ oldBmp = SelectObject(dc, bmp);
    HGDIOBJ oldFont = SelectObject(dc, font);
    HBRUSH brush = CreateSolidBrush(RGB(RedOf(bg), GreenOf(bg), BlueOf(bg)));
    RECT all = {0, 0, w, h};
    FillRect(dc, &all, brush);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(RedOf(fg), GreenOf(fg), BlueOf(fg)));
    for (const TextLine& line : lines) TextOutW(dc, line.x, line.y, line.text.c_str(), (int)line.text.size());
    GdiFlush();
    PixelImage img(w, h);
    std::memcpy(img.pixels.data(), bits, (size_t)w * h * 4);
    for (uint32_t& p : img.pixels) p &= 0xFFFFFF;
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBmp);
    DeleteObject(brush);
    DeleteObject(font);
    DeleteObject(bmp);
    DeleteDC(dc);
    return img;
}

inline PixelImage DrawTextImage(int w, int h, const std::wstring& text, int x, int y, uint32_t fg, uint32_t bg,
                                int pixelHeight = 16, const wchar_t* face = L"WenQuanYi Micro Hei")
{
    return DrawTextLinesImage(w, h, {{x, y, text}}, fg, bg, pixelHeight, face);
}
