// The adjustment-layer teacher picture: construction, initialisation (tabs,
// docking, expand button, timers, page list) and the numbered messages.
#include "adjust_picture/adjust_picture.h"

#include <stdlib.h>

#include "finders.h"
#include "globals.h"
#include "image.h"
#include "overlay_resource_ids.h"
#include "overlay_access.h"

namespace {

const DWORD kButtonStyle = WS_VISIBLE | BS_FLAT;

// LoadIconA hands out a shared icon, so no caller has to destroy it.
HICON ProgramIcon(int id) { return LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id)); }

}  // namespace

CTheTurePic1::CTheTurePic1(CWnd* parent) : CDialogEx(IDD_ADJUST_PICTURE, parent) { ResetAdjustPagesSeen(); }

BEGIN_MESSAGE_MAP(CTheTurePic1, CDialogEx)
    ON_WM_PAINT()
    ON_WM_DRAWITEM()
    ON_WM_TIMER()
    ON_MESSAGE(WM_TEACHER_PICTURE_CLOSE, &CTheTurePic1::OnTeacherPictureClose)
    ON_MESSAGE(WM_ADJUST_PICTURE_RELOAD, &CTheTurePic1::OnAdjustPictureReload)
    ON_MESSAGE(WM_ADJUST_PICTURE_REFRESH, &CTheTurePic1::OnAdjustPictureRefresh)
    ON_WM_LBUTTONDOWN()
    ON_WM_NCHITTEST()
    ON_CBN_SELCHANGE(IDC_ADJUST_PAGES, &CTheTurePic1::OnSelchangePages)
END_MESSAGE_MAP()

void CTheTurePic1::DoDataExchange(CDataExchange* dx)
{
    CDialogEx::DoDataExchange(dx);
    DDX_Control(dx, IDC_ADJUST_PAGES, m_comboPages);
}

CString CTheTurePic1::PagesFile() const { return g_AdjustLayerIniPath.Get(); }

std::vector<AdjustPageFields> CTheTurePic1::ReadPages(int count) const
{
    return ReadAdjustPages(PagesFile(), m_nAdjustIndex, count);
}

// Reads m_nAdjustIndex, m_strPicPath and m_strPageName, so whoever makes the picture must set them
// before the window is created. The steps build on each other: the record count decides the tabs,
// docking sets the height the expand button is centred on, and the image lists must exist before
// the page list is filled.
BOOL CTheTurePic1::OnInitDialog()
{
    // The base call comes first because its data exchange ties m_comboPages to the dialog's
    // control; the combo messages further down need that window.
    CDialogEx::OnInitDialog();
    g_bAdjustPicUntouched = 1;
    m_nPanelCount = PageRecordCount(PagesFile(), m_nAdjustIndex);
    const std::vector<AdjustPageFields> records = ReadPages(m_nPanelCount);
    m_bHasMaskTab = 0;
    for (const AdjustPageFields& f : records) {
        if (f.kind == "蒙版") {
            m_bHasMaskTab = 1;
            break;
        }
    }
    if (m_nPanelCount > 1) CreateTabs();

    ::SetForegroundWindow(m_hWnd);
    SetWindowText("调整图层");
    CImage picture;
    // When the screenshot cannot be loaded the size stays 0 and docking is skipped; PaintNormal
    // tries the file again on each paint.
    if (SUCCEEDED(picture.Load(m_strPicPath))) {
        m_nPicWidth = picture.GetWidth();
        m_nPicHeight = picture.GetHeight();
        DockBesidePanel();
    }
    CreateExpandButton();
    SetTimer(kHoverTimer, 100);

    m_imgSeenIcons.Create(16, 16, ILC_COLOR16 | ILC_MASK, 2, 1);
    m_imgSeenIcons.Add(ProgramIcon(IDI_ADJUST_SEEN));
    m_imgSeenIcons.Add(ProgramIcon(IDI_ADJUST_SEEN));
    m_imgColorIcons.Create(16, 16, ILC_COLOR16 | ILC_MASK, 9, 1);
    // A mask page in record 1 makes "蒙版" the starting page. This precedes FillPageList, whose own
    // starting page, if the list sets one, takes its place.
    if (!records.empty() && records[0].kind == "蒙版") m_strPageName = records[0].kind;
    FillPageList(records);
    m_comboPages.SetImageLists(&m_imgColorIcons, &m_imgSeenIcons);
    // CB_SETCURSEL sends no CBN_SELCHANGE, so selecting the first item does not run
    // OnSelchangePages and starts no guidance.
    m_comboPages.SendMessage(CB_SETCURSEL, 0);
    m_comboPages.Invalidate();

    ShowWindow(SW_SHOWNOACTIVATE);
    return TRUE;
}

void CTheTurePic1::CreateTabs()
{
    CButtonLZ& adjust = m_btnTab[0];
    adjust.m_nDisplayMode = 3;  // selected
    adjust.SetStateBitmaps("res\\按钮\\调整图层\\tiaozhen_no.bmp", "res\\按钮\\调整图层\\tiaozhen_no.bmp",
                           "res\\按钮\\调整图层\\tiaozhen_on.bmp", "res\\按钮\\调整图层\\tiaozhen_no.bmp",
                           "res\\按钮\\调整图层\\tiaozhen_h.bmp", 1);
    adjust.Create("按钮", kButtonStyle, CRect(35, 21, 65, 47), this, kAdjustTabId);
    // Without a mask record the second button never gets a window; SetTabLooks tests the same flag
    // before it touches that tab on an adjustment page.
    if (!m_bHasMaskTab) return;
    CButtonLZ& mask = m_btnTab[1];
    mask.m_nDisplayMode = 1;
    mask.SetStateBitmaps("res\\按钮\\调整图层\\mengban_no.bmp", "res\\按钮\\调整图层\\mengban_no.bmp",
                         "res\\按钮\\调整图层\\mengban_on.bmp", "res\\按钮\\调整图层\\mengban_no.bmp",
                         "res\\按钮\\调整图层\\mengban_h.bmp", 1);
    mask.Create("按钮", kButtonStyle, CRect(73, 21, 99, 47), this, kMaskTabId);
}

