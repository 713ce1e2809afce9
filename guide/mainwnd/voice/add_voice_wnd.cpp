#include "voice/add_voice_wnd.h"

#include <memory>

#include "bring_photoshop.h"
#include "combo/combo.h"
#include "dialogs/msg_wnd.h"
#include "log_file.h"
#include "option/option.h"
#include "progress/progress.h"
#include "richedit/rich_edit.h"
#include "tab/tab_layout.h"
#include "voice/prompt_authoring.h"
#include "voice/prompt_synthesis_thread.h"

using namespace KiteLib;

namespace {

const char kBeforeTip[] = "一般用于承上启下的地方，即某个操作完成，\n即将进入一个全新的操作(非必须添加该语音提示)";
const char kDuringTip[] = "未能获取到对应的语音";
const char kAfterTip[] =
    "在一些重点、难以理解的位置插入总结性的提示，对刚刚的操作进行总结，\n告诉学员为什么要这样操作(非必须添加该语音提示)";
const char kBeforePlaceholder[] = "一般用于承上启下的地方，即某个操作完成，即将进入一个全新的\r\n操作(非必须添加该语音提示)";

const char* const kEdits[] = {"Option1", "Option2", "Option3"};
const char* const kChoices[] = {"OptionDemo1", "OptionDemo2", "OptionDemo3"};
const char* const kCombos[] = {"combo_pos1", "combo_pos2", "combo_pos3"};

const SIZE kProgressSize = {580, 168};

}  // namespace

CRichEditUI* CAddVoiceWnd::RichEdit(const char* name)
{
    CControlUI* control = m_Manager.FindControl(name);
    return control != NULL ? static_cast<CRichEditUI*>(control->GetInterface("RichEdit")) : NULL;
}

void CAddVoiceWnd::InitWindow()
{
    m_pCloseBtn = m_Manager.FindControl("closebtn");
    // One and a half lines between the lines of every prompt, and a
    // placeholder in the empty before-prompt.
    for (const char* name : kEdits) {
        if (CRichEditUI* edit = RichEdit(name)) {
            PARAFORMAT2 format = {};
            format.cbSize = sizeof(format);
            format.dwMask = PFM_LINESPACING;
            format.bLineSpacingRule = 1;
            edit->SetParaFormat(format);
        }
    }
    if (CRichEditUI* before = RichEdit("Option1")) before->SetTipValue(kBeforePlaceholder);
    // Placed as the step's prompts place them, also when there are none.
    PlacePositionControls();
}

// The position caption and the three combos float at one place below the
// edits, each combo 74 pixels right of the caption's start. The rectangles
// are relative to their layer and lie inside it: a float control is drawn
// only inside its parent.
void CAddVoiceWnd::PlacePositionControls()
{
    if (CControlUI* caption = m_Manager.FindControl("MessagePos")) caption->SetPos({0, 220, 100, 246});
    for (const char* name : kCombos)
        if (CControlUI* combo = m_Manager.FindControl(name)) combo->SetPos({74, 220, 162, 246});
}

void CAddVoiceWnd::SetMessageTitle(const char* title)
{
    if (title == NULL || *title == '\0') return;
    if (CControlUI* label = m_Manager.FindControl("MessageTitle")) label->SetText(title);
}

void CAddVoiceWnd::SetEditText(const char* name, const CString& text, const char* emptyTip)
{
    CControlUI* edit = m_Manager.FindControl(name);
    if (edit == NULL) return;
    edit->SetText(text);
    if (text.IsEmpty()) edit->SetToolTip(emptyTip);
}

CString CAddVoiceWnd::EditText(const char* name)
{
    CControlUI* edit = m_Manager.FindControl(name);
    return edit != NULL ? CString(edit->GetText().GetData()) : CString();
}

void CAddVoiceWnd::LoadStepPrompts(const CString& bubbleText)
{
    if (bubbleText.IsEmpty()) return;
    const StepPrompts prompts = ::LoadStepPrompts(bubbleText);
    m_strBeforePrompt = prompts.before;
    m_strDuringPrompt = prompts.during;
    m_strAfterPrompt = prompts.after;

    PlacePositionControls();

    CComboUI* before = static_cast<CComboUI*>(m_Manager.FindControl("combo_pos1"));
    CComboUI* during = static_cast<CComboUI*>(m_Manager.FindControl("combo_pos2"));
    CComboUI* after = static_cast<CComboUI*>(m_Manager.FindControl("combo_pos3"));
    if (before != NULL && prompts.beforePositionItem >= 0) before->SelectItem(prompts.beforePositionItem);
    // The during-prompt's bubble is always at the red frame.
    if (during != NULL) {
        during->SelectItem(0);
        during->SetEnabled(false);
    }
    if (after != NULL && prompts.afterPositionItem >= 0) after->SelectItem(prompts.afterPositionItem);

    if (prompts.page >= 0) ShowPromptPage(prompts.page);

    SetEditText("Option1", m_strBeforePrompt, kBeforeTip);
    SetEditText("Option2", m_strDuringPrompt, kDuringTip);
    SetEditText("Option3", m_strAfterPrompt, kAfterTip);
}

// One prompt's choice selected, its edit and its combo the only ones shown.
void CAddVoiceWnd::ShowPromptPage(int page)
{
    if (CTabLayoutUI* tabs = static_cast<CTabLayoutUI*>(m_Manager.FindControl("tabTest"))) tabs->SelectItem(page);
    for (int i = 0; i < 3; ++i) {
        if (COptionUI* choice = static_cast<COptionUI*>(m_Manager.FindControl(kChoices[i]))) choice->Selected(i == page);
        if (CControlUI* edit = m_Manager.FindControl(kEdits[i])) edit->SetVisible(i == page);
        if (CControlUI* combo = m_Manager.FindControl(kCombos[i])) combo->SetVisible(i == page);
    }
}

