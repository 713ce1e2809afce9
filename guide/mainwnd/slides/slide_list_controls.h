// The slide player's thumbnail column: each entry of its list "browser_list"
// is a CPPTElement (skin tag "PPTElement", item skin cyitem.xml), a list row
// that carries a CPPTThumb named "thumb", 115 x 77 at (12, 5), whose
// background image is the slide picture. A press on the entry (or on its
// picture) selects it in the list and the release sends "itemclick", so the
// window reads the new selection; a double click sends "itemactivate". The
// entry paints the list's hover and selection colours under the picture.
#pragma once

#include "button/button.h"
#include "label/label.h"
#include "layout/vertical_layout.h"
#include "list/list_element.h"

class CPPTThumb : public KiteLib::CLabelUI {
public:
    LPCSTR GetClass() const override { return "PPTThumb"; }
    LPVOID GetInterface(LPCSTR pstrName) override;
    void DoInit() override { Invalidate(); }
    // Mouse events it does not take go up to the entry.
    void DoEvent(KiteLib::TEventUI& event) override;
    // A picture only: no state images.
    void PaintStatusImage(HDC) override {}
};

class CPPTElement : public KiteLib::CListContainerElementUI {
public:
    CPPTElement();

    LPCSTR GetClass() const override { return "PPTElement"; }
    LPVOID GetInterface(LPCSTR pstrName) override;
    void DoInit() override;
    // The row attributes ("itemfont", "itemalign", the item colours, ...)
    // fill the entry's own appearance record; painting uses the list's.
    void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue) override;
    // The fixed size; a side left 0 comes from the list's item font and text.
    SIZE EstimateSize(SIZE szAvailable) override;

    const KiteLib::TListInfoUI& GetItemInfo() const { return m_ItemInfo; }
    int GetItemType() const { return m_nItemType; }

private:
    bool OnCloseNotify(void*) { return true; }

    KiteLib::TListInfoUI m_ItemInfo;
    KiteLib::CKiteString m_sItemForeImage;
    KiteLib::CKiteString m_sItemHotForeImage;
    KiteLib::CKiteString m_sItemSelectedForeImage;
    KiteLib::CButtonUI* m_pCloseBtn;
    KiteLib::CVerticalLayoutUI* m_pLayout;
    int m_nItemType = 0;
};
