/*
 * Draws the toolbox foot and answers presses on its swatches. Load must succeed first, since
 * painting and presses do nothing until it has. Swatch positions derive from the marker's screen
 * position, so hit tests use screen points directly while painting subtracts the origin. A canvas
 * press with sampling on changes the foreground colour and invalidates its swatch.
 */
#include "standin_toolbox.h"

#include <string>

namespace standin {

Toolbox g_Toolbox;

namespace {

std::string HexColour(COLORREF c)
{
    // Six hex digits and the terminating null take 7 of the 8 bytes; RGB(255, 128, 0) gives
    // "ff8000".
    char text[8];
    wsprintfA(text, "%02x%02x%02x", GetRValue(c), GetGValue(c), GetBValue(c));
    return text;
}

RECT OnClient(RECT r, POINT origin)
{
    OffsetRect(&r, -origin.x, -origin.y);
    return r;
}

void PaintSwatch(HDC dc, const RECT& r, COLORREF colour)
{
    // The black fill remains as a one-pixel frame: a 17x13 swatch shows 15x11 of its colour.
    FillSolid(dc, r, RGB(0, 0, 0));
    const RECT inside = {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    FillSolid(dc, inside, colour);
}

}  // namespace

bool Toolbox::Load()
{
    const std::string marker = ReadValue("toolbox", "marker", "");
    present_ = !marker.empty();
    if (!present_) return false;
    // A picture that fails to load is only logged; the swatches still work.
    if (!picture_.Load(marker)) Log("error picture %s", marker.c_str());
    marker_ = {ReadInt("toolbox", "x", 0), ReadInt("toolbox", "y", 0)};
    foreground_ = ParseColour(ReadValue("toolbox", "foreground", ""), foreground_);
    background_ = ParseColour(ReadValue("toolbox", "background", ""), background_);
    sample_ = ReadInt("toolbox", "sample", 0) != 0;
    return true;
}

void Toolbox::Paint(HDC dc, POINT origin) const
{
    if (!present_) return;
    picture_.Paint(dc, origin, marker_.x, marker_.y);
    // The background swatch lies under the foreground one's corner.
    PaintSwatch(dc, OnClient(BackgroundSwatch(marker_), origin), background_);
    PaintSwatch(dc, OnClient(ForegroundSwatch(marker_), origin), foreground_);
}

bool Toolbox::OnLeftDown(POINT screen)
{
    if (!present_) return false;
    const RECT fg = ForegroundSwatch(marker_), bg = BackgroundSwatch(marker_);
    // Tested first because the swatches share a 4x4 corner, where the foreground one is painted on
    // top.
    if (PtInRect(&fg, screen)) {
        Log("swatch foreground %s", HexColour(foreground_).c_str());
        return true;
    }
    if (PtInRect(&bg, screen)) {
        Log("swatch background %s", HexColour(background_).c_str());
        return true;
    }
    return false;
}

void Toolbox::OnCanvasPress(POINT screen, COLORREF colour)
{
    if (!present_ || !sample_) return;
    foreground_ = colour;
    Log("sample %s %d %d", HexColour(colour).c_str(), (int)screen.x, (int)screen.y);
    Repaint();
}

void Toolbox::Repaint() const
{
    RECT r = ForegroundSwatch(marker_);
    // The two points are the rectangle's corners, turned from screen to client coordinates as
    // InvalidateRect needs.
    MapWindowPoints(nullptr, g_Main, (POINT*)&r, 2);
    InvalidateRect(g_Main, &r, FALSE);
}

}  // namespace standin
