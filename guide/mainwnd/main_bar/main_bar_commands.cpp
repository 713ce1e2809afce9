// The main bar's clicks: closing the client with its progress report, the
// window buttons, the skin picker, the maker's web site, the mode chooser,
// the three pop-up menus and the go button that starts a lesson.
#include <windows.h>
#include <ctype.h>
#include <shellapi.h>
#include <stdlib.h>

#include "bring_photoshop.h"
#include "lesson_folders.h"
#include "dialogs/about_wnd.h"
#include "dialogs/mode_wnd.h"
#include "dialogs/skin_frame.h"
#include "folders.h"
#include "globals.h"
#include "guide_host.h"
#include "guide_threads.h"
#include "loop/lesson_runner.h"
#include "log_file.h"
#include "main_bar/main_bar_commands.h"
#include "main_bar/main_wnd.h"
#include "progress_report.h"
#include "photoshop_startup.h"
#include "slides/slide_deck.h"
#include "slides/slide_player_wnd.h"

using namespace KiteLib;

namespace {

// How long a close waits for the lesson's threads before it goes on.
const DWORD kLessonThreadsCloseWaitMs = 5000;

// The three menu buttons: the field each keeps its menu in, its layout, and
// whether the menu opens at the button's left edge or 120 pixels left of its
// right edge.
struct BarMenu {
    const char* button;
    CMenuWnd* CMainWnd::*field;
    const char* layout;
    bool atLeftEdge;
    bool voiceMenu;  // its check items keep their states in the bar's map
};

bool Exists(const CString& path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

}  // namespace

// ---- Decisions -----------------------------------------------------------------

bool ForcesPhotoshopPreparation(const char* courseName)
{
    if (!courseName) return false;
    if (strcmp(courseName, "1028") == 0 || strcmp(courseName, "1040") == 0) return true;
    // The number its leading digits make (none: 0); a long run of digits is
    // no number of this range.
    long number = 0;
    for (const char* c = courseName; isdigit((unsigned char)*c) && number < 100000; ++c) number = number * 10 + (*c - '0');
    return number >= 1067 && number <= 1073;
}

void OpenMakerWebPage(const char* path)
{
    CString address = g_HomePageUrl;
    if (*path) {
        address.TrimRight('/');
        address += path;
    }
    g_LogFile.Log("web page opened: %s", address.GetString());
    ShellExecuteA(nullptr, "open", address, nullptr, nullptr, SW_SHOWNORMAL);
}

void MaximisePhotoshopToFront(HWND photoshop)
{
    PostMessageA(photoshop, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    BringWindowToTop(photoshop);
    SetForegroundWindow(photoshop);
}

void MinimiseBarBesideLesson(HWND bar) { ::ShowWindow(bar, SW_SHOWMINNOACTIVE); }

// ---- Clicks ----------------------------------------------------------------------

void CMainWnd::OnClick(TNotifyUI& msg)
{
    if (!msg.pSender) return;
    CString name = msg.pSender->GetName().GetData();
    name.MakeLower();
    if (name == "closebtn") {
        CloseClient();
    } else if (name == "minbtn") {
        ::ShowWindow(m_hWnd, SW_SHOWMINIMIZED);
    } else if (name == "maxbtn") {
        SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    } else if (name == "restorebtn") {
        SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
    } else if (name == "skinbtn") {
        // The picker shows itself and frees itself when it closes.
        new CSkinFrame(m_hWnd, m_Manager.FindControl("skinbtn"));
    } else if (name == "btn_logo") {
        OpenMakerWebPage("");
    } else if (name == "btn_moji" || name == "btn_shoushi" || name == "btn_yanjing") {
        ShowModeChooser(m_hWnd, "模式选择", "");
    } else if (name == "btn_caidan" || name == "btn_huamai" || name == "btn_jiahao") {
        ShowBarMenu(msg.pSender);
    } else if (name == "btn_go") {
        StartLesson();
    } else if (name == "btn_pause") {
        SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    }
}

// No control of the shipped layout raises these: they act on nothing.
void CMainWnd::OnSelectChanged(TNotifyUI&) {}
void CMainWnd::OnReturn(TNotifyUI& msg) { OnTextChanged(msg); }
void CMainWnd::OnTextChanged(TNotifyUI&) {}

// ---- Closing ------------------------------------------------------------------------

void CMainWnd::CloseClient()
{
    // The layer-model lock stays: lesson threads may still hold or wait for
    // it, and the process end releases it.
    SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    // The lesson's threads end before their files and windows go.
    EndLessonThreads();
    SendCurrentProgressReport();
    DeleteFolderTree(LessonTempFolder());
    if (HWND shadow = FindWindowA("#32770", "ShadowWnd")) ::PostMessageA(shadow, WM_CLOSE, 0, 0);
    if (HWND reference = FindWindowA("#32770", "参考")) ::PostMessageA(reference, WM_CLOSE, 0, 0);
    ShowWindow(false);
    DeleteFileA(".//diaolog_compare.ini");
    g_LogFile.Log("closed by the close button");
    PostQuitMessage(0);
}

void CMainWnd::EndLessonThreads()
{
    // A question a lesson thread asked is cancelled: the thread sees the stop
    // at once, and the box goes when this close returns to its loop.
    CloseTitledQuestion();
    StopLessonThreads(kLessonThreadsCloseWaitMs);
}

// ---- Menus ----------------------------------------------------------------------------

void CMainWnd::ShowBarMenu(CControlUI* button)
{
    static const BarMenu kMenus[] = {
        {"btn_caidan", &CMainWnd::m_pMenuCaidan, "menu_caidan.xml", true, false},
        {"btn_huamai", &CMainWnd::m_pMenuHuamai, "menu_huamai.xml", false, true},
        {"btn_jiahao", &CMainWnd::m_pMenuJiahao, "menu_jiahao.xml", false, false},
    };
    for (const BarMenu& menu : kMenus) {
        if (_stricmp(button->GetName().GetData(), menu.button) != 0) continue;
        CMenuWnd*& field = this->*menu.field;
        // The earlier menu of this button has closed (a menu closes when it
        // loses the focus): its object goes now.
        delete field;
        field = nullptr;
        if (menu.voiceMenu) CMenuWnd::GetGlobalContextMenuObserver().SetMenuCheckInfo(&m_MenuCheckInfo);
        field = new CMenuWnd;
        const RECT pos = button->GetPos();
        POINT anchor = {menu.atLeftEdge ? pos.left : pos.right - 120, pos.bottom};
        ::ClientToScreen(m_hWnd, &anchor);
        // Owner null and the bar's paint manager: a chosen item comes to the
        // bar as WM_MENU_ITEM_CLICK.
        field->Init(nullptr, menu.layout, anchor, &m_Manager, nullptr, 6);
        if (!field->GetLoadError().IsEmpty())
            g_LogFile.Log("menu %s not opened: %s", menu.layout, field->GetLoadError().GetData());
        return;
    }
}

// ---- Start of a lesson -------------------------------------------------------------------

void CMainWnd::StartLesson()
{
    if (CControlUI* go = m_Manager.FindControl("btn_go")) go->SetEnabled(false);
    SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    g_LessonStarted = 1;
    if (ForcesPhotoshopPreparation(g_CourseName.Get())) DeleteFileA(kInitPsIni);

    // A course with before-class slides starts with them; the slide player
    // hands over to the lesson (WM_RESTART_LESSON).
    if (Exists(SlidePagePath(kSlidesBeforeLesson, 1))) {
        if (CCYPlayWnd* slides = g_SlidesBefore) slides->ShowLessonSlides(nullptr, "课前说明", kSlidesBeforeLesson);
        g_LogFile.Log("lesson start: before-class slides");
        return;
    }

    ::ShowWindow(m_hWnd, SW_SHOWMINIMIZED);
    HWND photoshop = FindWindowA("Photoshop", nullptr);
    if (PhotoshopPrepared() && photoshop) {
        MaximisePhotoshopToFront(photoshop);
        ShowWindow(true, true);
        BringPhotoshopToFront();
    } else {
        InitPhotoshop(CurrentGuideHost());
    }
    StartGuideThreads(LessonRunnerThread);
    MinimiseBarBesideLesson(m_hWnd);
    g_LogFile.Log("lesson start: %s", g_CourseName.Get().GetString());
}
