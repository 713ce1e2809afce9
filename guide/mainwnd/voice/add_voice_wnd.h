// The voice-prompt editor (CAddVoiceWnd, window class "AddVoiceWnd", skin
// addvoicewnd.xml): a course author writes the current step's three spoken
// prompts ("做什么" before it, "怎么做" during it, "为什么" after it) and where
// each bubble appears. The step bubble's "edit_message" button opens it over
// the lesson (OpenVoicePromptEditor). On confirm the page prompt of an open
// layer-style or adjustment page is written, the window turns into a progress
// page and a worker saves and speaks the prompts (StartPromptSynthesis); the
// window closes with 1 when the worker is done, 2 when closed before.
#pragma once

#include <windows.h>

#include "cstring.h"
#include "dialogs/self_deleting_dialog.h"

namespace KiteLib {
class CRichEditUI;
}

class CAddVoiceWnd : public CSelfDeletingDialog {
public:
    // Touches no global: the page name the opener derived stays as it is.
    CAddVoiceWnd() = default;

    void InitWindow() override;
    void OnClick(KiteLib::TNotifyUI& msg) override;
    void Notify(KiteLib::TNotifyUI& msg) override;

    // An empty title is ignored.
    void SetMessageTitle(const char* title);
    // The step's prompts into the edits, their positions into the combos and
    // the page of the prompt the bubble showed; nothing for an empty text.
    void LoadStepPrompts(const CString& bubbleText);

    CString m_strBubbleText;

protected:
    LPCSTR GetWindowClassName() const override { return "AddVoiceWnd"; }
    KiteLib::CKiteString GetSkinFile() override { return "addvoicewnd.xml"; }
    // Escape closes while editing; on the progress page only the worker ends it.
    LRESULT ResponseDefaultKeyEvent(WPARAM key) override;
    LRESULT OnClose(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override;
    LRESULT HandleCustomMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override;

private:
    KiteLib::CRichEditUI* RichEdit(const char* name);
    void PlacePositionControls();
    void Confirm();
    void ShowPromptPage(int page);
    void ShowProgress(int percent);
    void SynthesisDone(LPARAM outcome);
    void SetEditText(const char* name, const CString& text, const char* emptyTip);
    CString EditText(const char* name);

    CString m_strDuringPrompt;
    CString m_strBeforePrompt;
    CString m_strAfterPrompt;
    KiteLib::CControlUI* m_pCloseBtn = nullptr;
    bool m_bSynthesising = false;  // the worker runs: only it may close the window
};

// Opens the editor over the current step modally, as the step bubble does:
// a topmost tool window without owner, titled, loaded with the bubble text.
// 1 when the prompts were saved and spoken, 2 when closed without.
UINT OpenVoicePromptEditor(const char* title, const CString& bubbleText);
