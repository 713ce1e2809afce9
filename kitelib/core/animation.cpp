#include "animation.h"

#include <algorithm>
#include <new>

#include "control.h"
#include "paint_manager.h"

namespace KiteLib {

CUIAnimation::CUIAnimation(CControlUI* pOwner)
    : m_pOwner(pOwner), m_aAnimations(new (std::nothrow) std::vector<CAnimationData*>)
{
}

// Timers are not killed here: the owner's destruction removes its timers.
CUIAnimation::~CUIAnimation()
{
    if (m_aAnimations == NULL) return;
    for (size_t i = 0; i < m_aAnimations->size(); i++) delete (*m_aAnimations)[i];
    delete m_aAnimations;
    m_aAnimations = NULL;
}

CAnimationData* CUIAnimation::GetAnimationDataByID(int nAnimationID)
{
    if (m_aAnimations == NULL) return NULL;
    for (size_t i = 0; i < m_aAnimations->size(); i++) {
        if ((*m_aAnimations)[i]->m_nId == nAnimationID) return (*m_aAnimations)[i];
    }
    return NULL;
}

void CUIAnimation::Forget(CAnimationData* pData)
{
    std::vector<CAnimationData*>::iterator it = std::find(m_aAnimations->begin(), m_aAnimations->end(), pData);
    if (it != m_aAnimations->end()) m_aAnimations->erase(it);
    delete pData;
}

BOOL CUIAnimation::StartAnimation(int nElapse, int nTotalFrame, int nAnimationID, BOOL bLoop)
{
    if (m_aAnimations == NULL || m_pOwner == NULL) return FALSE;
    if (GetAnimationDataByID(nAnimationID) != NULL || nElapse <= 0 || nTotalFrame <= 0) return FALSE;
    CPaintManagerUI* pManager = m_pOwner->GetManager();
    if (pManager == NULL) return FALSE;
    CAnimationData* pData = new (std::nothrow) CAnimationData(nElapse, nTotalFrame, nAnimationID, bLoop);
    if (pData == NULL) return FALSE;
    if (!pManager->SetTimer(m_pOwner, static_cast<UINT>(nAnimationID), static_cast<UINT>(nElapse))) {
        delete pData;
        return FALSE;
    }
    m_aAnimations->push_back(pData);
    return TRUE;
}

void CUIAnimation::StopAnimation(int nAnimationID)
{
    if (m_pOwner == NULL || m_aAnimations == NULL) return;
    CPaintManagerUI* pManager = m_pOwner->GetManager();
    if (nAnimationID != 0) {
        CAnimationData* pData = GetAnimationDataByID(nAnimationID);
        if (pData == NULL) return;
        if (pManager != NULL) pManager->KillTimer(m_pOwner, static_cast<UINT>(nAnimationID));
        Forget(pData);
        return;
    }
    for (size_t i = 0; i < m_aAnimations->size(); i++) {
        if (pManager != NULL) pManager->KillTimer(m_pOwner, static_cast<UINT>((*m_aAnimations)[i]->m_nId));
        delete (*m_aAnimations)[i];
    }
    m_aAnimations->clear();
}

BOOL CUIAnimation::IsAnimationRunning(int nAnimationID) { return GetAnimationDataByID(nAnimationID) != NULL; }

int CUIAnimation::GetCurrentFrame(int nAnimationID)
{
    CAnimationData* pData = GetAnimationDataByID(nAnimationID);
    return pData != NULL ? pData->m_nFrame : -1;
}

BOOL CUIAnimation::SetCurrentFrame(int nFrame, int nAnimationID)
{
    CAnimationData* pData = GetAnimationDataByID(nAnimationID);
    if (pData == NULL || nFrame < 0 || nFrame > pData->m_nFrameCount) return FALSE;
    pData->m_nFrame = nFrame;
    return TRUE;
}

void CUIAnimation::OnAnimationStep(int /*nTotalFrame*/, int /*nCurFrame*/, int /*nAnimationID*/) {}

void CUIAnimation::OnAnimationStart(int /*nAnimationID*/, BOOL /*bFirstLoop*/) {}

void CUIAnimation::OnAnimationStop(int /*nAnimationID*/) {}

// The callbacks must not stop or restart this animation; should one do so,
// the tick ends there instead of touching a forgotten record.
void CUIAnimation::OnAnimationElapse(int nAnimationID)
{
    if (m_pOwner == NULL) return;
    CAnimationData* pData = GetAnimationDataByID(nAnimationID);
    if (pData == NULL) return;
    const int nCurFrame = pData->m_nFrame;
    if (nCurFrame == 0) {
        const BOOL bFirstLoop = pData->m_bFirstLoop;
        pData->m_bFirstLoop = FALSE;
        OnAnimationStart(nAnimationID, bFirstLoop);
        if ((pData = GetAnimationDataByID(nAnimationID)) == NULL) return;
    }
    OnAnimationStep(pData->m_nFrameCount, nCurFrame, nAnimationID);
    if ((pData = GetAnimationDataByID(nAnimationID)) == NULL) return;
    if (nCurFrame >= pData->m_nFrameCount) {
        OnAnimationStop(nAnimationID);
        if ((pData = GetAnimationDataByID(nAnimationID)) == NULL) return;
        if (pData->m_bLoop) {
            pData->m_nFrame = 0;
        } else {
            if (m_pOwner->GetManager() != NULL) m_pOwner->GetManager()->KillTimer(m_pOwner, static_cast<UINT>(nAnimationID));
            Forget(pData);
            return;
        }
    }
    ++pData->m_nFrame;
}

}  // namespace KiteLib
