// The main bar's custom messages and timers: message boxes on request from
// worker threads, the course-ready and font-title timers, the foreground
// watch that sends the learner back to the editor during a lesson, and the
// restart of a lesson.
#include <windows.h>
#include <stdlib.h>

#include "bring_photoshop.h"
#include "lesson_folders.h"
#include "course_preparation/preparation_messages.h"
#include "dialogs/msg_wnd.h"
#include "dialogs/recovery_snap_wnd.h"
#include "dialogs/screenshot_wnd.h"
#include "folders.h"
#include "globals.h"
#include "guide_host.h"
#include "guide_threads.h"
#include "loop/lesson_runner.h"
#include "log_file.h"
#include "main_bar/main_bar_commands.h"
#include "main_bar/main_wnd.h"
#include "progress_report.h"
#include "message_pointers.h"
#include "mouse_hook.h"
#include "overlay_access.h"
#include "overlay_services.h"
#include "photoshop_startup.h"
#include "plugin_wrappers.h"
#include "slides/slide_player_wnd.h"

using namespace KiteLib;

namespace {

const char kPhotoshopLogo[] = ".\\findpic\\90.bmp";
// The box of the titled question open on the UI thread, or null.
HWND g_TitledQuestionBox = nullptr;

// Both the title and the class must match. Without a foreground window the two buffers stay empty,
// so the answer is false.
bool IsForegroundMainBar()
{
    HWND foreground = GetForegroundWindow();
    char cls[100] = {};
    char title[100] = {};
    GetClassNameA(foreground, cls, sizeof cls);
    GetWindowTextA(foreground, title, sizeof title);
    return strcmp(title, "Lumora") == 0 && strcmp(cls, "MainWnd") == 0;
}

void EmptyDocumentModel()
{
    g_DocumentList = CFileInfoArray();
    g_SelectedLayers = CLayerInfoArray();
}

}  // namespace

// Only the first '#' splits: "Hint#Save #1" gives the title "Hint" and the text "Save #1". "#Save"
// gives an empty title with the text "Save", and a message without '#' is all text.
void SplitTitledMessage(const CString& message, CString& title, CString& text)
{
    const int hash = message.Find('#');
    title = hash > 0 ? message.Left(hash) : CString();
    text = hash >= 0 ? message.Mid(hash + 1) : message;
}

namespace {

// Sends the bar a message whose two texts are registered for the time of the call.
BOOL SendTextPair(UINT message, const char* first, const char* second)
{
    HWND bar = FindGuideMainWindow();
    if (!bar) return FALSE;
    // The registrations last until the end of the function, and SendMessageA returns only after
    // the bar has dealt with the message or replied to it. The receiver accepts the pointers only
    // while they are registered.
    RegisteredMessagePointer firstTicket(message, first);
    RegisteredMessagePointer secondTicket(message, second);
    SendMessageA(bar, message, (WPARAM)first, (LPARAM)second);
    return TRUE;
}

}  // namespace

// Once posted, the request belongs to the message and is taken over by the WM_RESTART_LESSON case.
// When posting fails nobody will take it, so it is deleted here.
BOOL PostRestartLesson(HWND bar)
{
    RestartLessonRequest* request = new RestartLessonRequest;
    if (PostRegisteredRecord(bar, WM_RESTART_LESSON, 0, request)) return TRUE;
    delete request;
    return FALSE;
}

BOOL SendLessonMessage(const char* title, const char* text)
{
    return SendTextPair(WM_SHOW_LESSON_MESSAGE, title, text);
}

BOOL SendScreenshotMessage(const char* title, const char* picturePath)
{
    return SendTextPair(WM_SHOW_SCREENSHOT, title, picturePath);
}

