// The updater's window: the version offered, the notes of the package being
// applied and the progress. It checks for an update while it is created and
// ends the program at once, unseen, when nothing is newer; otherwise a worker
// runs the update and the window shows what the worker tells it.
//
// Closing the window while the update runs (its close button, Alt+F4, or a
// close message from another program) asks the worker to stop at its next
// safe point; the window says so and ends once the worker has ended. The
// window outlives its worker: the program waits for it before it deletes
// the window, however its message loop ended.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <mutex>

#include "maintenance_window.h"
#include "update_messages.h"
#include "update_procedure.h"

class CMainWnd : public CMaintenanceWnd, private UpdateView {
public:
    CMainWnd() : CMaintenanceWnd("Wizard_StartInstallBtn") {}
    ~CMainWnd() override;

    void InitWindow() override;
    void OnClick(KiteLib::TNotifyUI& msg) override;

    // After the message loop: a running update is asked to stop and waited
    // for, the window's messages handled meanwhile.
    void FinishWorker();

protected:
    LPCSTR GetWindowClassName() const override { return "MainWndInstall"; }
    KiteLib::CKiteString GetSkinFile() override { return "main.xml"; }
    LRESULT OnClose(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override;
    LRESULT OnSysCommand(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override;
    LRESULT HandleCustomMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override;

private:
    static DWORD WINAPI UpdateThreadProc(LPVOID window);

    // What the worker reported last, and whether it reported it at all.
    struct Reported {
        CString version;
        NoteLines notes;
        int percent = 0;
        bool hasVersion = false, hasNotes = false, hasPercent = false;
    };

    // UpdateView, called on the worker: recorded, then announced to the window's thread.
    void ShowVersion(const CString& text) override;
    void ShowNotes(const NoteLines& lines) override;
    void ShowProgress(int percent) override;
    void Report(UINT message, const std::function<void(Reported&)>& change);

    bool UpdateRunning() const;
    // The learner's close: at once when no update runs, else at its next safe point.
    void RequestClose();
    void ShowStatus(const char* text, DWORD colour);
    void ShowUpdateNotes(const NoteLines& lines);
    void UpdateProgress(int percent);
    void OnUpdateDone();
    void Quit();

    std::mutex m_reportedLock;
    Reported m_reported;

    HANDLE m_worker = nullptr;
    std::atomic<bool> m_stopRequested{false};
    std::atomic<bool> m_workerDone{false};
    std::atomic<UpdateOutcome> m_outcome{UpdateOutcome::kNothingNewer};
};
