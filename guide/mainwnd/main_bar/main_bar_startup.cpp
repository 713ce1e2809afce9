// The main bar's start-up of what the lessons need before any lesson runs:
// the image plug-in and its dictionaries, the screen metrics, the menu list,
// the hidden overlay dialogs, the services the overlays call back, and the
// warm-up of the overlay windows.
#include <windows.h>

#include "adjustment_hints.h"
#include "arrow/jiantou_wnd.h"
#include "bubble/line_tip_wnd.h"
#include "bubble/lishi_wnd.h"
#include "dialogs/recovery_snap_wnd.h"
#include "display_scale.h"
#include "element_labels.h"
#include "globals.h"
#include "guide_host.h"
#include "guide_stop.h"
#include "history_rewind.h"
#include "image_plugin.h"
#include "log_file.h"
#include "main_bar/main_wnd.h"
#include "main_bar_messages.h"
#include "menu_list.h"
#include "overlay_access.h"
#include "overlay_dialog_set.h"
#include "overlay_services.h"
#include "plugin_wrappers.h"
#include "reference_picture/image_wnd.h"
#include "loop/runner_services.h"
#include "shortcut/shortcut_key.h"
#include "slides/slide_player_wnd.h"
#include "step_panel/step_panel.h"
#include "teacher_bar/teacher_bar.h"
#include "tip_bubble/tip_wnd.h"
#include "ui_thread.h"
#include "voice/add_voice_wnd.h"
#include "veil/transparent_wnd.h"
#include "voice/voice_playback.h"

using namespace KiteLib;

