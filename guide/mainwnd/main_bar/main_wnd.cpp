#include "main_bar/main_wnd.h"

#include "course_preparation/course_preparation.h"
#include "dialogs/msg_wnd.h"
#include "folders.h"
#include "globals.h"
#include "lesson_folders.h"
#include "log_file.h"
#include "main_bar/snapshot_layout.h"
#include "progress/progress.h"
#include "slides/slide_player_wnd.h"
#include "user_data_folder.h"

using namespace KiteLib;

std::atomic<CControlUI*> g_GoButton{nullptr};
std::atomic<CControlUI*> g_PauseButton{nullptr};
std::atomic<int> g_LessonStarted{0};
std::atomic<int> g_MessageWndClosed{0};
std::atomic<int> g_TitledMessageBusy{0};
std::atomic<int> g_TitledMessageResult{-1};
std::atomic<CCYPlayWnd*> g_SlidesBefore{nullptr};
std::atomic<CCYPlayWnd*> g_SlidesAfter{nullptr};

std::atomic<int> g_MainBarExitCode{0};

namespace {

const DWORD kHeaderReadyColour = 0xFF0065E2;

}  // namespace

KITE_BEGIN_MESSAGE_MAP(CMainWnd, WindowImplBase)
KITE_ON_MSGTYPE("click", CMainWnd::OnClick)
KITE_ON_MSGTYPE("return", CMainWnd::OnReturn)
KITE_ON_MSGTYPE("selectchanged", CMainWnd::OnSelectChanged)
KITE_ON_MSGTYPE("textchanged", CMainWnd::OnTextChanged)
KITE_END_MESSAGE_MAP()

CMainWnd::CMainWnd() : m_MenuCheckInfo(83) {}

CMainWnd::~CMainWnd()
{
    // The menus' windows have gone with the bar's (they are owned by it).
    for (CMenuWnd** menu : {&m_pMenuCaidan, &m_pMenuHuamai, &m_pMenuJiahao}) {
        delete *menu;
        *menu = nullptr;
    }
    // The check states die with the bar: the menus must not reach them any more.
    MenuObserverImpl& observer = CMenuWnd::GetGlobalContextMenuObserver();
    if (observer.GetMenuCheckInfo() == &m_MenuCheckInfo) observer.SetMenuCheckInfo(nullptr);
    for (int i = 0; i < m_MenuCheckInfo.GetSize(); i++)
        delete static_cast<MenuItemInfo*>(m_MenuCheckInfo.Find(m_MenuCheckInfo.GetAt(i), false));
    m_MenuCheckInfo.RemoveAll();
    // Leave the skin-change observer: it must not call a bar that is gone.
    RemoveObserver();
    DestroySlidePlayers();
    if (g_MainWnd == this) g_MainWnd = nullptr;
}

void CMainWnd::OnFinalMessage(HWND hWnd)
{
    WindowImplBase::OnFinalMessage(hWnd);
    // Exactly one owner deletes the bar: whoever takes it out of g_MainWnd.
    // The application object takes it when the message loop ends with the
    // window still there; a window destroyed first ends here.
    CMainWnd* self = this;
    if (g_MainWnd.compare_exchange_strong(self, nullptr)) delete this;
}

CControlUI* CMainWnd::CreateControl(LPCSTR pstrClass)
{
    if (pstrClass && _stricmp(pstrClass, "SnapshotLayout") == 0) return new CSnapshotLayout;
    return nullptr;
}

int CMainWnd::Receive(SkinChangedParam param)
{
    CControlUI* root = m_Manager.FindControl("root");
    if (!root) return 1;
    if (param.bColor) {
        root->SetBkColor(param.bkcolor);
        root->SetBkImage("");
    } else {
        root->SetBkColor(0);
        root->SetBkImage(param.bgimage);
    }
    return 1;
}


LRESULT CMainWnd::OnMouseMove(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled)
{
    return WindowImplBase::OnMouseMove(uMsg, wParam, lParam, bHandled);
}

void CMainWnd::SetControlText(const char* name, const char* text)
{
    if (CControlUI* control = m_Manager.FindControl(name)) control->SetText(text);
}

void CMainWnd::SetControlVisible(const char* name, bool visible)
{
    if (CControlUI* control = m_Manager.FindControl(name)) control->SetVisible(visible);
}

