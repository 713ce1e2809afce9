// What the main bar's menu items do once chosen (message 1145), the voice
// menu's radio ticks, and the bar's system commands: the full tear-down of
// the client on the system close (Alt+F4, the taskbar, the system menu) and
// the swap of the maximise and restore buttons.
#include <windows.h>

#include "dialogs/about_wnd.h"
#include "lesson_folders.h"
#include "dialogs/msg_wnd.h"
#include "folders.h"
#include "globals.h"
#include "log_file.h"
#include "menu_frame/dia_rect_model.h"
#include "main_bar/main_bar_commands.h"
#include "main_bar/main_wnd.h"
#include "mouse_hook.h"
#include "overlay_dialog_set.h"
#include "slides/slide_deck.h"
#include "slides/slide_player_wnd.h"
#include "veil/transparent_wnd.h"
#include "voice/voice_playback.h"

using namespace KiteLib;

namespace {

// The voice items and what each selects: the pack (-1 none) and the mute.
struct VoiceChoice {
    const char* item;
    int pack;
    bool mute;
};
const VoiceChoice kVoiceChoices[] = {
    {"menu_jingyin", -1, true},
    {"menu_putonghua_nan", 1, false},
    {"menu_putonghua_nv", 0, false},
    {"menu_yueyu_nv", 2, false},
};

// The menu shows a deck only when it has a page 2: without one the player stays empty.
bool DeckHasPages(int mode)
{
    return GetFileAttributesA(SlidePagePath(mode, 2)) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

void CheckVoiceMenuItem(CKiteString name)
{
    for (const VoiceChoice& choice : kVoiceChoices)
        CMenuWnd::SetMenuItemInfoA(choice.item, _stricmp(choice.item, name.GetData()) == 0);
}

bool ChooseVoiceMenuItem(const char* name)
{
    for (const VoiceChoice& choice : kVoiceChoices) {
        if (_stricmp(choice.item, name) != 0) continue;
        CheckVoiceMenuItem(choice.item);
        if (choice.mute) {
            g_VoiceMuted = 1;
            g_StopVoice = 1;  // the prompt playing now ends too
        } else {
            g_VoicePack = choice.pack;
            g_VoiceMuted = 0;
        }
        g_LogFile.Log("voice menu: %s (pack %d, muted %d)", choice.item, (int)g_VoicePack, (int)g_VoiceMuted);
        return true;
    }
    return false;
}

LRESULT CMainWnd::OnMenuCommand(UINT, WPARAM wParam, LPARAM, BOOL& bHandled)
{
    bHandled = TRUE;
    MenuItemClickInfo* record = KiteTakeMenuItemClick(wParam);
    if (!record) {
        g_LogFile.Log("menu click ignored: its record was not posted by this program's menus");
        return 0;
    }
    record->szName[sizeof record->szName - 1] = '\0';
    const CString name = record->szName;
    CPaintManagerUI::DeletePtr(record);
    g_LogFile.Log("menu item chosen: %s", name.GetString());

    if (name.CompareNoCase("menu_kaishi") == 0) {
        SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
        if (CCYPlayWnd* slides = g_SlidesBefore; slides && DeckHasPages(kSlidesBeforeLesson))
            slides->ShowLessonSlides(nullptr, "课前说明", kSlidesBeforeLesson);
    } else if (name.CompareNoCase("menu_shuoming") == 0) {
        SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
        if (CCYPlayWnd* slides = g_SlidesAfter; slides && DeckHasPages(kSlidesAfterLesson))
            slides->ShowLessonSlides(nullptr, "课后总结", kSlidesAfterLesson);
    } else if (name.CompareNoCase("menu_xiaoguo") == 0) {
        // Hidden in the shipped menu; nothing to do.
    } else if (name.CompareNoCase("menu_xiayike") == 0) {
        ShowMsgWndModal(m_hWnd, "Vesk - 提示", "下一课", 0);
    } else if (ChooseVoiceMenuItem(name)) {
    } else if (name.CompareNoCase("menu_shengji") == 0) {
        // Hidden in the shipped menu; the updater runs at every start.
    } else if (name.CompareNoCase("menu_bangzhu") == 0) {
        OpenMakerWebPage("/about/soft");
    } else if (name.CompareNoCase("menu_fankui") == 0) {
        OpenMakerWebPage("/feedback");
    } else if (name.CompareNoCase("menu_guanyu") == 0) {
        ShowAboutWindow(m_hWnd);
    }
    return 0;
}

// ---- System commands -------------------------------------------------------------------

LRESULT CMainWnd::OnSysCommand(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled)
{
    if ((wParam & 0xFFF0) == SC_CLOSE) {
        TearDownOnSystemClose();
        PostQuitMessage(0);
        bHandled = TRUE;
        return 0;
    }
    const BOOL wasZoomed = ::IsZoomed(m_hWnd);
    const LRESULT result = CWindowWnd::HandleMessage(uMsg, wParam, lParam);
    const BOOL zoomed = ::IsZoomed(m_hWnd);
    if (zoomed != wasZoomed) {
        SetControlVisible("maxbtn", !zoomed);
        SetControlVisible("restorebtn", zoomed != FALSE);
    }
    return result;
}

void CMainWnd::TearDownOnSystemClose()
{
    // The lesson's threads end first: they read the temp folder and use the
    // windows released below.
    EndLessonThreads();
    DeleteFolderTree(LessonTempFolder());
    RemoveMouseHook();
    if (CDiaRectModel* frame = g_DiaRectModelWnd) {
        if (HWND window = frame->GetSafeHwnd()) ::SendMessageA(window, WM_CLOSE, 0, 0);
    }
    g_key_press_name = CString();
    // Each window is destroyed before its object goes.
    DestroyOverlayDialogs();
    DestroySlidePlayers();
    if (KiteTransparentWnd* veil = KiteTransparentWnd::Existing()) {
        if (veil->GetHWND() && ::IsWindow(veil->GetHWND())) ::DestroyWindow(veil->GetHWND());
        KiteTransparentWnd::ReleaseInstance();
    }
    g_LogFile.Log("closed by the system: lesson threads, hook and overlay windows gone");
}
