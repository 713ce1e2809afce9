// What the guide client's small skinned dialogs (the about box, the message
// box) share: the object deletes itself once its window is gone, Escape
// closes with result 2, and system commands and custom messages go on to the
// paint manager and the default window procedure.
#pragma once

#include <windows.h>

#include "control.h"
#include "window_impl_base.h"

class CSelfDeletingDialog : public KiteLib::WindowImplBase {
protected:
    void OnFinalMessage(HWND hWnd) override {
        WindowImplBase::OnFinalMessage(hWnd);
        delete this;
    }
    LRESULT ResponseDefaultKeyEvent(WPARAM key) override {
        if (key != VK_ESCAPE) return 0;
        Close(2);
        return 1;
    }
    LRESULT OnSysCommand(UINT, WPARAM, LPARAM, BOOL& handled) override { return PassMessageOn(handled); }
    LRESULT HandleCustomMessage(UINT, WPARAM, LPARAM, BOOL& handled) override { return PassMessageOn(handled); }

    // Sets the text of the named control when the text is not empty and the
    // skin has the control (the dialogs' titles and texts: an empty one keeps
    // the skin's).
    void SetTextIfGiven(const char* name, const char* text) {
        if (!text || !*text) return;
        if (KiteLib::CControlUI* control = m_Manager.FindControl(name)) control->SetText(text);
    }

    static LRESULT PassMessageOn(BOOL& handled) {
        handled = FALSE;
        return 0;
    }
};
