/*
 * Builds a thumbnail row in code and sizes it from the list that holds it. The row's constructor
 * makes a layout with a hidden button and the picture control, so both exist before the first
 * attribute is set. Attributes with an item name are parsed by the small readers below and kept in
 * the row; other names go on to the base class. The picture control hands mouse events it may not
 * take to its parent, and measuring needs both an owning list and a paint manager.
 */
#include "slides/slide_list_controls.h"

#include <stdlib.h>
#include <string.h>

#include "paint_manager.h"
#include "render_engine.h"

using namespace KiteLib;

namespace {

// Both bounds are exclusive: the two marker values themselves do not count as mouse events.
bool IsMouseEventType(int type) { return type > EventMouseBegin && type < EventMouseEnd; }

bool IsTrue(LPCSTR value) { return _stricmp(value, "true") == 0; }

// Hexadecimal AARRGGBB with an optional leading '#'.
DWORD ReadColour(LPCSTR value)
{
    // Parsing stops at the first character that is not a hexadecimal digit, and text without
    // digits gives 0. "#FFE3E3E3" and "FFE3E3E3" both give 0xFFE3E3E3.
    if (*value == '#') ++value;
    return strtoul(value, NULL, 16);
}

// Four numbers, each after one separator character ("2,0,2,0").
RECT ReadRect(LPCSTR value)
{
    long n[4] = {0, 0, 0, 0};
    char* end = const_cast<char*>(value);
    for (int i = 0; i < 4; ++i) {
        n[i] = strtol(end, &end, 10);
        // Stepping only while text is left keeps the pointer on the terminator, so numbers that
        // are missing read as 0: "5" gives 5, 0, 0, 0.
        if (*end != '\0') ++end;
    }
    RECT rc = {n[0], n[1], n[2], n[3]};
    return rc;
}

const int kThumbWidth = 115;
const int kThumbHeight = 77;
const SIZE kThumbPlace = {12, 5};
const DWORD kThumbBorderColour = 0xFFE3E3E3;

}  // namespace

// --- CPPTThumb ---------------------------------------------------------------------------

LPVOID CPPTThumb::GetInterface(LPCSTR pstrName)
{
    if (_stricmp(pstrName, "PPTThumb") == 0) return this;
    return CLabelUI::GetInterface(pstrName);
}

void CPPTThumb::DoEvent(TEventUI& event)
{
    // With its mouse input disabled, the picture passes the event to its parent and returns, so
    // the label does not handle the same event again.
    if (!IsMouseEnabled() && IsMouseEventType(event.nType)) {
        if (m_pParent != NULL) m_pParent->DoEvent(event);
        else CLabelUI::DoEvent(event);
        return;
    }
    if (m_pManager == NULL) return;
    CLabelUI::DoEvent(event);
}

// --- CPPTElement -------------------------------------------------------------------------

CPPTElement::CPPTElement() : m_ItemInfo()
{
    SetChildVAlign(DT_VCENTER);

    m_pLayout = new CVerticalLayoutUI;
    m_pLayout->SetChildAlign(DT_RIGHT);
    m_pLayout->SetAttribute("float", "0,0,1,1");

    m_pCloseBtn = new CButtonUI;
    m_pCloseBtn->SetVisible(false);
    m_pCloseBtn->OnNotify += MakeDelegate(this, &CPPTElement::OnCloseNotify);
    m_pLayout->Add(m_pCloseBtn);

    CPPTThumb* thumb = new CPPTThumb;
    // The player's window finds the picture by this name to set its background image; under
    // another name the entry would stay without one.
    thumb->SetName("thumb");
    thumb->SetBorderColor(kThumbBorderColour);
    thumb->SetBorderSize(1);
    thumb->SetFixedWidth(kThumbWidth);
    thumb->SetFixedHeight(kThumbHeight);
    // Floating makes the fixed position count instead of the layout's flow. At (12, 5) the picture
    // ends at x 127 and y 82, so a lower row would cut it off.
    thumb->SetFloat(true);
    thumb->SetFixedXY(kThumbPlace);
    m_pLayout->Add(thumb);

    Add(m_pLayout);
}

LPVOID CPPTElement::GetInterface(LPCSTR pstrName)
{
    if (_stricmp(pstrName, "PPTElement") == 0) return this;
    return CListContainerElementUI::GetInterface(pstrName);
}

void CPPTElement::DoInit()
{
    // No shipped skin defines this style: the button, never shown, keeps the defaults.
    m_pCloseBtn->SetAttribute("style", "btnstyle_cyclose");
}

