// The resource records of a paint manager: fonts and the set of tables that
// every window keeps (and the process keeps once more, shared by all windows).
#pragma once

#include <windows.h>

#include "kite_export.h"
#include "kite_string.h"
#include "string_map.h"

namespace KiteLib {

// One font of a skin. The record owns the handle.
typedef struct KITELIB_API tagTFontInfo {
    HFONT hFont;
    CKiteString sFaceName;
    int nSize;  // as the skin gives it, before DPI scaling
    bool bBold;
    bool bUnderline;
    bool bItalic;
    TEXTMETRIC tmMetrics;  // height 0: not measured yet
} TFontInfo;

// A window's (or the process's shared) resource tables. Every map has 83
// buckets and owns its values: fonts (tagTFontInfo*), images (tagTImageInfo*),
// default attribute lists and styles (CKiteString*), parsed image
// descriptions (tagTDrawInfo*).
typedef struct KITELIB_API tagTResInfo {
    tagTResInfo();

    DWORD dwDisabledTextColor;
    DWORD dwTextColor;
    DWORD dwLinkColor;
    DWORD dwLinkHoverColor;
    DWORD dwSelectedBkColor;
    tagTFontInfo DefaultFont;  // an empty face name: the shared default font is used
    CStdStringPtrMap mFonts;
    CStdStringPtrMap mImages;
    CStdStringPtrMap mAttrLists;
    CStdStringPtrMap mStyles;
    CStdStringPtrMap mDrawInfos;

private:
    tagTResInfo(const tagTResInfo&);
    tagTResInfo& operator=(const tagTResInfo&);
} TResInfo;

}  // namespace KiteLib
