#include "voice_threads.h"

#include <stdlib.h>

#include <vector>

#include "globals.h"
#include "guide_stop.h"
#include "overlay_requests.h"
#include "shortcut/shortcut_key.h"
#include "shortcut_check.h"
#include "thread_text.h"
#include "voice/voice_playback.h"

namespace {

const DWORD kHoldKeyRepeatMs = 3000;

bool HintVisible()
{
    CShortcutKey* hint = g_ShortcutKeyWnd.load();
    return hint && OverlayShown(hint->GetSafeHwnd());
}

bool HoldKeyVoiceGoesOn() { return !g_HoldKeyVoiceStop && HintVisible() && !GuideStopRequested(); }

void StartDetached(LPTHREAD_START_ROUTINE procedure, const CString& text)
{
    HANDLE thread = StartThreadWithText(procedure, text);
    if (thread) CloseHandle(thread);
}

}  // namespace

DWORD WINAPI VoiceThread(LPVOID lpParam)
{
    const CString path = TakeThreadText(lpParam);
    g_VoiceThreadBusy = 1;
    g_VoiceDone = 0;
    g_StopVoice = 0;
    g_StepVoiceOn = 1;
    g_GuidedVoiceOn = 1;
    PlayVoiceFile(path);
    g_VoiceDone = 1;
    g_VoiceThreadBusy = 0;
    return 1;
}

void StartVoiceThread(const CString& path) { StartDetached(VoiceThread, path); }

CString KeyName(int vk)
{
    switch (vk) {
    case VK_SPACE: return "空格";
    case VK_SHIFT: return "Shift";
    case VK_CONTROL: return "Ctrl";
    case VK_MENU: return "Alt";
    case VK_TAB: return "Tab";
    case VK_RETURN: return "Enter";
    case VK_BACK: return "Backspace";
    case VK_DELETE: return "Delete";
    case VK_ESCAPE: return "Esc";
    }
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z')) return CString((char)vk, 1);
    return FormatString("%d", vk);
}

DWORD WINAPI HoldKeyVoiceThread(LPVOID lpParam)
{
    const CString combination = TakeThreadText(lpParam);
    const std::vector<int> keys = CombinationCodes(combination);
    SilenceVoiceAlias("aa");
    while (HoldKeyVoiceGoesOn()) {
        PlayVoicePromptBb("一直按住");
        for (size_t i = 0; i < keys.size() && HoldKeyVoiceGoesOn(); ++i) {
            if (i > 0 && keys[i] == 0) continue;
            if (i > 0) PlayVoicePromptBb("加");
            if (HoldKeyVoiceGoesOn()) PlayVoicePromptBb(KeyName(keys[i]));
        }
        if (HoldKeyVoiceGoesOn()) PlayVoicePromptBb("键");
        // The pause, in slices, so that a stop or the hidden hint ends it.
        for (DWORD waited = 0; waited < kHoldKeyRepeatMs && HoldKeyVoiceGoesOn(); waited += 100)
            SleepUnlessStopped(100);
    }
    SilenceVoiceAlias("bb");
    return 1;
}

void StartHoldKeyVoiceThread(const CString& combination) { StartDetached(HoldKeyVoiceThread, combination); }

DWORD WINAPI LightingVoiceThread(LPVOID)
{
    PlayVoicePrompt("参照左侧老师截屏");
    Sleep(g_PromptPauseMs);
    PlayVoicePrompt("调好光源角度与位置");
    Sleep(g_PromptPauseMs);
    PlayVoicePrompt("然后");
    PlayVoicePrompt("设置红框标注参数");
    Sleep(g_PromptPauseMs);
    PlayVoicePrompt("设置完成后点击顶部确定按钮");
    return 1;
}
