#include "dialogs/recovery_snap_wnd.h"

#include "control.h"
#include "dialogs/msg_wnd.h"
#include "option/option.h"

using namespace KiteLib;

const char kAdviceIniPath[] = ".//advice_lishi.ini";

namespace {

const int kRecoveryLineBytes = 40;

}  // namespace

void CRecoverySnapWnd::OnClick(TNotifyUI& msg)
{
    if (!msg.pSender) return;
    CKiteString name = msg.pSender->GetName();
    name.MakeLower();
    if (name == "closebtn") {
        Close(2);
    } else if (name == "minbtn") {
        ::SendMessageA(GetHWND(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    } else if (name == "maxbtn") {
        ::SendMessageA(GetHWND(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    } else if (name == "restorebtn") {
        ::SendMessageA(GetHWND(), WM_SYSCOMMAND, SC_RESTORE, 0);
    } else if (name == "confirm_btn") {
        // A skin without the check box never records the wish. A failed
        // write only means the advice shows again next time.
        auto* remember = dynamic_cast<COptionUI*>(m_Manager.FindControl("op_jizhu"));
        if (remember && remember->IsSelected()) ::WritePrivateProfileStringA("lishi", "lishi", "1", kAdviceIniPath);
        Close(1);
    } else if (name == "cancel_btn") {
        Close(2);
    }
}

void CRecoverySnapWnd::SetMessageTitle(const char* title)
{
    SetTextIfGiven("MessageTitle", title);
}

void CRecoverySnapWnd::SetMessageText(const char* text)
{
    const MessageLines lines = SplitMessageLines(text, kRecoveryLineBytes);
    const char* names[] = {"MessageText1", "MessageText2", "MessageText3"};
    for (int i = 0; i < lines.count; ++i)
        if (CControlUI* label = m_Manager.FindControl(names[i])) label->SetText(lines.line[i]);
}

UINT ShowRecoveryPrompt(HWND owner, const char* title, const char* text)
{
    return RunCentredDialog<CRecoverySnapWnd>(owner, "RecoverySnapWnd", WS_POPUP | WS_CLIPCHILDREN,
                                              WS_EX_TOOLWINDOW | WS_EX_TOPMOST, 2, [&](CRecoverySnapWnd& prompt) {
                                                  prompt.SetMessageTitle(title);
                                                  prompt.SetMessageText(text);
                                              });
}
