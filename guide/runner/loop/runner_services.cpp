#include "runner_services.h"

#include <shellapi.h>

#include "globals.h"
#include "guide_host.h"
#include "lock.h"
#include "log_file.h"
#include "novice_resume.h"
#include "thread_text.h"

namespace {

CLockCS g_ServicesLock;
RunnerServices g_Services;

// ShellExecute waits on the shell (under Wine until Explorer has started,
// tens of milliseconds and more under load), so Explorer is started on a
// thread of its own; the step waits for Explorer's window, bounded, anyway.
DWORD WINAPI OpenExplorerThread(LPVOID param)
{
    const CString parameters = TakeThreadText(param);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    ShellExecuteA(nullptr, "open", "explorer.exe", parameters, nullptr, SW_SHOWMAXIMIZED);
    CoUninitialize();
    return 0;
}

}  // namespace

void SetRunnerServices(const RunnerServices& services)
{
    CAutoLock hold(g_ServicesLock);
    g_Services = services;
}

RunnerServices GetRunnerServices()
{
    CAutoLock hold(g_ServicesLock);
    return g_Services;
}

UINT RunnerShowTitledMessage(const char* title, const char* text)
{
    RunnerServices services = GetRunnerServices();
    if (services.showTitledMessage) return services.showTitledMessage(title, text);
    CurrentGuideHost().ShowMessage(title, text);
    return 2;
}

UINT RunnerStepNotice(int number, const char* title, const char* text)
{
    if (!g_bRadio) return RunnerShowTitledMessage(title, text);
    g_LogFile.Log("step %d: in a demonstration no message is shown: %s", number, CString(text).Left(200).GetString());
    return 0;
}

int RunnerRestoreBeforeState(int& step)
{
    RunnerServices services = GetRunnerServices();
    return services.restoreBeforeState ? services.restoreBeforeState(step) : RestoreBeforeState(&step);
}

void RunnerPlayVoiceFile(const CString& path)
{
    RunnerServices services = GetRunnerServices();
    if (services.playVoiceFile) services.playVoiceFile(path);
}

void RunnerMarkLessonEnded()
{
    RunnerServices services = GetRunnerServices();
    if (services.markLessonEnded) services.markLessonEnded();
}

void RunnerReturnMainBarToIdle()
{
    RunnerServices services = GetRunnerServices();
    if (services.returnMainBarToIdle) services.returnMainBarToIdle();
}

void RunnerShowAfterClassSlides()
{
    RunnerServices services = GetRunnerServices();
    if (services.showAfterClassSlides) services.showAfterClassSlides();
}

void RunnerShowLessonMessage(const char* first, const char* second)
{
    RunnerServices services = GetRunnerServices();
    if (services.showLessonMessage) {
        services.showLessonMessage(first, second);
        return;
    }
    g_LogFile.Log("lesson message without a main bar: %s %s", first, second);
}

void RunnerOpenExplorer(const CString& parameters)
{
    RunnerServices services = GetRunnerServices();
    if (services.openExplorer) {
        services.openExplorer(parameters);
        return;
    }
    if (HANDLE thread = StartThreadWithText(OpenExplorerThread, parameters)) {
        CloseHandle(thread);
        return;
    }
    g_LogFile.Log("Explorer started on the lesson thread: no thread of its own could start");
    OpenExplorerThread(NewThreadText(parameters));
}
