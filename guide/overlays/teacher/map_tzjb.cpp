#include "teacher/map_tzjb.h"

#include "globals.h"
#include "image.h"
#include "overlay_resource_ids.h"
#include "teacher/slide_aside.h"
#include "teacher/teacher_messages.h"
#include "teacher/teacher_pictures.h"
#include "work_area_fit.h"

std::atomic<CMapTZJB*> g_MapTZJBWnd{nullptr};

CMapTZJB::CMapTZJB(CWnd* parent) : CDialogEx(IDD_MAP_TZJB, parent) {}

BEGIN_MESSAGE_MAP(CMapTZJB, CDialogEx)
    ON_WM_CTLCOLOR()
    ON_WM_PAINT()
    ON_MESSAGE(WM_GRADIENT_PICTURE_HIDE, &CMapTZJB::OnHidePicture)
    ON_WM_TIMER()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CString CMapTZJB::FindStepPicture()
{
    const int first = g_CurrentStep;
    CString action, button, mouse, label;
    for (int i = first; i < first + 300; ++i) {
        ReadStepField(i, 1, action);
        ReadStepField(i, 2, button);
        ReadStepField(i, 3, mouse);
        ReadStepField(i, 4, label);
        if (action == "S_DI" && button == "确定" && mouse == "LB" && label.Find("渐变编辑器") >= 0) {
            return TeacherPictureNamed(label);
        }
    }
    // No gradient-editor step ahead: no picture (rather than a path made of
    // whatever record was read last).
    return CString();
}

bool CMapTZJB::DockToPicture()
{
    CImage picture;
    if (FAILED(picture.Load(m_strPicPath.Get()))) return false;
    m_nWidth = picture.GetWidth() + 30;
    m_nHeight = picture.GetHeight() + 40;
    // Beside the editor's gradient editor at its top, else a third down the
    // screen; kept whole where a low editor on a small screen would cut it.
    OverlayPlace at;
    at.y = GetSystemMetrics(SM_CYFULLSCREEN) / 3;
    if (HWND editor = FindWindowA(kEditorDialogClass, "渐变编辑器")) {
        RECT r;
        ::GetWindowRect(editor, &r);
        at.y = r.top;
    }
    const RECT asked = {at.x, at.y, at.x + m_nWidth, at.y + m_nHeight};
    at = FitInWorkArea(m_nWidth, m_nHeight, at, WorkAreaOf(asked));
    SetWindowPos(&wndTopMost, at.x, at.y, m_nWidth, m_nHeight, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    MoveWindow(at.x, at.y, m_nWidth, m_nHeight, TRUE);
    return true;
}

BOOL CMapTZJB::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    SetWindowText("渐变编辑器");
    m_strPicPath = FindStepPicture();
    DockToPicture();

    CreateSlideAsideButton(this, m_btnExpand, kExpandButtonId);
    m_btnExpand.ShowWindow(SW_SHOWNORMAL);
    return FALSE;  // no focus given: the dialog would take the foreground from the editor
}

bool CMapTZJB::ShowForCurrentStep()
{
    m_strPicPath = FindStepPicture();
    if (!DockToPicture()) return false;
    CRect client;
    GetClientRect(&client);
    if (m_btnExpand.m_hWnd) m_btnExpand.MoveWindow(client.Width() - 20, client.Height() / 2 - 21, 18, 21);
    ShowWindow(SW_SHOWNOACTIVATE);
    Invalidate(TRUE);
    return true;
}

HBRUSH CMapTZJB::OnCtlColor(CDC*, CWnd*, UINT)
{
    return (HBRUSH)Default();
}

void CMapTZJB::OnPaint()
{
    ::SetForegroundWindow(m_hWnd);
    CPaintDC dc(this);
    CFont font;
    // Any character set: where the face is missing, the substitute still has
    // the title's Chinese characters.
    font.CreateFont(21, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, FF_SWISS, "微软雅黑");
    HGDIOBJ oldFont = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(244, 244, 244));

    CImage picture;
    if (SUCCEEDED(picture.Load(m_strPicPath.Get()))) {
        if (m_btnExpand.m_hWnd) {
            m_btnExpand.ShowWindow(SW_SHOWNORMAL);
            m_btnExpand.Invalidate();
        }
        picture.Draw(dc, 21, 20);
        CRect c;
        GetClientRect(&c);
        CBrush blue(RGB(0, 101, 227));
        const RECT bands[] = {{0, 0, c.right, 25}, {0, 0, 5, c.bottom}, {c.right - 22, 0, c.right, c.bottom},
                              {0, c.bottom - 5, c.right, c.bottom}};
        for (const RECT& band : bands) FillRect(dc, &band, blue);
    }
    TextOutA(dc, 10, 3, "老师截屏", lstrlenA("老师截屏"));
    dc.SelectObject(oldFont);
    // Every paint leaves the button with its expanded look.
    m_btnExpand.m_bFirstSet = 1;
    if (m_btnExpand.m_hWnd) m_btnExpand.Invalidate();
    ShowWindow(SW_SHOWNOACTIVATE);
    ::SetForegroundWindow(m_hWnd);
}

LRESULT CMapTZJB::OnHidePicture(WPARAM, LPARAM)
{
    ShowWindow(SW_HIDE);
    return 1;
}

void CMapTZJB::OnTimer(UINT_PTR)
{
    Default();
}

void CMapTZJB::OnLButtonDown(UINT, CPoint point)
{
    Default();
    PostMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
}

void CMapTZJB::OnExpandClicked()
{
    ToggleSlideAside(m_hWnd, m_btnExpand, 20);
}

LRESULT CMapTZJB::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && LOWORD(wParam) == kExpandButtonId) OnExpandClicked();
    return CDialogEx::WindowProc(message, wParam, lParam);
}
