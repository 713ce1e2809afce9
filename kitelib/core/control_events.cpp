// CControlUI's events: every event passes the OnEvent listeners, then the
// default handling, which shows the cursor, follows the focus, reports timers
// and context menus, and bubbles everything else to the parent.
#include "control.h"

#include "paint_manager.h"

namespace KiteLib {

void CControlUI::Event(TEventUI& event)
{
    if (OnEvent(&event)) DoEvent(event);
}

void CControlUI::DoEvent(TEventUI& event)
{
    switch (event.nType) {
    case EventSetCursor:
        ::SetCursor(::LoadCursor(NULL, MAKEINTRESOURCE(m_wCursor != 0 ? m_wCursor : 32512)));
        return;
    case EventSetFocus:
        m_bFocused = true;
        Invalidate();
        return;
    case EventKillFocus:
        m_bFocused = false;
        Invalidate();
        return;
    case EventTimer:
        if (m_pManager != NULL) m_pManager->SendNotify(this, "timer", event.wParam, event.lParam);
        return;
    case EventContextMenu:
        if (IsContextMenuUsed()) {
            if (m_pManager != NULL) m_pManager->SendNotify(this, "menu", event.wParam, event.lParam);
            return;
        }
        break;
    default:
        break;
    }
    if (m_pParent != NULL) m_pParent->DoEvent(event);
}

bool CControlUI::Activate()
{
    return IsVisible() && IsEnabled();
}

}  // namespace KiteLib
