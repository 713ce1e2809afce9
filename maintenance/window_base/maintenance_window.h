// What the uninstaller's and the updater's windows share: the notification
// map ("click", "return", "selectchanged", "textchanged", "itemselect"), the
// system close that ends the message loop, the maximise and restore buttons
// that follow the window's state, and the agreement option that enables a
// start button when a skin has them.
#pragma once

#include <windows.h>

#include "window_impl_base.h"

class CMaintenanceWnd : public KiteLib::WindowImplBase {
public:
    // startButton: the button that the option "Wizard_UserServiceBtn" enables.
    explicit CMaintenanceWnd(const char* startButton) : m_startButton(startButton) {}

    virtual void OnSelectChanged(KiteLib::TNotifyUI& msg);
    // These carry nothing the programs act on.
    virtual void OnReturn(KiteLib::TNotifyUI& msg);
    virtual void OnTextChanged(KiteLib::TNotifyUI& msg);
    virtual void OnItemSelect(KiteLib::TNotifyUI& msg);

protected:
    // SC_CLOSE posts the quit message; other commands take the default
    // handling, after which "maxbtn" and "restorebtn" follow the state.
    LRESULT OnSysCommand(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override;
    // The window's destruction ends the message loop; derived windows pass
    // the messages they do not take here.
    LRESULT HandleCustomMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override;

    // The sender's name is one of these, without regard to case.
    static bool IsNamed(const KiteLib::TNotifyUI& msg, const char* name);

private:
    const char* m_startButton;

    KITE_DECLARE_MESSAGE_MAP()
};
