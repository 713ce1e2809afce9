/*
 * Shows the history hint and routes its events. ShowAt hands building, placing and showing the
 * native window to RunOverlayWork; clicks go by control name to RunLishiCommand, and custom
 * messages either close the window or play the prompt for the OK button.
 */
#include "bubble/lishi_wnd.h"

#include "bring_photoshop.h"
#include "bubble/line_tip_wnd.h"
#include "bubble/lishi_commands.h"
#include "control.h"
#include "overlay_services.h"

using namespace KiteLib;

void CLishiWnd::ShowAt(HWND parent, const char* text, const char*, int x, int y)
{
    // The text is copied into a CString because the work captures by value and may run after the
    // caller's buffer is gone.
    const CString title = text ? text : "";
    RunOverlayWork(OverlayAfter::Shown, [=] {
        if (!HasWindow())
            Create(parent, "LishiWnd", WS_POPUP | WS_CAPTION, WS_EX_TOPMOST | WS_EX_TOOLWINDOW, CW_USEDEFAULT,
                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT);
        for (int pass = 0; pass < 2; ++pass) {
            SetHintTitle(title);
            ::SetWindowPos(GetHWND(), nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            ShowUnactivated();
        }
    });
    BringPhotoshopToFront();
}

void CLishiWnd::SetHintTitle(const char* text)
{
    if (text && *text) SetTitleStrip(false);
}

void CLishiWnd::InitWindow()
{
    if (CControlUI* novice = Find("xiaobaibtn")) novice->SetVisible(false);
}

void CLishiWnd::OnClick(TNotifyUI& msg)
{
    if (msg.pSender) RunLishiCommand(CString((const char*)msg.pSender->GetName()), GetHWND());
}

LRESULT CLishiWnd::HandleCustomMessage(UINT message, WPARAM, LPARAM, BOOL& handled)
{
    // Stays FALSE even for the two messages acted on below, so neither is reported as consumed.
    handled = FALSE;
    if (message == WM_CLOSE) {
        Close(1);
    } else if (message == WM_POINT_AT_DIALOG_OK) {
        PlayOverlayVoicePrompt("点击确定按钮");
        BringPhotoshopToFront();
    }
    return 0;
}
