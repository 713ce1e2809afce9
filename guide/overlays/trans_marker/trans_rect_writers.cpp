#include "trans_marker/trans_rect_writers.h"

#include "image.h"
#include "menu_frame/menu_rect_ini.h"
#include "trans_marker/trans_marker.h"
#include "trans_marker/trans_marker_shape.h"

namespace {

void WriteAndShow(const char* iniPath, int kind, CWnd* marker, int x, int y, const char* picture, CString& out)
{
    RectIni record;
    record.x = x;
    record.y = y;
    record.width = 32;
    record.height = 24;
    record.bmp = kind;
    CImage image;
    if (picture && SUCCEEDED(image.Load(picture))) {
        record.width = image.GetWidth() + 26;
        record.height = image.GetHeight() + 8;
    }
    WriteRectIni(iniPath, record);
    out.Format("%d|%d|%d|%d", record.x, record.y, record.width, record.height);
    if (!marker || !marker->m_hWnd) return;
    ::InvalidateRect(marker->m_hWnd, nullptr, TRUE);
    ::ShowWindowAsync(marker->m_hWnd, SW_SHOWNOACTIVATE);
}

}  // namespace

void WriteTransRect(int x, int y, const char* picture, CString& out)
{
    WriteAndShow(kTransRectIniPath, kTransTabDown, g_TransDialog.load(), x, y, picture, out);
}

void WriteTransRectUp(int x, int y, const char* picture, CString& out)
{
    WriteAndShow(kTransRectUpIniPath, kTransTabUp, g_TransDialogUp.load(), x, y, picture, out);
}