// The parameters are read as strings only after both are found in the register, because a number
// in a window message proves nothing about the memory behind it. On false the two output strings
// are left as they were.
bool TakeRegisteredTextPair(UINT message, WPARAM wParam, LPARAM lParam, CString& first, CString& second)
{
    if (!IsRegisteredMessagePointer(message, (const void*)wParam) ||
        !IsRegisteredMessagePointer(message, (const void*)lParam)) {
        g_LogFile.Log("message %d ignored: its texts were not handed over by this program", (int)message);
        return false;
    }
    first.Format("%s", (const char*)wParam);
    second.Format("%s", (const char*)lParam);
    return true;
}

// Course preparation gets the first look at each message. Most cases leave bHandled FALSE, so the
// message still goes on to the default handling; WM_DESTROY sets it TRUE.
LRESULT CMainWnd::HandleCustomMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled)
{
    bHandled = FALSE;
    LRESULT result = 0;
    if (HandleCoursePreparationMessage(m_hWnd, uMsg, wParam, lParam, *this, &result)) return result;
    switch (uMsg) {
    case WM_DESTROY:
        KillTimer(m_hWnd, IDT_COURSE_READY);
        KillTimer(m_hWnd, IDT_FOREGROUND_WATCH);
        RemoveMouseHook();
        PostQuitMessage(g_MainBarExitCode);
        bHandled = TRUE;
        return 0;
    case WM_SHOW_TITLED_MESSAGE:
        return ShowTitledMessage(wParam, lParam);
    case WM_MENU_ITEM_CLICK:
        return OnMenuCommand(uMsg, wParam, lParam, bHandled);
    case WM_SHOW_RECOVERY_PROMPT:
        ShowRecoveryPrompt(m_hWnd, "Vesk - 提示", "");
        return 0;
    case WM_TIMER:
        OnTimer(wParam);
        return 0;
    case WM_SHOW_LESSON_MESSAGE:
    case WM_SHOW_SCREENSHOT: {
        CString title, second;
        if (!TakeRegisteredTextPair(uMsg, wParam, lParam, title, second)) return 0;
        if (uMsg == WM_SHOW_LESSON_MESSAGE) {
            ShowLessonMessage(title, second);
        } else {
            ShowScreenshot(title, second);
        }
        // Both calls above are modal, so this flag is raised only after the learner has closed the
        // window, or when it could not be opened. A message whose texts were refused returns
        // earlier and leaves the flag alone.
        g_MessageWndClosed = 1;
        return 0;
    }
    case WM_RESTART_LESSON:
        if (!TakePostedRecord<RestartLessonRequest>(WM_RESTART_LESSON, lParam)) {
            g_LogFile.Log("lesson restart ignored: no hand-over of this program asked for it");
            return 0;
        }
        RestartLesson();
        return 0;
    }
    return 0;
}

// Shows one question at a time: while a box is open the modal loop can bring in another request,
// which gets 0 instead of a question number. The return value is the number under which the answer
// is filed, not the answer itself.
LRESULT CMainWnd::ShowTitledMessage(WPARAM wParam, LPARAM)
{
    if (g_TitledMessageBusy) return 0;
    const CString* message = reinterpret_cast<const CString*>(wParam);
    if (!IsRegisteredMessagePointer(WM_SHOW_TITLED_MESSAGE, message)) {
        g_LogFile.Log("titled message ignored: its text was not handed over by this program");
        return 0;
    }
    g_TitledMessageBusy = 1;
    // The text is copied before ReplyMessage, since the asking thread runs on from there and its
    // string may be gone while the box is still open.
    CString title, text;
    SplitTitledMessage(*message, title, text);
    g_LogFile.Log("message box: %s#%s", title.GetString(), text.GetString());
    // The asking thread is let go with the question's number: it waits for
    // the answer or for its lesson's stop, never with this box up the UI
    // thread's stack, so a close of the program can end it.
    const int question = OpenTitledQuestion();
    // For a sender in another thread the number goes out here, and the later return value no
    // longer reaches it. A call from this same thread gets the number by the return.
    if (InSendMessage()) ReplyMessage(question);
    CMsgWnd* box = OpenMsgWnd(nullptr, title, text, 0);
    g_TitledQuestionBox = box ? box->GetHWND() : nullptr;
    g_TitledMessageResult = box ? (int)box->ShowModal() : 0;
    g_TitledQuestionBox = nullptr;
    // Answered even when no box could be made (result 0), so that a thread waiting on this number
    // is not left hanging.
    AnswerTitledQuestion(question, g_TitledMessageResult);
    g_TitledMessageBusy = 0;
    return question;
}