void CPPTElement::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    static const struct {
        const char* name;
        DWORD TListInfoUI::*field;
    } kColours[] = {
        {"itemtextcolor", &TListInfoUI::textColor},
        {"itembkcolor", &TListInfoUI::bkColor},
        {"itemselectedtextcolor", &TListInfoUI::selectedTextColor},
        {"itemselectedbkcolor", &TListInfoUI::selectedBkColor},
        {"itemhottextcolor", &TListInfoUI::hotTextColor},
        {"itemhotbkcolor", &TListInfoUI::hotBkColor},
    };
    // Each name is paired with a pointer to the member it fills, so a new colour needs only a new
    // table line.
    for (const auto& colour : kColours) {
        if (_stricmp(pstrName, colour.name) == 0) {
            m_ItemInfo.*colour.field = ReadColour(pstrValue);
            return;
        }
    }
    if (_stricmp(pstrName, "itemfont") == 0) {
        m_ItemInfo.font = atoi(pstrValue);
    } else if (_stricmp(pstrName, "itemalign") == 0) {
        // Each word found applies in turn, so "right" wins.
        if (strstr(pstrValue, "left") != NULL) m_ItemInfo.textStyle &= ~(DT_CENTER | DT_RIGHT);
        // DT_LEFT is 0, so left alignment means that neither bit is set. Center and right each
        // clear the other, so the two are never set together here.
        if (strstr(pstrValue, "center") != NULL) m_ItemInfo.textStyle = (m_ItemInfo.textStyle & ~DT_RIGHT) | DT_CENTER;
        if (strstr(pstrValue, "right") != NULL) m_ItemInfo.textStyle = (m_ItemInfo.textStyle & ~DT_CENTER) | DT_RIGHT;
    } else if (_stricmp(pstrName, "itemendellipsis") == 0) {
        if (IsTrue(pstrValue)) m_ItemInfo.textStyle |= DT_END_ELLIPSIS;
        else m_ItemInfo.textStyle &= ~DT_END_ELLIPSIS;
    } else if (_stricmp(pstrName, "itemtextpadding") == 0) {
        m_ItemInfo.textPadding = ReadRect(pstrValue);
    } else if (_stricmp(pstrName, "itemexpand") == 0) {
        Invalidate();
    } else if (_stricmp(pstrName, "itemtype") == 0) {
        m_nItemType = atoi(pstrValue);
        Invalidate();
    } else if (_stricmp(pstrName, "itemshowhtml") == 0) {
        m_ItemInfo.showHtml = IsTrue(pstrValue);
    } else if (_stricmp(pstrName, "itemforeimage") == 0) {
        m_sItemForeImage = pstrValue;
    } else if (_stricmp(pstrName, "itemhotforeimage") == 0) {
        m_sItemHotForeImage = pstrValue;
    } else if (_stricmp(pstrName, "itemselectedforeimage") == 0) {
        m_sItemSelectedForeImage = pstrValue;
    } else {
        CListContainerElementUI::SetAttribute(pstrName, pstrValue);
    }
}

SIZE CPPTElement::EstimateSize(SIZE szAvailable)
{
    SIZE size = CListContainerElementUI::EstimateSize(szAvailable);
    IListOwnerUI* owner = m_row.owner;
    if (owner == NULL || m_pManager == NULL) return size;  // laid out alone: its fixed size
    // Measuring reads the list's record, so an "itemfont" or "itemtextpadding" set on the row
    // itself does not change its size.
    const TListInfoUI* info = owner->GetListInfo();
    // Height comes first because the text rectangle below uses it. A font 16 high with paddings of
    // 2 above and below gives 16 + 8 + 4 = 28.
    if (size.cy == 0)
        size.cy = m_pManager->GetFontInfo(info->font)->tmMetrics.tmHeight + 8 + info->textPadding.top +
                  info->textPadding.bottom;
    if (size.cx == 0) {
        RECT rcText = {0, 0, 9999, size.cy};
        // DT_CALCRECT measures without drawing and writes the extent back to rcText; the 9999
        // width leaves the single line room. Text 60 wide with side paddings of 2 gives 64.
        const UINT style = (info->textStyle & ~(DT_CENTER | DT_RIGHT)) | DT_SINGLELINE | DT_CALCRECT;
        const CKiteString text = GetText();
        if (info->showHtml) {
            int links = 0;
            CRenderEngine::DrawHtmlText(m_pManager->GetPaintDC(), m_pManager, rcText, text, 0, NULL, NULL, links,
                                        KITE_HTML_FONT_AND_STYLE(info->font, style));
        } else {
            CRenderEngine::DrawText(m_pManager->GetPaintDC(), m_pManager, rcText, text, 0, info->font, style);
        }
        size.cx = rcText.right - rcText.left + info->textPadding.left + info->textPadding.right;
    }
    return size;
}
