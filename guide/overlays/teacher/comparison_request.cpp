#include "teacher/comparison_request.h"

#include "globals.h"
#include "log_file.h"
#include "overlay_resource_ids.h"
#include "teacher/shadow.h"
#include "teacher/teacher_pictures.h"
#include "ui_thread.h"

namespace {

// The window opened last; only the UI thread touches it.
CShadow* g_OpenedComparison = nullptr;

void DestroyOpened()
{
    CShadow* shadow = g_OpenedComparison;
    if (!shadow) return;
    g_OpenedComparison = nullptr;
    // Closing takes the picture window with it; a window its owner took
    // down no longer can, and leaves the picture window to us.
    if (::IsWindow(shadow->m_hWnd)) shadow->SendMessage(WM_CLOSE);
    delete shadow->PictureWindow();
    if (g_ComparisonWnd == shadow->m_hWnd) g_ComparisonWnd = nullptr;
    delete shadow;  // destroys its window here, on its own thread
}

void Open(const ComparisonRequest& request)
{
    DestroyOpened();
    HWND viewer = FindWindowA("ScreenShotWnd", "ScreenShotWnd");
    g_ComparisonWnd = viewer;
    CWnd* owner = viewer ? CWnd::FromHandle(viewer) : nullptr;
    CShadow* shadow = new CShadow;
    shadow->m_strTitle = request.title;
    shadow->m_strPicPath = request.picture;
    shadow->m_strPageName = request.pageName;
    shadow->m_bStyleList = request.styleList;
    shadow->m_nStep = request.recordNo;
    // With no teacher's picture to show (the one asked for, the label's, the
    // course's result) the window would stand blank over the editor, where
    // it may hide the very button the step's bubble asks for.
    shadow->ResolvePicPath();
    if (!request.styleList && !PictureLoads(shadow->m_strPicPath)) {
        g_LogFile.Log("comparison window: no teacher picture for %s (nor the step label's nor the course's result); "
                      "not shown",
                      request.picture.GetString());
        delete shadow;
        return;
    }
    if (!shadow->Create(IDD_SHADOW, owner)) {
        g_LogFile.Log("comparison window: could not be made for %s", request.picture.GetString());
        delete shadow;
        return;
    }
    g_OpenedComparison = shadow;
    g_ComparisonWnd = shadow->m_hWnd;
    shadow->ShowWindow(SW_SHOWNOACTIVATE);
}

}  // namespace

CString ComparisonPicture(const CString& screenshotFolder, const CString& label)
{
    CString path;
    path.Format("%s%s_compare.jpg", screenshotFolder.GetString(), label.GetString());
    return path;
}

bool OpenComparisonWindow(const ComparisonRequest& request)
{
    if (PostToUiThread([request] { Open(request); })) return true;
    g_LogFile.Log("comparison window: no UI thread to open %s on", request.picture.GetString());
    return false;
}

void DestroyComparisonWindow()
{
    PostToUiThread(DestroyOpened);
}
