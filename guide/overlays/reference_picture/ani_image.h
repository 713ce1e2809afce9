// CAniImageUI: the skin tag "AniImage", a frame animation (the busy dots of
// the reference-picture window). At rest it shows its still picture, the
// "beginimage"; animating, it shows one frame after another of "anicount"
// frames of "anisize" laid side by side in "aniimage", centred in the
// control, a frame per tick of its timer 100. A picture that cannot be drawn
// is dropped for good; setting it again brings it back.
#pragma once

#include "control.h"

class CAniImageUI : public KiteLib::CControlUI {
public:
    enum { kFrameTimer = 100 };

    void DoEvent(KiteLib::TEventUI& event) override;
    void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue) override;
    void PaintBkImage(HDC hDC) override;

    void SetBeginImage(LPCSTR image);
    void SetEndImage(LPCSTR image);
    void SetAniImage(LPCSTR image);
    void SetAniCount(int count);
    void SetAniSize(int cx, int cy);

    // Starts the frames from the current one, a tick every intervalMs (the
    // control must belong to a window); Stop returns to the still picture.
    void Play(UINT intervalMs = 100);
    void Stop();
    bool IsPlaying() const { return m_bAnimating; }
    int GetFrame() const { return m_nCurFrame; }
    const KiteLib::CKiteString& GetCurImage() const { return m_sCurImage; }
    const KiteLib::CKiteString& GetAniImage() const { return m_sAniImage; }

    // The modifier that draws frame `frame` of size `frameSize` centred in a
    // control of the size.
    static KiteLib::CKiteString FrameModifier(SIZE control, SIZE frameSize, int frame);

private:
    KiteLib::CKiteString m_sBeginImage;
    KiteLib::CKiteString m_sEndImage;  // kept for the skin; nothing draws it
    KiteLib::CKiteString m_sAniImage;
    KiteLib::CKiteString m_sCurImage;
    int m_nAniCount = 0;
    SIZE m_szAni = {0, 0};
    int m_nCurFrame = 0;
    bool m_bAnimating = false;
};
