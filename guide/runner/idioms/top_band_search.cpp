#include "top_band_search.h"

#include "plugin_wrappers.h"

namespace {

long SearchArea(const RECT& area, const CString& pictures, const char* delta, int& x, int& y)
{
    VARIANT vx, vy;
    VariantInit(&vx);
    VariantInit(&vy);
    const long found = FindPic(area.left, area.top, area.right, area.bottom, pictures, delta, 1.0, 0, &vx, &vy);
    if (found < 0) return -1;
    x = PluginCoord(vx);
    y = PluginCoord(vy);
    return found;
}

}  // namespace

int TopBandPictureSearch::BandBottom(const RECT& area) const
{
    const int top = lastTop_.load();
    if (top == INT_MIN || top < area.top) return INT_MIN;
    const int bottom = top + kBelowLastTop;
    return bottom < area.bottom ? bottom : INT_MIN;
}

long TopBandPictureSearch::Find(const RECT& area, const CString& pictures, const char* delta, int& x, int& y)
{
    const int bandBottom = BandBottom(area);
    if (bandBottom != INT_MIN) {
        const RECT band = {area.left, area.top, area.right, bandBottom};
        int bx = 0, by = 0;
        if (SearchArea(band, pictures, delta, bx, by) == 0) {
            x = bx;
            y = lastTop_ = by;
            return 0;
        }
    }
    const long found = SearchArea(area, pictures, delta, x, y);
    if (found >= 0) lastTop_ = y;
    return found;
}
