#include "wizard_window.h"

#include <shellapi.h>
#include <shlobj.h>
#include <stdlib.h>
#include <string.h>

#include "control.h"
#include "data_drive.h"
#include "install_location.h"
#include "install_procedure.h"
#include "install_progress.h"
#include "installer_settings.h"
#include "message_box.h"
#include "option/option.h"
#include "photoshop_registry.h"
#include "photoshop_setup.h"
#include "progress/progress.h"
#include "registration.h"
#include "tab/tab_layout.h"
#include "web_settings.h"

using namespace KiteLib;

namespace {

const int kProgramIconId = 132;

const char kAskPhotoshop[] = "未检测到Photoshop CS6，是否立即安装？";
const char kDownloadFailed[] = "PS下载失败，请检测网络是否正常后重试！";
const char kUnzipFailed[] = "解压Photoshop过程遇到问题，请自行下载安装！";
const char kInstallFailed[] = "安装失败，请检查安装目录是否可以写入后重试！";
const char kFinishedBackground[] = "res='imgs/main/bg2.png' corner='8,270,8,8'";

template <class T>
T* Find(CPaintManagerUI& manager, const char* name)
{
    return static_cast<T*>(manager.FindControl(name));
}

void StartWorker(LPTHREAD_START_ROUTINE worker, void* wizard)
{
    HANDLE thread = CreateThread(nullptr, 0, worker, wizard, 0, nullptr);
    if (thread) CloseHandle(thread);
}

}  // namespace

KITE_BEGIN_MESSAGE_MAP(CMainWnd, WindowImplBase)
KITE_ON_MSGTYPE("click", CMainWnd::OnClick)
KITE_ON_MSGTYPE("selectchanged", CMainWnd::OnAgreementSelectChanged)
KITE_END_MESSAGE_MAP()

void CMainWnd::InitWindow()
{
    ::SetWindowTextA(m_hWnd, "Vesk安装程序");
    g_WizardHwnd = m_hWnd;
    PickDataDrive(g_DataDrive);
    SetIcon(kProgramIconId);
    BindWizardControls();
    InitDefaultInstallDir();
}

void CMainWnd::BindWizardControls()
{
    m_pCloseBtn = Find<CControlUI>(m_Manager, "closebtn");
    m_pMinBtn = Find<CControlUI>(m_Manager, "minbtn");
    m_pStartInstallBtn = Find<CControlUI>(m_Manager, "Wizard_StartInstallBtn");
    m_pUserServiceBtn = Find<COptionUI>(m_Manager, "Wizard_UserServiceBtn");
    m_pUserServiceLink = Find<CControlUI>(m_Manager, "Wizard_UserServiceLink");
    m_pFoldBtn = Find<CControlUI>(m_Manager, "Wizard_FoldBtn");
    m_pUnFoldBtn = Find<CControlUI>(m_Manager, "Wizard_UnFoldBtn");
    m_pInstallPathPanel = Find<CControlUI>(m_Manager, "Wizard_InstallPathPanel");
    m_pInstallPathEdit = Find<CControlUI>(m_Manager, "Wizard_InstallPathEdit");
    m_pInstallPathBtn = Find<CControlUI>(m_Manager, "Wizard_InstallPathBtn");
    m_pWizardTab = Find<CTabLayoutUI>(m_Manager, "WizardTab");
    m_pInstallProgressText = Find<CControlUI>(m_Manager, "Wizard_InstallProgressText");
    m_pInstallProgress = Find<CProgressUI>(m_Manager, "Wizard_InstallProgress");
    m_pRoot = Find<CControlUI>(m_Manager, "root");
    m_pDownloadProgressText = Find<CControlUI>(m_Manager, "Wizard_InstallProgressText_PS");
    m_pDownloadProgress = Find<CProgressUI>(m_Manager, "Wizard_InstallProgress_PS");
    m_pUnzipProgressText = Find<CControlUI>(m_Manager, "Wizard_InstallProgressText_PS_UnzipFile");
    m_pUnzipProgress = Find<CProgressUI>(m_Manager, "Wizard_InstallProgress_PS_UnzipFile");
    m_pPhotoshopInstallText = Find<CControlUI>(m_Manager, "Wizard_InstallProgressText_PS_install");
    m_pPhotoshopInstallProgress = Find<CProgressUI>(m_Manager, "Wizard_InstallProgress_PS_install");
    m_pRunBtn = Find<CControlUI>(m_Manager, "Wizard_RunBtn");
    m_pFinishedBtn = Find<CControlUI>(m_Manager, "Wizard_FinishedBtn");
    m_pPhotoShopBtn = Find<COptionUI>(m_Manager, "Wizard_PhotoShopBtn");
    if (m_pStartInstallBtn) m_pStartInstallBtn->SetEnabled(true);
    if (m_pPhotoShopBtn) m_pPhotoShopBtn->SetVisible(true);
}

