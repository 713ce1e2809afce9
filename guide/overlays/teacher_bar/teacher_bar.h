// CXBWnd: the teacher-explanation bar, a small topmost skinned strip beside
// Photoshop while the tutor demonstrates a step or the learner practises
// freely. Its caption names the mode; its buttons only raise the request
// flags that the lesson runner polls (replay, skip, done) and let the
// demonstration go on. Its timer keeps it in front while it is meant to be up.
//
// One bar per process (CSingleAutoRef<CXBWnd>::Instance); its window lives on
// the UI thread. Other threads show and hide it through ShowTeacherBar,
// HideXBWnd and ShowHintBesidePanel, which queue the work for the UI thread
// and return at once.
#pragma once

#include "bubble/skinned_overlay.h"
#include "cstring.h"
#include "single_auto_ref.h"

class CXBWnd : public CSkinnedOverlayWnd, public CSingleAutoRef<CXBWnd> {
public:
    CXBWnd();

    // Creates the window when there is none (no parent given: none), places
    // it at (m_nPosX, m_nPosY) or centres it when m_nPosX is not above 0,
    // sets the caption and the button pairs and shows it. UI thread.
    void ShowAt(HWND parent, const char* text, int mode);
    // A text of at least one character goes onto the label "title".
    void SetTitle(const char* text);
    // The done/skip and play/pause pairs from the two state texts.
    void UpdateButtons();

    CString m_strTitle;        // "老师讲解模式"; "自由操作模式" in free practice
    CString m_strDoneOrSkip;   // "跳过" or "完成"
    CString m_strPlayOrPause;  // "暂停" or "播放"
    int m_nPosX;               // screen place; not above 0: centred
    int m_nPosY;

protected:
    LPCSTR GetWindowClassName() const override { return "XBWnd"; }
    KiteLib::CKiteString GetSkinFile() override { return "xbwnd.xml"; }
    void InitWindow() override;
    void OnClick(KiteLib::TNotifyUI& msg) override;
    LRESULT HandleCustomMessage(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) override;
    LRESULT OnTimer(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
};

// The bar's native window, or null before it is made: what requests to show
// or hide it are counted for (PostOverlayWork).
HWND TeacherBarWindow();
// From any thread: the bar shown or hidden on the UI thread.
void ShowTeacherBar(HWND parent, const char* text, int mode);
// Hides the bar and clears g_TeacherBarShown.
void HideXBWnd();
// Free practice: the bar beside the foreground Photoshop floating panel or
// dialog, with the done button and the given caption; sets g_TeacherBarShown.
void ShowHintBesidePanel(const char* doneOrSkip, const char* title);
