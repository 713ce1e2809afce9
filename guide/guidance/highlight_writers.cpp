#include "highlight_writers.h"

#include <windows.h>

#include <stdio.h>
#include <string.h>

#include "bring_photoshop.h"
#include "files/path_join.h"
#include "globals.h"
#include "marks/other_rect_ini.h"
#include "marks/rect_other.h"
#include "marks/round_wnd.h"
#include "menu_frame/dia_rect_model.h"
#include "menu_frame/menu_rect_ini.h"
#include "overlay_access.h"
#include "plugin_wrappers.h"

SharedValue<HighlightRect> g_HighlightRect;

namespace {

// Menu titles of Photoshop's menu bar: their frame is a fixed 60 px wide.
const char* const kMenuBarTitles[] = {"文件", "编辑", "图像", "图层", "文字", "选择",
                                      "滤镜", "3D",   "视图", "窗口", "帮助"};
const int kMenuTitleWidth = 60;
const int kItemFallbackWidth = 32;
const int kItemHeight = 26;

enum class Frame { Repaint, Reload };

void StoreHighlight(const RectIni& r) { g_HighlightRect = HighlightRect{r.x, r.y, r.width, r.height}; }

void FormatOut(const RectIni& r, CString& out) { out.Format("%d|%d|%d|%d", r.x, r.y, r.width, r.height); }

HWND OtherFrameWindow()
{
    CRect_Other* frame = g_RectOtherWnd.load();
    if (frame && frame->m_hWnd) return frame->m_hWnd;
    return FindRectangleFrame();
}

HWND RoundMarkerWindow()
{
    CRoundWnd* marker = g_RoundWnd.load();
    return marker ? marker->m_hWnd : nullptr;
}

// Shows a frame over Photoshop without taking the focus from it, and
// without waiting for the UI thread: the record it reads is written first.
void ShowFrame(HWND frame, Frame how)
{
    if (!frame) return;
    if (how == Frame::Repaint) {
        ShowOverlay(frame, true);
        return;
    }
    PostOverlayWork(frame, OverlayAfter::Shown, [frame] {
        ::SendMessageA(frame, WM_MENU_RECT_RELOAD, 0, 0);
        ::ShowWindow(frame, SW_SHOWNOACTIVATE);
    });
}

void WriteMenuFrame(const RectIni& record, bool storeHighlight, Frame how = Frame::Repaint)
{
    if (storeHighlight) StoreHighlight(record);
    WriteMenuRectIni(record);
    ShowFrame(FindMenuFrame(), how);
}

void WritePictureFrame(int x, int y, const char* picture, int extraWidth, int extraHeight, int bmp,
                       CString& out, Frame how = Frame::Repaint)
{
    RectIni record = PictureFrameRecord(x, y, picture, extraWidth, extraHeight, bmp);
    FormatOut(record, out);
    WriteMenuFrame(record, true, how);
}

bool IsMenuBarTitle(const char* item)
{
    for (const char* title : kMenuBarTitles) {
        if (strcmp(item, title) == 0) return true;
    }
    return false;
}

// The popup menu or floating panel the item at (x, y) lies in, when one is
// in front. With a submenu open, two menus show: the one holding the point.
HWND ItemContainer(int x, int y)
{
    HWND popup = nullptr, shown = nullptr;
    POINT at = {x, y};
    while ((popup = ::FindWindowExA(nullptr, popup, "#32768", nullptr)) != nullptr) {
        if (!::IsWindowVisible(popup)) continue;
        RECT r = {};
        ::GetWindowRect(popup, &r);
        if (::PtInRect(&r, at)) return popup;
        if (!shown) shown = popup;
    }
    if (shown) return shown;
    HWND front = ::GetForegroundWindow();
    char cls[64] = "";
    if (front) ::GetClassNameA(front, cls, sizeof cls);
    return strcmp(cls, "PSFloatC") == 0 ? front : nullptr;
}

// The item text's size in the system's menu font, with the frame's margins.
bool TextFrameSize(const char* item, int& width, int& height)
{
    if (!item || !*item) return false;
    HDC dc = ::GetDC(nullptr);
    if (!dc) return false;
    HGDIOBJ old = ::SelectObject(dc, ::GetStockObject(DEFAULT_GUI_FONT));
    SIZE size = {};
    BOOL measured = ::GetTextExtentPoint32A(dc, item, (int)strlen(item), &size);
    ::SelectObject(dc, old);
    ::ReleaseDC(nullptr, dc);
    if (!measured || size.cx <= 0) return false;
    width = size.cx + 20;
    height = kItemHeight;
    return true;
}

RectIni MenuItemRecord(int x, int y, const char* item, int bmp)
{
    RectIni r = MakeRectIni(x, y, kItemFallbackWidth, kItemHeight, bmp);
    if (item && IsMenuBarTitle(item)) {
        r.width = kMenuTitleWidth;
    } else if (HWND container = ItemContainer(x, y)) {
        RECT window = {}, client = {};
        ::GetWindowRect(container, &window);
        ::GetClientRect(container, &client);
        r.x = window.left + 10;
        r.width = client.right - client.left;
    } else {
        TextFrameSize(item, r.width, r.height);
    }
    return r;
}

void WriteMenuItemFrame(int x, int y, const char* item, int bmp, CString& out)
{
    RectIni record = MenuItemRecord(x, y, item, bmp);
    FormatOut(record, out);
    WriteMenuFrame(record, true);
}

void WriteOtherFrame(const RectIni& record) { WriteRectIni(kOtherRectIniPath, record); }

void WriteOtherFrameAndReload(const RectIni& record)
{
    StoreHighlight(record);
    WriteOtherFrame(record);
    HWND frame = OtherFrameWindow();
    // The reload repaints and shows the frame; once more after Photoshop is
    // in front again.
    auto reload = [frame] { ::SendMessageA(frame, WM_OTHER_RECT_RELOAD, 0, 0); };
    if (frame) PostOverlayWork(frame, OverlayAfter::Shown, reload);
    BringPhotoshopToFront();
    if (frame) PostOverlayWork(frame, OverlayAfter::Shown, reload);
}

// x of the screen's first match of the pictures (the first picture of the
// list that shows, at its topmost, then leftmost place), or -1. The band
// from the screen's top to bandBottom is searched first, a fraction of the
// screen's capture: the list's first picture found there is the whole
// screen's answer too. The whole screen when the band shows only a later
// picture or none (or bandBottom is 0).
int FirstPictureX(const std::string& pictures, long bandBottom)
{
    const long width = g_ScreenWidth.load() > 0 ? g_ScreenWidth.load() : ::GetSystemMetrics(SM_CXSCREEN);
    const long height = g_ScreenHeight.load() > 0 ? g_ScreenHeight.load() : ::GetSystemMetrics(SM_CYSCREEN);
    VARIANT x, y;
    VariantInit(&x);
    VariantInit(&y);
    if (bandBottom > 0 && bandBottom < height + 60 &&
        FindPic(0, 0, width + 200, bandBottom, pictures.c_str(), "000000", 1.0, 0, &x, &y) == 0)
        return PluginCoord(x);
    if (FindPic(0, 0, width + 200, height + 60, pictures.c_str(), "000000", 1.0, 0, &x, &y) < 0) return -1;
    return PluginCoord(x);
}

// x of the right-edge marker of the dialog or panel in front, or -1; with
// both, the second marker picture is looked for as well. The Layers panel's
// marker stands in its header, above the panel's anchor: a row's frame looks
// above the anchor first (bandBottom; 0 for the whole screen).
int RightEdgeMarkerX(bool both = false, long bandBottom = 0)
{
    CString appDir = g_AppDir;
    std::string markers = JoinPath(appDir, "findpic\\右侧对话框标识.bmp");
    if (both) markers += "|" + JoinPath(appDir, "findpic\\右侧对话框标识2.bmp");
    return FirstPictureX(markers, bandBottom);
}

// x of the Layers panel's eye column (the first eye on the screen), or -1;
// the band down to bandBottom first.
int EyeColumnX(long bandBottom)
{
    CString appDir = g_AppDir;
    return FirstPictureX(JoinPath(appDir, "findpic\\图层眼睛图标.bmp"), bandBottom);
}

int RowHeight() { return g_LayerRowMetrics[0]; }

thread_local int t_WholeScreenRowFrames = 0;

// The band a Layers panel row's frame searches the panel's marker in: down to
// the panel's anchor, once it is known; 0 (the whole screen) otherwise.
long AboveLayersAnchor() { return t_WholeScreenRowFrames ? 0 : G_tuceng_begin_y.load(); }
// The band a row's frame searches the panel's eye column in: down to the
// row's own eye (when it shows), a row and a half below y.
long DownToRowEye(int y) { return t_WholeScreenRowFrames ? 0 : y + RowHeight() * 3 / 2; }

int RowFrameWidth() { return g_LayerRowMetrics[3] - 15; }

void WriteRowFrame(int x, int y, int width, int height, int bmp, CString& out)
{
    RectIni record = MakeRectIni(x, y, width < 0 ? 0 : width, height, bmp);
    FormatOut(record, out);
    WriteMenuFrame(record, true);
}

void WriteRowToEdge(int x, int y, int bmp, CString& out)
{
    const int edge = RightEdgeMarkerX(true, AboveLayersAnchor());
    WriteRowFrame(x, y, edge > x ? edge - x : 0, RowHeight(), bmp, out);
}

void WriteRowFromEye(int x, int y, int height, int bmp, CString& out)
{
    const int eye = EyeColumnX(DownToRowEye(y));
    const int left = eye >= 0 ? eye + 33 : x;
    const int edge = RightEdgeMarkerX(true, AboveLayersAnchor());
    WriteRowFrame(left, y + 3, edge >= 0 ? edge + 15 - left : 0, height, bmp, out);
}

void WriteOtherToEdge(int x, int y, int bmp, CString& out)
{
    const int edge = RightEdgeMarkerX(true, AboveLayersAnchor());
    RectIni record = MakeRectIni(x, y, edge > x ? edge - x : 0, 0, bmp);
    StoreHighlight(record);
    FormatOut(record, out);
    WriteOtherFrame(record);
    ShowFrame(OtherFrameWindow(), Frame::Repaint);
}

}  // namespace

