// CTipWnd: the tip bubble, a small topmost skinned note (skin "tipwnd.xml",
// 330 x 114) that explains something once: beside the keyboard-shortcut hint
// its tip text, beside the step panel why Done must be pressed. Its confirm
// button records that the learner has read it; its close button only closes.
//
// One object per process (CSingleAutoRef<CTipWnd>::Instance); its native
// window is born and changed on the UI thread.
#pragma once

#include <windows.h>

#include "bubble/skinned_overlay.h"
#include "single_auto_ref.h"

class CTipWnd : public CSkinnedOverlayWnd, public CSingleAutoRef<CTipWnd> {
public:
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
    LPCSTR GetWindowClassName() const override { return "TipWnd"; }
    KiteLib::CKiteString GetSkinFile() override { return "tipwnd.xml"; }
};

// The client height at which the bubble keeps its skin size and its confirm
// button answers the step panel's explanation.
const int kTipWndSkinHeight = 114;
