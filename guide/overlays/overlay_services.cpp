/*
 * Holds one shared set of callbacks and forwards the overlays' requests to them. Each forwarder
 * fetches its callback, tests it and calls it on the caller's own thread, so a callback that waits
 * holds up the overlay that asked.
 */
#include "overlay_services.h"

#include <cstdlib>

#include "guide_threads.h"
#include "shared_value.h"

namespace {

SharedValue<OverlayServices>& Services()
{
    // Built on first use, so a registration made during another file's static initialisation
    // already finds it constructed.
    static SharedValue<OverlayServices> services;
    return services;
}

}  // namespace

void SetOverlayServices(const OverlayServices& services)
{
    Services() = services;
}

OverlayServices GetOverlayServices()
{
    return Services().Get();
}

void PlayOverlayVoicePrompt(const CString& prompt)
{
    // The local is a copy of the function: it stays alive through the call even if the services
    // are replaced meanwhile.
    auto play = Services().Get().playVoicePrompt;
    if (play) play(prompt);
}

void PlayOverlayVoicePromptCc(const CString& prompt)
{
    auto play = Services().Get().playVoicePromptCc;
    if (play) play(prompt);
}

void PlayOverlayVoiceFile(const CString& path)
{
    auto play = Services().Get().playVoiceFile;
    if (play) play(path);
}

void StartHistoryRewind()
{
    auto start = Services().Get().startHistoryRewind;
    if (start) start();
}

void StartLayerStylePageHint(const CString& pictureAndPage)
{
    auto start = Services().Get().startLayerStylePageHint;
    if (start) start(pictureAndPage);
}

void StartAdjustTabGuide(const CString& page)
{
    auto start = Services().Get().startAdjustTabGuide;
    if (start) start(page);
}

void StartAdjustPageGuide(const CString& previousPage, const CString& page)
{
    auto start = Services().Get().startAdjustPageGuide;
    if (start) start(previousPage, page);
}

UINT ShowRecoveryMessage(HWND parent, const char* title, const char* text)
{
    auto show = Services().Get().showRecoveryMessage;
    return show ? show(parent, title, text) : 2;
}

UINT ShowVoicePromptEditor(HWND parent, const char* title, const char* text, int showCancel)
{
    auto show = Services().Get().showVoicePromptEditor;
    return show ? show(parent, title, text, showCancel) : 2;
}

void EndForNoviceLesson()
{
    auto end = Services().Get().endForNoviceLesson;
    // Relies on EndProcessAfterLessonThreads not returning, since calling an empty std::function
    // throws.
    if (!end) EndProcessAfterLessonThreads(0);
    end();
}
