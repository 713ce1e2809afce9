#include "sign_search.h"

#include "plugin_wrappers.h"

namespace {

// The sign pictures are a few dozen pixels wide: a look this far right of
// and below the last hit holds them whole. A larger one is found by the
// search of the whole area.
const int kSignReach = 100;

bool FindSignIn(const RECT& area, const CString& pictures, const char* delta, POINT& at)
{
    if (area.right <= area.left || area.bottom <= area.top) return false;
    VARIANT x, y;
    if (FindPic(area.left, area.top, area.right, area.bottom, pictures, delta, 1.0, 0, &x, &y) < 0) return false;
    at = {PluginCoord(x), PluginCoord(y)};
    return true;
}

bool StillInPlace(const SignSighting& last)
{
    RECT now = {};
    return last.seen && IsWindow(last.window) && GetWindowRect(last.window, &now) && EqualRect(&now, &last.rect);
}

}  // namespace

bool FindSignAgain(SignSighting& last, const RECT& area, const CString& pictures, const char* delta, POINT& at)
{
    bool found = false;
    if (StillInPlace(last)) {
        RECT there = {last.at.x, last.at.y, last.at.x + kSignReach, last.at.y + kSignReach};
        found = IntersectRect(&there, &there, &area) && FindSignIn(there, pictures, delta, at);
    }
    if (!found) found = FindSignIn(area, pictures, delta, at);
    last = SignSighting();
    if (!found) return false;
    last.window = WindowFromPoint(at);
    last.seen = last.window && GetWindowRect(last.window, &last.rect);
    last.at = at;
    return true;
}
