// A guard that narrows a device context's clip to a rectangle (optionally with
// rounded corners) for one paint scope and restores it when it ends.
#pragma once

#include <windows.h>

#include "kite_export.h"

namespace KiteLib {

class KITELIB_API CRenderClip {
public:
    CRenderClip();
    ~CRenderClip();

    static void GenerateClip(HDC hDC, RECT rc, CRenderClip& clip);
    static void GenerateRoundClip(HDC hDC, RECT rc, RECT rcItem, int width, int height,
                                  CRenderClip& clip);
    static void UseOldClipBegin(HDC hDC, CRenderClip& clip);
    static void UseOldClipEnd(HDC hDC, CRenderClip& clip);

    RECT rcItem;
    HDC hDC;
    HRGN hRgn;     // the region ANDed into the DC's clip
    HRGN hOldRgn;  // a copy of the clip in force before; NULL when there was none

private:
    CRenderClip(const CRenderClip&);
    CRenderClip& operator=(const CRenderClip&);
};

}  // namespace KiteLib
