// The installer's wizard: six pages in "WizardTab" (start, the product's
// installation, the Photoshop CS6 download, unpacking and silent install,
// finish). It starts the workers and moves on when they report 100 through
// MSG_INSTALL_PROGRESS; closing it ends the installer.
#pragma once

#include <windows.h>

#include "window_impl_base.h"

namespace KiteLib {
class CControlUI;
class COptionUI;
class CProgressUI;
class CTabLayoutUI;
}

// Timer of the Photoshop installation page: one step of its bar per tick.
const UINT_PTR kPhotoshopInstallTimer = 1500;
const UINT kPhotoshopInstallTimerMs = 220;

// The wizard's sizes: folded and with the path panel shown.
const int kWizardWidth = 580;
const int kWizardHeight = 400;
const int kWizardUnfoldedHeight = 480;

// The wizard's pages.
enum WizardPage {
    kPageStart = 0,
    kPageInstall = 1,
    kPagePhotoshopDownload = 2,
    kPagePhotoshopUnzip = 3,
    kPagePhotoshopInstall = 4,
    kPageFinished = 5,
};

class CMainWnd : public KiteLib::WindowImplBase {
public:
    CMainWnd() = default;

    void InitWindow() override;
    void OnClick(KiteLib::TNotifyUI& msg) override;
    void OnAgreementSelectChanged(KiteLib::TNotifyUI& msg);

protected:
    LPCSTR GetWindowClassName() const override { return "MainWnd"; }
    KiteLib::CKiteString GetSkinFile() override { return "XML_MAIN"; }
    void OnFinalMessage(HWND hWnd) override;
    LRESULT OnDestroy(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override;
    LRESULT HandleCustomMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override;

private:
    void BindWizardControls();
    void InitDefaultInstallDir();
    void StartInstall();
    void AskInstallPhotoshop();
    void StartPhotoshopUnzip();
    void StartPhotoshopSilentInstall();
    void ShowFinishedPage();
    void ShowInstallFailed();
    void PickInstallFolder();
    void FinishWizard(bool startProduct);
    int HandleProgressMessage(int value);
    void AdvancePhotoshopPage(KiteLib::CControlUI* text, KiteLib::CProgressUI* bar, int value, int failure,
                              const char* failureText, void (CMainWnd::*next)());
    int OnPhotoshopInstallTimer();

    // Selects the page and sets its percentage pair to 0%; false when the tab
    // or the pair is missing.
    bool EnterProgressPage(int page);
    void ResizeKeepingPlace(int width, int height);
    void SetPercent(KiteLib::CControlUI* text, KiteLib::CProgressUI* bar, int value);

    KiteLib::CControlUI* m_pCloseBtn = nullptr;
    KiteLib::CControlUI* m_pMinBtn = nullptr;
    KiteLib::CControlUI* m_pStartInstallBtn = nullptr;
    KiteLib::COptionUI* m_pUserServiceBtn = nullptr;
    KiteLib::CControlUI* m_pUserServiceLink = nullptr;
    KiteLib::CControlUI* m_pFoldBtn = nullptr;
    KiteLib::CControlUI* m_pUnFoldBtn = nullptr;
    KiteLib::CControlUI* m_pInstallPathPanel = nullptr;
    KiteLib::CControlUI* m_pInstallPathEdit = nullptr;
    KiteLib::CControlUI* m_pInstallPathBtn = nullptr;
    KiteLib::CTabLayoutUI* m_pWizardTab = nullptr;
    KiteLib::CControlUI* m_pInstallProgressText = nullptr;
    KiteLib::CProgressUI* m_pInstallProgress = nullptr;
    KiteLib::CControlUI* m_pRoot = nullptr;
    KiteLib::CControlUI* m_pDownloadProgressText = nullptr;
    KiteLib::CProgressUI* m_pDownloadProgress = nullptr;
    KiteLib::CControlUI* m_pUnzipProgressText = nullptr;
    KiteLib::CProgressUI* m_pUnzipProgress = nullptr;
    KiteLib::CControlUI* m_pPhotoshopInstallText = nullptr;
    KiteLib::CProgressUI* m_pPhotoshopInstallProgress = nullptr;
    KiteLib::CControlUI* m_pRunBtn = nullptr;
    KiteLib::CControlUI* m_pFinishedBtn = nullptr;
    KiteLib::COptionUI* m_pPhotoShopBtn = nullptr;

    KITE_DECLARE_MESSAGE_MAP()
};
