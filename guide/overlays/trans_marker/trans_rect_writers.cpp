#include "trans_marker/trans_rect_writers.h"

#include "menu_frame/menu_rect_ini.h"
#include "overlay_requests.h"
#include "trans_marker/trans_marker.h"
#include "trans_marker/trans_marker_shape.h"

namespace {

void WriteAndShow(const char* iniPath, int kind, CWnd* marker, int x, int y, const char* picture, CString& out)
{
    RectIni record = PictureFrameRecord(x, y, picture, 26, 8, kind);
    WriteRectIni(iniPath, record);
    out.Format("%d|%d|%d|%d", record.x, record.y, record.width, record.height);
    if (marker) ShowOverlay(marker->GetSafeHwnd(), true);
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
