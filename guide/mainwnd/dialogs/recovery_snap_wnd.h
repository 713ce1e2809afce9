// The recovery prompt (skin "recovery_snap.xml"): how to get back to an
// earlier step (Ctrl+Alt+Z), or a warning before the hand-over to novice
// mode, with a check box "don't remind me again". Confirming with the box
// ticked records that wish in ".//advice_lishi.ini", which the step bubble
// reads before it offers the shortcut advice again. Result: 1 confirmed;
// 2 cancelled, closed or Escape. The window deletes its object when gone.
#pragma once

#include <windows.h>

#include "dialogs/self_deleting_dialog.h"

class CRecoverySnapWnd : public CSelfDeletingDialog {
public:
    CRecoverySnapWnd() = default;

    void OnClick(KiteLib::TNotifyUI& msg) override;

    // An empty title keeps the skin's.
    void SetMessageTitle(const char* title);
    // Spreads the text over the three lines, 40 bytes each; an empty text
    // keeps the skin's lines (the shortcut advice).
    void SetMessageText(const char* text);

protected:
    LPCSTR GetWindowClassName() const override { return "RecoverySnapWnd"; }
    KiteLib::CKiteString GetSkinFile() override { return "recovery_snap.xml"; }
};

// The learner's wish not to see the shortcut advice again.
extern const char kAdviceIniPath[];  // ".//advice_lishi.ini"

// Runs the prompt modally (the owner, if any, disabled meanwhile), centred,
// topmost, and returns its result. The main bar registers it as the overlay
// windows' ShowRecoveryMessage.
UINT ShowRecoveryPrompt(HWND owner, const char* title, const char* text);
