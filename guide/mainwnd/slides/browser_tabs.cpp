#include "slides/browser_tabs.h"

#include <stdlib.h>
#include <string.h>

#include "paint_manager.h"
#include "render_engine.h"

using namespace KiteLib;

namespace {

// Numbers separated by one character each ("4,3"); a missing one reads 0.
void ReadNumbers(LPCSTR value, long* numbers, int count)
{
    char* end = const_cast<char*>(value);
    for (int i = 0; i < count; ++i) {
        numbers[i] = strtol(end, &end, 10);
        if (*end != '\0') ++end;
    }
}

int Clamp(int value, int low, int high)
{
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

const UINT_PTR kOutOfStripTag = 1;

}  // namespace

// --- CBrowserTab ---------------------------------------------------------------------------

LPVOID CBrowserTab::GetInterface(LPCSTR pstrName)
{
    if (_stricmp(pstrName, "BrowserTab") == 0) return this;
    return COptionUI::GetInterface(pstrName);
}

void CBrowserTab::SetIconSize(int cx, int cy)
{
    m_szIcon = {cx, cy};
    Invalidate();
}

void CBrowserTab::SetIconPadding(int left, int top, int right, int bottom)
{
    m_rcIconPadding = {left, top, right, bottom};
    Invalidate();
}

void CBrowserTab::SetCloseSize(int cx, int cy)
{
    m_szClose = {cx, cy};
    Invalidate();
}

void CBrowserTab::SetClosePadding(int left, int top, int right, int bottom)
{
    m_rcClosePadding = {left, top, right, bottom};
    Invalidate();
}

void CBrowserTab::SetAttribute(LPCSTR pstrName, LPCSTR pstrValue)
{
    long n[4] = {0, 0, 0, 0};
    if (strcmp(pstrName, "iconsize") == 0) {
        ReadNumbers(pstrValue, n, 2);
        SetIconSize(n[0], n[1]);
    } else if (strcmp(pstrName, "iconpadding") == 0) {
        ReadNumbers(pstrValue, n, 4);
        SetIconPadding(n[0], n[1], n[2], n[3]);
    } else if (strcmp(pstrName, "iconimage") == 0) {
        SetIconImage(pstrValue);
    } else if (strcmp(pstrName, "closesize") == 0) {
        ReadNumbers(pstrValue, n, 2);
        SetCloseSize(n[0], n[1]);
    } else if (strcmp(pstrName, "closepadding") == 0) {
        ReadNumbers(pstrValue, n, 4);
        SetClosePadding(n[0], n[1], n[2], n[3]);
    } else if (strcmp(pstrName, "closeimagen") == 0) {
        SetCloseImageNormal(pstrValue);
    } else if (strcmp(pstrName, "closeimageh") == 0) {
        SetCloseImageHot(pstrValue);
    } else if (strcmp(pstrName, "closeimaged") == 0) {
        SetCloseImagePushed(pstrValue);
    } else {
        COptionUI::SetAttribute(pstrName, pstrValue);
    }
}

RECT CBrowserTab::IconRect() const
{
    RECT rc;
    rc.left = m_rcItem.left + m_rcIconPadding.left;
    rc.top = m_rcItem.top + m_rcIconPadding.top;
    rc.right = rc.left + m_szIcon.cx;
    rc.bottom = rc.top + m_szIcon.cy;
    return rc;
}

RECT CBrowserTab::CloseRect() const
{
    RECT rc;
    rc.right = m_rcItem.right - m_rcClosePadding.right;
    rc.left = rc.right - m_szClose.cx;
    rc.top = m_rcItem.top + m_rcClosePadding.top;
    rc.bottom = rc.top + m_szClose.cy;
    return rc;
}

bool CBrowserTab::HitCloseButton(POINT pt) const
{
    RECT rc = CloseRect();
    return ::PtInRect(&rc, pt) != FALSE;
}

void CBrowserTab::SendTabClosed()
{
    if (m_pManager != NULL) m_pManager->SendNotify(this, "tabclosed");
}

void CBrowserTab::DoEvent(TEventUI& event)
{
    if (!IsMouseEnabled() && event.nType >= EventMouseMove && event.nType <= EventScrollWheel) {
        if (m_pParent != NULL) m_pParent->DoEvent(event);
        else CButtonUI::DoEvent(event);
        return;
    }
    if (m_pManager == NULL) return;
    switch (event.nType) {
    case EventButtonDown:
        if (IsEnabled()) {
            if (HitCloseButton(event.ptCursor)) {
                // The press belongs to the close box: the tab is neither
                // pushed nor selected by it.
                m_bClosePushed = true;
                Invalidate();
                return;
            }
            Activate();
        }
        break;
    case EventButtonUp:
        if (HitCloseButton(event.ptCursor) && m_bClosePushed && !m_sCloseImageNormal.IsEmpty()) SendTabClosed();
        m_bClosePushed = false;
        Invalidate();
        break;
    case EventDblClick:
        if (!m_sCloseImageNormal.IsEmpty()) SendTabClosed();
        return;
    case EventMButtonDown:
        SendTabClosed();
        return;
    default:
        break;
    }
    CButtonUI::DoEvent(event);
}

void CBrowserTab::PaintStatusImage(HDC hDC)
{
    COptionUI::PaintStatusImage(hDC);
    PaintIcon(hDC);
    PaintCloseButton(hDC);
}

void CBrowserTab::PaintIcon(HDC hDC)
{
    if (m_sIconImage.IsEmpty() || m_pManager == NULL) return;
    CRenderEngine::DrawImageString(hDC, m_pManager, IconRect(), m_rcPaint, m_sIconImage, NULL, NULL);
}

void CBrowserTab::PaintCloseButton(HDC hDC)
{
    if (m_sCloseImageNormal.IsEmpty() || m_pManager == NULL) return;
    const CKiteString* image = &m_sCloseImageNormal;
    if (m_bClosePushed) image = &m_sCloseImagePushed;
    else if ((m_uButtonState & UISTATE_HOT) != 0) image = &m_sCloseImageHot;
    CRenderEngine::DrawImageString(hDC, m_pManager, CloseRect(), m_rcPaint, *image, NULL, NULL);
}

// --- CBrowserTabBar ------------------------------------------------------------------------

LPVOID CBrowserTabBar::GetInterface(LPCSTR pstrName)
{
    if (_stricmp(pstrName, "BrowserTabBar") == 0) return this;
    return CContainerUI::GetInterface(pstrName);
}

int CBrowserTabBar::GetArrangedTabCount() const
{
    int count = GetTabCount();
    int arranged = count;
    for (int i = 0; i < count; ++i)
        if (GetItemAt(i)->GetTag() == kOutOfStripTag) --arranged;
    return arranged;
}

CBrowserTab* CBrowserTabBar::GetTab(int index) const
{
    if (index < 0 || index >= GetTabCount()) return NULL;
    CControlUI* child = GetItemAt(index);
    return child != NULL ? static_cast<CBrowserTab*>(child->GetInterface("BrowserTab")) : NULL;
}

void CBrowserTabBar::SelectTab(CBrowserTab* tab)
{
    if (tab != NULL) tab->Selected(true);
}

// The tabs share the width left of the new-tab button, each at most the model
// tab's maximum width; while that would make them narrower than its minimum,
// the rightmost are hidden one at a time. Squeezed tabs end flush against the
// new-tab button, which then sits at the right end; at full width it follows
// the tabs. The first tab ("browsertab") is the model of sizes and paddings.
void CBrowserTabBar::SetPos(RECT rc, bool bNeedInvalidate)
{
    CControlUI::SetPos(rc, bNeedInvalidate);
    if (GetCount() == 0 || m_pManager == NULL) return;
    const RECT inset = GetInset();
    rc = m_rcItem;
    rc.left += inset.left;
    rc.top += inset.top;
    rc.right -= inset.right;
    rc.bottom -= inset.bottom;

    CControlUI* newTab = m_pManager->FindSubControlByName(this, "newtab");
    CControlUI* model = m_pManager->FindSubControlByName(this, "browsertab");
    if (newTab == NULL || model == NULL) return;
    const RECT newTabPadding = newTab->GetPadding();
    const RECT modelPadding = model->GetPadding();
    const int childPadding = GetChildPadding();

    int newTabWidth = newTab->GetFixedWidth();
    if (newTabWidth < newTab->GetMinWidth()) newTabWidth = newTab->GetMinWidth();
    else if (newTabWidth > newTab->GetMaxWidth()) newTabWidth = newTab->GetMaxWidth();
    const int avail = (rc.right - rc.left) - newTabWidth - newTabPadding.left - newTabPadding.right;

    int arranged = GetArrangedTabCount();
    if (arranged < 1) arranged = 1;
    int shownLimit = arranged;
    int tabWidth = 0;
    for (;;) {
        tabWidth = (avail - (shownLimit - 1) * (childPadding + modelPadding.left + modelPadding.right)) / shownLimit;
        if (tabWidth >= model->GetMinWidth()) break;  // within the range, or wider than the maximum
        if (--shownLimit < 1) {
            shownLimit = 1;
            break;
        }
    }
    if (tabWidth > model->GetMaxWidth()) tabWidth = model->GetMaxWidth();
    else if (tabWidth < model->GetMinWidth()) tabWidth = model->GetMinWidth();
    if (tabWidth <= 0) return;

    const int height = rc.bottom - rc.top;
    int tabHeight = height - modelPadding.top - modelPadding.bottom;
    if (tabHeight < 0) tabHeight = 0;
    tabHeight = Clamp(tabHeight, model->GetMinHeight(), model->GetMaxHeight());
    const int tabTop = rc.top + modelPadding.top;
    int newTabHeight = height - newTabPadding.top - newTabPadding.bottom;
    if (newTabHeight < 0) newTabHeight = 0;
    newTabHeight = Clamp(newTabHeight, newTab->GetMinHeight(), newTab->GetMaxHeight());
    const int newTabTop = rc.top + newTabPadding.top;

    int x = rc.left;
    int shown = 0;
    CControlUI* lastVisible = NULL;
    for (int i = 0; i < GetTabCount(); ++i) {
        CControlUI* tab = GetItemAt(i);
        if (tab->GetTag() == kOutOfStripTag) {
            tab->SetVisible(false);
            continue;
        }
        ++shown;
        RECT rcTab = {x + modelPadding.left, tabTop, x + modelPadding.left + tabWidth, tabTop + tabHeight};
        tab->SetPos(rcTab, true);
        x = rcTab.right + modelPadding.right + childPadding;
        if (shown > shownLimit) {
            tab->SetVisible(false);
        } else {
            tab->SetVisible(true);
            lastVisible = tab;
        }
    }

    RECT rcNewTab = {0, newTabTop, 0, newTabTop + newTabHeight};
    if (tabWidth < model->GetMaxWidth()) {
        if (lastVisible != NULL) {
            RECT rcLast = lastVisible->GetPos();
            rcLast.right = rc.right - newTabPadding.left - newTabPadding.right - newTabWidth - childPadding -
                           modelPadding.right;
            lastVisible->SetPos(rcLast, true);
        }
        rcNewTab.right = rc.right - newTabPadding.right;
        rcNewTab.left = rcNewTab.right - newTabWidth;
    } else {
        rcNewTab.left = x + newTabPadding.left;
        rcNewTab.right = rcNewTab.left + newTabWidth;
    }
    newTab->SetPos(rcNewTab, true);
}
