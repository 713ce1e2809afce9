// The comparison window's drop shadow: a frame of pictures 20 pixels thick
// around a transparent middle, composed from the pieces in "res//阴影//".
//
// Corners are 20 x 20. An edge between its corners (L = its length - 40) is
// covered by tiles of 40, then the remainder r = L mod 40 by a tens piece
// (10, 20 or 30) and a units piece (1 to 9): a 195-pixel edge gets four
// tiles, the 30 piece and the 5 piece.
#pragma once

#include <vector>

#include "cstring.h"

struct ShadowPiece {
    int at;      // offset along the edge from the window's corner
    int length;  // 40 for a tile, 10, 20 or 30, or 1 to 9
};

// The pieces of an edge of a window side of that length, in drawing order;
// none for sides of 40 pixels or less (the corners cover them).
std::vector<ShadowPiece> ShadowEdgePieces(int sideLength);

// "res//阴影//top.png" for a tile, "res//阴影//top_30.png", "res//阴影//top_7.png";
// edge is "top", "bottom", "left" or "right".
CString ShadowPieceFile(const char* edge, int length);

// Draws the four corners and the four edges of a W x H frame onto the
// graphics (a 32-bit premultiplied surface). A piece that does not load stays
// transparent. Runs GDI+ (started by the caller).
namespace Gdiplus { class Graphics; }
void DrawShadowPieces(Gdiplus::Graphics& graphics, int width, int height);

// The largest frame the off-screen surface holds, each way.
const int kShadowSurface = 2000;