WholeScreenRowFrames::WholeScreenRowFrames() { ++t_WholeScreenRowFrames; }
WholeScreenRowFrames::~WholeScreenRowFrames() { --t_WholeScreenRowFrames; }

void WriteLayerRowRectBmp9(int x, int y, CString& out) { WriteRowFrame(x, y, RowFrameWidth(), RowHeight(), 9, out); }

void WriteLayerRowRectBmp10(int x, int y, CString& out) { WriteRowFrame(x, y, RowFrameWidth(), RowHeight(), 10, out); }

void WriteLayerRowRectBmp12(int x, int y, CString& out)
{
    WriteRowFrame(x, y + 3, RowFrameWidth(), RowHeight(), 12, out);
}

void WriteLayerRowRectBmp13(int x, int y, CString& out) { WriteRowFrame(x, y + 3, RowFrameWidth(), 0, 13, out); }

void WriteLayerRowRectToEdgeBmp9(int x, int y, CString& out) { WriteRowToEdge(x, y, 9, out); }

void WriteLayerRowRectToEdgeBmp10(int x, int y, CString& out) { WriteRowToEdge(x, y, 10, out); }

void WriteLayerRowRectFromEyeBmp12(int x, int y, CString& out) { WriteRowFromEye(x, y, RowHeight(), 12, out); }

