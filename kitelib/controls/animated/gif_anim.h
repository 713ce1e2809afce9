// CGifAnimUI: plays an animated GIF of the skin with the picture's own frame
// delays, driven by one control timer; it stops (back to the first frame)
// when hidden and starts again when shown.
#pragma once

#include "control.h"

namespace Gdiplus {
class Image;
class PropertyItem;
}

namespace KiteLib {

class KITELIB_API CGifAnimUI : public CControlUI {
public:
    CGifAnimUI();
    virtual ~CGifAnimUI();

    static CControlUI* CreateControl();

    virtual LPCSTR GetClass() const;
    virtual LPVOID GetInterface(LPCSTR pstrName);
    virtual void SetVisible(bool bVisible = true);
    virtual void DoInit();
    virtual void DoEvent(TEventUI& event);
    virtual void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue);
    virtual void DoPaint(HDC hDC, const RECT& rcPaint);

    void SetBkImage(LPCSTR pStrImage);
    LPCSTR GetBkImage();
    void SetAutoPlay(bool bIsAuto = true);
    bool IsAutoPlay() const;
    void SetAutoSize(bool bIsAuto = true);
    bool IsAutoSize() const;
    void PlayGif();
    void StopGif();

    UINT GetFrameCount() const { return m_nFrameCount; }
    UINT GetFramePosition() const { return m_nFramePosition; }
    bool IsPlaying() const { return m_bIsPlaying; }
    // The time frame i stays on the screen, in milliseconds.
    UINT FrameDelay(UINT nFrame) const;

#if KITE_SHARED_REVISION
    // The shared library's own reader: the skin folder or archive, else a path.
    static Gdiplus::Image* LoadGifFromFile(LPCSTR pstrGifPath);
#endif

protected:
    enum { EVENT_TIME_ID = 100 };
    void InitGifImage();
    void DeleteGif();
    void OnTimer(UINT_PTR idEvent);
    void DrawFrame(HDC hDC);

    Gdiplus::Image* m_pGifImage;
    UINT m_nFrameCount;
    UINT m_nFramePosition;
    Gdiplus::PropertyItem* m_pPropertyItem;
    CKiteString m_sBkImage;
    bool m_bIsAutoPlay;
    bool m_bIsAutoSize;
    bool m_bIsPlaying;
};

}  // namespace KiteLib
