#include "arrow/jiantou_wnd.h"

#include <string>

#include "bring_photoshop.h"
#include "bubble/lishi_commands.h"
#include "bubble/skinned_overlay.h"
#include "control.h"
#include "label/my_label.h"
#include "overlay_services.h"

using namespace KiteLib;

namespace {

struct ArrowPicture {
    int width;
    int height;
    const char* image;
};

// The arrow pictures by direction: 0 points down, 1 up.
const ArrowPicture kArrows[] = {
    {52, 144, "imgs//jiantou.png"},
    {124, 133, "imgs//jiantou_up.png"},
};

}  // namespace

void CJiantouWnd::ShowAt(HWND parent, const char* text, const char* /*unused*/, int x, int y, int direction)
{
    // Asked from the runner's thread: the window is born and changed on the UI thread.
    std::string title = text ? text : "";
    RunOverlayWork([=] {
        if (!::IsWindow(GetHWND()))
            Create(parent, "LishiWnd", WS_POPUP | WS_CAPTION, WS_EX_TOPMOST | WS_EX_TOOLWINDOW);
        if (!::IsWindow(GetHWND())) return;
        ::SetWindowPos(GetHWND(), NULL, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        SetArrow(title.c_str(), direction);
        ShowWindow(true, true);
    });
    BringPhotoshopToFront();
}

void CJiantouWnd::SetArrow(const char* text, int direction)
{
    if (text == NULL || *text == '\0') return;
    if (CControlUI* title = m_Manager.FindControl("MessageTitle")) {
        title->SetFixedWidth(144);
        title->SetText("Vesk提示");
        title->Invalidate();
    }
    CControlUI* picture = m_Manager.FindControl("picbtn");
    if (picture == NULL || direction < 0 || direction > 1) return;
    picture->SetFixedWidth(kArrows[direction].width);
    picture->SetFixedHeight(kArrows[direction].height);
    picture->SetBkImage(kArrows[direction].image);
}

CControlUI* CJiantouWnd::CreateControl(LPCSTR pstrClass) { return CreateMyLabelControl(pstrClass); }

void CJiantouWnd::Notify(TNotifyUI& msg) { WindowImplBase::Notify(msg); }

// The object outlives its native window: the next ShowAt makes a new one.
void CJiantouWnd::OnFinalMessage(HWND hWnd) { WindowImplBase::OnFinalMessage(hWnd); }

void CJiantouWnd::InitWindow()
{
    if (CControlUI* novice = m_Manager.FindControl("xiaobaibtn")) novice->SetVisible(false);
}

// The buttons mean what they mean on the history hint; the framework's own
// handling of "closebtn" (closing the window) does not apply.
void CJiantouWnd::OnClick(TNotifyUI& msg)
{
    if (msg.pSender == NULL) return;
    RunLishiCommand(msg.pSender->GetName().GetData(), GetHWND());
}

LRESULT CJiantouWnd::ResponseDefaultKeyEvent(WPARAM wParam)
{
    if (wParam != VK_ESCAPE) return 0;
    Close(2);
    return 1;
}

// The system's own handling only: no swapping of maximise and restore buttons.
LRESULT CJiantouWnd::OnSysCommand(UINT, WPARAM, LPARAM, BOOL& bHandled)
{
    bHandled = FALSE;
    return 0;
}

LRESULT CJiantouWnd::HandleCustomMessage(UINT uMsg, WPARAM, LPARAM, BOOL& bHandled)
{
    bHandled = FALSE;
    if (uMsg == WM_POINT_AT_DIALOG_OK) {
        PlayOverlayVoicePrompt("点击确定按钮");
        BringPhotoshopToFront();
    }
    return 0;
}
