// CMainWnd: the guide client's main bar ("MainWnd" / "Lumora", skin
// "XML_MAIN"), the one long-lived top-level window beside the editor. Its
// start-up (InitWindow) makes the per-user folders, starts the overlays and
// the image plug-in, warms up the overlay windows and starts the course
// preparation; its custom messages and timers are in main_bar_messages.cpp.
//
// The application object creates the one bar; g_MainWnd points at it.
#pragma once

#include <windows.h>

#include <atomic>

#include "course_preparation/preparation_messages.h"
#include "cstring.h"
#include "kitelib.h"
#include "main_bar/skin_change.h"
#include "main_bar_messages.h"
#include "menu/menu.h"

class CCYPlayWnd;

// Timers of the main bar (IDT_FONT_TITLE, 260, is the course preparation's).
const UINT_PTR IDT_COURSE_READY = 257;
const UINT_PTR IDT_FOREGROUND_WATCH = 261;
const UINT kMainBarTimerPeriodMs = 200;

extern std::atomic<int> g_MainBarExitCode;      // 0; the guide client's exit code when the bar ends its run

// Shared with the lesson side.
extern std::atomic<KiteLib::CControlUI*> g_GoButton;     // "btn_go", disabled until the course is ready
extern std::atomic<KiteLib::CControlUI*> g_PauseButton;  // "btn_pause"
extern std::atomic<int> g_LessonStarted;         // 0; 1 from the go button until the lesson ends
extern std::atomic<int> g_MessageWndClosed;      // 0; 1 once the box of 1526 or 1527 has closed
extern std::atomic<int> g_TitledMessageBusy;     // 0; 1 while a titled message box is open
extern std::atomic<int> g_TitledMessageResult;   // -1; result of the last titled message box
// UI thread: the open titled message box, if any, closes as cancelled (2).
void CloseTitledQuestion();
// The slide players before and after the lesson, made hidden once the course
// is ready (timer 257); the same objects as the bar's m_pBeforeSlides and
// m_pAfterSlides.
extern std::atomic<CCYPlayWnd*> g_SlidesBefore;
extern std::atomic<CCYPlayWnd*> g_SlidesAfter;

// A skinned window builds itself from its skin file and a missing file ends
// the program: the bar leaves out a window whose skin is not installed.
bool SkinInstalled(const char* file);

class CMainWnd : public KiteLib::WindowImplBase,
                 public SkinChangedReceiver,
                 public CoursePreparationView {
public:
    CMainWnd();
    ~CMainWnd() override;

    void InitWindow() override;
    void OnClick(KiteLib::TNotifyUI& msg) override;
    virtual void OnSelectChanged(KiteLib::TNotifyUI& msg);
    virtual void OnReturn(KiteLib::TNotifyUI& msg);
    virtual void OnTextChanged(KiteLib::TNotifyUI& msg);

    // The skin-change broadcast: a new background for "root".
    int Receive(SkinChangedParam param) override;

    KiteLib::CControlUI* CreateControl(LPCSTR pstrClass) override;

    // Message 1145: a menu item was chosen (wParam the framework's record,
    // freed here). Always 0, handled.
    LRESULT OnMenuCommand(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled);

    // The image plug-in, its dictionaries, the screen metrics, the menu list,
    // the hidden overlay dialogs and the template-number list. Always 1.
    int InitOverlaysAndPlugin();

    // Body of message 1149: wParam points to "title#text".
    LRESULT ShowTitledMessage(WPARAM wParam, LPARAM lParam);
    UINT ShowLessonMessage(CString title, CString text);
    UINT ShowScreenshot(CString title, CString picturePath);

    // CoursePreparationView: what the course preparation shows on the bar.
    void SetDownloadProgress(int percent) override;
    void ShowDownloadingTitle() override;
    void ShowDownloadFailed() override;
    void PreparationFailed(PreparationEnd end) override;

protected:
    LPCSTR GetWindowClassName() const override { return "MainWnd"; }
    KiteLib::CKiteString GetSkinFile() override { return "XML_MAIN"; }
    void OnFinalMessage(HWND hWnd) override;
    LRESULT OnMouseMove(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override;
    LRESULT HandleCustomMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override;
    // The system close ends the client with the lesson torn down; the other
    // commands swap "maxbtn" and "restorebtn" when the zoom state changes.
    LRESULT OnSysCommand(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override;

    KITE_DECLARE_MESSAGE_MAP()

private:
    void WarmUpOverlays();
    void OnTimer(UINT_PTR id);
    void OnCourseReadyTimer();
    void CreateSlidePlayers();
    void DestroySlidePlayers();
    void OnFontTitleTimer();
    void OnForegroundWatchTimer();
    void RestartLesson();

    // The click commands (main_bar_commands.cpp).
    void CloseClient();
    // Before the program ends: the lesson's threads are stopped, a question
    // they are waiting on closed, and awaited a few seconds at most.
    void EndLessonThreads();
    void ShowBarMenu(KiteLib::CControlUI* button);
    void StartLesson();
    // The system close's tear-down (main_bar_menus.cpp).
    void TearDownOnSystemClose();
    void SetControlText(const char* name, const char* text);
    void SetControlVisible(const char* name, bool visible);

    // The bar's pop-up menus: each button keeps the last menu it opened.
    KiteLib::CMenuWnd* m_pMenuCaidan = nullptr;  // "menu_caidan.xml"
    KiteLib::CMenuWnd* m_pMenuHuamai = nullptr;  // "menu_huamai.xml", the voice menu
    KiteLib::CMenuWnd* m_pMenuJiahao = nullptr;  // "menu_jiahao.xml"
    // Check states of the menus' check items by item name (MenuItemInfo
    // records the framework makes; the bar frees them).
    KiteLib::CStdStringPtrMap m_MenuCheckInfo;
    CCYPlayWnd* m_pBeforeSlides = nullptr;  // "课前说明", from timer 257 on
    CCYPlayWnd* m_pAfterSlides = nullptr;   // "课后总结", from timer 257 on
};
