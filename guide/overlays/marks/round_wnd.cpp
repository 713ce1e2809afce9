#include "marks/round_wnd.h"

#include <stdlib.h>

#include "overlay_resource_ids.h"

const char kRoundStackIniPath[] = ".//round_stack.ini";
std::atomic<CRoundWnd*> g_RoundWnd{nullptr};

namespace {

int ReadKey(const char* key)
{
    char value[100] = "";
    GetPrivateProfileStringA("RECT", key, "", value, sizeof value, kRoundStackIniPath);
    return atoi(value);
}

typedef BOOL(WINAPI* SetLayeredWindowAttributesFn)(HWND, COLORREF, BYTE, DWORD);

}  // namespace

CPoint ReadRoundStackIni()
{
    return CPoint(ReadKey("x"), ReadKey("y"));
}

CRoundWnd::CRoundWnd(CWnd* parent) : CDialogEx(IDD_ROUND_WND, parent) {}

BEGIN_MESSAGE_MAP(CRoundWnd, CDialogEx)
    ON_WM_PAINT()
    ON_WM_CTLCOLOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

void CRoundWnd::PlaceAt(CPoint point)
{
    SetWindowPos(&wndTopMost, point.x - kOffset, point.y - kOffset, kSize, kSize, SWP_NOACTIVATE);
}

BOOL CRoundWnd::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    m_hBkBrush.CreateSolidBrush(RGB(255, 255, 255));
    HRGN disc = CreateEllipticRgn(0, 0, kDisc, kDisc);
    if (disc && !SetWindowRgn(disc, TRUE)) DeleteObject(disc);
    ModifyStyleEx(0, WS_EX_LAYERED);
    // Looked up at run time, as on systems that lack it; without it the
    // window stays layered without attributes and shows nothing.
    HMODULE user32 = GetModuleHandleA("User32.DLL");
    auto setLayered = user32 ? reinterpret_cast<SetLayeredWindowAttributesFn>(
                                   reinterpret_cast<void*>(GetProcAddress(user32, "SetLayeredWindowAttributes")))
                             : nullptr;
    if (setLayered) setLayered(m_hWnd, 0, kAlpha, LWA_ALPHA);
    PlaceAt(ReadRoundStackIni());
    ShowWindow(SW_SHOWNOACTIVATE);
    return FALSE;  // no focus given: the dialog would take the foreground from the editor
}

void CRoundWnd::OnPaint()
{
    CPaintDC dc(this);
    CBrush red(RGB(255, 0, 0));
    PlaceAt(ReadRoundStackIni());  // the latest point written always wins
    dc.SetBkMode(TRANSPARENT);
    CRect client;
    GetClientRect(&client);
    FillRect(dc, &client, red);
    ShowWindow(SW_SHOWNOACTIVATE);
}

HBRUSH CRoundWnd::OnCtlColor(CDC*, CWnd*, UINT)
{
    return m_hBkBrush;
}

void CRoundWnd::OnLButtonDown(UINT, CPoint)
{
    Default();
}

void CRoundWnd::OnMouseMove(UINT, CPoint point)
{
    Default();
    if (point.x > 2 && point.y > 2) ShowWindow(SW_HIDE);
}
