// The row-appearance attributes that lists and combos share: each writes one
// field of the drawing record.
#include "list/list_owner.h"

#include <stdlib.h>
#include <string.h>

#include "attribute_values.h"

namespace KiteLib {

namespace {

// A colour field and its attribute name.
struct ColourField {
    const char* name;
    DWORD TListInfoUI::*field;
};

struct ImageField {
    const char* name;
    CKiteString TListInfoUI::*field;
};

const ColourField kColours[] = {
    {"itemtextcolor", &TListInfoUI::textColor},
    {"itembkcolor", &TListInfoUI::bkColor},
    {"itemselectedtextcolor", &TListInfoUI::selectedTextColor},
    {"itemselectedbkcolor", &TListInfoUI::selectedBkColor},
    {"itemhottextcolor", &TListInfoUI::hotTextColor},
    {"itemhotbkcolor", &TListInfoUI::hotBkColor},
    {"itemdisabledtextcolor", &TListInfoUI::disabledTextColor},
    {"itemdisabledbkcolor", &TListInfoUI::disabledBkColor},
    {"itemlinecolor", &TListInfoUI::lineColor},
};

const ImageField kImages[] = {
    {"itembkimage", &TListInfoUI::bkImage},
    {"itemselectedimage", &TListInfoUI::selectedImage},
    {"itemhotimage", &TListInfoUI::hotImage},
    {"itemdisabledimage", &TListInfoUI::disabledImage},
};

}  // namespace

static UINT ListAlignedHorizontally(UINT style, LPCSTR value)
{
    if (strstr(value, "left") != NULL) style &= ~(DT_CENTER | DT_RIGHT);
    if (strstr(value, "center") != NULL) style = (style & ~DT_RIGHT) | DT_CENTER;
    if (strstr(value, "right") != NULL) style = (style & ~DT_CENTER) | DT_RIGHT;
    return style;
}

static UINT ListAlignedVertically(UINT style, LPCSTR value)
{
    if (strstr(value, "top") != NULL) style &= ~(DT_VCENTER | DT_BOTTOM);
    if (strstr(value, "vcenter") != NULL) style = (style & ~(DT_BOTTOM | DT_WORDBREAK)) | DT_VCENTER | DT_SINGLELINE;
    if (strstr(value, "bottom") != NULL) style = (style & ~DT_VCENTER) | DT_BOTTOM;
    return style;
}

bool ReadListInfoAttribute(TListInfoUI& info, LPCSTR pstrName, LPCSTR pstrValue)
{
    for (size_t i = 0; i < sizeof(kColours) / sizeof(kColours[0]); i++) {
        if (_stricmp(pstrName, kColours[i].name) == 0) {
            info.*kColours[i].field = KiteReadColour(pstrValue);
            return true;
        }
    }
    for (size_t i = 0; i < sizeof(kImages) / sizeof(kImages[0]); i++) {
        if (_stricmp(pstrName, kImages[i].name) == 0) {
            info.*kImages[i].field = pstrValue;
            return true;
        }
    }
    if (_stricmp(pstrName, "itemfont") == 0) info.font = atoi(pstrValue);
    else if (_stricmp(pstrName, "itemalign") == 0) info.textStyle = ListAlignedHorizontally(info.textStyle, pstrValue);
    else if (_stricmp(pstrName, "itemvalign") == 0) info.textStyle = ListAlignedVertically(info.textStyle, pstrValue);
    else if (_stricmp(pstrName, "itemendellipsis") == 0) {
        if (KiteIsTrue(pstrValue)) info.textStyle |= DT_END_ELLIPSIS;
        else info.textStyle &= ~DT_END_ELLIPSIS;
    }
    else if (_stricmp(pstrName, "itemtextpadding") == 0) info.textPadding = KiteReadRect(pstrValue);
    else if (_stricmp(pstrName, "itemiconpadding") == 0) info.iconPadding = KiteReadRect(pstrValue);
    else if (_stricmp(pstrName, "itemaltbk") == 0) info.alternateBk = KiteIsTrue(pstrValue);
    else if (_stricmp(pstrName, "itemshowhtml") == 0) info.showHtml = KiteIsTrue(pstrValue);
    else return false;
    return true;
}

}  // namespace KiteLib
