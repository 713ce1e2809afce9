/*
 * Shows a teacher's picture in a skinned topmost window and places it at a fixed point or where
 * the editor's rulers begin. Requests from other threads are posted to the UI thread, where ShowAt
 * creates the window if needed, stores the mode and calls ShowImage. That loads the picture, asks
 * FindPlace for the position and only then changes the window. Losing the focus hides the window
 * but does not destroy it, so the next request uses it again.
 */
#include "reference_picture/image_wnd.h"

#include <cstdlib>
#include <cstring>

#include "control.h"
#include "draw_info.h"
#include "finders.h"
#include "globals.h"
#include "reference_picture/ani_image.h"
#include "reference_picture/reference_picture_access.h"
#include "render_engine.h"
#include "ui_thread.h"

using namespace KiteLib;

namespace {

const POINT kFixedPlace = {312, 83};

// The position of a template found in the rectangle, as FindPicXY gives it.
bool FindRulerMark(int x1, int y1, int x2, int y2, const char* picture, POINT& at)
{
    CString x, y;
    // FindPicXY answers 0 for a hit and gives the position as text. On a miss `at` is left unset,
    // so callers read it only after true.
    if (FindPicXY(x1, y1, x2, y2, picture, x, y) != 0) return false;
    at.x = atoi(x);
    at.y = atoi(y);
    return true;
}

}  // namespace

void CImageWnd::ShowAt(int x, int y, CKiteString picture, const char* /*unused*/, int mode)
{
    if (!::IsWindow(GetHWND()))
        Create(NULL, "ImageWnd", WS_POPUP | WS_CAPTION | WS_MAXIMIZEBOX, WS_EX_TOPMOST | WS_EX_TOOLWINDOW);
    if (!::IsWindow(GetHWND())) return;
    // Stored before ShowImage, because FindPlace chooses the position by it.
    m_nPlacementMode = mode;
    ShowImage(x, y, picture.GetData());
}

// The window is placed before it takes the picture's size, so that a failed
// placement leaves it as it was rather than resized at the screen's corner.
int CImageWnd::ShowImage(int /*x*/, int /*y*/, const char* picture)
{
    TDrawInfo info;
    info.Parse(picture, "", &m_Manager);
    // Loaded first because the window and the picture control both take their size from it; a
    // picture that does not load ends the call before anything is moved.
    const TImageInfo* image =
        m_Manager.GetImageEx(info.sImageName.GetData(), info.sResType.GetData(), info.dwMask, info.bHSL, NULL);
    if (image == NULL) return 0;

    POINT place;
    if (!FindPlace(place)) return 0;
    ::SetWindowPos(GetHWND(), HWND_TOPMOST, place.x, place.y, image->nWidth, image->nHeight, SWP_NOACTIVATE);

    // The caption is as tall as the picture, which lets the learner drag the window by the picture
    // and not just by a strip at its top.
    RECT caption = {0, 0, 0, image->nHeight};
    m_Manager.SetCaptionRect(caption);
    if (CControlUI* pictureControl = m_Manager.FindControl("btn_pic")) {
        pictureControl->SetFixedWidth(image->nWidth);
        pictureControl->SetFixedHeight(image->nHeight);
        pictureControl->SetBkImage(picture);
    }
    ::ShowWindow(GetHWND(), SW_SHOW);
    return 1;
}

