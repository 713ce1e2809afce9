/*
 * Adds a movable thumb to the progress bar. GetThumbRect turns the value into a position, and
 * ValueAt turns a pointer position into a value. UISTATE_CAPTURED in m_uButtonState marks a drag:
 * a press sets it, and a release or disabling the control clears it. While it is set SetValue is
 * refused, so DoEvent writes m_nValue directly. Releases and wheel steps send "valuechanged";
 * moves during a drag send "movevaluechanged" if m_bSendMove is set.
 */
#include "slider.h"

#include <new>
#include <stdlib.h>

#include "attribute_values.h"
#include "dpi.h"
#include "paint_manager.h"

namespace KiteLib {

CSliderUI::CSliderUI() : m_uButtonState(0), m_nStep(1), m_bSendMove(false)
{
    m_uTextStyle = DT_SINGLELINE | DT_CENTER;
    m_szThumb.cx = 10;
    m_szThumb.cy = 10;
}

CSliderUI::~CSliderUI() {}

CControlUI* CSliderUI::CreateControl() { return new (std::nothrow) CSliderUI; }

LPCSTR CSliderUI::GetClass() const { return "SliderUI"; }

LPVOID CSliderUI::GetInterface(LPCSTR pstrName)
{
    if (pstrName != NULL && _stricmp(pstrName, "Slider") == 0) return this;
    return CProgressUI::GetInterface(pstrName);
}

void CSliderUI::SetEnabled(bool bEnable)
{
    CControlUI::SetEnabled(bEnable);
    // Disabling must end a drag here, because DoEvent does not clear the captured state on a
    // release while the control is disabled, and SetValue would stay blocked.
    if (!IsEnabled()) m_uButtonState = 0;
}

// A program's value does not fight the learner's drag.
void CSliderUI::SetValue(int nValue)
{
    if ((m_uButtonState & UISTATE_CAPTURED) != 0) return;
    CProgressUI::SetValue(nValue);
}

void CSliderUI::SetThumbSize(SIZE szXY) { m_szThumb = szXY; }
void CSliderUI::SetChangeStep(int step) { m_nStep = step; }
int CSliderUI::GetChangeStep() const { return m_nStep; }
void CSliderUI::SetCanSendMove(bool bCanSend) { m_bSendMove = bCanSend; }
bool CSliderUI::GetCanSendMove() const { return m_bSendMove; }

// Defines the getter and setter of one thumb picture; the setter repaints even if the name is
// unchanged.
#define KITE_THUMB_IMAGE(name, member)                                   \
    LPCSTR CSliderUI::Get##name() const { return member; }               \
    void CSliderUI::Set##name(LPCSTR pStrImage)                          \
    {                                                                    \
        member = pStrImage;                                              \
        Invalidate();                                                    \
    }
KITE_THUMB_IMAGE(ThumbImage, m_sThumbImage)
KITE_THUMB_IMAGE(ThumbHotImage, m_sThumbHotImage)
KITE_THUMB_IMAGE(ThumbPushedImage, m_sThumbPushedImage)
#undef KITE_THUMB_IMAGE

// An empty range (possible between a program's setters and the next paint,
// which repairs it) puts the thumb at the minimum end.
RECT CSliderUI::GetThumbRect() const
{
    // The thumb size is kept unscaled and is scaled on use once there is a manager.
    const SIZE sz = m_pManager != NULL ? Scaled(m_szThumb) : m_szThumb;
    const LONGLONG range = m_nMax - m_nMin;
    const LONGLONG offset = m_nValue - m_nMin;
    RECT rc;
    if (m_bHorizontal) {
        // The thumb travels the width less its own size, so it stays inside at both ends. With a
        // width of 210, a thumb of 10 and value 25 of 0..100 it starts at 200 * 25 / 100 = 50.
        const LONG x = m_rcItem.left + (range > 0 ? static_cast<LONG>((m_rcItem.right - m_rcItem.left - sz.cx) * offset / range) : 0);
        const LONG y = (m_rcItem.top + m_rcItem.bottom - sz.cy) / 2;
        ::SetRect(&rc, x, y, x + sz.cx, y + sz.cy);
    } else {
        const LONG x = (m_rcItem.left + m_rcItem.right - sz.cx) / 2;
        // A vertical slider has its minimum at the bottom, so the offset is taken up from the
        // lower edge.
        const LONG b = m_rcItem.bottom - (range > 0 ? static_cast<LONG>((m_rcItem.bottom - m_rcItem.top - sz.cy) * offset / range) : 0);
        ::SetRect(&rc, x, b - sz.cy, x + sz.cx, b);
    }
    return rc;
}

// Treats the point as the centre of the thumb. Points within half a thumb of either end, or beyond
// it, give that end's value, so a drag can leave the control and still reach the limits. With a
// width of 210, a thumb of 10 and a range of 0..100, x = 55 gives (55 - 5) * 100 / 200 = 25.
int CSliderUI::ValueAt(POINT pt) const
{
    const LONGLONG range = m_nMax - m_nMin;
    if (m_bHorizontal) {
        const int s = m_szThumb.cx;
        const int half = s / 2;
        if (pt.x >= m_rcItem.right - half) return m_nMax;
        if (pt.x <= m_rcItem.left + half) return m_nMin;
        const int track = m_rcItem.right - m_rcItem.left - s;
        // A control no longer than its thumb has no track to divide by.
        if (track <= 0) return m_nMin;
        return m_nMin + static_cast<int>((pt.x - m_rcItem.left - half) * range / track);
    }
    const int s = m_szThumb.cy;
    const int half = s / 2;
    if (pt.y >= m_rcItem.bottom - half) return m_nMin;
    if (pt.y <= m_rcItem.top + half) return m_nMax;
    const int track = m_rcItem.bottom - m_rcItem.top - s;
    if (track <= 0) return m_nMin;
    // Measured up from the bottom: in a height of 210 with a thumb of 10 and a range of 0..100, y
    // = 155 gives 100 * (210 - 5 - 155) / 200 = 25.
    return m_nMin + static_cast<int>(range * (m_rcItem.bottom - half - pt.y) / track);
}

void CSliderUI::DoEvent(TEventUI& event)
{
    // With the mouse disabled for this control its mouse events go to the parent, so the slider
    // neither moves nor captures.
    if (!IsMouseEnabled() && event.nType > EventMouseBegin && event.nType < EventMouseEnd) {
        if (m_pParent != NULL) m_pParent->DoEvent(event);
        else CLabelUI::DoEvent(event);
        return;
    }
    switch (event.nType) {
    case EventButtonDown:
    // Windows reports the second press of a quick pair as a double click, so it has to start a
    // drag as well.
    case EventDblClick: {
        if (!IsEnabled()) return;
        m_uButtonState |= UISTATE_CAPTURED;
        const int nValue = ValueAt(event.ptCursor);
        // The value jumps to the pointer at once, but no notification is sent until the release.
        if (nValue != m_nValue && InRange(nValue)) {
            m_nValue = nValue;
            Invalidate();
        }
        UpdateText();
        return;
    }
    case EventButtonUp:
    case EventRButtonUp: {
        if (!IsEnabled()) break;
        // The capture ends before the notification, so a handler may call SetValue. The new value
        // is stored by then too, and the message is sent even if it equals the old one.
        m_uButtonState &= ~UISTATE_CAPTURED;
        const int nValue = ValueAt(event.ptCursor);
        if (InRange(nValue)) {
            m_nValue = nValue;
            if (m_pManager != NULL) m_pManager->SendNotify(this, "valuechanged");
            Invalidate();
        }
        UpdateText();
        return;
    }
    case EventContextMenu:
        return;
    case EventScrollWheel:
        if (!IsEnabled()) break;
        switch (LOWORD(event.wParam)) {
        case SB_LINEUP:
            // SetValue drops a step that leaves the range instead of clamping it: at 98 of 100 a
            // step of 5 leaves 98.
            SetValue(GetValue() + GetChangeStep());
            break;
        case SB_LINEDOWN:
            SetValue(GetValue() - GetChangeStep());
            break;
        default:
            CControlUI::DoEvent(event);
            return;
        }
        if (m_pManager != NULL) m_pManager->SendNotify(this, "valuechanged");
        return;
    case EventMouseMove: {
        if ((m_uButtonState & UISTATE_CAPTURED) != 0) {
            m_nValue = ValueAt(event.ptCursor);
            // Without m_bSendMove the thumb follows the pointer, but the text waits for the
            // release.
            if (m_bSendMove) {
                UpdateText();
                if (m_pManager != NULL) m_pManager->SendNotify(this, "movevaluechanged");
            }
            Invalidate();
        }
        // Taken after the value has changed, so the hot state is tested against the thumb's new
        // place.
        const RECT rcThumb = GetThumbRect();
        if (IsEnabled() && ::PtInRect(&rcThumb, event.ptCursor)) m_uButtonState |= UISTATE_HOT;
        else m_uButtonState &= ~UISTATE_HOT;
        Invalidate();
        return;
    }
    case EventSetCursor: {
        const RECT rcThumb = GetThumbRect();
        if (IsEnabled() && ::PtInRect(&rcThumb, event.ptCursor)) {
            ::SetCursor(::LoadCursor(NULL, IDC_HAND));
            // Returning keeps the base class from handling the cursor event after the hand has
            // been set.
            return;
        }
        break;
    }
    case EventMouseLeave:
        if (IsEnabled()) {
            // Only the hot state goes; a drag continues outside the control.
            m_uButtonState &= ~UISTATE_HOT;
            Invalidate();
        }
        return;
    default:
        break;
    }
    CControlUI::DoEvent(event);
}

void CSliderUI::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    if (_stricmp(pstrName, "thumbimage") == 0) SetThumbImage(pstrValue);
    else if (_stricmp(pstrName, "thumbhotimage") == 0) SetThumbHotImage(pstrValue);
    else if (_stricmp(pstrName, "thumbpushedimage") == 0) SetThumbPushedImage(pstrValue);
    else if (_stricmp(pstrName, "thumbsize") == 0) {
        // "w,h"; a value with one number gives a thumb of no height.
        char* pEnd = NULL;
        SIZE szXY;
        szXY.cx = strtol(pstrValue, &pEnd, 10);
        // For "12,20" the first strtol stops at the comma, and one character is skipped to read
        // 20. The test for the terminator keeps "12" from being read past its end.
        szXY.cy = (pEnd != NULL && *pEnd != '\0') ? strtol(pEnd + 1, NULL, 10) : 0;
        SetThumbSize(szXY);
    } else if (_stricmp(pstrName, "step") == 0) SetChangeStep(atoi(pstrValue));
    else if (_stricmp(pstrName, "sendmove") == 0) SetCanSendMove(KiteIsTrue(pstrValue));
    else CProgressUI::SetAttribute(pstrName, pstrValue);
}