void CTheTurePic1::CreateExpandButton()
{
    m_btnExpand.m_bFirstSet = 0;
    m_btnExpand.SetStateBitmaps("res\\按钮\\suojin_n.bmp", "res\\按钮\\suojin_p.bmp", "res\\按钮\\suojin_f.bmp",
                                "res\\按钮\\zhankai_n.bmp", "res\\按钮\\zhankai_p.bmp", "res\\按钮\\zhankai_f.bmp");
    CRect client;
    GetClientRect(&client);
    // The button sits just below the middle: a client height of 300 gives half = 150 and a button
    // from y 152 to 172. ExpandOnHover watches the same part of the collapsed strip.
    const int half = client.Height() / 2;
    m_btnExpand.Create("按钮", kButtonStyle, CRect(1, half + 2, 19, half + 22), this, kExpandButtonId);
    m_btnExpand.ShowWindow(SW_SHOWNORMAL);
}

void CTheTurePic1::FillPageList(const std::vector<AdjustPageFields>& records)
{
    AdjustPageList list = BuildAdjustPageList(records, AdjustShotExists);
    if (list.pageNameSet) m_strPageName = list.pageName;
    // The swatches are added in item order, so an icon's position in the image list follows from
    // its place in colorIcons.
    for (int icon : list.colorIcons) m_imgColorIcons.Add(ProgramIcon(icon));
    for (const AdjustPageList::Item& item : list.items) m_comboPages.AddItem(item.text, item.icon, 0);
    if (list.promptTimer) SetTimer(kPromptTimer, 5000);
}

void CTheTurePic1::DockBesidePanel()
{
    const int screenHeight = GetSystemMetrics(SM_CYFULLSCREEN);
    HWND panel = FindPanel();
    if (!panel) {
        SetWindowPos(&wndTopMost, 0, 0, m_nPicWidth, m_nPicHeight, SWP_SHOWWINDOW | SWP_NOACTIVATE);
        MoveWindow(0, screenHeight / 3, m_nPicWidth, m_nPicHeight, TRUE);
        return;
    }
    CRect r;
    ::GetWindowRect(panel, &r);
    // A panel closer than 150 pixels to the left screen edge leaves no room beside it, so the
    // picture goes below. With the panel's left at 100 and bottom at 600 it lands at (0, 600);
    // with the left at 900 and a picture 300 wide it starts at x 600 and ends at the panel's edge.
    if (r.left < 150) PlaceTopmost(0, r.bottom, m_nPicWidth, m_nPicHeight, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    else PlaceTopmost(r.left - m_nPicWidth, r.top, m_nPicWidth, m_nPicHeight, SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

HWND CTheTurePic1::FindPanel() const
{
    CString x, y;
    FindPicXY(0, 0, GetSystemMetrics(SM_CXFULLSCREEN), GetSystemMetrics(SM_CYFULLSCREEN),
              ".\\findpic\\属性对话框弹出按钮.bmp", x, y);
    // The pop-out button's image is found on screen and the probe lies 20 left of and 10 below the
    // match: a match at (1200, 300) probes (1180, 310). The result is whatever window lies there,
    // or null when there is none.
    POINT probe = {atoi(x) - 20, atoi(y) + 10};
    return WindowFromPoint(probe);
}

void CTheTurePic1::PlaceTopmost(int x, int y, int width, int height, UINT flags)
{
    SetWindowPos(&wndTopMost, x, y, width, height, flags);
    MoveWindow(x, y, width, height, TRUE);
}

void CTheTurePic1::OpenPageList() { m_comboPages.SendMessage(CB_SHOWDROPDOWN, TRUE); }

LRESULT CTheTurePic1::OnNcHitTest(CPoint)
{
    // A drag anywhere on the picture moves it.
    LRESULT hit = Default();
    // Reporting the client area as caption lets Windows do the moving. The tabs, the expand button
    // and the page list are child windows with hit tests of their own, so they still take clicks.
    return hit == HTCLIENT ? HTCAPTION : hit;
}

LRESULT CTheTurePic1::OnTeacherPictureClose(WPARAM, LPARAM)
{
    KillTimer(kHoverTimer);
    g_bAdjustAllPagesSeen = 0;
    ResetAdjustPagesSeen();
    OnOK();
    return 1;
}

LRESULT CTheTurePic1::OnAdjustPictureReload(WPARAM, LPARAM)
{
    // Just the path changes here, and just for the mask page; the new screenshot appears with the
    // next paint.
    if (m_strPageName == "蒙版") m_strPicPath = AdjustSingleShotPath(m_nAdjustIndex, m_strPageName);
    return 1;
}

LRESULT CTheTurePic1::OnAdjustPictureRefresh(WPARAM, LPARAM)
{
    if (g_bAdjustPicUntouched == 1) {
        m_comboPages.Invalidate(TRUE);
        ReleaseCapture();
    }
    return 1;
}