void WriteLayerRowRectFromEyeBmp13(int x, int y, CString& out) { WriteRowFromEye(x, y, 0, 13, out); }

void WriteOtherRect(int x, int y, CString& out) { WriteOtherToEdge(x, y, 3, out); }

void WriteOtherRectToEdge2Bmp1(int x, int y, CString& out) { WriteOtherToEdge(x, y, 1, out); }

void WriteOtherPictureRectBmp2(int x, int y, const char* picture, CString& out)
{
    RectIni record = PictureFrameRecord(x, y, picture, 0, 0, 2);
    StoreHighlight(record);
    FormatOut(record, out);
    WriteOtherFrame(record);
    ShowFrame(OtherFrameWindow(), Frame::Repaint);
}

void WriteMenuRect(int x, int y, int width, int height, int bmp)
{
    WriteMenuFrame(MakeRectIni(x, y, width, height, bmp), true);
}

void WriteMenuRectBmp0(const CRect& rect)
{
    int x = rect.left + 6;
    WriteMenuFrame(MakeRectIni(x, rect.top, (rect.right + 10) - x, rect.bottom - rect.top, 0), false);
}

void WriteMenuRectBmp8(int x, int y, int width, int height, int)
{
    WriteMenuFrame(MakeRectIni(x, y, width, height, 8), true);
}