void CSliderUI::PaintForeImage(HDC hDC)
{
    // The bar is painted first so that the thumb lies on top. This call also repairs the range and
    // value that GetThumbRect uses next.
    CProgressUI::PaintForeImage(hDC);
    RECT rc = GetThumbRect();
    ::OffsetRect(&rc, -m_rcItem.left, -m_rcItem.top);
    const int L = ScaledBack(rc.left);
    const int T = ScaledBack(rc.top);
    const int R = L + ScaledBack(rc.right - rc.left);
    const int B = T + ScaledBack(rc.bottom - rc.top);

    const CKiteString* pState = NULL;
    // The pushed picture takes precedence over the hot one during a drag. If the chosen picture is
    // not set or fails to draw, the plain thumb image below is used.
    if ((m_uButtonState & UISTATE_CAPTURED) != 0) pState = &m_sThumbPushedImage;
    else if ((m_uButtonState & UISTATE_HOT) != 0) pState = &m_sThumbHotImage;
    if (pState != NULL && !pState->IsEmpty()) {
        m_sImageModify.SmallFormat("dest='%d,%d,%d,%d'", L, T, R, B);
        if (DrawImage(hDC, *pState, m_sImageModify)) return;
    }
    if (!m_sThumbImage.IsEmpty()) {
        m_sImageModify.SmallFormat("dest='%d,%d,%d,%d'", L, T, R, B);
        DrawImage(hDC, m_sThumbImage, m_sImageModify);
    }
}

}  // namespace KiteLib
