// tagTDrawInfo: an image attribute string (a bare image name, or key='value'
// pairs such as file='btn.png' source='0,0,80,30' corner='4,4,4,4') and an
// optional modifier string, parsed into what the render engine draws from.
#pragma once

#include <windows.h>

#include "kite_export.h"
#include "kite_string.h"

namespace KiteLib {

class CPaintManagerUI;

typedef struct KITELIB_API tagTDrawInfo {
    tagTDrawInfo();
    ~tagTDrawInfo();

    // Empties everything but the resource type.
    void Clear();
    // Reads the image string, then the modifier (later values win). Rectangles
    // are scaled by the manager's DPI object; without a manager at 100 percent.
    void Parse(const char* pStrImage, const char* pStrModify, CPaintManagerUI* pManager);

    CKiteString sDrawString;
    CKiteString sDrawModify;
    CKiteString sImageName;
    CKiteString sResType;
    RECT rcDest;    // relative to the drawn rectangle's top-left; all 0 = the whole rectangle
    RECT rcSource;  // all 0 = the whole image
    RECT rcCorner;  // nine-grid corner widths
    DWORD dwMask;
    BYTE uFade;
    bool bHole;
    bool bTiledX;
    bool bTiledY;
    bool bHSL;

private:
    tagTDrawInfo(const tagTDrawInfo&);
    tagTDrawInfo& operator=(const tagTDrawInfo&);
    void ParseAttributes(const char* pStr, CPaintManagerUI* pManager);
} TDrawInfo;

}  // namespace KiteLib
