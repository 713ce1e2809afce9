// The hand-over record of the menu-area frame: section [RECT] of
// .//menu_rect.ini in the current folder. The step guidance writes the
// target's rectangle and the frame's shape number, then repaints and shows the
// frame; the frame reads the record at every paint.
#pragma once

struct RectIni {
    int x = 0;       // target's top-left corner, screen pixels
    int y = 0;
    int width = 0;   // target's size
    int height = 0;
    int bmp = 0;     // the frame's shape number
};

inline RectIni MakeRectIni(int x, int y, int width, int height, int bmp)
{
    RectIni r;
    r.x = x;
    r.y = y;
    r.width = width;
    r.height = height;
    r.bmp = bmp;
    return r;
}

extern const char kMenuRectIniPath[];  // ".//menu_rect.ini"

// Each key read as decimal text; a missing file or key, or text that is not
// a number, reads as 0.
RectIni ReadMenuRectIni();

// Replaces the whole record in one write, without deleting the file first, so
// a paint that runs meanwhile reads the old or the new values, never zeros.
// true when written.
bool WriteMenuRectIni(const RectIni& record);

// The same record in another hand-over file of the same layout (the section
// is written "RECT" and read without regard to case). The section is read in
// one call and written in one call, so a reader on another thread gets the
// whole old record or the whole new one, never a mix of the two.
RectIni ReadRectIni(const char* path);
bool WriteRectIni(const char* path, const RectIni& record);

// The frame around a template picture at (x, y): the picture's width plus
// extraWidth and its height plus extraHeight, or 32 by 24 when the picture
// cannot be loaded (a missing file, or a list of pictures joined by '|').
RectIni PictureFrameRecord(int x, int y, const char* picture, int extraWidth, int extraHeight, int bmp);