namespace {

// Recognition dictionaries in the program folder, by index.
const char* const kDictionaries[] = {"宋体102.txt", "st.txt", "BiShuaDaXiao.txt"};
const int kSelectedDictionary = 1;
const int kTemplateCount = 88;

// What the Photoshop start-up and the watchers ask of the windows around them.
class MainBarGuideHost : public GuideHost {
public:
    bool ShowHistoryHint(int x, int y) override
    {
        // The hint is made and shown on the UI thread; the watcher asking
        // does not wait for it.
        return PostToUiThread([x, y] { CLishiWnd::Instance()->ShowAt(nullptr, "", "", x, y); }) != FALSE;
    }
};

MainBarGuideHost g_MainBarGuideHost;

CString DictionaryPath(const char* name)
{
    return g_AppDir.Get() + "\\" + name;
}

void LoadDictionary(int index)
{
    const CString path = DictionaryPath(kDictionaries[index]);
    if (SetDict(index, path) != 1)
        g_LogFile.Log("recognition dictionary %d not loaded (missing or unreadable): %s", index, path.GetString());
}

void LoadDictionaries()
{
    // Without the plug-in object there is nothing to load them into.
    if (!g_ImagePlugin) {
        g_LogFile.Log("image plug-in missing: no recognition dictionaries loaded");
        return;
    }
    // The plug-in's own message boxes go before anything can report: a
    // dictionary it cannot read would otherwise stay up over the editor for
    // the whole lesson. A missing dictionary only costs the text searches
    // that use it, so it is logged, once, and the start-up goes on.
    SetShowErrorMsg(0);
    LoadDictionary(0);
    LoadDictionary(1);
    UseDict(kSelectedDictionary);
    LoadDictionary(2);
}

// The services the overlay windows call back (voice, modal boxes, the voice-
// prompt editor).
void RegisterOverlayServices()
{
    OverlayServices services = GetOverlayServices();
    services.playVoicePrompt = [](const CString& prompt) { PlayVoicePrompt(prompt); };
    services.playVoicePromptCc = [](const CString& prompt) { PlayVoicePromptCc(prompt); };
    services.playVoiceFile = [](const CString& path) { PlayVoiceFile(path); };
    // The step guidance's threads the overlays start.
    services.startHistoryRewind = [] {
        HANDLE thread = CreateThread(nullptr, 0, HistoryRewindThread, nullptr, 0, nullptr);
        if (thread) CloseHandle(thread);
    };
    services.startLayerStylePageHint = [](const CString& pictureAndPage) {
        StartHintThread(LayerStylePageHintThread, pictureAndPage);
    };
    services.startAdjustTabGuide = [](const CString& page) { StartHintThread(AdjustTabGuideThread, page); };
    services.startAdjustPageGuide = [](const CString& previousPage, const CString& page) {
        StartHintThread(AdjustPageGuideThread, previousPage + "," + page);
    };
    services.showRecoveryMessage = ShowRecoveryPrompt;
    // The step bubble's "edit" button: the editor is made by and lives on the
    // caller's thread; it has no owner and no cancel button of its own.
    services.showVoicePromptEditor = [](HWND, const char* title, const char* text, int) {
        return OpenVoicePromptEditor(title, text ? text : "");
    };
    SetOverlayServices(services);
}

// The services the lesson runner calls back (the end message, the bar's
// idle form, voice files).
void RegisterRunnerServices()
{
    RunnerServices services = GetRunnerServices();
    services.showTitledMessage = [](const char* title, const char* text) -> UINT {
        // This box's own answer: one not shown (another box open) is 0, never
        // the answer the learner gave to the other box.
        const UINT answer = CurrentGuideHost().ShowMessage(title, text);
        // A lesson stopped while its question was open: cancelled.
        return GuideStopRequested() ? 2u : answer;
    };
    services.playVoiceFile = [](const CString& path) { PlayVoiceFile(path); };
    services.showLessonMessage = [](const char* first, const char* second) { SendLessonMessage(first, second); };
    services.markLessonEnded = [] {
        g_LessonStarted = 0;
        g_MessageWndClosed = 0;
    };
    services.returnMainBarToIdle = [] {
        RunOnUiThread([] {
            CMainWnd* bar = g_MainWnd;
            if (!bar || !bar->GetHWND()) return;
            ::SendMessageA(bar->GetHWND(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
            bar->ShowWindow(true, true);
            if (CControlUI* pause = g_PauseButton) pause->SetVisible(false);
            if (CControlUI* go = g_GoButton) go->SetEnabled(true);
            bar->ShowWindow(true, true);
        });
    };
    // The player's window is made and shown by the UI thread, which outlives
    // the runner; the runner does not wait for it.
    services.showAfterClassSlides = [] {
        PostToUiThread([] {
            if (CCYPlayWnd* slides = g_SlidesAfter) slides->ShowLessonSlides(nullptr, "课后总结", kSlidesAfterLesson);
        });
    };
    SetRunnerServices(services);
}

void FillTemplateNumberList()
{
    CList<Pic_str_int, const Pic_str_int&> list;
    for (int n = 0; n < kTemplateCount; ++n) {
        Pic_str_int record;
        CString number;
        number.Format("%d", n);
        ElementLabelForTemplate(number, record.str);
        record.num = n;
        list.AddTail(record);
    }
    g_PicList = list;
}

void Hide(WindowImplBase* window)
{
    if (window && window->GetHWND()) ::ShowWindow(window->GetHWND(), SW_HIDE);
}

}  // namespace

bool SkinInstalled(const char* file)
{
    const CString path = CString(CPaintManagerUI::GetResourcePath().GetData()) + file;
    if (GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES) return true;
    g_LogFile.Log("skin missing, window not prepared: %s", file);
    return false;
}

int CMainWnd::InitOverlaysAndPlugin()
{
    // 1. The go and pause buttons for the worker threads.
    if (CControlUI* go = m_Manager.FindControl("btn_go")) {
        g_GoButton = go;
        go->SetEnabled(false);
    }
    if (CControlUI* pause = m_Manager.FindControl("btn_pause")) g_PauseButton = pause;

    // The overlays hand their work to this (the UI) thread from now on.
    AttachUiThread();
    SetGuideHost(&g_MainBarGuideHost);
    RegisterOverlayServices();
    RegisterRunnerServices();
    UseImageWndForReferencePictures();

    // 2-3. The image plug-in and its recognition dictionaries.
    InitImagePlugin();
    LoadDictionaries();

    // 4-6. Display scale, menu list and the full-screen client area.
    GetAppliedDpi();
    LoadMenuList();
    g_ScreenWidth = GetSystemMetrics(SM_CXFULLSCREEN);
    g_ScreenHeight = GetSystemMetrics(SM_CYFULLSCREEN);

    // 7. The overlay dialogs, hidden; the hook and watchers find the shortcut
    // hint by handle.
    if (!CreateOverlayDialogs()) g_LogFile.Log("an overlay dialog could not be created");
    if (CShortcutKey* shortcut = g_ShortcutKeyWnd) g_hShortcutKeyWnd = shortcut->GetSafeHwnd();

    // 8. The template-number list.
    FillTemplateNumberList();
    return 1;
}

void CMainWnd::WarmUpOverlays()
{
    RECT bar = {};
    ::GetWindowRect(m_hWnd, &bar);
    if (SkinInstalled("xbwnd.xml")) {
        CXBWnd* teacherBar = CXBWnd::Instance();
        teacherBar->ShowAt(nullptr, "自由练习模式", 1);
        Hide(teacherBar);
    }
    if (SkinInstalled("LineTipWnd.xml")) {
        CLineTipWnd* bubble = CLineTipWnd::Instance();
        bubble->ShowAt(nullptr, bar.right - 120, bar.bottom - 120, 3, "文件",
                       "文件，选择【高斯模糊】，弹出新的高斯模糊对话框。", 38);
        Hide(bubble);
    }
    if (SkinInstalled("lishi.xml")) {
        CLishiWnd* hint = CLishiWnd::Instance();
        hint->ShowAt(nullptr, "Vesk提示", "大大神大神", -500, -500);
        Hide(hint);
    }
    if (SkinInstalled("xgwnd.xml")) {
        // Made and hidden at once: not a step panel the lesson has shown.
        const int panelShown = g_StepPanelShown;
        CXGWnd* panel = CXGWnd::Instance();
        panel->UpdateStepPanel(nullptr, "imgs/bird.jpg", "老师参考图", "愤怒的小鸟");
        Hide(panel);
        g_StepPanelShown = panelShown;
    }
    if (SkinInstalled("tipwnd.xml")) {
        // A watcher thread shows this bubble later; its window is made here,
        // on the UI thread, and found by the mouse hook through g_hTipWnd2.
        CTipWnd2* tip = CTipWnd2::Instance();
        tip->ShowAt(nullptr, -500, -500, "设置完所有选项，点击【缩进】将进入下一步", 40, 285, 80);
        Hide(tip);
        g_hTipWnd2 = tip->GetHWND();
    }
    if (SkinInstalled("TransparentWnd.xml")) {
        KiteTransparentWnd* veil = KiteTransparentWnd::Instance();
        veil->ShowAt(nullptr, 5000, 5000, 600, 600);
        Hide(veil);
    }
    // The arrow stays shown, off the screen.
    if (SkinInstalled("jiantouwnd.xml")) CJiantouWnd::Instance()->ShowAt(nullptr, "箭头", "箭头", 5000, 5000, 0);
}
