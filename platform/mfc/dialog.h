// Dialogs of the class-library layer, from dialog templates in the program's
// resources (compiled with windres).
//
// Create makes a modeless dialog; DoModal runs one in its own message loop on
// the calling thread (any thread) until EndDialog. OnInitDialog runs while the
// window is being created, after the controls exist; its base exchanges the
// controls' data (DoDataExchange, where DDX_Control attaches control objects).
// IDOK and IDCANCEL commands (Enter, Escape, WM_CLOSE) reach OnOK and OnCancel,
// which end the dialog: a modal one returns, a modeless one is hidden.
#pragma once

#include <windows.h>

#include "wnd.h"

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}
    BOOL m_bSaveAndValidate;  // TRUE: controls to members; FALSE: members to controls
    CWnd* m_pDlgWnd;
};

// Subclasses the dialog's control with the id by the control object, once.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);

class CDialog : public CWnd {
public:
    CDialog() = default;
    explicit CDialog(UINT templateId, CWnd* parent = nullptr) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

    // A modeless dialog from the template; TRUE when its window exists.
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    // Runs the dialog of the constructor's template modally; the code given to
    // EndDialog, or -1 when the window could not be made.
    virtual INT_PTR DoModal();
    void EndDialog(int result);
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    virtual BOOL OnInitDialog();
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange*) {}

    UINT m_nIDTemplate = 0;
    CWnd* m_pParentWnd = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    HWND CreateFromTemplate(UINT templateId, HWND parent);
    friend INT_PTR CALLBACK AfxDlgProc(HWND, UINT, WPARAM, LPARAM);

    bool m_bInModalLoop = false;
    INT_PTR m_nModalResult = -1;
};

// The dialog procedure of every CDialog: runs OnInitDialog.
INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

class CDialogEx : public CDialog {
public:
    CDialogEx() = default;
    explicit CDialogEx(UINT templateId, CWnd* parent = nullptr) : CDialog(templateId, parent) {}
};
