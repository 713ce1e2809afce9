// How the installer's workers report to the wizard: MSG_INSTALL_PROGRESS sent
// (never posted) to g_WizardHwnd, wParam a percentage or a failure code.
#pragma once

#include <windows.h>

const UINT MSG_INSTALL_PROGRESS = WM_USER + 1400;  // 2424

// Failure codes in wParam, beside the percentages 0 to 100.
const int kProgressDownloadFailed = 1000;  // the Photoshop CS6 archive could not be had or was not genuine
const int kProgressUnzipFailed = 1001;     // the Photoshop CS6 archive could not be unpacked
const int kProgressInstallFailed = 1002;   // the product could not be installed; nothing was registered

// Where a worker's reports go. The wizard's is WizardProgress; tests record.
class InstallProgress {
public:
    virtual ~InstallProgress() = default;
    // Called from the worker threads; the sink serialises what it needs to.
    virtual void Report(int value) = 0;
};

// Sends each report to g_WizardHwnd and waits until the wizard has applied it.
class WizardProgress : public InstallProgress {
public:
    void Report(int value) override;
};
