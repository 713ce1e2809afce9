#include "tip_bubble/tip_wnd.h"

#include "bring_photoshop.h"
#include "control.h"
#include "focus.h"
#include "globals.h"
#include "label/my_label.h"
#include "work_area_fit.h"

using namespace KiteLib;

namespace {

int ClientHeight(HWND wnd)
{
    RECT client{};
    ::GetClientRect(wnd, &client);
    return client.bottom - client.top;
}

}  // namespace

void CTipBubbleWnd::ShowAt(HWND parent, int x, int y, const char* text, int lineCount, int width, int height)
{
    const CString shown = text ? text : "";
    RunOverlayWork(OverlayAfter::Shown, [=] {
        if (!HasWindow())
            Create(parent, "TipWnd", WS_POPUP | WS_CAPTION, WS_EX_TOPMOST | WS_EX_TOOLWINDOW, CW_USEDEFAULT,
                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT);
        for (int pass = 0; pass < 2; ++pass) {
            if (height == kTipWndSkinHeight)
                ::SetWindowPos(GetHWND(), HWND_TOP, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
            else
                ::SetWindowPos(GetHWND(), HWND_TOP, x, y, width, height, SWP_NOACTIVATE);
            MoveInsideWorkArea(GetHWND());  // beside the shortcut hint, near a low screen's bottom
            SetMessageText(shown, lineCount);
            ShowUnactivated();
        }
    });
}

void CTipBubbleWnd::SetMessageText(const char* text, int lineCount)
{
    if (!text || !*text) return;
    CControlUI* label = Find("MessageText");
    if (!label) return;
    label->SetFixedHeight(ClientHeight(GetHWND()) == kTipWndSkinHeight ? 42 : 15);
    label->SetText(text);
    label->SetToolTip(text);
    if (auto* rows = dynamic_cast<CMyLabelUI*>(label)) rows->SetLineCount(lineCount);
    label->Invalidate();
}

void CTipBubbleWnd::OnClick(TNotifyUI& msg)
{
    if (!msg.pSender) return;
    const CKiteString name = msg.pSender->GetName();
    if (name.CompareNoCase("confirm_btn") == 0) {
        // The step panel's explanation is remembered across runs; any other
        // size of the bubble answers a property hint.
        const char* file =
            ClientHeight(GetHWND()) == kTipWndSkinHeight ? ".//TipWindowShow.ini" : ".//TipWindowProperty.ini";
        ::WritePrivateProfileStringA("window", "1", "1", file);
        HideWnd(GetHWND());
        OnConfirmed();
        BringPhotoshopToFront();
    } else if (name.CompareNoCase("cancel_btn") == 0) {
        Close(2);
    }
}

void CTipWnd::OnConfirmed() { g_TipConfirmed = 1; }
