#include "arrow/jiantou_wnd.h"

#include <string>

#include "bring_photoshop.h"
#include "bubble/lishi_commands.h"
#include "bubble/skinned_overlay.h"
#include "control.h"
#include "overlay_services.h"
#include "work_area_fit.h"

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
    RunOverlayWork(OverlayAfter::Shown, [=] {
        if (!::IsWindow(GetHWND()))
            Create(parent, "LishiWnd", WS_POPUP | WS_CAPTION, WS_EX_TOPMOST | WS_EX_TOOLWINDOW);
        if (!::IsWindow(GetHWND())) return;
        ::SetWindowPos(GetHWND(), NULL, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        SetArrow(title.c_str(), direction);
        KeepWholeUnlessParked();
        ShowUnactivated();
    });
    BringPhotoshopToFront();
}

void CJiantouWnd::SetArrow(const char* text, int direction)
{
    if (text == NULL || *text == '\0') return;
    SetTitleStrip(false);
    CControlUI* picture = Find("picbtn");
    if (picture == NULL || direction < 0 || direction > 1) return;
    picture->SetFixedWidth(kArrows[direction].width);
    picture->SetFixedHeight(kArrows[direction].height);
    picture->SetBkImage(kArrows[direction].image);
    // The arrow alone takes its picture's size: beside the down arrow the
    // window would be 72 px of nothing, cut at the screen's right edge where
    // the arrow itself is whole. A skin with a title keeps its own size.
    if (Find("MessageTitle") == NULL)
        ::SetWindowPos(GetHWND(), NULL, 0, 0, kArrows[direction].width, kArrows[direction].height,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CJiantouWnd::KeepWholeUnlessParked()
{
    RECT r = {};
    if (!::GetWindowRect(GetHWND(), &r)) return;
    const RECT screens = {::GetSystemMetrics(SM_XVIRTUALSCREEN), ::GetSystemMetrics(SM_YVIRTUALSCREEN),
                          ::GetSystemMetrics(SM_XVIRTUALSCREEN) + ::GetSystemMetrics(SM_CXVIRTUALSCREEN),
                          ::GetSystemMetrics(SM_YVIRTUALSCREEN) + ::GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    RECT seen;
    if (::IntersectRect(&seen, &r, &screens)) MoveInsideWorkArea(GetHWND());
}

void CJiantouWnd::InitWindow()
{
    if (CControlUI* novice = Find("xiaobaibtn")) novice->SetVisible(false);
}

// The buttons mean what they mean on the history hint; the framework's own
// handling of "closebtn" (closing the window) does not apply.
void CJiantouWnd::OnClick(TNotifyUI& msg)
{
    if (msg.pSender == NULL) return;
    RunLishiCommand(msg.pSender->GetName().GetData(), GetHWND());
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
