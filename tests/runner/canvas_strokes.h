// The canvas's strokes as the stand-in editor logs them ("canvas down x y
// mods", "canvas move x y mods", "canvas up x y mods"): one press to its
// release each, in order.
#pragma once

#include <windows.h>

#include <stdio.h>
#include <stdlib.h>

#include <string>
#include <vector>

struct CanvasStroke {
    POINT down = {-1, -1}, up = {-1, -1};  // up stays -1 until the release is logged
    std::string downMods, upMods;
    std::vector<POINT> moves;
    size_t downLine = 0, upLine = 0;  // the log lines of the press and the release
};

inline std::vector<CanvasStroke> CanvasStrokes(const std::vector<std::string>& lines)
{
    std::vector<CanvasStroke> strokes;
    for (size_t i = 0; i < lines.size(); ++i) {
        POINT p;
        char mods[64] = "";
        if (sscanf(lines[i].c_str(), "canvas down %ld %ld %63s", &p.x, &p.y, mods) == 3) {
            strokes.push_back(CanvasStroke());
            strokes.back().down = p;
            strokes.back().downMods = mods;
            strokes.back().downLine = i;
        } else if (!strokes.empty() && sscanf(lines[i].c_str(), "canvas move %ld %ld %63s", &p.x, &p.y, mods) == 3) {
            strokes.back().moves.push_back(p);
        } else if (!strokes.empty() && sscanf(lines[i].c_str(), "canvas up %ld %ld %63s", &p.x, &p.y, mods) == 3) {
            strokes.back().up = p;
            strokes.back().upMods = mods;
            strokes.back().upLine = i;
        }
    }
    return strokes;
}

// Whether the stroke moved through the point.
inline bool StrokePasses(const CanvasStroke& s, POINT p)
{
    for (POINT m : s.moves)
        if (m.x == p.x && m.y == p.y) return true;
    return false;
}

// Whether the stroke moved within `tolerance` pixels of the point: a busy
// canvas gets one move message for several pointer moves (the system folds
// them), so a point the pointer only passed on its way may not be logged
// itself.
inline bool StrokePassesNear(const CanvasStroke& s, POINT p, int tolerance)
{
    for (POINT m : s.moves)
        if (abs(m.x - p.x) <= tolerance && abs(m.y - p.y) <= tolerance) return true;
    return false;
}
