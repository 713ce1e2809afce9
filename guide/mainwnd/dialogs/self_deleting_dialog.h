// What the guide client's small skinned dialogs (the about box, the message
// box) share: the object deletes itself once its window is gone, Escape
// closes with result 2, and system commands and custom messages go on to the
// paint manager and the default window procedure.
#pragma once

#include <windows.h>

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

    static LRESULT PassMessageOn(BOOL& handled) {
        handled = FALSE;
        return 0;
    }
};
