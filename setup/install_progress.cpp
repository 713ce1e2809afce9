#include "install_progress.h"

#include "installer_settings.h"

void WizardProgress::Report(int value)
{
    if (g_WizardHwnd) SendMessageA(g_WizardHwnd, MSG_INSTALL_PROGRESS, (WPARAM)value, 0);
}
