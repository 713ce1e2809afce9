// The animation mixin: frame animations of a control driven by its paint
// manager's control timers. A control inherits CUIAnimation beside its
// control base, passes itself as the owner, starts animations by id, hands
// its timer events to OnAnimationElapse and draws the frames in the callbacks.
#pragma once

#include <windows.h>

#include <vector>

#include "kite_export.h"

namespace KiteLib {

class CControlUI;

class KITELIB_API IUIAnimation {
public:
    virtual ~IUIAnimation() {}
    virtual BOOL StartAnimation(int nElapse, int nTotalFrame, int nAnimationID = 0, BOOL bLoop = FALSE) = 0;
    virtual void StopAnimation(int nAnimationID = 0) = 0;
    virtual BOOL IsAnimationRunning(int nAnimationID) = 0;
    virtual int GetCurrentFrame(int nAnimationID = 0) = 0;
    virtual BOOL SetCurrentFrame(int nFrame, int nAnimationID = 0) = 0;
    virtual void OnAnimationStep(int nTotalFrame, int nCurFrame, int nAnimationID) = 0;
    virtual void OnAnimationStart(int nAnimationID, BOOL bFirstLoop) = 0;
    virtual void OnAnimationStop(int nAnimationID) = 0;
    virtual void OnAnimationElapse(int nAnimationID) = 0;
};

// One running animation.
class KITELIB_API CAnimationData {
public:
    CAnimationData(int nElipse, int nFrame, int nID, BOOL bLoop)
        : m_nId(nID), m_nElapse(nElipse), m_nFrameCount(nFrame), m_nFrame(0), m_bLoop(bLoop), m_bFirstLoop(TRUE)
    {
    }

    int m_nId;
    int m_nElapse;
    int m_nFrameCount;
    int m_nFrame;
    BOOL m_bLoop;
    BOOL m_bFirstLoop;
};

class KITELIB_API CUIAnimation : public IUIAnimation {
public:
    explicit CUIAnimation(CControlUI* pOwner);
    virtual ~CUIAnimation();

    virtual BOOL StartAnimation(int nElapse, int nTotalFrame, int nAnimationID = 0, BOOL bLoop = FALSE);
    virtual void StopAnimation(int nAnimationID = 0);
    virtual BOOL IsAnimationRunning(int nAnimationID);
    virtual int GetCurrentFrame(int nAnimationID = 0);
    virtual BOOL SetCurrentFrame(int nFrame, int nAnimationID = 0);
    virtual void OnAnimationStep(int nTotalFrame, int nCurFrame, int nAnimationID);
    virtual void OnAnimationStart(int nAnimationID, BOOL bFirstLoop);
    virtual void OnAnimationStop(int nAnimationID);
    virtual void OnAnimationElapse(int nAnimationID);

protected:
    CAnimationData* GetAnimationDataByID(int nAnimationID);

    CControlUI* m_pOwner;
    std::vector<CAnimationData*>* m_aAnimations;

private:
    CUIAnimation(const CUIAnimation&);
    CUIAnimation& operator=(const CUIAnimation&);
    void Forget(CAnimationData* pData);
};

}  // namespace KiteLib