void CloseTitledQuestion()
{
    // Posted, so the caller does not wait for the box; the 2 is the result that Escape and cancel
    // give. With no question open the handle is null and nothing happens.
    if (IsWindow(g_TitledQuestionBox)) ::PostMessageA(g_TitledQuestionBox, WM_CLOSE, 2, 0);
}

UINT CMainWnd::ShowLessonMessage(CString title, CString text)
{
    g_LogFile.Log("message box: %s#%s", title.GetString(), text.GetString());
    // The 2 before the lambda is returned when the box cannot be created, so a failure reads like
    // a cancelled box.
    return RunCentredDialog<CMsgWnd>(nullptr, "msgwnd", WS_POPUP | WS_CAPTION, WS_EX_TOPMOST | WS_EX_TOOLWINDOW, 2,
                                     [&](CMsgWnd& box) {
                                         box.SetMessageTitle(title);
                                         box.SetMessageText(text);
                                     });
}

UINT CMainWnd::ShowScreenshot(CString title, CString picturePath)
{
    g_LogFile.Log("teacher screenshot: %s (%s)", title.GetString(), picturePath.GetString());
    return ShowTeacherScreenshot(title, picturePath);
}

void CMainWnd::OnTimer(UINT_PTR id)
{
    switch (id) {
    case IDT_COURSE_READY: OnCourseReadyTimer(); break;
    case IDT_FONT_TITLE: OnFontTitleTimer(); break;
    case IDT_FOREGROUND_WATCH: OnForegroundWatchTimer(); break;
    }
}

void CMainWnd::OnCourseReadyTimer()
{
    // The timer keeps polling until the unpacking has reported an end, good or bad; it is then
    // stopped so that the steps below run once.
    if (g_CourseUnpacked == 0) return;
    KillTimer(m_hWnd, IDT_COURSE_READY);
    if (g_CourseUnpackResult == 0) {
        // A package that cannot be unpacked leaves no lesson to start.
        PreparationFailed(kPreparationBadPackage);
        return;
    }
    // The players come before the go button is enabled, because StartLesson takes the before-class
    // player from g_SlidesBefore.
    CreateSlidePlayers();
    if (CControlUI* go = g_GoButton) go->SetEnabled(true);
    CString title;
    title.Format("%s", g_CurrentLessonName.Get().GetString());
    SetControlText("label_title", title);
    SetControlVisible("InstallProgressText", false);
    g_LogFile.Log("course ready: %s", title.GetString());
}

// Both players are made once, hidden; their pages are laid out as they are made.
void CMainWnd::CreateSlidePlayers()
{
    // The two players are made together, so the first pointer stands for both. Without the skin
    // both stay null, and StartLesson checks for that.
    if (m_pBeforeSlides != nullptr || !SkinInstalled("cyplay.xml")) return;
    m_pBeforeSlides = new CCYPlayWnd();
    g_SlidesBefore = m_pBeforeSlides;
    m_pBeforeSlides->CreateLessonSlidesHidden(nullptr, "课前说明", kSlidesBeforeLesson);
    m_pAfterSlides = new CCYPlayWnd();
    g_SlidesAfter = m_pAfterSlides;
    m_pAfterSlides->CreateLessonSlidesHidden(nullptr, "课后总结", kSlidesAfterLesson);
}

