#include "finders.h"

#include <windows.h>

#include <stdlib.h>

#include "files/path_join.h"
#include "globals.h"
#include "plugin_wrappers.h"
#include "thread_pauses.h"

namespace {

// Close buttons of document tabs: the inactive and active pictures.
const char kTabCloseButtons[] =
    "./findpic/x_1.bmp | ./findpic/x_0.bmp | ./findpic/关闭按钮活动.bmp | ./findpic/关闭按钮活动_2.bmp";
const char kTabCloseButtonsShort[] = "./findpic/x_1.bmp|./findpic/x_0.bmp";
const int kTabBandBottom = 120;
const int kResumeRightOf = 16;

// The leftmost of the pictures in the band from left on: x of its top-left
// corner, or -1. The plug-in answers a list with the first picture of the list
// that it finds anywhere, which could skip a different button further left;
// each picture is therefore searched on its own.
int LeftmostTabButton(const CString& pictures, int left, int* top = nullptr)
{
    int best = -1;
    int start = 0;
    for (;;) {
        CString one = pictures.Tokenize("|", start);
        if (start < 0) break;
        one.Trim();
        if (one.IsEmpty()) continue;
        VARIANT x, y;
        if (FindPic(left, 0, g_ScreenWidth, kTabBandBottom, one, "303030", 1.0, 0, &x, &y) == -1) continue;
        int hit = PluginCoord(x);
        if (best < 0 || hit < best) {
            best = hit;
            if (top) *top = PluginCoord(y);
        }
    }
    return best;
}

// Counts close buttons from the left edge of the band, each search resuming
// 16 pixels right of the last hit; stops counting once the count exceeds limit.
int CountTabCloseButtons(const char* pictures, int limit)
{
    int count = 0;
    int left = 0;
    while (left < g_ScreenWidth) {
        int hit = LeftmostTabButton(pictures, left);
        if (hit < 0) break;
        if (++count > limit) break;
        int next = hit + kResumeRightOf;
        if (next <= left) break;  // a hit left of the search start: do not search the same band again
        left = next;
    }
    return count;
}

}  // namespace

CString AppFindpicList(std::initializer_list<const char*> names)
{
    CString appDir = g_AppDir, list;
    std::string findpic = JoinPath(appDir, "findpic");
    for (const char* name : names) {
        if (!list.IsEmpty()) list += "|";
        list += JoinPath(findpic.c_str(), name).c_str();
    }
    return list;
}

CString AppFindpicBmpList(const std::vector<CString>& names)
{
    CString list;
    for (const CString& name : names) {
        if (!list.IsEmpty()) list += "|";
        list += AppFindpicList({(name + ".bmp").GetString()});
    }
    return list;
}

int ListPictureHeight(const CString& list, int index)
{
    int start = 0;
    CString path;
    for (int i = 0; i <= index && start >= 0; ++i) path = list.Tokenize("|", start);
    path.Trim();
    HBITMAP bitmap = (HBITMAP)LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
    BITMAP bm = {};
    int h = bitmap && GetObjectA(bitmap, sizeof(bm), &bm) ? abs(bm.bmHeight) : 0;
    if (bitmap) DeleteObject(bitmap);
    return h;
}

int FindPicXY(int x1, int y1, int x2, int y2, const char* picture, CString& x, CString& y)
{
    VARIANT vx, vy;
    int found = FindPic(x1, y1, x2, y2, picture, "000000", 1.0, 0, &vx, &vy);
    if (found != -1) {
        x.Format("%d", PluginCoord(vx));
        y.Format("%d", PluginCoord(vy));
    }
    return found;
}

int AtMostOpenDocuments(int maxOpen)
{
    if (maxOpen < 0) maxOpen = 0;
    return CountTabCloseButtons(kTabCloseButtons, maxOpen) > maxOpen ? 0 : 1;
}

int HasTabCloseButtonShort()
{
    return CountTabCloseButtons(kTabCloseButtonsShort, 0x7FFFFFFF - 1);
}

bool LastTabCloseButton(POINT& at)
{
    bool found = false;
    int left = 0;
    while (left < g_ScreenWidth) {
        int top = 0;
        int hit = LeftmostTabButton(kTabCloseButtonsShort, left, &top);
        if (hit < 0) break;
        at = {hit, top};
        found = true;
        int next = hit + kResumeRightOf;
        if (next <= left) break;
        left = next;
    }
    return found;
}

int OcrRectDark(int x1, int y1, int x2, int y2, CString& out)
{
    CString text = Ocr(x1, y1, x2, y2, "000000-505050", 1.0);
    if (text.IsEmpty()) return 0;
    out = text;
    return 1;
}

int FindLayerPanelToolbar(const char* tab)
{
    POINT probe = {g_ScreenWidth - 160, g_ScreenHeight - 20};
    char cls[64] = "";
    HWND under = WindowFromPoint(probe);
    if (under) GetClassNameA(under, cls, sizeof(cls));
    if (lstrcmpA(cls, "PSViewC") != 0) return 1;

    const char* pictures = nullptr;
    CString name(tab ? tab : "");
    if (name == "图层\\11") pictures = ".\\findpic\\右下角工具栏标识.bmp";
    else if (name == "图层\\12") pictures = ".\\findpic\\图层\\53.bmp | .\\findpic\\图层\\53_1.bmp";
    else if (name == "图层\\13") pictures = ".\\findpic\\图层\\54.bmp | .\\findpic\\图层\\54_1.bmp";
    if (!pictures) return 1;

    StepPause(500);
    VARIANT x, y;
    return FindPic(0, 0, g_ScreenWidth, g_ScreenHeight + 120, pictures, "000000", 1.0, 0, &x, &y) == -1 ? 0 : 1;
}

void FindPhotoshopEdge()
{
    const char kBackground[] = "282828";
    const int kStep = 5;
    CRect area = g_PhotoshopRect;
    if (area.IsRectEmpty()) area.SetRect(0, 0, g_ScreenWidth, g_ScreenHeight);
    if (area.IsRectEmpty()) return;

    // Left edge: along the middle row; top edge: down the column just inside it.
    int middle = (area.top + area.bottom) / 2;
    int edgeX = -1;
    for (int x = area.left; x < area.right; x += kStep)
        if (GetColor(x, middle) == kBackground) { edgeX = x; break; }
    if (edgeX < 0) return;
    int column = edgeX + kStep;
    int edgeY = -1;
    for (int y = area.top; y < area.bottom; y += kStep)
        if (GetColor(column, y) == kBackground) { edgeY = y; break; }
    if (edgeY < 0) return;
    g_standard_x = edgeX;
    g_standard_y = edgeY;
}