void CMainWnd::InitDefaultInstallDir()
{
    char system[128] = {};
    ::GetSystemDirectoryA(system, sizeof(system));
    CharUpperA(system);
    if (system[0] != '\0') g_SystemDrive = CString(system, 1);
    g_InstallBase.Format("%s:\\Program Files (x86)", g_SystemDrive.GetString());
    if (m_pInstallPathEdit) m_pInstallPathEdit->SetText(g_InstallBase);
}

void CMainWnd::ResizeKeepingPlace(int width, int height)
{
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CMainWnd::OnClick(TNotifyUI& msg)
{
    CControlUI* sender = msg.pSender;
    if (sender == nullptr) return;
    const CKiteString name = sender->GetName();
    if (name == "closebtn") {
        Close(1);
    } else if (name == "minbtn") {
        SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    } else if (name == "Wizard_StartInstallBtn") {
        StartInstall();
    } else if (name == "Wizard_UserServiceLink") {
        ::ShellExecuteA(nullptr, "open", WebServiceUrl("/about/agreement"), nullptr, nullptr, SW_SHOW);
    } else if (name == "Wizard_UnFoldBtn" || name == "Wizard_FoldBtn") {
        const bool unfold = name == "Wizard_UnFoldBtn";
        if (m_pFoldBtn) m_pFoldBtn->SetVisible(unfold);
        if (m_pUnFoldBtn) m_pUnFoldBtn->SetVisible(!unfold);
        if (m_pInstallPathPanel) m_pInstallPathPanel->SetVisible(unfold);
        ResizeKeepingPlace(kWizardWidth, unfold ? kWizardUnfoldedHeight : kWizardHeight);
    } else if (name == "Wizard_InstallPathBtn") {
        PickInstallFolder();
    } else if (name == "Wizard_RunBtn") {
        FinishWizard(true);
    } else if (name == "Wizard_FinishedBtn") {
        FinishWizard(false);
    }
}

void CMainWnd::OnAgreementSelectChanged(TNotifyUI& msg)
{
    if (msg.pSender == nullptr || msg.pSender->GetName() != "Wizard_UserServiceBtn") return;
    if (m_pUserServiceBtn && m_pStartInstallBtn) m_pStartInstallBtn->SetEnabled(m_pUserServiceBtn->IsSelected());
}

void CMainWnd::PickInstallFolder()
{
    char name[MAX_PATH] = {};
    BROWSEINFOA info = {};
    info.pszDisplayName = name;
    info.lpszTitle = "请选择安装目录:";
    info.ulFlags = BIF_RETURNFSANCESTORS;
    PIDLIST_ABSOLUTE chosen = ::SHBrowseForFolderA(&info);
    if (chosen == nullptr) return;
    char path[MAX_PATH] = {};
    ::SHGetPathFromIDListA(chosen, path);  // stays empty for a choice without a file-system path
    ::CoTaskMemFree(chosen);
    if (m_pInstallPathEdit) m_pInstallPathEdit->SetText(path);
    g_InstallBase = path;
}

void CMainWnd::FinishWizard(bool startProduct)
{
    CString folder;
    folder.Format("%s\\%s\\%s", g_InstallBase.GetString(), g_ProductFolder.GetString(), g_ProgramSubFolder.GetString());
    CString program;
    program.Format("%s\\Vesk.exe", folder.GetString());
    if (m_pPhotoShopBtn && m_pPhotoShopBtn->IsSelected()) CreateDesktopShortcut("Vesk", program);
    if (startProduct) ::ShellExecuteA(nullptr, "open", program, nullptr, folder, SW_SHOWMAXIMIZED);
    Close(1);
}

void CMainWnd::SetPercent(CControlUI* text, CProgressUI* bar, int value)
{
    CKiteString percent;
    percent.Format("%d%%", value);
    text->SetText(percent);
    bar->SetValue(value);  // a value outside the bar's range leaves it where it is
}

bool CMainWnd::EnterProgressPage(int page)
{
    CControlUI* text = nullptr;
    CProgressUI* bar = nullptr;
    switch (page) {
    case kPageInstall: text = m_pInstallProgressText; bar = m_pInstallProgress; break;
    case kPagePhotoshopDownload: text = m_pDownloadProgressText; bar = m_pDownloadProgress; break;
    case kPagePhotoshopUnzip: text = m_pUnzipProgressText; bar = m_pUnzipProgress; break;
    case kPagePhotoshopInstall: text = m_pPhotoshopInstallText; bar = m_pPhotoshopInstallProgress; break;
    }
    if (m_pWizardTab == nullptr || text == nullptr || bar == nullptr) return false;
    m_pWizardTab->SelectItem(page);
    text->SetText("0%");
    bar->SetValue(0);
    return true;
}

void CMainWnd::StartInstall()
{
    if (m_pWizardTab == nullptr || m_pInstallProgressText == nullptr || m_pInstallProgress == nullptr ||
        m_pInstallPathEdit == nullptr)
        return;
    // The folder as the uninstaller and the updater will read it, or a word on
    // why it cannot hold the product; the learner stays on the start page.
    CString base;
    const InstallLocationCheck check = NormalizeInstallBase(m_pInstallPathEdit->GetText().GetData(), base);
    if (check != InstallLocationCheck::kAccepted) {
        ShowMessageBox(m_hWnd, InstallLocationRefusalText(check), kMsgBoxOk);
        return;
    }
    g_InstallBase = base;
    m_pInstallPathEdit->SetText(base);
    EnterProgressPage(kPageInstall);
    ResizeKeepingPlace(kWizardWidth, kWizardHeight);
    StartWorker(InstallThread, this);
}

void CMainWnd::AskInstallPhotoshop()
{
    if (m_pWizardTab == nullptr || m_pDownloadProgressText == nullptr || m_pDownloadProgress == nullptr) return;
    if (ShowMessageBox(m_hWnd, kAskPhotoshop, kMsgBoxInstallNow) == 2) {
        ShowFinishedPage();
        return;
    }
    EnterProgressPage(kPagePhotoshopDownload);
    ResizeKeepingPlace(kWizardWidth, kWizardHeight);
    StartWorker(PhotoshopDownloadThread, this);
}

void CMainWnd::StartPhotoshopUnzip()
{
    if (!EnterProgressPage(kPagePhotoshopUnzip)) return;
    ResizeKeepingPlace(kWizardWidth, kWizardHeight);
    StartWorker(PhotoshopUnzipThread, this);
}

void CMainWnd::StartPhotoshopSilentInstall()
{
    if (!EnterProgressPage(kPagePhotoshopInstall)) return;
    // Only a package that this run checked and unpacked is started; the page
    // fills up by the timer either way.
    ::StartPhotoshopSilentInstall();
    ::SetTimer(m_hWnd, kPhotoshopInstallTimer, kPhotoshopInstallTimerMs, nullptr);
}

int CMainWnd::OnPhotoshopInstallTimer()
{
    if (m_pWizardTab == nullptr || m_pPhotoshopInstallText == nullptr || m_pPhotoshopInstallProgress == nullptr)
        return 0;
    const int value = m_pPhotoshopInstallProgress->GetValue();
    if (value >= 100) {
        ::KillTimer(m_hWnd, kPhotoshopInstallTimer);
        ShowFinishedPage();
        return 0;
    }
    SetPercent(m_pPhotoshopInstallText, m_pPhotoshopInstallProgress, value + 1);
    return 0;
}

void CMainWnd::ShowFinishedPage()
{
    if (m_pRoot) m_pRoot->SetBkImage(kFinishedBackground);
    if (m_pWizardTab) m_pWizardTab->SelectItem(kPageFinished);
}

// The product could not be installed (nothing was registered): say so and
// return to the start page, where another folder can be chosen.
void CMainWnd::ShowInstallFailed()
{
    ShowMessageBox(m_hWnd, kInstallFailed, kMsgBoxOk);
    if (m_pWizardTab) m_pWizardTab->SelectItem(kPageStart);
    if (m_pStartInstallBtn) m_pStartInstallBtn->SetEnabled(m_pUserServiceBtn == nullptr || m_pUserServiceBtn->IsSelected());
}

// A Photoshop page: its failure code says why in a box and ends on the
// finished page; 100 starts the next step.
void CMainWnd::AdvancePhotoshopPage(CControlUI* text, CProgressUI* bar, int value, int failure,
                                    const char* failureText, void (CMainWnd::*next)())
{
    if (value == failure) {
        ShowMessageBox(m_hWnd, failureText, kMsgBoxOk);
        ShowFinishedPage();
    } else if (text && bar) {
        SetPercent(text, bar, value);
        if (value == 100) (this->*next)();
    }
}

int CMainWnd::HandleProgressMessage(int value)
{
    switch (m_pWizardTab->GetCurSel()) {
    case kPageInstall: {
        if (value == kProgressInstallFailed) {
            ShowInstallFailed();
            break;
        }
        if (m_pInstallProgressText == nullptr || m_pInstallProgress == nullptr) break;
        if (value < atoi(m_pInstallProgressText->GetText().GetData())) break;  // this bar never moves back
        SetPercent(m_pInstallProgressText, m_pInstallProgress, value);
        if (value == 100) {
            CString unused;
            if (FindPhotoshopCS6(unused)) ShowFinishedPage();
            else AskInstallPhotoshop();
        }
        break;
    }
    case kPagePhotoshopDownload:
        AdvancePhotoshopPage(m_pDownloadProgressText, m_pDownloadProgress, value, kProgressDownloadFailed,
                             kDownloadFailed, &CMainWnd::StartPhotoshopUnzip);
        break;
    case kPagePhotoshopUnzip:
        AdvancePhotoshopPage(m_pUnzipProgressText, m_pUnzipProgress, value, kProgressUnzipFailed, kUnzipFailed,
                             &CMainWnd::StartPhotoshopSilentInstall);
        break;
    default:
        break;
    }
    return 0;
}

LRESULT CMainWnd::HandleCustomMessage(UINT uMsg, WPARAM wParam, LPARAM /*lParam*/, BOOL& bHandled)
{
    switch (uMsg) {
    case WM_DESTROY:
        ::PostQuitMessage(0);
        bHandled = TRUE;
        break;
    case WM_TIMER:
        bHandled = TRUE;
        if (wParam == kPhotoshopInstallTimer) OnPhotoshopInstallTimer();
        break;
    case MSG_INSTALL_PROGRESS:
        bHandled = TRUE;
        if (m_pWizardTab) HandleProgressMessage(static_cast<int>(wParam));
        break;
    default:
        break;
    }
    return 0;
}

LRESULT CMainWnd::OnDestroy(UINT /*uMsg*/, WPARAM /*wParam*/, LPARAM /*lParam*/, BOOL& bHandled)
{
    ::PostQuitMessage(0);
    bHandled = FALSE;
    return 0;
}

void CMainWnd::OnFinalMessage(HWND hWnd)
{
    WindowImplBase::OnFinalMessage(hWnd);  // the object belongs to the start-up routine
}