void WriteMenuRectBmp14(int x, int y, int width, int height)
{
    WriteMenuFrame(MakeRectIni(x, y - 2, width, height, 14), true);
}

void WriteMenuRectBmp15(int x, int y, int width, int height)
{
    WriteMenuFrame(MakeRectIni(x, y - 2, width, height, 15), true);
}

void WriteMenuRectBmp18(int x, int y, int width, int height)
{
    WriteMenuFrame(MakeRectIni(x, y, width, height, 18), true);
}

void WriteMenuRectBmp19(int x, int y, int width, int height)
{
    WriteMenuFrame(MakeRectIni(x, y, width, height, 19), false);
}

void WritePictureRectBmp1(int x, int y, const char* picture, CString& out)
{
    WritePictureFrame(x, y, picture, 26, 8, 1, out);
}

void WritePictureRectBmp2(int x, int y, const char* picture, CString& out)
{
    WritePictureFrame(x + 4, y, picture, 10, 20, 2, out);
}

void WritePictureRectBmp3(int x, int y, const char* picture, CString& out)
{
    WritePictureFrame(x, y, picture, 26, 8, 3, out);
}

void WritePictureRectBmp5(int x, int y, const char* picture, CString& out)
{
    WritePictureFrame(x, y, picture, 26, 8, 5, out);
}

void WritePictureRectBmp11(int x, int y, const char* picture, CString& out)
{
    WritePictureFrame(x, y, picture, 26, 8, 11, out);
}

void WritePictureRectBmp5Reload(int x, int y, const char* picture, CString& out)
{
    WritePictureFrame(x, y, picture, 26, 8, 5, out, Frame::Reload);
}

void WritePictureRectBmp7Reload(int x, int y, const char* picture, CString& out)
{
    WritePictureFrame(x, y, picture, 26, 8, 7, out, Frame::Reload);
}

void WriteMenuItemRect(int x, int y, const char* item, CString& out) { WriteMenuItemFrame(x, y, item, 0, out); }

void WriteMenuItemRectBmp2(int x, int y, const char* item, CString& out) { WriteMenuItemFrame(x, y, item, 2, out); }

void WriteMenuItemRectBmp2Alt(int x, int y, const char* item, CString& out)
{
    WriteMenuItemFrame(x, y, item, 2, out);
}

void WriteOtherRectBmp6(int x, int y, const char*, CString& out)
{
    RectIni record = MakeRectIni(x, y, 43, 0, 6);
    FormatOut(record, out);
    WriteOtherFrame(record);
    ShowFrame(OtherFrameWindow(), Frame::Repaint);
}

void WriteOtherRectBmp8(int x, int y, int width, int height)
{
    WriteOtherFrameAndReload(MakeRectIni(x, y, width, height, 8));
}

void WriteOtherRectBmp15(int x, int y, int width, int height)
{
    WriteOtherFrameAndReload(MakeRectIni(x, y, width, height, 15));
}

void WriteOtherRectToEdgeBmp1(int x, int y, const char* text, CString& out)
{
    RectIni record = MakeRectIni(x, y, 0, 0, 1);
    bool reset = x == 0 && y == 0 && (!text || !*text);
    if (!reset) {
        int edge = RightEdgeMarkerX();
        if (edge > x) record.width = edge - x;
    }
    FormatOut(record, out);
    WriteOtherFrame(record);
    if (HWND frame = OtherFrameWindow()) {
        RepaintOverlay(frame);
        HideOverlay(frame);
    }
}

void WriteRoundRect(int x, int y)
{
    char lines[64] = {};
    snprintf(lines, sizeof lines - 1, "x=%d%cy=%d", x, 0, y);
    WritePrivateProfileSectionA("RECT", lines, kRoundStackIniPath);
    ShowFrame(RoundMarkerWindow(), Frame::Repaint);
}
