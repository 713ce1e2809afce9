/*
 * Supplies the behaviour the skinned overlays share: it forwards framework events, builds label
 * controls, handles Escape and system commands, and adjusts skin controls by name. Controls that a
 * skin lacks are skipped.
 */
#include "bubble/skinned_overlay.h"

#include "control.h"
#include "label/my_label.h"

using namespace KiteLib;

void CSkinnedOverlayWnd::Notify(TNotifyUI& msg) { WindowImplBase::Notify(msg); }

CControlUI* CSkinnedOverlayWnd::CreateControl(LPCSTR pstrClass)
{
    return CreateMyLabelControl(pstrClass);
}

void CSkinnedOverlayWnd::OnFinalMessage(HWND hWnd) { WindowImplBase::OnFinalMessage(hWnd); }

LRESULT CSkinnedOverlayWnd::ResponseDefaultKeyEvent(WPARAM key)
{
    if (key != VK_ESCAPE) return FALSE;
    Close(2);
    // TRUE reports Escape as handled; every other key has returned FALSE above.
    return TRUE;
}

LRESULT CSkinnedOverlayWnd::OnSysCommand(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled)
{
    handled = FALSE;
    if (m_SysCommands == SysCommands::ToDefaultProcedure) CWindowWnd::HandleMessage(message, wParam, lParam);
    return 0;
}

void CSkinnedOverlayWnd::SetTitleStrip(bool offerNovice)
{
    if (CControlUI* title = Find("MessageTitle")) {
        title->SetFixedWidth(144);
        title->SetText("Vesk提示");
        title->Invalidate();
    }
    // Looked up apart from the title, since a skin may have either control, both or neither.
    if (CControlUI* novice = Find("xiaobaibtn")) {
        novice->SetPadding(RECT{100, 0, 0, 0});
        novice->SetVisible(offerNovice);
    }
}

void CSkinnedOverlayWnd::SetControlVisible(const char* name, bool visible)
{
    if (CControlUI* control = Find(name)) control->SetVisible(visible);
}

// True shows the window, false leaves the activation where it is.
void CSkinnedOverlayWnd::ShowUnactivated() { CWindowWnd::ShowWindow(true, false); }
