#include "vesk_app.h"

#include <shellapi.h>

#include "course_data_root.h"
#include "globals.h"
#include "kitelib.h"
#include "launcher_handover.h"
#include "log_file.h"
#include "main_bar/main_wnd.h"
#include "staged_files.h"
#include "files/module_folder.h"

using namespace KiteLib;

CVeskApp theApp;

namespace {

const char kRunFlagName[] = "MyProjectRunFlag_vesk";

// The program folder becomes the working folder: the dictionaries, the
// template pictures, the menu list and the hand-over INI files are relative.
CString EnterProgramFolder()
{
    const CString folder = ModuleFolder().c_str();
    SetCurrentDirectoryA(folder);
    g_AppDir = folder;  // programs of our own are started from here, by full path
    return folder;
}

bool LoadSkin(const CString& programFolder)
{
    CPaintManagerUI::SetInstance(AfxGetInstanceHandle());
    CPaintManagerUI::SetResourcePath(programFolder + "\\Skin\\Player\\");
    if (CResourceManager::GetInstance()->LoadResource("res.xml")) return true;
    g_LogFile.Log("skin missing: %s\\Skin\\Player\\res.xml", programFolder.GetString());
    MessageBoxA(nullptr, "界面文件缺失，请重新安装。", "Lumora", MB_OK | MB_ICONERROR);
    return false;
}

}  // namespace

CVeskApp::~CVeskApp()
{
    if (m_hRunFlag) CloseHandle(m_hRunFlag);
}

bool CVeskApp::TakeSingleInstance()
{
    m_hRunFlag = CreateMutexA(nullptr, FALSE, kRunFlagName);
    return !(m_hRunFlag && GetLastError() == ERROR_ALREADY_EXISTS);
}

BOOL CVeskApp::InitInstance()
{
    const CString programFolder = EnterProgramFolder();
    // Before anything of the folder is used: an update killed part way is
    // finished or undone, so the program runs on one whole version.
    const ReplaceRepair repair = FinishInterruptedUpdate(programFolder);
    if (repair == ReplaceRepair::kFinished || repair == ReplaceRepair::kUndone)
        g_LogFile.Log("an interrupted update was %s", repair == ReplaceRepair::kFinished ? "finished" : "undone");
    else if (repair != ReplaceRepair::kNone)
        g_LogFile.Log("an interrupted update is left to the updater");
    LoadInstallDir();
    if (!TakeSingleInstance()) {
        g_LogFile.Log("the guide client runs already: its bar is brought back");
        RestoreRunningMainBar();
        exitCode_ = kExitNormal;
        return FALSE;
    }
    g_LogFile.Log("guide client started: %s", GetCommandLineA());
    StartUpdater(programFolder);

    CString shared;
    ReadLauncherSharedText(&shared);
    ApplyLaunchCommandLine(GetCommandLineA());
    g_CourseName = CourseNameFromPath(g_CoursePath);
    InitCourseDataRoot();
    g_LogFile.Log("course %s in %s", g_CourseName.Get().GetString(), g_CourseDataRoot.Get().GetString());

    // The skin comes before the web service: its answers are shown in the
    // product's message box.
    if (!LoadSkin(programFolder)) {
        exitCode_ = kExitNoSkin;
        return FALSE;
    }
    exitCode_ = CheckCourseWithService(shared);
    if (exitCode_ != kExitNormal) return FALSE;

    exitCode_ = RunMainBar();
    HandBackNoviceLesson();
    return FALSE;
}

int CVeskApp::RunMainBar()
{
    CMainWnd* bar = new CMainWnd;
    g_MainWnd = bar;
    if (!bar->Create(nullptr, "Lumora", WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, WS_EX_TOPMOST, 0, 0, 800, 572)) {
        g_LogFile.Log("the main bar could not be created");
        if (g_MainWnd.exchange(nullptr)) delete bar;
        return kExitNoSkin;
    }
    bar->CenterWindow();
    bar->ShowWindow(true, true);
    CPaintManagerUI::MessageLoop();
    // The bar is deleted once: here when its window outlived the loop (its
    // final message then leaves it to us), else its final message did.
    if (CMainWnd* left = g_MainWnd.load()) {
        if (IsWindow(left->GetHWND())) DestroyWindow(left->GetHWND());
        if (g_MainWnd.exchange(nullptr)) delete left;
    }
    return g_MainBarExitCode;
}

void RestoreRunningMainBar()
{
    HWND running = FindWindowA("MainWnd", "Lumora");
    if (!running) return;
    ShowWindow(running, SW_RESTORE);
    SetForegroundWindow(running);
}

void StartUpdater(const CString& programFolder)
{
    const CString updater = programFolder + "\\Update.exe";
    if (GetFileAttributesA(updater) == INVALID_FILE_ATTRIBUTES) {
        g_LogFile.Log("no updater beside the program");
        return;
    }
    HINSTANCE started = ShellExecuteA(nullptr, "open", updater, nullptr, programFolder, SW_HIDE);
    if ((INT_PTR)started <= 32) g_LogFile.Log("the updater could not be started");
}

void HandBackNoviceLesson()
{
    if (g_NoobMode != 1) return;
    if (StartNoviceProgram(g_CoursePath.Get() + "#NoobBack")) g_LogFile.Log("novice lesson handed back");
}
