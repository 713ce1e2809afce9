#include "photoshop_startup.h"

#include "files/path_join.h"
#include "finders.h"
#include "focus.h"
#include "globals.h"
#include "guide_host.h"
#include "guide_stop.h"
#include "keyboard_layouts.h"
#include "log_file.h"
#include "photoshop_registry.h"
#include "photoshop_process.h"
#include "plugin_wrappers.h"

const char kInitPsIni[] = ".//init_ps.ini";
PhotoshopWaits g_PhotoshopWaits;

namespace {

const DWORD kDialogPollMs = 1000;
const int kDialogRounds = 10;
const DWORD kReadyNoSoonerMs = 3000;  // the runner starts with Photoshop settled
const DWORD kLastCheckMs = 1000;
const DWORD kTakeKeysMs = 5000;  // Photoshop busy, or a loaded machine

void WritePrepared() { WritePrivateProfileStringA("init_ps", "init_ps", "1", kInitPsIni); }

// Confirms Photoshop's dialogs once a second until a round finds none.
void ConfirmDialogsUntilQuiet()
{
    for (int round = 0; round < kDialogRounds && ConfirmPhotoshopDialogs() > 0; ++round) Sleep(kDialogPollMs);
}

void SwitchToChineseLayout()
{
    CKeyboardLayoutList layouts;
    layouts.Load();
    layouts.Activate(layouts.Find("00000804"));
    layouts.Clear();
}

// Photoshop's state for a lesson: no menu or field left open (Escape) and the
// default colours (D). The keys go once Photoshop takes them: sent before its
// thread has run the activation, they reach another window or none.
void SendInitialisationKeys()
{
    if (!BringPhotoshopToFrontForKeys(kTakeKeysMs)) {
        if (!GuideStopRequested()) g_LogFile.Log("Photoshop: did not take the foreground; no initialisation keys");
        return;
    }
    KeyPress(VK_ESCAPE);
    Sleep(50);
    KeyPress('D');
}

// The start-up thread's part while Photoshop runs; false when a stop came.
bool PrepareRunningPhotoshop(GuideHost& host)
{
    // Not prepared by the main bar: its first dialogs may still be coming.
    int rounds = PhotoshopPrepared() ? 1 : 1 + g_PhotoshopWaits.dialogSettleMs / kDialogPollMs;
    for (int i = 0; i < rounds; ++i) {
        ConfirmPhotoshopDialogs();
        if (i + 1 < rounds && SleepUnlessStopped(kDialogPollMs)) return false;
    }
    if (g_NoobMode == 0) {
        while (!AtMostOpenDocuments(0)) {
            host.ShowMessage("关闭文件", "请关闭PS中在编辑的文件，然后点击确定按钮");
            if (SleepUnlessStopped(500)) return false;
        }
    }
    SwitchToChineseLayout();
    SendInitialisationKeys();
    return !GuideStopRequested();
}

}  // namespace

bool PhotoshopPrepared() { return GetFileAttributesA(kInitPsIni) != INVALID_FILE_ATTRIBUTES; }

void InitPhotoshop(GuideHost& host)
{
    CString settings;
    if (!FindPhotoshopCS6(settings)) {
        host.OfferPhotoshopInstall();
        return;
    }
    CString exe;
    if (!FindPhotoshopExecutable(exe)) {
        g_LogFile.Log("Photoshop: no ApplicationPath; only its dialogs are confirmed");
        if (FindPhotoshopWindow()) ConfirmDialogsUntilQuiet();
        else host.ShowMessage("Vesk提示", "PS未打开，请先打开PS，然后点击确定按钮");
        return;
    }
    if (!ClosePhotoshop(g_PhotoshopWaits.closeMs)) {
        host.ShowMessage("Vesk提示", "PS未能关闭，请保存并关闭PS中在编辑的文件，然后重新开始");
        return;
    }
    CString appDir = g_AppDir;
    if (!InstallPhotoshopSettings(JoinPath(appDir, "配置文件").c_str(), settings))
        g_LogFile.Log("Photoshop: the shipped settings were not (all) installed");
    if (!StartPhotoshop(exe) || !WaitForPhotoshopWindow(g_PhotoshopWaits.startMs, kDialogPollMs, false)) {
        host.ShowMessage("Vesk提示", "PS未能启动，请打开PS，然后点击确定按钮");
        return;
    }
    Sleep(g_PhotoshopWaits.dialogSettleMs);
    ConfirmDialogsUntilQuiet();
    WritePrepared();
}

DWORD WINAPI PhotoshopStartupThread(LPVOID)
{
    if (GuideStopRequested()) return 0;  // binds this thread to the current lesson's stop
    DWORD start = GetTickCount();
    GuideHost& host = CurrentGuideHost();
    HWND photoshop = WaitForPhotoshopWindow(g_PhotoshopWaits.findMs, 500, true);
    if (!photoshop && !GuideStopRequested()) {
        host.ShowMessage("Vesk提示", "PS未打开，请先打开PS，然后点击确定按钮");
        photoshop = WaitForPhotoshopWindow(g_PhotoshopWaits.findMs, 500, true);
    }
    if (GuideStopRequested()) return 0;
    if (photoshop && !PrepareRunningPhotoshop(host)) return 0;

    DWORD elapsed = GetTickCount() - start;
    if (elapsed < kReadyNoSoonerMs && SleepUnlessStopped(kReadyNoSoonerMs - elapsed)) return 0;
    g_PhotoshopReady = 1;

    if (!SleepUnlessStopped(kLastCheckMs)) ConfirmPhotoshopDialogs();
    return 1;
}