void CAddVoiceWnd::Notify(TNotifyUI& msg)
{
    if (msg.sType == "selectchanged" && msg.pSender != NULL) {
        const CKiteString name = msg.pSender->GetName();
        int page = -1;
        for (int i = 0; i < 3; ++i)
            if (name == kChoices[i]) page = i;
        if (page == 0) {
            if (CControlUI* edit = m_Manager.FindControl("Option1")) {
                edit->SetToolTip(kBeforeTip);
                edit->Invalidate();
            }
        } else if (page == 2) {
            if (CControlUI* edit = m_Manager.FindControl("Option3")) edit->SetToolTip(kAfterTip);
        }
        if (page >= 0) {
            if (CTabLayoutUI* tabs = static_cast<CTabLayoutUI*>(m_Manager.FindControl("tabTest")))
                tabs->SelectItem(page);
            for (int i = 0; i < 3; ++i)
                if (CControlUI* combo = m_Manager.FindControl(kCombos[i])) combo->SetVisible(i == page);
        }
    }
    CSelfDeletingDialog::Notify(msg);
}

void CAddVoiceWnd::OnClick(TNotifyUI& msg)
{
    if (msg.pSender == NULL) return;
    CKiteString name = msg.pSender->GetName();
    name.MakeLower();
    if (msg.pSender == m_pCloseBtn || name == "cancel_btn") {
        if (!m_bSynthesising) Close(2);
    } else if (name == "confirm_btn") {
        if (!m_bSynthesising) Confirm();
    }
}

void CAddVoiceWnd::Confirm()
{
    // The after-text is the page prompt of an open layer-style or adjustment page.
    WritePagePrompt(m_Manager.FindControl("Option3") != NULL, EditText("Option3"));

    PromptEdits edits;
    PromptEdit* prompts[] = {&edits.before, &edits.during, &edits.after};
    for (int i = 0; i < 3; ++i) {
        prompts[i]->present = m_Manager.FindControl(kEdits[i]) != NULL;
        prompts[i]->text = EditText(kEdits[i]);
        CComboUI* combo = static_cast<CComboUI*>(m_Manager.FindControl(kCombos[i]));
        prompts[i]->hasPosition = combo != NULL;
        prompts[i]->positionIndex = combo != NULL ? combo->GetCurSel() : -1;
    }
    edits.loadedDuring = m_strDuringPrompt;

    ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, kProgressSize.cx, kProgressSize.cy, SWP_NOMOVE);
    CenterWindow();
    if (CTabLayoutUI* wizard = static_cast<CTabLayoutUI*>(m_Manager.FindControl("WizardTab"))) wizard->SelectItem(1);

    HANDLE worker = StartPromptSynthesis(m_hWnd, edits);
    if (worker == NULL) {
        Close(2);  // nothing is saved: the author can try again
        return;
    }
    m_bSynthesising = true;
    ::CloseHandle(worker);
}

void CAddVoiceWnd::ShowProgress(int percent)
{
    if (CProgressUI* bar = static_cast<CProgressUI*>(m_Manager.FindControl("Wizard_ResultVoiceProgress")))
        bar->SetValue(percent);
    if (CControlUI* text = m_Manager.FindControl("Wizard_ResultVoiceProgressText")) {
        CKiteString value;
        value.Format("%d%%", percent);
        text->SetText(value);
    }
}

void CAddVoiceWnd::SynthesisDone(LPARAM outcome)
{
    const std::unique_ptr<PromptsOutcome> result = TakePromptsOutcome(outcome);
    if (!result) {
        g_LogFile.Log("voice-prompt editor: an outcome no worker of this program posted is ignored");
        return;
    }
    m_bSynthesising = false;
    ::ShowWindow(m_hWnd, SW_HIDE);
    BringPhotoshopToFront();
    // Failures are told, never passed off as success; the saved prompts stay.
    const CString failed = FailedPromptsText(*result);
    if (!failed.IsEmpty()) ShowMsgWndModal(NULL, "编辑语音提示", failed, 0);
    Close(1);
}

LRESULT CAddVoiceWnd::HandleCustomMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled)
{
    if (uMsg == WM_PROMPT_SYNTHESIS_PROGRESS) {
        const int percent = TakeSynthesisPercent(lParam);
        if (percent >= 0) ShowProgress(percent);
        else g_LogFile.Log("voice-prompt progress ignored: not posted by this program's worker");
        return 0;
    }
    if (uMsg == WM_PROMPT_SYNTHESIS_DONE) {
        SynthesisDone(lParam);
        return 0;
    }
    return CSelfDeletingDialog::HandleCustomMessage(uMsg, wParam, lParam, bHandled);
}

LRESULT CAddVoiceWnd::ResponseDefaultKeyEvent(WPARAM key)
{
    if (key != VK_ESCAPE) return 0;
    if (!m_bSynthesising) Close(2);
    return 1;
}

LRESULT CAddVoiceWnd::OnClose(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled)
{
    // The worker posts to this window until it is done: nothing closes it before.
    if (m_bSynthesising) return 0;
    return CSelfDeletingDialog::OnClose(uMsg, wParam, lParam, bHandled);
}

UINT OpenVoicePromptEditor(const char* title, const CString& bubbleText)
{
    return RunCentredDialog<CAddVoiceWnd>(NULL, "AddVoiceWnd", WS_POPUP, WS_EX_TOOLWINDOW | WS_EX_TOPMOST, 2,
                                          [&](CAddVoiceWnd& editor) {
                                              editor.m_strBubbleText = bubbleText;
                                              editor.SetMessageTitle(title);
                                              editor.LoadStepPrompts(bubbleText);
                                          });
}