// The players' windows go with the bar; their objects are the bar's.
void CMainWnd::DestroySlidePlayers()
{
    CCYPlayWnd** players[] = {&m_pBeforeSlides, &m_pAfterSlides};
    for (CCYPlayWnd** player : players) {
        if (*player == nullptr) continue;
        // The window is destroyed while its object still exists, since the messages of its
        // destruction are handled by that object.
        if (::IsWindow((*player)->GetHWND())) ::DestroyWindow((*player)->GetHWND());
        delete *player;
        *player = nullptr;
    }
    // These globals point to the objects just deleted; they are cleared so that a later reader
    // finds null.
    g_SlidesBefore = nullptr;
    g_SlidesAfter = nullptr;
}

void CMainWnd::OnFontTitleTimer()
{
    static const char* const kPhases[] = {"下载安装字体中   ", "下载安装字体中.  ", "下载安装字体中.. ",
                                          "下载安装字体中..."};
    int phase = g_FontTitlePhase;
    // Steps 0, 1, 2, 3 and back to 0, one per tick. A stored value outside that range, such as 7,
    // shows phase 0 and goes on with 1.
    if (phase < 0 || phase > 3) phase = 0;
    SetControlText("label_title", kPhases[phase]);
    g_FontTitlePhase = phase == 3 ? 0 : phase + 1;
}

// Acts only when a lesson has started and the bar itself is in front. It then either returns the
// learner to Photoshop or, when Photoshop's window is gone, ends the client.
void CMainWnd::OnForegroundWatchTimer()
{
    if (g_LessonStarted == 0) return;
    const HWND filter = FindWindowA("PSFilter_WindowClass", nullptr);
    if (!IsForegroundMainBar()) return;
    VARIANT x, y;
    VariantInit(&x);
    VariantInit(&y);
    const long found = FindPic(0, 0, g_ScreenWidth, g_ScreenHeight, kPhotoshopLogo, "303030", 1.0, 0, &x, &y);
    // A result of 0 or more means the picture was found on the screen. In that case, or with a
    // filter window open, the learner is left where they are.
    if (found >= 0 || filter) return;
    if (HWND photoshop = FindWindowA("Photoshop", nullptr)) {
        MaximisePhotoshopToFront(photoshop);
        ShowWindow(true, true);
        ::ShowWindow(m_hWnd, SW_SHOWMINIMIZED);
        BringPhotoshopToFront();
        return;
    }
    // A missing Photoshop window ends the client only once this value is nonzero; until then the
    // tick does nothing more.
    if (G_tuceng_begin_y == 0) return;
    // The editor was closed during the lesson: report how far the learner
    // came, clear the lesson's temporary folder and end.
    g_LogFile.Log("the editor was closed during the lesson: the guide client ends");
    // The lesson's threads end before the files they use go.
    EndLessonThreads();
    // The report goes out before the temporary folder is deleted and the process ends, in the same
    // order as in CloseClient.
    SendCurrentProgressReport();
    DeleteFolderTree(LessonTempFolder());
    EndProcessAfterLessonThreads(1);
}

// Starts the lesson's threads anew from cleared positions and an empty document model. Photoshop
// is only brought forward when it is both prepared and running; if either is missing,
// InitPhotoshop does the preparation again.
void CMainWnd::RestartLesson()
{
    g_standard_x = 0;
    g_standard_y = 0;
    EmptyDocumentModel();
    ::ShowWindow(m_hWnd, SW_SHOWMINIMIZED);
    if (CControlUI* pause = g_PauseButton) pause->SetVisible(false);
    if (CControlUI* go = g_GoButton) go->SetEnabled(false);
    HWND photoshop = FindWindowA("Photoshop", nullptr);
    if (PhotoshopPrepared() && photoshop) {
        MaximisePhotoshopToFront(photoshop);
        ShowWindow(true, true);
    } else {
        InitPhotoshop(CurrentGuideHost());
    }
    // Emptied a second time, directly before the threads start, so that they begin with empty
    // lists even if something filled them during the steps above.
    EmptyDocumentModel();
    StartGuideThreads(LessonRunnerThread);
    MinimiseBarBesideLesson(m_hWnd);
}
