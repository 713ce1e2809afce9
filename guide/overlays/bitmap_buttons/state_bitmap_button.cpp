#include "bitmap_buttons/state_bitmap_button.h"

BEGIN_MESSAGE_MAP(CStateBitmapButton, CButton)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
END_MESSAGE_MAP()

BOOL CStateBitmapButton::Create(LPCSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    m_nCtrlId = id;
    return CButton::Create(caption, style, rect, parent, id);
}

BOOL CStateBitmapButton::PostCommand(int code)
{
    return ::PostMessageA(::GetParent(m_hWnd), WM_COMMAND, MAKEWPARAM(m_nCtrlId, code), (LPARAM)m_hWnd);
}

void CStateBitmapButton::LoadSlots(const CString* paths)
{
    for (int i = 0; i < m_nSlots; ++i) {
        m_bitmaps[i].DeleteObject();
        m_bitmaps[i].Attach(LoadImageA(nullptr, paths[i], IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    }
}

void CStateBitmapButton::DrawStateBitmap(CDC* dc)
{
    int slot = ChosenSlot();
    if (slot < 1 || slot > m_nSlots || !m_bitmaps[slot - 1].GetSafeHandle()) return;
    CDC memory;
    memory.CreateCompatibleDC(dc);
    HGDIOBJ old = memory.SelectObject(&m_bitmaps[slot - 1]);
    CRect client;
    GetClientRect(&client);
    dc->BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
    memory.SelectObject(old);
}

void CStateBitmapButton::SetMouseState(int state)
{
    m_nMouseState = state;
    InvalidateRect(nullptr, TRUE);
}

void CStateBitmapButton::OnPaint()
{
    CPaintDC dc(this);  // the system's face is never drawn
    if (PaintsPicture()) DrawStateBitmap(&dc);
}

void CStateBitmapButton::OnLButtonDown(UINT, CPoint)
{
    SetMouseState(kPressed);
    Default();
}

void CStateBitmapButton::OnLButtonUp(UINT, CPoint)
{
    POINT cursor;
    GetCursorPos(&cursor);
    CRect window;
    GetWindowRect(&window);
    SetMouseState(window.PtInRect(cursor) ? kHover : kNormal);
    Default();
}

void CStateBitmapButton::OnLButtonDblClk(UINT flags, CPoint point)
{
    OnLButtonDown(flags, point);  // the system procedure gets the double click itself
    PostCommand(BN_DOUBLECLICKED);
}

void CStateBitmapButton::OnMouseMove(UINT, CPoint)
{
    if (m_bTrackArmed) {
        m_trackRequest.cbSize = sizeof m_trackRequest;
        m_trackRequest.dwFlags = TME_LEAVE;
        m_trackRequest.hwndTrack = m_hWnd;
        m_trackRequest.dwHoverTime = 10;
        TrackMouseEvent(&m_trackRequest);
        m_bTrackArmed = 0;
    }
    if (m_nMouseState == kPressed || m_nMouseState == kHover) return;
    SetMouseState(kHover);
    Default();
}

void CStateBitmapButton::OnMouseLeave()
{
    m_bTrackArmed = 1;
    SetMouseState(kNormal);
}

void CButtonLZ::SetStateBitmaps(CString normal1, CString normal2, CString always3, CString pressed4,
                                CString hover5, int load)
{
    if (!load) return;
    const CString paths[] = {normal1, normal2, always3, pressed4, hover5};
    LoadSlots(paths);
}

int CButtonLZ::ChosenSlot() const
{
    if (m_nDisplayMode == 3) return 3;
    if (m_nMouseState == kPressed) return 4;
    if (m_nMouseState == kHover) return 5;
    // Normal (and any unknown state): the mode's own picture; other modes have none.
    return (m_nDisplayMode == 1 || m_nDisplayMode == 2) ? m_nDisplayMode : 0;
}

void CButton_two_type::SetStateBitmaps(CString normal1, CString pressed2, CString hover3, CString normal4,
                                       CString pressed5, CString hover6)
{
    const CString paths[] = {normal1, pressed2, hover3, normal4, pressed5, hover6};
    LoadSlots(paths);
}

int CButton_two_type::ChosenSlot() const
{
    int first = m_bFirstSet ? 1 : 4;
    if (m_nMouseState == kPressed) return first + 1;
    if (m_nMouseState == kHover) return first + 2;
    return first;
}
