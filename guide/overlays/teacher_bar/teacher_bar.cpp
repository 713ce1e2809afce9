#include "teacher_bar/teacher_bar.h"

#include "bring_photoshop.h"
#include "control.h"
#include "focus.h"
#include "globals.h"
#include "overlay_requests.h"

using namespace KiteLib;

namespace {

const UINT_PTR kFrontTimer = 1;
const int kBarWidth = 218;

}  // namespace

CXBWnd::CXBWnd()
    : CSkinnedOverlayWnd(SysCommands::PassedOn),
      m_strTitle("老师讲解模式"),
      m_strDoneOrSkip("跳过"),
      m_strPlayOrPause("暂停"),
      m_nPosX(GetSystemMetrics(SM_CXFULLSCREEN) / 3),
      m_nPosY(GetSystemMetrics(SM_CYFULLSCREEN) * 4 / 5)
{
}

void CXBWnd::InitWindow() { ::SetTimer(GetHWND(), kFrontTimer, 100, nullptr); }

void CXBWnd::ShowAt(HWND parent, const char*, int)
{
    if (!::IsWindow(GetHWND())) {
        Create(parent, "XBWnd", WS_POPUP | WS_CAPTION, WS_EX_TOPMOST | WS_EX_TOOLWINDOW);
    }
    if (m_nPosX > 0) {
        RECT client;
        ::GetClientRect(GetHWND(), &client);
        ::SetWindowPos(GetHWND(), HWND_TOPMOST, m_nPosX, m_nPosY, client.right, client.bottom, SWP_NOACTIVATE);
        ::MoveWindow(GetHWND(), m_nPosX, m_nPosY, client.right, client.bottom, TRUE);
    } else {
        CenterWindow();
    }
    SetTitle(m_strTitle);
    UpdateButtons();
    ShowUnactivated();
}

void CXBWnd::SetTitle(const char* text)
{
    if (!text || !*text) return;
    if (CControlUI* title = m_Manager.FindControl("title")) title->SetText(text);
}

void CXBWnd::UpdateButtons()
{
    if (m_strDoneOrSkip == "完成") {
        SetControlVisible("btn_tiaoguo", false);
        SetControlVisible("btn_wancheng", true);
    } else if (m_strDoneOrSkip == "跳过") {
        SetControlVisible("btn_wancheng", false);
        SetControlVisible("btn_tiaoguo", true);
    }
    if (m_strPlayOrPause == "播放") {
        SetControlVisible("btn_zanting", false);
        SetControlVisible("btn_bofang", true);
    } else if (m_strPlayOrPause == "暂停") {
        SetControlVisible("btn_bofang", false);
        SetControlVisible("btn_zanting", true);
    }
}

void CXBWnd::OnClick(TNotifyUI& msg)
{
    const CKiteString name = msg.pSender ? msg.pSender->GetName() : CKiteString();
    if (name.CompareNoCase("btn_wancheng") == 0) {
        g_FinishRequest = 1;
        g_DemoMayRun = 1;
        HideWnd(GetHWND());
        BringPhotoshopToFront();
    } else if (name.CompareNoCase("btn_tiaoguo") == 0) {
        g_SkipRequest = 1;
        g_DemoMayRun = 1;
        HideWnd(GetHWND());
        BringPhotoshopToFront();
    } else if (name.CompareNoCase("btn_bofang") == 0) {
        g_DemoMayRun = 1;
        BringPhotoshopToFront();
    } else if (name.CompareNoCase("btn_chongbo") == 0) {
        g_DemoMayRun = 1;
        g_ReplayRequest = 1;
        BringPhotoshopToFront();
    }
}

LRESULT CXBWnd::HandleCustomMessage(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled)
{
    if (message == WM_TIMER) OnTimer(message, wParam, lParam, handled);
    handled = FALSE;
    return 0;
}

LRESULT CXBWnd::OnTimer(UINT, WPARAM, LPARAM, BOOL&)
{
    POINT cursor;
    ::GetCursorPos(&cursor);
    RECT r;
    ::GetWindowRect(GetHWND(), &r);
    const bool visible = ::IsWindowVisible(GetHWND()) != FALSE;
    if (::PtInRect(&r, cursor)) {
        // The learner rests on the bar while a finish is pending in a demonstration.
        if (visible && g_DemoMayRun && g_bRadio && g_FinishRequest) ShowWindow(false, true);
    } else if (::GetTopWindow(::GetDesktopWindow()) != GetHWND() && g_TeacherBarShown) {
        ShowUnactivated();
    }
    return 1;
}

HWND TeacherBarWindow()
{
    CXBWnd* bar = CXBWnd::Existing();
    return bar ? bar->GetHWND() : nullptr;
}

void ShowTeacherBar(HWND parent, const char* text, int mode)
{
    const CString caption(text ? text : "");
    PostOverlayWork(TeacherBarWindow(), OverlayAfter::Shown,
                    [=] { CXBWnd::Instance()->ShowAt(parent, caption, mode); });
}

void HideXBWnd()
{
    PostOverlayWork(TeacherBarWindow(), OverlayAfter::Hidden, [] {
        if (CXBWnd* bar = CXBWnd::Existing()) HideWnd(bar);
    });
    g_TeacherBarShown = 0;
}

void ShowHintBesidePanel(const char* doneOrSkip, const char* title)
{
    const CString done(doneOrSkip ? doneOrSkip : ""), caption(title ? title : "");
    // Beside the floating panel or dialog in front when asked.
    HWND front = ::GetForegroundWindow();
    char cls[64] = "";
    if (front) ::GetClassNameA(front, cls, sizeof cls);
    const bool besidePanel = strcmp(cls, "PSFloatC") == 0 || strcmp(cls, "#32770") == 0;
    RECT panel = {};
    if (besidePanel) ::GetWindowRect(front, &panel);
    PostOverlayWork(TeacherBarWindow(), OverlayAfter::Shown, [=] {
        CXBWnd* bar = CXBWnd::Instance();
        // Right of the panel, or left of it when the bar would leave the
        // screen there.
        if (besidePanel) {
            bar->m_nPosX = panel.right + 10 + kBarWidth <= GetSystemMetrics(SM_CXSCREEN)
                               ? panel.right + 10
                               : panel.left - 10 - kBarWidth;
            bar->m_nPosY = panel.top;
        }
        bar->m_strPlayOrPause = "暂停";
        bar->m_strDoneOrSkip = done;
        bar->m_strTitle = caption;
        bar->ShowAt(nullptr, "自由练习模式", 1);
    });
    g_TeacherBarShown = 1;
}
