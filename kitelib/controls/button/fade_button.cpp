/*
 * Cross-fades a button between its normal and hot image as the mouse enters or leaves. DoEvent
 * raises a flag and starts one of two animations; timer events reach the mixin through OnTimer,
 * and OnAnimationStep turns the frame number into m_bFadeAlpha and asks for a repaint.
 * PaintStatusImage draws from the flags, the running animation and that alpha. After the fade it
 * draws m_sLastImage, which must by then name the destination image.
 */
#include "fade_button.h"

#include <new>
#include <string.h>

namespace KiteLib {

CFadeButtonUI::CFadeButtonUI() : CUIAnimation(this), m_bFadeAlpha(0), m_bMouseHove(FALSE), m_bMouseLeave(FALSE) {}

// Runs before either base class is destroyed, so the mixin and the button are still whole when the
// animations stop.
CFadeButtonUI::~CFadeButtonUI() { StopAnimation(); }

CControlUI* CFadeButtonUI::CreateControl() { return new (std::nothrow) CFadeButtonUI; }

LPCSTR CFadeButtonUI::GetClass() const { return "FadeButtonUI"; }

// The fade button's own name is compared in exact letter case.
LPVOID CFadeButtonUI::GetInterface(LPCSTR pstrName)
{
    if (pstrName != NULL && strcmp(pstrName, "FadeButton") == 0) return static_cast<CFadeButtonUI*>(this);
    return CButtonUI::GetInterface(pstrName);
}

void CFadeButtonUI::SetNormalImage(LPCSTR pStrImage)
{
    m_sNormalImage = pStrImage;
    m_sLastImage = m_sNormalImage;
}

void CFadeButtonUI::DoEvent(TEventUI& event)
{
    if (event.nType == EventMouseEnter && !IsAnimationRunning(FADE_IN_ID)) {
        m_bFadeAlpha = 0;
        m_bMouseHove = TRUE;
        // The opposite fade ends before this one starts, because both write the same m_bFadeAlpha.
        StopAnimation(FADE_OUT_ID);
        StartAnimation(FADE_ELLAPSE, FADE_FRAME_COUNT, FADE_IN_ID);
        Invalidate();
        return;
    }
    if (event.nType == EventMouseLeave && !IsAnimationRunning(FADE_OUT_ID)) {
        m_bFadeAlpha = 0;
        m_bMouseLeave = TRUE;
        StopAnimation(FADE_IN_ID);
        StartAnimation(FADE_ELLAPSE, FADE_FRAME_COUNT, FADE_OUT_ID);
        Invalidate();
        return;
    }
    if (event.nType == EventTimer) OnTimer(static_cast<int>(event.wParam));
    CButtonUI::DoEvent(event);
}

void CFadeButtonUI::OnTimer(int nTimerID) { OnAnimationElapse(nTimerID); }

void CFadeButtonUI::PaintStatusImage(HDC hDC)
{
    RefreshStateBits();
    const CKiteString* pImage = NULL;
    if ((m_uButtonState & UISTATE_DISABLED) != 0) pImage = &m_sDisabledImage;
    else if ((m_uButtonState & UISTATE_PUSHED) != 0) pImage = &m_sPushedImage;
    else if ((m_uButtonState & UISTATE_FOCUSED) != 0) pImage = &m_sFocusedImage;
    // A state image that is empty or fails to draw falls through to the normal and hot images
    // below.
    if (pImage != NULL && !pImage->IsEmpty() && DrawImage(hDC, *pImage)) return;
    if (m_sNormalImage.IsEmpty()) return;

    // The first painting after the mouse arrived or left shows the image it
    // leaves, unblended; the resting image becomes the one it goes to.
    if (m_bMouseHove) {
        m_bMouseHove = FALSE;
        m_sLastImage = m_sHotImage;
        DrawImage(hDC, m_sNormalImage);
        return;
    }
    if (m_bMouseLeave) {
        m_bMouseLeave = FALSE;
        m_sLastImage = m_sNormalImage;
        DrawImage(hDC, m_sHotImage);
        return;
    }
    if (IsAnimationRunning(FADE_IN_ID) || IsAnimationRunning(FADE_OUT_ID)) {
        m_sOldImage = m_sNormalImage;
        m_sNewImage = m_sHotImage;
        if (IsAnimationRunning(FADE_OUT_ID)) {
            m_sOldImage = m_sHotImage;
            m_sNewImage = m_sNormalImage;
        }
        CKiteString sFadeOut;
        // The two strengths add up to 255: an alpha of 127 draws the old image at 128 and the new
        // one at 127.
        sFadeOut.SmallFormat("fade='%d'", 255 - m_bFadeAlpha);
        CKiteString sFadeIn;
        sFadeIn.SmallFormat("fade='%d'", m_bFadeAlpha);
        DrawImage(hDC, m_sOldImage, sFadeOut);
        DrawImage(hDC, m_sNewImage, sFadeIn);
        return;
    }
    // A button without a hot image gets an empty m_sLastImage on mouse entry; the normal image
    // stands in for it here.
    if (m_sLastImage.IsEmpty()) m_sLastImage = m_sNormalImage;
    DrawImage(hDC, m_sLastImage);
}

void CFadeButtonUI::OnAnimationStart(int /*nAnimationID*/, BOOL /*bFirstLoop*/) {}

void CFadeButtonUI::OnAnimationStep(int nTotalFrame, int nCurFrame, int /*nAnimationID*/)
{
    // The division is done in double, as an integer quotient would stay 0 until the last frame.
    // Frame 15 of 30 gives 127.5, stored as 127.
    m_bFadeAlpha = static_cast<BYTE>((static_cast<double>(nCurFrame) / nTotalFrame) * 255);
    if (m_bFadeAlpha == 0) m_bFadeAlpha = 10;
    Invalidate();
}

void CFadeButtonUI::OnAnimationStop(int /*nAnimationID*/) {}

}  // namespace KiteLib
