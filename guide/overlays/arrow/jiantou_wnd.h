// CJiantouWnd: the arrow that points the learner at the editor's control the
// current step concerns. One skinned window per process (skin
// "jiantouwnd.xml"): a picture button "picbtn" showing the arrow downwards
// (direction 0) or upwards (direction 1); a skin may add a title
// "MessageTitle", a confirm button "queren_btn" and a close button
// "closebtn", which the history hint's buttons share.
#pragma once

#include <windows.h>

#include "bubble/skinned_overlay.h"
#include "single_auto_ref.h"
#include "window_messages.h"

// On WM_POINT_AT_DIALOG_OK it tells the learner to confirm the editor's
// dialog: plays the prompt and brings the editor to the front.
class CJiantouWnd : public CSkinnedOverlayWnd, public CSingleAutoRef<CJiantouWnd> {
public:
    // Creates the native window when there is none (title "LishiWnd"), moves
    // it to (x, y) without activating it, sets the arrow and shows it; then
    // the editor comes back to the front. An arrow cut by its monitor's work
    // area moves inside it (it then points up to its overshoot beside the
    // place asked, rather than off the screen); one parked off every screen
    // stays there. `unused` is not read.
    void ShowAt(HWND parent, const char* text, const char* unused, int x, int y, int direction);
    // Sets the title and the arrow picture by direction (0 down, 1 up, other
    // values keep the picture); a skin without a title sizes the window to
    // the picture. An empty text changes nothing.
    void SetArrow(const char* text, int direction);

protected:
    LPCSTR GetWindowClassName() const override { return "JiantouWnd"; }
    KiteLib::CKiteString GetSkinFile() override { return "jiantouwnd.xml"; }
    void InitWindow() override;
    void OnClick(KiteLib::TNotifyUI& msg) override;
    LRESULT HandleCustomMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override;

private:
    void KeepWholeUnlessParked();
};
