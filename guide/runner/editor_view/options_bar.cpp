#include "options_bar.h"

#include "globals.h"
#include "idioms/top_band_search.h"
#include "plugin_wrappers.h"

bool FindOptionsBarMarker(const RECT& area, int& x, int& y)
{
    const CString dir = g_AppDir;
    CString pictures;
    pictures.Format("%s\\findpic\\小工具栏左边标识0.bmp|%s\\findpic\\小工具栏左边标识1.bmp", dir.GetString(),
                    dir.GetString());
    // The bar stays where it is from step to step: its rows are looked at first.
    static TopBandPictureSearch search;
    return search.Find(area, pictures, "000000", x, y) >= 0;
}

int OptionsBarModeOf(const CString& word)
{
    if (word == "路径") return kModePath;
    if (word == "形状") return kModeShape;
    return kModeOther;
}

CString ReadOptionsBarModeWord() { return ReadOptionsBarText(60, 110); }

CString ReadOptionsBarText(int left, int right)
{
    const RECT screen = {0, 0, g_ScreenWidth, g_ScreenHeight + 20};
    int x = 0, y = 0;
    if (!FindOptionsBarMarker(screen, x, y)) return CString();
    return Ocr(x + left, y, x + right, y + 30, "c5c5c5-505050", 1.0);
}
