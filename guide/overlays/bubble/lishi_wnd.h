// The history hint: a small popup beside an entry of Photoshop's History
// panel while the learner steps back to an earlier lesson step. Its picture
// says "返回到此步骤"; its button "queren_btn" confirms the entry, which the
// waiting step-back thread learns through g_HistoryChoicePending. Skin
// "lishi.xml"; one object per process; its native window lives on the UI
// thread. Found by others with FindWindowA("LishiWnd", "LishiWnd").
#pragma once

#include <windows.h>

#include "bubble/skinned_overlay.h"
#include "single_auto_ref.h"

class CLishiWnd : public CSkinnedOverlayWnd, public CSingleAutoRef<CLishiWnd> {
public:
    CLishiWnd() = default;

    // Builds the native window when it does not exist, puts the hint's
    // top-left corner at (x, y), shows it and gives Photoshop the focus back.
    // The second text is not used. Any thread.
    void ShowAt(HWND parent, const char* text, const char* unused, int x, int y);
    // Only whether the text is empty matters (the shipped skin has no title).
    void SetHintTitle(const char* text);

    void InitWindow() override;
    void OnClick(KiteLib::TNotifyUI& msg) override;

protected:
    LPCSTR GetWindowClassName() const override { return "LishiWnd"; }
    KiteLib::CKiteString GetSkinFile() override { return "lishi.xml"; }
    LRESULT HandleCustomMessage(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) override;
};
