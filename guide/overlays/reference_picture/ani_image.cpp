/*
 * Draws a control's background as either a still picture or the current frame of a strip. Play
 * starts a timer of the paint manager, each tick moves the frame on in DoEvent and asks for a
 * repaint, and PaintBkImage picks what to draw from the animating flag.
 */
#include "reference_picture/ani_image.h"

#include <stdlib.h>
#include <string.h>

#include "paint_manager.h"

using namespace KiteLib;

void CAniImageUI::SetBeginImage(LPCSTR image)
{
    m_sBeginImage = image;
    // Painting reads this copy and empties it when drawing fails; the begin image itself keeps its
    // name.
    m_sCurImage = image;
    Invalidate();
}

void CAniImageUI::SetEndImage(LPCSTR image)
{
    m_sEndImage = image;
    Invalidate();
}

void CAniImageUI::SetAniImage(LPCSTR image)
{
    m_sAniImage = image;
    Invalidate();
}

void CAniImageUI::SetAniCount(int count)
{
    m_nAniCount = count;
    Invalidate();
}

void CAniImageUI::SetAniSize(int cx, int cy)
{
    m_szAni = {cx, cy};
    Invalidate();
}

void CAniImageUI::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    if (_stricmp(pstrName, "beginimage") == 0) {
        SetBeginImage(pstrValue);
    } else if (_stricmp(pstrName, "endimage") == 0) {
        SetEndImage(pstrValue);
    } else if (_stricmp(pstrName, "aniimage") == 0) {
        SetAniImage(pstrValue);
    } else if (_stricmp(pstrName, "anicount") == 0) {
        SetAniCount(atoi(pstrValue));
    } else if (_stricmp(pstrName, "anisize") == 0) {
        char* end = NULL;
        const long cx = strtol(pstrValue, &end, 10);
        // "30,20" stops the first strtol at the comma and reads 20 after it; "30" alone gives a
        // height of 0.
        const long cy = *end != '\0' ? strtol(end + 1, NULL, 10) : 0;
        SetAniSize(cx, cy);
    } else {
        CControlUI::SetAttribute(pstrName, pstrValue);
    }
}

void CAniImageUI::Play(UINT intervalMs)
{
    // Without a manager or a timer the state stays as it was, so the still picture goes on
    // showing.
    if (m_pManager == NULL || !m_pManager->SetTimer(this, kFrameTimer, intervalMs)) return;
    m_bAnimating = true;
    Invalidate();
}

void CAniImageUI::Stop()
{
    if (m_pManager != NULL) m_pManager->KillTimer(this, kFrameTimer);
    m_bAnimating = false;
    Invalidate();
}

void CAniImageUI::DoEvent(TEventUI& event)
{
    if (event.nType == EventTimer && event.wParam == kFrameTimer) {
        // With 8 frames the index runs 0 to 7 and then back to 0. A count of 0 holds it at 0, and
        // a count lowered below the current frame is put right at the next tick.
        if (++m_nCurFrame >= m_nAniCount) m_nCurFrame = 0;
        Invalidate();
    }
    CControlUI::DoEvent(event);
}

CKiteString CAniImageUI::FrameModifier(SIZE control, SIZE frameSize, int frame)
{
    // A control of 100 x 60 with frame 2 of size 30 x 20 gives dest 35,20,65,40 and source
    // 60,0,90,20. A frame larger than the control gets a negative start and overhangs both sides.
    const int x = (control.cx - frameSize.cx) / 2;
    const int y = (control.cy - frameSize.cy) / 2;
    CKiteString modifier;
    modifier.Format("dest='%d,%d,%d,%d' source='%d,%d,%d,%d'", x, y, x + frameSize.cx, y + frameSize.cy,
                    frame * frameSize.cx, 0, (frame + 1) * frameSize.cx, frameSize.cy);
    return modifier;
}

void CAniImageUI::PaintBkImage(HDC hDC)
{
    CControlUI::PaintBkImage(hDC);
    if (!m_bAnimating) {
        // Emptying the name after a failure keeps later repaints from trying the same picture
        // again.
        if (!m_sCurImage.IsEmpty() && !DrawImage(hDC, m_sCurImage)) m_sCurImage.Empty();
        return;
    }
    if (m_sAniImage.IsEmpty()) return;
    const SIZE control = {m_rcItem.right - m_rcItem.left, m_rcItem.bottom - m_rcItem.top};
    if (!DrawImage(hDC, m_sAniImage, FrameModifier(control, m_szAni, m_nCurFrame))) m_sAniImage.Empty();
}
