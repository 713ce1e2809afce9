#include "reference_picture/ani_image.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "paint_manager.h"

using namespace KiteLib;

namespace {

const UINT kFrameTimer = 1;

}  // namespace

void CAniImageUI::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    if (_stricmp(pstrName, "beginimage") == 0) {
        m_sBeginImage = pstrValue;
    } else if (_stricmp(pstrName, "endimage") == 0) {
        m_sEndImage = pstrValue;
    } else if (_stricmp(pstrName, "aniimage") == 0) {
        m_sAniImage = pstrValue;
    } else if (_stricmp(pstrName, "anisize") == 0) {
        long cx = 0, cy = 0;
        if (sscanf(pstrValue, "%ld,%ld", &cx, &cy) == 2) m_szFrame = {cx, cy};
    } else if (_stricmp(pstrName, "anicount") == 0) {
        m_nFrameCount = atoi(pstrValue);
    } else {
        CControlUI::SetAttribute(pstrName, pstrValue);
        return;
    }
    Invalidate();
}

void CAniImageUI::Play(UINT intervalMs)
{
    m_nFrame = 0;
    m_bEnded = false;
    m_bPlaying = m_pManager != NULL && m_nFrameCount > 0 && m_pManager->SetTimer(this, kFrameTimer, intervalMs);
    Invalidate();
}

void CAniImageUI::Stop()
{
    if (m_bPlaying && m_pManager != NULL) m_pManager->KillTimer(this, kFrameTimer);
    m_bPlaying = false;
    m_bEnded = true;
    Invalidate();
}

void CAniImageUI::DoEvent(TEventUI& event)
{
    if (event.nType == EventTimer && event.wParam == kFrameTimer) {
        if (m_nFrameCount > 0) m_nFrame = (m_nFrame + 1) % m_nFrameCount;
        Invalidate();
        return;
    }
    CControlUI::DoEvent(event);
}

void CAniImageUI::PaintStatusImage(HDC hDC)
{
    if (m_bPlaying && !m_sAniImage.IsEmpty() && m_szFrame.cx > 0) {
        char modify[64];
        snprintf(modify, sizeof(modify), "source='%ld,0,%ld,%ld'", m_nFrame * m_szFrame.cx,
                 (m_nFrame + 1) * m_szFrame.cx, m_szFrame.cy);
        DrawImage(hDC, m_sAniImage.GetData(), modify);
    } else if (m_bEnded && !m_sEndImage.IsEmpty()) {
        DrawImage(hDC, m_sEndImage.GetData());
    } else if (!m_sBeginImage.IsEmpty()) {
        DrawImage(hDC, m_sBeginImage.GetData());
    }
}
