#include "update_window.h"

#include <stdio.h>

#include "control.h"
#include "label/label.h"
#include "progress/progress.h"
#include "update_settings.h"

using namespace KiteLib;

// The version check, before the window is ever shown: nothing newer ends the
// program here.
void CMainWnd::InitWindow()
{
    if (!CheckForUpdate()) {
        ShowWindow(false);
        ::PostQuitMessage(0);
        ::ExitProcess(0);
    }
    HANDLE thread = ::CreateThread(nullptr, 0, UpdateThreadProc, this, 0, nullptr);
    if (thread) ::CloseHandle(thread);
}

DWORD WINAPI CMainWnd::UpdateThreadProc(LPVOID window)
{
    CMainWnd* self = static_cast<CMainWnd*>(window);
    const UpdateOutcome outcome = RunUpdate(*self, LoadUpdatePublicKey(DefaultUpdaterIniPath()));
    ::PostMessageA(self->m_hWnd, kUpdateDoneMessage, static_cast<WPARAM>(outcome), 0);
    return 1;
}

void CMainWnd::ShowVersion(const CString& text) { ::SendMessageA(m_hWnd, kShowVersionMessage, 0, (LPARAM)&text); }
void CMainWnd::ShowNotes(const NoteLines& lines) { ::SendMessageA(m_hWnd, kShowNotesMessage, 0, (LPARAM)&lines); }
void CMainWnd::ShowProgress(int percent) { ::SendMessageA(m_hWnd, kShowProgressMessage, percent, 0); }

// Line n shows with its dot when it has text and hides with it otherwise; a
// label whose dot is missing stays as it is.
void CMainWnd::ShowUpdateNotes(const NoteLines& lines)
{
    for (int n = 1; n <= 4; ++n) {
        char dotName[32], textName[32];
        snprintf(dotName, sizeof dotName, "heidian_tn%d", n);
        snprintf(textName, sizeof textName, "text%d", n);
        CControlUI* dot = m_Manager.FindControl(dotName);
        if (dot == nullptr) continue;
        CControlUI* label = m_Manager.FindControl(textName);
        const CString& line = lines.line[n - 1];
        dot->SetVisible(!line.IsEmpty());
        if (label) {
            label->SetVisible(!line.IsEmpty());
            label->SetText(line);
        }
    }
}

void CMainWnd::UpdateProgress(int percent)
{
    CProgressUI* bar = static_cast<CProgressUI*>(m_Manager.FindControl("Wizard_InstallProgress"));
    CControlUI* label = m_Manager.FindControl("Wizard_InstallProgressText");
    if (bar == nullptr || label == nullptr) return;
    CKiteString text;
    text.Format("%d%%", percent);
    bar->SetValue(percent);
    label->SetText(text);
}

// Updated (the guide client is started again): the updater's work is done.
// Otherwise the window stays with the reason until the learner closes it; the
// installed guide client is untouched or was started again.
void CMainWnd::OnUpdateDone(UpdateOutcome outcome)
{
    if (outcome == UpdateOutcome::kUpdated || outcome == UpdateOutcome::kNothingNewer ||
        outcome == UpdateOutcome::kNoInstall) {
        Quit();
        return;
    }
    const char* text = outcome == UpdateOutcome::kNotApplied ? kUpdateNotAppliedText : kUpdateRestoredText;
    if (CLabelUI* status = static_cast<CLabelUI*>(m_Manager.FindControl("update_status"))) {
        status->SetText(text);
        status->SetTextColor(0xFFE04848);
    }
    if (CControlUI* percent = m_Manager.FindControl("Wizard_InstallProgressText")) percent->SetText("");
    ::SetWindowTextA(m_hWnd, text);
}

void CMainWnd::Quit()
{
    ShowWindow(false);
    ::PostQuitMessage(0);
}

void CMainWnd::OnClick(TNotifyUI& msg)
{
    if (IsNamed(msg, "closebtn")) Quit();
    else if (IsNamed(msg, "minbtn")) SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    else if (IsNamed(msg, "maxbtn")) SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    else if (IsNamed(msg, "restorebtn")) SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
    else if (IsNamed(msg, "Wizard_FinishedBtn")) Close(1);
}

LRESULT CMainWnd::HandleCustomMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled)
{
    switch (uMsg) {
    case kShowVersionMessage:
        if (CControlUI* version = m_Manager.FindControl("version_info"))
            version->SetText(*reinterpret_cast<const CString*>(lParam));
        bHandled = TRUE;
        break;
    case kShowNotesMessage:
        ShowUpdateNotes(*reinterpret_cast<const NoteLines*>(lParam));
        bHandled = TRUE;
        break;
    case kShowProgressMessage:
        UpdateProgress(static_cast<int>(wParam));
        bHandled = TRUE;
        break;
    case kUpdateDoneMessage:
        OnUpdateDone(static_cast<UpdateOutcome>(wParam));
        bHandled = TRUE;
        break;
    default:
        return CMaintenanceWnd::HandleCustomMessage(uMsg, wParam, lParam, bHandled);
    }
    return 0;
}
