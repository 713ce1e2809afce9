// CAniImageUI: the skin tag "AniImage", a frame animation (the busy dots of
// the reference-picture window). At rest it shows "beginimage"; playing, it
// steps through "anicount" frames of "anisize" laid side by side in
// "aniimage"; stopped, it shows "endimage" when there is one.
#pragma once

#include "control.h"

class CAniImageUI : public KiteLib::CControlUI {
public:
    LPCSTR GetClass() const override { return "AniImageUI"; }
    void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue) override;
    void DoEvent(KiteLib::TEventUI& event) override;
    void PaintStatusImage(HDC hDC) override;

    // Starts the frames (one every `intervalMs`) from the first.
    void Play(UINT intervalMs = 100);
    void Stop();
    bool IsPlaying() const { return m_bPlaying; }
    int GetFrame() const { return m_nFrame; }

private:
    KiteLib::CKiteString m_sBeginImage;
    KiteLib::CKiteString m_sEndImage;
    KiteLib::CKiteString m_sAniImage;
    SIZE m_szFrame = {0, 0};
    int m_nFrameCount = 0;
    int m_nFrame = 0;
    bool m_bPlaying = false;
    bool m_bEnded = false;
};
