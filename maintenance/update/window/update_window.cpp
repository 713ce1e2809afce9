#include "update_window.h"

#include <stdio.h>

#include <algorithm>

#include "control.h"
#include "label/label.h"
#include "paint_manager.h"
#include "progress/progress.h"
#include "update_key.h"

using namespace KiteLib;

namespace {

const DWORD kFailureColour = 0xFFE04848;
const DWORD kStoppingColour = 0xFF999999;

}  // namespace

CMainWnd::~CMainWnd()
{
    if (m_worker) ::CloseHandle(m_worker);
}

// The version check, before the window is ever shown: nothing newer ends the
// program here.
void CMainWnd::InitWindow()
{
    if (!CheckForUpdate()) {
        ShowWindow(false);
        ::PostQuitMessage(0);
        ::ExitProcess(0);
    }
    m_worker = ::CreateThread(nullptr, 0, UpdateThreadProc, this, 0, nullptr);
}

DWORD WINAPI CMainWnd::UpdateThreadProc(LPVOID window)
{
    CMainWnd* self = static_cast<CMainWnd*>(window);
    self->m_outcome = RunUpdate(*self, kUpdatePublicKey, self->m_stopRequested);
    self->m_workerDone = true;
    ::PostMessageA(self->m_hWnd, kUpdateDoneMessage, 0, 0);
    return 1;
}

void CMainWnd::FinishWorker()
{
    if (m_worker == nullptr) return;
    if (UpdateRunning()) RequestClose();
    while (::MsgWaitForMultipleObjects(1, &m_worker, FALSE, INFINITE, QS_ALLINPUT) == WAIT_OBJECT_0 + 1) {
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (CPaintManagerUI::TranslateMessage(&msg)) continue;
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
}

void CMainWnd::Report(UINT message, const std::function<void(Reported&)>& change)
{
    {
        std::lock_guard<std::mutex> hold(m_reportedLock);
        change(m_reported);
    }
    ::PostMessageA(m_hWnd, message, 0, 0);
}

void CMainWnd::ShowVersion(const CString& text)
{
    Report(kShowVersionMessage, [&](Reported& reported) {
        reported.version = text;
        reported.hasVersion = true;
    });
}

void CMainWnd::ShowNotes(const NoteLines& lines)
{
    Report(kShowNotesMessage, [&](Reported& reported) {
        reported.notes = lines;
        reported.hasNotes = true;
    });
}

void CMainWnd::ShowProgress(int percent)
{
    Report(kShowProgressMessage, [&](Reported& reported) {
        reported.percent = percent;
        reported.hasPercent = true;
    });
}

bool CMainWnd::UpdateRunning() const { return m_worker != nullptr && !m_workerDone; }

void CMainWnd::RequestClose()
{
    if (!UpdateRunning()) {
        Quit();
        return;
    }
    if (m_stopRequested.exchange(true)) return;
    ShowStatus(kUpdateStoppingText, kStoppingColour);
}

void CMainWnd::ShowStatus(const char* text, DWORD colour)
{
    if (CLabelUI* status = static_cast<CLabelUI*>(m_Manager.FindControl("update_status"))) {
        status->SetText(text);
        status->SetTextColor(colour);
    }
    ::SetWindowTextA(m_hWnd, text);
}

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
    percent = std::min(100, std::max(0, percent));
    CKiteString text;
    text.Format("%d%%", percent);
    bar->SetValue(percent);
    label->SetText(text);
}

// Updated (the guide client is started again), or stopped as the learner
// asked: the updater's work is done. Otherwise the window stays with the
// reason until the learner closes it; the installed guide client is
// untouched or was started again.
void CMainWnd::OnUpdateDone()
{
    if (!m_workerDone) return;  // not the worker's word
    const UpdateOutcome outcome = m_outcome;
    if (m_stopRequested || outcome == UpdateOutcome::kUpdated || outcome == UpdateOutcome::kNothingNewer ||
        outcome == UpdateOutcome::kNoInstall) {
        Quit();
        return;
    }
    ShowStatus(outcome == UpdateOutcome::kNotApplied ? kUpdateNotAppliedText : kUpdateRestoredText, kFailureColour);
    if (CControlUI* percent = m_Manager.FindControl("Wizard_InstallProgressText")) percent->SetText("");
}

void CMainWnd::Quit()
{
    ShowWindow(false);
    ::PostQuitMessage(0);
}

void CMainWnd::OnClick(TNotifyUI& msg)
{
    if (IsNamed(msg, "closebtn")) RequestClose();
    else if (IsNamed(msg, "minbtn")) SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    else if (IsNamed(msg, "maxbtn")) SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    else if (IsNamed(msg, "restorebtn")) SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
    else if (IsNamed(msg, "Wizard_FinishedBtn")) Close(1);
}

// A close from anywhere (another program's WM_CLOSE included) never destroys
// the window under a running update.
LRESULT CMainWnd::OnClose(UINT /*uMsg*/, WPARAM /*wParam*/, LPARAM /*lParam*/, BOOL& bHandled)
{
    bHandled = TRUE;
    RequestClose();
    return 0;
}

LRESULT CMainWnd::OnSysCommand(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled)
{
    if ((wParam & 0xFFF0) == SC_CLOSE) {
        bHandled = TRUE;
        RequestClose();
        return 0;
    }
    return CMaintenanceWnd::OnSysCommand(uMsg, wParam, lParam, bHandled);
}

LRESULT CMainWnd::HandleCustomMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled)
{
    Reported reported;
    if (uMsg >= kShowVersionMessage && uMsg <= kShowProgressMessage) {
        std::lock_guard<std::mutex> hold(m_reportedLock);
        reported = m_reported;
    }
    switch (uMsg) {
    case kShowVersionMessage: {
        CControlUI* version = m_Manager.FindControl("version_info");
        if (reported.hasVersion && version) version->SetText(reported.version);
        break;
    }
    case kShowNotesMessage:
        if (reported.hasNotes) ShowUpdateNotes(reported.notes);
        break;
    case kShowProgressMessage:
        if (reported.hasPercent) UpdateProgress(reported.percent);
        break;
    case kUpdateDoneMessage:
        OnUpdateDone();
        break;
    default:
        return CMaintenanceWnd::HandleCustomMessage(uMsg, wParam, lParam, bHandled);
    }
    bHandled = TRUE;
    return 0;
}
