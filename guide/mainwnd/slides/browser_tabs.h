// A strip of tabs like a web browser's for the slide player: CBrowserTab, one
// tab (an option of the strip's group) with an optional icon and close box,
// and CBrowserTabBar (skin tag "BrowserTabBar"), which lays its tabs out side
// by side, narrows them when room runs short, hides those that still do not
// fit and keeps its new-tab button, its last child, at the right.
//
// A tab sends "tabclosed" when its close box is clicked (press and release
// both inside it), double-clicked anywhere while it has a close box, or
// middle-clicked. A tab without a normal close image has no close box.
#pragma once

#include "container/container.h"
#include "option/option.h"

class CBrowserTab : public KiteLib::COptionUI {
public:
    CBrowserTab() = default;

    LPCSTR GetClass() const override { return "BrowserTab"; }
    LPVOID GetInterface(LPCSTR pstrName) override;
    void DoInit() override { Invalidate(); }
    void DoEvent(KiteLib::TEventUI& event) override;
    void SetAttribute(LPCSTR pstrName, LPCSTR pstrValue) override;
    void PaintStatusImage(HDC hDC) override;

    void SetIconSize(int cx, int cy);
    void SetIconPadding(int left, int top, int right, int bottom);
    void SetIconImage(LPCSTR image) { m_sIconImage = image; }
    void SetCloseSize(int cx, int cy);
    void SetClosePadding(int left, int top, int right, int bottom);
    void SetCloseImageNormal(LPCSTR image) { m_sCloseImageNormal = image; }
    void SetCloseImageHot(LPCSTR image) { m_sCloseImageHot = image; }
    void SetCloseImagePushed(LPCSTR image) { m_sCloseImagePushed = image; }

    // Whether the point (window client coordinates) lies in the close box.
    bool HitCloseButton(POINT pt) const;
    RECT IconRect() const;
    RECT CloseRect() const;
    void PaintIcon(HDC hDC);
    void PaintCloseButton(HDC hDC);

private:
    void SendTabClosed();

    bool m_bClosePushed = false;
    SIZE m_szIcon = {0, 0};
    RECT m_rcIconPadding = {0, 0, 0, 0};
    KiteLib::CKiteString m_sIconImage;
    SIZE m_szClose = {0, 0};
    RECT m_rcClosePadding = {0, 0, 0, 0};
    KiteLib::CKiteString m_sCloseImageNormal;
    KiteLib::CKiteString m_sCloseImageHot;
    KiteLib::CKiteString m_sCloseImagePushed;
};

class CBrowserTabBar : public KiteLib::CContainerUI {
public:
    LPCSTR GetClass() const override { return "BrowserTabBar"; }
    LPVOID GetInterface(LPCSTR pstrName) override;
    // Lays the tabs out (see the .cpp); the container's own layout does not run.
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;

    // Children but the new-tab button.
    int GetTabCount() const { return GetCount() - 1; }
    // Tabs less the leading ones tagged 1 (kept out of the strip).
    int GetArrangedTabCount() const;
    // The tab at the index, null out of range or for a child that is no tab.
    CBrowserTab* GetTab(int index) const;
    void SelectTab(CBrowserTab* tab);
    void SelectTab(int index) { SelectTab(GetTab(index)); }
};
