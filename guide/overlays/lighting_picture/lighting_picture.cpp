#include "lighting_picture/lighting_picture.h"

#include "bring_photoshop.h"
#include "globals.h"
#include "image.h"
#include "overlay_resource_ids.h"
#include "reference_picture/reference_picture_access.h"
#include "teacher/slide_aside.h"

std::atomic<int> g_LightingPreviewShown(0);

namespace {

const UINT kExpandButtonId = 1623;
const UINT_PTR kHoverTimer = 5;
const int kResultWidth = 288;
const int kTop = 73;                        // below Photoshop's menu and option bars
const COLORREF kFrameBlue = RGB(0, 101, 227);
const int kPreviewMode = 2;                 // the reference picture at its fixed place

CString StepPicturePath(const char* which)
{
    return FormatString("%s\\截图\\%s\\%d.光照效果_step_compare_%s.jpg", g_DataDir.Get().GetString(),
                        g_CourseIniSection.Get().GetString(), g_CurrentStep + 1, which);
}

// The rectangle of the dialog that a resting cursor opens the preview in.
CRect HoverArea(const CRect& window)
{
    return CRect(window.left + 10, window.top + 34, window.right - 10, window.bottom - 54);
}

}  // namespace

int LightingWindowHeight(int pictureHeight, int screenHeight)
{
    return pictureHeight + 113 > screenHeight ? screenHeight - 113 : pictureHeight + 20;
}

int LightingResultHeight(int width, int height)
{
    if (width <= 0) return 0;
    float scale = (float)kResultWidth / (float)width;
    return (int)(height * scale);
}

CTheTurePic2::CTheTurePic2(CWnd* parent) : CDialogEx(IDD_LIGHTING_PICTURE, parent) {}

CTheTurePic2::~CTheTurePic2()
{
    g_LightingPicturesShown = 0;
    ClosePreview();
}

CString CTheTurePic2::PanelPicturePath() { return StepPicturePath("mianban"); }

CString CTheTurePic2::ResultPicturePath() { return StepPicturePath("result"); }

BOOL CTheTurePic2::CreateShown()
{
    if (!Create(m_nIDTemplate, m_pParentWnd)) return FALSE;
    ShowWindow(SW_SHOW);
    return TRUE;
}

BEGIN_MESSAGE_MAP(CTheTurePic2, CDialogEx)
    ON_WM_PAINT()
    ON_WM_TIMER()
END_MESSAGE_MAP()

BOOL CTheTurePic2::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    SetWindowText("光照效果");
    g_LightingPicturesShown = 1;
    CreateSlideAsideButton(this, m_btnExpand, kExpandButtonId);
    SetTimer(kHoverTimer, 100);
    return TRUE;
}

void CTheTurePic2::OnPaint()
{
    CPaintDC dc(this);
    ::SetForegroundWindow(m_hWnd);
    m_strPanelPicPath = PanelPicturePath();
    m_strResultPicPath = ResultPicturePath();
    CImage panel;
    if (SUCCEEDED(panel.Load(m_strPanelPicPath))) {
        m_nWndWidth = panel.GetWidth() + 10;
        m_nWndHeight = LightingWindowHeight(panel.GetHeight(), GetSystemMetrics(SM_CYSCREEN));
        // Every paint puts the dialog back in place, a slid-away one included.
        CRect before;
        GetWindowRect(&before);
        SetWindowPos(&wndTopMost, 0, kTop, m_nWndWidth, m_nWndHeight, SWP_NOACTIVATE);
        MoveWindow(0, kTop, m_nWndWidth, m_nWndHeight, TRUE);
        CRect after;
        GetWindowRect(&after);
        // This paint's clip is the old window's: a moved or resized window is
        // painted once more as a whole.
        if (after != before) Invalidate(FALSE);

        CRect client;
        GetClientRect(&client);
        const int r = client.right, b = client.bottom;
        CBrush blue(kFrameBlue);
        const RECT frame[4] = {{0, 0, r, 15}, {0, 0, 21, b}, {r - 5, 0, r, b}, {0, b - 15, r, b}};
        for (const RECT& band : frame) dc.FillRect(&band, &blue);
        panel.Draw(dc.m_hDC, 5, 10);

        CImage result;
        if (SUCCEEDED(result.Load(m_strResultPicPath))) {
            const int h = LightingResultHeight(result.GetWidth(), result.GetHeight());
            result.Draw(dc.m_hDC, 5, b - h - 20, kResultWidth, h);
        }
        m_btnExpand.MoveWindow(r - 18, b / 2 + 2, 18, 22, TRUE);
        m_btnExpand.Invalidate(TRUE);
    }
    BringPhotoshopToFront();
}

LRESULT CTheTurePic2::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Out to the left edge, leaving the right end with the button on screen,
    // or back in.
    if (message == WM_COMMAND && LOWORD(wParam) == kExpandButtonId) ToggleSlideAside(m_hWnd, m_btnExpand, 10);
    // The window is going: its preview goes with it rather than lingering
    // until the runner drops the object.
    if (message == WM_DESTROY) ClosePreview();
    return CDialogEx::WindowProc(message, wParam, lParam);
}

void CTheTurePic2::OnTimer(UINT_PTR id)
{
    if (id == kHoverTimer) {
        const bool visible = IsWindowVisible() != FALSE;
        if (!visible) HideReferencePicture();
        CRect window;
        GetWindowRect(&window);
        POINT cursor;
        ::GetCursorPos(&cursor);
        if (visible && HoverArea(window).PtInRect(cursor)) {
            if (g_LightingPreviewShown == 0) {
                ShowReferencePicture(m_strResultPicPath, kPreviewMode);
                g_LightingPreviewShown = 1;
            }
        } else if (g_LightingPreviewShown == 1) {
            HideReferencePicture();
            g_LightingPreviewShown = 0;
            BringPhotoshopToFront();
        }
    }
    Default();
}

void CTheTurePic2::ClosePreview()
{
    if (g_LightingPreviewShown.exchange(0) == 1) HideReferencePicture();
}
