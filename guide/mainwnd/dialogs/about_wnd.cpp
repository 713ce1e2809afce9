#include "dialogs/about_wnd.h"

#include <shellapi.h>

#include "control.h"

using namespace KiteLib;

const char* const g_AboutVersionText = "软件版本号：1.1.1.9|";
const char* const g_AboutBuildDateText = "更新时间：2018-01-25";
// The shipped skin has no "home_btn"; the address stands for a skin that has one.
const char* const g_HomePageUrl = "https://vesk.example/";

void CAboutWnd::InitWindow() {
    m_pCloseBtn = m_Manager.FindControl("closebtn");
    m_pMinBtn = m_Manager.FindControl("minbtn");
    if (CControlUI* version = m_Manager.FindControl("version_lb")) version->SetText(g_AboutVersionText);
    if (CControlUI* date = m_Manager.FindControl("buildtime_lb")) date->SetText(g_AboutBuildDateText);
}

void CAboutWnd::OnClick(TNotifyUI& msg) {
    CKiteString name;
    if (AnswerCommonClick(msg, m_pCloseBtn, name)) return;
    if (msg.pSender == m_pMinBtn) {
        SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    } else if (name == "home_btn") {
        // A failure leaves the box open; nothing to tell.
        ShellExecuteA(GetHWND(), "open", g_HomePageUrl, nullptr, nullptr, SW_SHOW);
    }
}

UINT ShowAboutWindow(HWND mainWindow) {
    return RunCentredDialog<CAboutWnd>(mainWindow, "AboutWnd", WS_POPUP | WS_CLIPCHILDREN, WS_EX_TOOLWINDOW, 0,
                                       [](CAboutWnd&) {});
}
