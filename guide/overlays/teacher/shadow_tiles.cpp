#include "teacher/shadow_tiles.h"

#include <objidl.h>
#include <gdiplus.h>

#include "text/code_page.h"

std::vector<ShadowPiece> ShadowEdgePieces(int sideLength)
{
    std::vector<ShadowPiece> pieces;
    const int between = sideLength - 40;
    if (between <= 0) return pieces;
    const int tiles = between / 40, rest = between % 40;
    for (int i = 0; i < tiles; ++i) pieces.push_back({20 + 40 * i, 40});
    int at = 20 + 40 * tiles;
    if (rest >= 10) {
        pieces.push_back({at, rest / 10 * 10});
        at += rest / 10 * 10;
    }
    if (rest % 10) pieces.push_back({at, rest % 10});
    return pieces;
}

CString ShadowPieceFile(const char* edge, int length)
{
    CString path;
    if (length == 40) {
        path.Format("res//阴影//%s.png", edge);
    } else {
        path.Format("res//阴影//%s_%d.png", edge, length);
    }
    return path;
}

namespace {

void DrawPiece(Gdiplus::Graphics& graphics, const CString& file, int x, int y, int w, int h)
{
    std::wstring wide = AnsiToWide(file);
    Gdiplus::Image picture(wide.c_str(), TRUE);
    if (picture.GetLastStatus() != Gdiplus::Ok) return;
    graphics.DrawImage(&picture, x, y, w, h);
}

}  // namespace

void DrawShadowPieces(Gdiplus::Graphics& graphics, int w, int h)
{
    DrawPiece(graphics, "res//阴影//left_top.png", 0, 0, 20, 20);
    DrawPiece(graphics, "res//阴影//left_bottom.png", 0, h - 20, 20, 20);
    DrawPiece(graphics, "res//阴影//right_top.png", w - 20, 0, 20, 20);
    DrawPiece(graphics, "res//阴影//right_bottom.png", w - 20, h - 20, 20, 20);
    for (const ShadowPiece& p : ShadowEdgePieces(w)) DrawPiece(graphics, ShadowPieceFile("top", p.length), p.at, 0, p.length, 20);
    for (const ShadowPiece& p : ShadowEdgePieces(w))
        DrawPiece(graphics, ShadowPieceFile("bottom", p.length), p.at, h - 20, p.length, 20);
    for (const ShadowPiece& p : ShadowEdgePieces(h)) DrawPiece(graphics, ShadowPieceFile("left", p.length), 0, p.at, 20, p.length);
    for (const ShadowPiece& p : ShadowEdgePieces(h))
        DrawPiece(graphics, ShadowPieceFile("right", p.length), w - 20, p.at, 20, p.length);
}
