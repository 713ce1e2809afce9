// The installer's own message box (skin "XML_MSG"): the title "Vesk", one
// line of text beside the exclamation sign, and one of three button sets. It
// runs modally over the wizard and deletes its object when its window is gone.
#pragma once

#include <windows.h>

#include "window_impl_base.h"

class CMsgWnd : public KiteLib::WindowImplBase {
public:
    CMsgWnd() = default;

    void InitWindow() override;
    void OnClick(KiteLib::TNotifyUI& msg) override;

    KiteLib::CControlUI* m_pCloseBtn = nullptr;
    KiteLib::CControlUI* m_pConfirmBtn = nullptr;
    KiteLib::CControlUI* m_pCancelBtn = nullptr;
    KiteLib::CControlUI* m_pTitle = nullptr;
    KiteLib::CControlUI* m_pText = nullptr;

protected:
    LPCSTR GetWindowClassName() const override { return "MsgWnd"; }
    KiteLib::CKiteString GetSkinFile() override { return "XML_MSG"; }
    void OnFinalMessage(HWND hWnd) override;

    KITE_DECLARE_MESSAGE_MAP()
};

// Box types: OK alone (0 and any other value), OK and Cancel (1), install now
// and next time (2).
const int kMsgBoxOk = 0;
const int kMsgBoxOkCancel = 1;
const int kMsgBoxInstallNow = 2;

// Shows the box over owner and waits for the answer: 1 for the confirm
// button, 2 for cancel or the close button, 0 when it was closed otherwise
// (the system close command) or could not be created.
int ShowMessageBox(HWND owner, const char* text, int type);

// Shows the buttons of the type and gives them its looks (the shared button
// styles of the wizard's skin). Nothing changes when either button is missing.
void ApplyMessageBoxButtons(int type, CMsgWnd* box);