void CMainWnd::InitWindow()
{
    // 1-2. The user data base folder and its "vesk" folder.
    const CString base = UserDataBaseFolder();
    CreateDirectoryA(base, nullptr);
    CreateDirectoryA(base + "\\vesk", nullptr);

    // 3. The lesson temp folder: made when missing, else emptied of the
    // previous course's five folders (the preparation fills it again).
    const CString temp = LessonTempFolder();
    if (GetFileAttributesA(temp) == INVALID_FILE_ATTRIBUTES) {
        CreateDirectoryA(temp, nullptr);
    } else {
        for (const char* folder : {"findpic", "截图", "ppt", "素材", "voice"}) RemoveDirectoryTree(temp + "\\" + folder);
    }

    // 4. The layer-model lock is made with the process (g_LayerInfoMutex).
    // 5. The header turns blue when nothing has to be downloaded.
    if (g_PackageDownloadNeeded == 0) {
        if (CControlUI* header = m_Manager.FindControl("header")) header->SetBkColor(kHeaderReadyColour);
    }

    // 6-8. The program folder, the voice root and the lesson script paths.
    char current[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, current);
    g_AppDir = CString(current);
    g_UserDataDir = base + "\\vesk";
    const CString scriptName = "real_designs.ini";
    if (!g_CourseName.Get().IsEmpty()) {
        g_CourseIniPath = temp + "\\findpic\\" + scriptName;
        g_DrawLineIniPath = temp + "\\findpic\\draw_line.ini";
        g_YangshiIniPath = temp + "\\findpic\\yangshi.ini";
        g_AdjustLayerIniPath = temp + "\\findpic\\tiaozhengtuceng.ini";
        g_DataDir = temp;
    } else {
        g_CourseIniPath = CString(".//findpic") + "//" + scriptName;
    }

    // 9. Plug-in, dictionaries, screen metrics and the hidden overlay dialogs.
    InitOverlaysAndPlugin();

    // 10-11. The title while the course downloads; the skin-change broadcast.
    if (g_PackageDownloadNeeded != 0) SetControlText("label_title", kDownloadingTitle);
    GetSkinChangedObserver()->AddReceiver(this);

    // 12-13. Centre the bar, then warm up the overlay windows around it.
    CenterWindow();
    WarmUpOverlays();

    // 14. The course preparation runs beside the UI thread from here on.
    HANDLE preparation = StartCoursePreparation(m_hWnd);
    if (preparation) {
        CloseHandle(preparation);
    } else {
        g_LogFile.Log("the course preparation thread could not be started");
    }

    // 15. Nothing to download: no progress bar.
    if (g_PackageDownloadNeeded == 0 && m_Manager.FindControl("DownLoadProgress") &&
        m_Manager.FindControl("InstallProgressText")) {
        SetControlVisible("DownLoadProgress", false);
        SetControlVisible("InstallProgressText", false);
    }

    // 16. Course-ready and foreground-watch timers.
    SetTimer(m_hWnd, IDT_COURSE_READY, kMainBarTimerPeriodMs, nullptr);
    SetTimer(m_hWnd, IDT_FOREGROUND_WATCH, kMainBarTimerPeriodMs, nullptr);

    // 17. The lesson-state snapshots' folder.
    g_SnapshotDir = base + "\\vesk\\noob\\";
    CreateDirectoryPath(g_SnapshotDir.Get());
}

// ---- What the course preparation shows -------------------------------------

void CMainWnd::SetDownloadProgress(int percent)
{
    CControlUI* bar = m_Manager.FindControl("DownLoadProgress");
    CControlUI* text = m_Manager.FindControl("InstallProgressText");
    if (!bar || !text || percent < 0 || percent > 100) return;
    static_cast<CProgressUI*>(bar)->SetValue(percent);
    CString label;
    label.Format("%d%%", percent);
    text->SetText(label);
}

void CMainWnd::ShowDownloadingTitle() { SetControlText("label_title", kDownloadingTitle); }

void CMainWnd::ShowDownloadFailed()
{
    g_LogFile.Log("message box: %s", kDownloadFailedText);
    ShowMsgWndModal(m_hWnd, "提示", kDownloadFailedText, 0);
}

void CMainWnd::PreparationFailed(PreparationEnd end)
{
    const char* text = PreparationFailureText(end);
    g_LogFile.Log("message box: %s", text);
    ShowMsgWndModal(m_hWnd, "提示", text, 0);
    // The guide client cannot go on without its course: it ends, and its exit
    // code says so (never 0).
    g_MainBarExitCode = PreparationExitCode(end);
    Close(0);
}
