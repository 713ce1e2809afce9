// Picture files that the overlay windows load, written by the tests: the
// shadow pieces, the page and slide buttons, and the teacher's screenshots,
// each in the format its name says (PNG, GIF, JPEG, BMP) and in flat colours
// the tests look for on the screen.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

// Writes a w x h picture whose pixel (x, y) is colour(x, y) as 0xAARRGGBB, in
// the format of the file's extension (.png, .gif, .jpg, .bmp). Creates the
// folders on the way. true when written.
bool WritePicture(const std::string& path, int w, int h, const std::function<DWORD(int x, int y)>& colour);
// One opaque colour (0xRRGGBB).
bool WriteFlatPicture(const std::string& path, int w, int h, DWORD rgb);

// The 56 shadow pieces under res\阴影\ with the product's alpha profile across
// each edge (from the outside in: 0, 0, 0, 2, 7, 14, 24, 36, 50, 67, then 0).
extern const BYTE kShadowProfile[20];
void WriteShadowPieces();

// The page buttons' pictures (five per page; the "_on" picture orange, "_no"
// light blue, "_n" grey, "_h" bright blue, "_d" dark blue), the slide
// button's six pictures, the placeholder and the bobbing hint picture.
const DWORD kPageOnColour = 0xFF8C00;
const DWORD kPageNotShownColour = 0xA0C8F0;
const DWORD kPageShownColour = 0x909090;
const DWORD kPageHoverColour = 0x1E90FF;
const DWORD kPageDownColour = 0x1C2C6C;
void WriteTeacherButtonPictures();
