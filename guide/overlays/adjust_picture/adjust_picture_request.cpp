/*
 * Turns requests from lesson threads into work posted to the UI thread, which opens or destroys a
 * single adjustment picture. Each opening first destroys the picture before it, then fills a new
 * one and creates its window. g_OpenedAdjustPicture owns the picture and stays null when creation
 * fails.
 */
#include "adjust_picture/adjust_picture_request.h"

#include "adjust_picture/adjust_picture.h"
#include "log_file.h"
#include "overlay_resource_ids.h"
#include "ui_thread.h"

namespace {

// The picture opened last; only the UI thread touches it.
CTheTurePic1* g_OpenedAdjustPicture = nullptr;

void DestroyOpened()
{
    CTheTurePic1* picture = g_OpenedAdjustPicture;
    if (!picture) return;
    g_OpenedAdjustPicture = nullptr;
    delete picture;  // destroys its window here, on its own thread
}

void Open(const AdjustPictureRequest& request)
{
    DestroyOpened();
    CTheTurePic1* picture = new CTheTurePic1;
    picture->m_strPicPath = request.picture;
    picture->m_strPageName = request.pageName;
    picture->m_nAdjustIndex = request.recordNo;
    picture->m_bMultiPanel = request.multiPanel;
    // OnInitDialog runs inside Create and reads the fields above, so they are set first.
    if (!picture->Create(IDD_ADJUST_PICTURE, nullptr)) {
        g_LogFile.Log("adjustment picture: could not be made for %s", request.picture.GetString());
        delete picture;
        return;
    }
    g_OpenedAdjustPicture = picture;
}

}  // namespace

bool OpenAdjustPicture(const AdjustPictureRequest& request)
{
    // The lambda keeps its own copy of the request, as the caller's may be gone when it runs.
    if (PostToUiThread([request] { Open(request); })) return true;
    g_LogFile.Log("adjustment picture: no UI thread to open %s on", request.picture.GetString());
    return false;
}

void DestroyAdjustPicture() { PostToUiThread(DestroyOpened); }
