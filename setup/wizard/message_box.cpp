#include "message_box.h"

#include "control.h"

using namespace KiteLib;

KITE_BEGIN_MESSAGE_MAP(CMsgWnd, WindowImplBase)
KITE_ON_MSGTYPE("click", CMsgWnd::OnClick)
KITE_END_MESSAGE_MAP()

void CMsgWnd::InitWindow()
{
    m_pCloseBtn = m_Manager.FindControl("closebtn");
    m_pConfirmBtn = m_Manager.FindControl("confirm_btn");
    m_pCancelBtn = m_Manager.FindControl("cancel_btn");
    m_pTitle = m_Manager.FindControl("MessageTitle");
    m_pText = m_Manager.FindControl("MessageText");
}

void CMsgWnd::OnClick(TNotifyUI& msg)
{
    if (msg.pSender == nullptr) return;
    if (msg.pSender == m_pCloseBtn) Close(2);
    else if (msg.pSender == m_pConfirmBtn) Close(1);
    else if (msg.pSender == m_pCancelBtn) Close(2);
}

void CMsgWnd::OnFinalMessage(HWND hWnd)
{
    WindowImplBase::OnFinalMessage(hWnd);
    delete this;
}

void ApplyMessageBoxButtons(int type, CMsgWnd* box)
{
    if (box == nullptr || box->m_pConfirmBtn == nullptr || box->m_pCancelBtn == nullptr) return;
    box->m_pConfirmBtn->SetVisible(true);
    box->m_pCancelBtn->SetVisible(type == kMsgBoxOkCancel || type == kMsgBoxInstallNow);
    const char* confirmStyle = type == kMsgBoxInstallNow ? "btnstyle_ljaz" : "btnstyle_queding";
    const char* cancelStyle = type == kMsgBoxInstallNow ? "btnstyle_xczs" : "btnstyle_quxiao";
    if (LPCSTR style = box->m_Manager.GetStyle(confirmStyle)) box->m_pConfirmBtn->ApplyAttributeList(style);
    if (LPCSTR style = box->m_Manager.GetStyle(cancelStyle)) box->m_pCancelBtn->ApplyAttributeList(style);
}

int ShowMessageBox(HWND owner, const char* text, int type)
{
    CMsgWnd* box = new CMsgWnd();
    if (box->Create(owner, "msgwnd", WS_POPUP | WS_CLIPCHILDREN, WS_EX_TOOLWINDOW) == nullptr) {
        delete box;  // no window: no final message deletes it
        return 0;
    }
    box->CenterWindow();
    if (box->m_pTitle) box->m_pTitle->SetText("Vesk");
    if (box->m_pText) box->m_pText->SetText(text);
    ApplyMessageBoxButtons(type, box);
    return static_cast<int>(box->ShowModal());  // the window deletes the object as it goes
}
