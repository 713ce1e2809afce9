// CTipWnd and CTipWnd2: the tip bubbles, small topmost skinned notes (skin
// "tipwnd.xml", 330 x 114) that explain something once: beside the
// keyboard-shortcut hint its tip text, beside the step panel why Done must be
// pressed, beside a properties panel what to set. Its link ("confirm_btn")
// records that the learner has read it for good; Escape only closes it.
//
// One object of each per process (CSingleAutoRef<...>::Instance); their
// native windows are born and changed on the UI thread.
#pragma once

#include <windows.h>

#include "bubble/skinned_overlay.h"
#include "single_auto_ref.h"

// What the two tip bubbles share: the skin, showing, text and buttons.
class CTipBubbleWnd : public CSkinnedOverlayWnd {
public:
    // System commands are left unhandled: the default processing sees them once.
    CTipBubbleWnd() : CSkinnedOverlayWnd(SysCommands::PassedOn) {}

    // Creates the native window with the parent when there is none, places it
    // at the screen point (x, y) (with the height 114 keeping its skin size,
    // otherwise sized width x height), sets the text and shows it activated;
    // placing, text and show are done twice so the second pass sees the
    // first one's layout. Any thread.
    void ShowAt(HWND parent, int x, int y, const char* text, int lineCount, int width, int height);
    // A non-empty text goes onto "MessageText" with its tooltip and line
    // count; the label is 42 pixels high in the 114-pixel bubble, else 15.
    void SetMessageText(const char* text, int lineCount);

    void OnClick(KiteLib::TNotifyUI& msg) override;

protected:
    KiteLib::CKiteString GetSkinFile() override { return "tipwnd.xml"; }
    // After the confirm button wrote its file and hid the bubble.
    virtual void OnConfirmed() {}
};

// The tall bubble (330 x 114, 48 characters a line) beside the shortcut hint
// and the step panel; its confirm also sets g_TipConfirmed.
class CTipWnd : public CTipBubbleWnd, public CSingleAutoRef<CTipWnd> {
protected:
    LPCSTR GetWindowClassName() const override { return "TipWnd"; }
    void OnConfirmed() override;
};

// The short bubble (285 x 80, 40 characters a line) of the property hints.
class CTipWnd2 : public CTipBubbleWnd, public CSingleAutoRef<CTipWnd2> {
protected:
    LPCSTR GetWindowClassName() const override { return "TipWnd2"; }
};

// The client height at which the bubble keeps its skin size and its confirm
// button answers the step panel's explanation.
const int kTipWndSkinHeight = 114;
