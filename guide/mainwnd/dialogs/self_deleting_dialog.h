// What the guide client's small skinned dialogs (the about box, the message
// box, the mode chooser, the recovery prompt, the screenshot viewer) share:
// the object deletes itself once its window is gone, Escape closes with
// result 2, the close, cancel and confirm buttons answer alike, and system
// commands and custom messages go on to the paint manager and the default
// window procedure.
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

    // The clicks every dialog answers alike: one without a sender does
    // nothing, the dialog's close button (by object) and "cancel_btn" close
    // with 2, "confirm_btn" with 1; true for these. Otherwise false, with the
    // sender's name in small letters for the dialog's own buttons.
    bool AnswerCommonClick(const KiteLib::TNotifyUI& msg, const KiteLib::CControlUI* closeButton,
                           KiteLib::CKiteString& name) {
        if (!msg.pSender) return true;
        name = msg.pSender->GetName();
        name.MakeLower();
        if (msg.pSender == closeButton || name == "cancel_btn") {
            Close(2);
        } else if (name == "confirm_btn") {
            Close(1);
        } else {
            return false;
        }
        return true;
    }

    static LRESULT PassMessageOn(BOOL& handled) {
        handled = FALSE;
        return 0;
    }
};

// Creates a dialog of that class (a new object, which deletes itself as its
// window goes) with the owner, centres it, lets fill set its contents and
// runs it modally: the dialog's result, or failed when the window cannot be
// created.
template <class Dialog, class Fill>
UINT RunCentredDialog(HWND owner, const char* name, DWORD style, DWORD exStyle, UINT failed, Fill fill) {
    Dialog* dialog = new Dialog;
    if (!dialog->Create(owner, name, style, exStyle)) {
        delete dialog;
        return failed;
    }
    dialog->CenterWindow();
    fill(*dialog);
    return dialog->ShowModal();
}
