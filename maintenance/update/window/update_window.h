// The updater's window: the version offered, the notes of the package being
// applied and the progress. It checks for an update while it is created and
// ends the program at once, unseen, when nothing is newer; otherwise a worker
// runs the update and the window shows what the worker tells it.
#pragma once

#include <windows.h>

#include "maintenance_window.h"
#include "update_messages.h"
#include "update_procedure.h"

// What the worker hands to the window's thread (sent, so the data it points
// to lives until the window has taken it). The framework keeps WM_APP + 1.
const UINT kShowVersionMessage = WM_USER + 1601;   // lParam: const CString*
const UINT kShowNotesMessage = WM_USER + 1602;     // lParam: const NoteLines*
const UINT kShowProgressMessage = WM_USER + 1603;  // wParam: percent
const UINT kUpdateDoneMessage = WM_USER + 1604;    // wParam: UpdateOutcome

class CMainWnd : public CMaintenanceWnd, private UpdateView {
public:
    CMainWnd() : CMaintenanceWnd("Wizard_StartInstallBtn") {}

    void InitWindow() override;
    void OnClick(KiteLib::TNotifyUI& msg) override;

protected:
    LPCSTR GetWindowClassName() const override { return "MainWndInstall"; }
    KiteLib::CKiteString GetSkinFile() override { return "main.xml"; }
    LRESULT HandleCustomMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override;

private:
    static DWORD WINAPI UpdateThreadProc(LPVOID window);

    // UpdateView, called on the worker: handed to the window's thread.
    void ShowVersion(const CString& text) override;
    void ShowNotes(const NoteLines& lines) override;
    void ShowProgress(int percent) override;

    void ShowUpdateNotes(const NoteLines& lines);
    void UpdateProgress(int percent);
    void OnUpdateDone(UpdateOutcome outcome);
    void Quit();
};