int CImageWnd::PlaceAtCanvasOrigin(int /*width*/, int /*height*/)
{
    POINT place;
    // The zero sizes in the call below are ignored because of SWP_NOSIZE, and a hidden window
    // stays hidden.
    if (!FindPlace(place)) return 0;
    ::SetWindowPos(GetHWND(), HWND_TOPMOST, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    return 1;
}

// The canvas origin is where the rulers' zero points are (2 pixels inside
// their marks), or where the rulers start when no zero point shows.
bool CImageWnd::FindPlace(POINT& place) const
{
    if (m_nPlacementMode != 1) {
        place = kFixedPlace;
        return true;
    }
    const CRect p = g_PhotoshopRect.Get();
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    POINT mark;
    // 0 stands for "not found" in both directions, which are searched separately: x may come from
    // a zero mark while y comes from the start of its ruler.
    int x = 0, y = 0;
    // With the editor's left and top at 0 on a screen 1920 wide, this searches x 55 to 1626 and y
    // 80 to 110. A mark found at x 400 gives 402.
    if (FindRulerMark(p.left + 55, p.top + 80, screenWidth - 294, p.top + 110, ".\\findpic\\x坐标.bmp", mark))
        x = mark.x + 2;
    else if (FindRulerMark(p.left + 50, p.top + 80, p.left + 135, p.top + 118, ".\\findpic\\标尺起始点.bmp", mark))
        x = mark.x;
    if (FindRulerMark(p.left + 38, p.top + 98, p.left + 59, p.bottom - 17, ".\\findpic\\y坐标.bmp", mark))
        y = mark.y + 2;
    else if (FindRulerMark(p.left + 37, p.top + 90, p.left + 62, p.top + 180, ".\\findpic\\y坐标起始位置.bmp", mark))
        y = mark.y;
    // One coordinate is not enough: with either missing, place is left untouched and the callers
    // do not move the window.
    if (x == 0 || y == 0) return false;
    place.x = x;
    place.y = y;
    return true;
}

CControlUI* CImageWnd::CreateControl(LPCSTR pstrClass)
{
    if (pstrClass != NULL && _stricmp(pstrClass, "AniImage") == 0) return new CAniImageUI;
    // Null means that the tag is not one this window makes itself.
    return NULL;
}

void CImageWnd::InitWindow()
{
    if (CControlUI* close = m_Manager.FindControl("closebtn")) close->SetVisible(false);
}

void CImageWnd::OnClick(TNotifyUI& msg)
{
    if (msg.pSender == NULL) return;
    const char* name = msg.pSender->GetName().GetData();
    if (_stricmp(name, "closebtn") == 0)
        Close(2);
    else if (_stricmp(name, "minbtn") == 0)
        SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    else if (_stricmp(name, "maxbtn") == 0)
        SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    else if (_stricmp(name, "restorebtn") == 0)
        SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
}

LRESULT CImageWnd::HandleCustomMessage(UINT uMsg, WPARAM, LPARAM, BOOL& bHandled)
{
    // Left unhandled even for WM_KILLFOCUS, so that the message still gets its normal processing
    // after the window is hidden.
    bHandled = FALSE;
    if (uMsg == WM_KILLFOCUS) ::ShowWindow(GetHWND(), SW_HIDE);
    return 0;
}

namespace {

// The reference-picture window of the overlays: CImageWnd, reached through
// the UI thread.
class ImageWndReference : public ReferencePictureWindow {
public:
    void ShowPicture(const CString& picture, int mode) override
    {
        // The work may run after the caller has returned, so it holds its own copy of the text and
        // not the reference.
        const CKiteString copy = picture.GetString();
        // Instance is called inside the posted work, so that the object too is first made on the
        // UI thread. ShowAt ignores the 100 and 200.
        PostToUiThread([copy, mode] { CImageWnd::Instance()->ShowAt(100, 200, copy, "", mode); });
    }
    void Hide() override
    {
        PostToUiThread([] {
            // Existing, not Instance: a request to hide must not create the window.
            CImageWnd* window = CImageWnd::Existing();
            if (window != nullptr && ::IsWindow(window->GetHWND())) ::ShowWindow(window->GetHWND(), SW_HIDE);
        });
    }
};

}  // namespace

void UseImageWndForReferencePictures()
{
    // Static because SetReferencePictureWindow is given only a pointer, which is used long after
    // this function returns.
    static ImageWndReference s_reference;
    SetReferencePictureWindow(&s_reference);
}
