/*
 * Draws a captioned frame around the children of a vertical layout. Painting the border ends by
 * painting the caption, so the caption lands on top of the frame line; both start from the
 * control's rectangle shrunk by the same inset and so stay aligned. A text colour of 0 means not
 * chosen and is replaced by the manager's default when a caption is painted.
 */
#include "layout/group_box.h"

#include <new>
#include <stdlib.h>

#include "attribute_values.h"
#include "paint_manager.h"
#include "render_engine.h"

namespace KiteLib {

namespace {
// The frame lies this far inside the control; the caption starts a further
// 15 pixels in.
const int kFrameInset = 5;
const int kCaptionIndent = 15;
}  // namespace

CGroupBoxUI::CGroupBoxUI()
    : m_dwTextColor(0), m_dwDisabledTextColor(0), m_iFont(-1), m_uTextStyle(DT_SINGLELINE | DT_VCENTER | DT_CENTER)
{
    // Keeps the children clear of the frame, which itself lies 5 pixels in: before any scaling, 15
    // pixels stay free at the left, right and bottom, and 20 at the top, where the caption hangs.
    const RECT rcInset = {20, 25, 20, 20};
    SetInset(rcInset);
}

CGroupBoxUI::~CGroupBoxUI() {}

CControlUI* CGroupBoxUI::CreateControl() { return new (std::nothrow) CGroupBoxUI; }

LPCSTR CGroupBoxUI::GetClass() const { return "GroupBoxUI"; }

LPVOID CGroupBoxUI::GetInterface(LPCSTR pstrName)
{
    if (pstrName != NULL && _stricmp(pstrName, "GroupBox") == 0) return this;
    return CVerticalLayoutUI::GetInterface(pstrName);
}

void CGroupBoxUI::SetTextColor(DWORD dwTextColor)
{
    m_dwTextColor = dwTextColor;
    Invalidate();
}
DWORD CGroupBoxUI::GetTextColor() const { return m_dwTextColor; }

void CGroupBoxUI::SetDisabledTextColor(DWORD dwTextColor)
{
    m_dwDisabledTextColor = dwTextColor;
    Invalidate();
}
DWORD CGroupBoxUI::GetDisabledTextColor() const { return m_dwDisabledTextColor; }

void CGroupBoxUI::SetFont(int iFont)
{
    m_iFont = iFont;
    Invalidate();
}
int CGroupBoxUI::GetFont() const { return m_iFont; }

void CGroupBoxUI::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    if (_stricmp(pstrName, "textcolor") == 0) SetTextColor(KiteReadColour(pstrValue));
    else if (_stricmp(pstrName, "disabledtextcolor") == 0) SetDisabledTextColor(KiteReadColour(pstrValue));
    else if (_stricmp(pstrName, "font") == 0) SetFont(atoi(pstrValue));
    // There is no else here: the names handled above reach the base class too.
    CVerticalLayoutUI::SetAttribute(pstrName, pstrValue);
}

SIZE CGroupBoxUI::CalcrectSize(SIZE szAvailable)
{
    SIZE sz = {0, 0};
    if (m_pManager == NULL) return sz;
    const SIZE szFixed = GetFixedXY();
    // This only seeds the measurement: DT_CALCRECT has the text's extent written back instead of
    // drawing. The larger width wins, so 190 available and 200 fixed measure with 200.
    RECT rc = {0, 0, szAvailable.cx > szFixed.cx ? szAvailable.cx : szFixed.cx, 20};
    const CKiteString sText = GetText();
    CRenderEngine::DrawText(m_pManager->GetPaintDC(), m_pManager, rc, sText, m_dwTextColor, m_iFont,
                            m_uTextStyle | DT_CALCRECT);
    sz.cx = rc.right - rc.left;
    sz.cy = rc.bottom - rc.top;
    return sz;
}

void CGroupBoxUI::PaintText(HDC hDC)
{
    const CKiteString sText = GetText();
    if (sText.IsEmpty() || m_pManager == NULL) return;
    // The default is stored in the member, so the getter returns it from now on and a later change
    // of the manager's default is not picked up.
    if (m_dwTextColor == 0) m_dwTextColor = m_pManager->GetDefaultFontColor();
    if (m_dwDisabledTextColor == 0) m_dwDisabledTextColor = m_pManager->GetDefaultDisabledColor();

    RECT rcFrame = m_rcItem;
    ::InflateRect(&rcFrame, -kFrameInset, -kFrameInset);
    const SIZE szAvailable = {rcFrame.right - rcFrame.left, rcFrame.bottom - rcFrame.top};
    const SIZE sz = CalcrectSize(szAvailable);
    RECT rcCaption;
    // For a control at (0, 0, 200, 100) the frame is (5, 5, 195, 95) and the caption starts at
    // (20, 0), reaching over the line at y = 5.
    rcCaption.left = rcFrame.left + kCaptionIndent;
    rcCaption.top = rcFrame.top - kFrameInset;
    rcCaption.right = rcCaption.left + sz.cx;
    rcCaption.bottom = rcCaption.top + sz.cy;
    const DWORD dwColour = IsEnabled() ? m_dwTextColor : m_dwDisabledTextColor;
    CRenderEngine::DrawText(hDC, m_pManager, rcCaption, sText, dwColour, m_iFont, m_uTextStyle,
                            GetAdjustColor(m_dwBackColor));
}

// The caption is painted again over the frame line.
void CGroupBoxUI::PaintBorder(HDC hDC)
{
    const int nBorderSize = GetBorderSize();  // both scaled for the window
    const SIZE cxyBorderRound = GetBorderRound();
    if (nBorderSize > 0) {
        RECT rcFrame = m_rcItem;
        ::InflateRect(&rcFrame, -kFrameInset, -kFrameInset);
        // With a focus colour of 0 a focused box keeps its normal border colour.
        const DWORD dwColour = GetAdjustColor(IsFocused() && m_dwFocusBorderColor != 0 ? m_dwFocusBorderColor
                                                                                         : m_dwBorderColor);
        if (cxyBorderRound.cx > 0 || cxyBorderRound.cy > 0)
            CRenderEngine::DrawRoundRect(hDC, rcFrame, nBorderSize, cxyBorderRound.cx, cxyBorderRound.cy, dwColour);
        else
            CRenderEngine::DrawRect(hDC, rcFrame, nBorderSize, dwColour);
    }
    // Outside the border test, so a box with a border size of 0 still gets its caption.
    PaintText(hDC);
}

}  // namespace KiteLib
