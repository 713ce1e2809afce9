// What the overlay windows ask of the parts of the guide client that are
// built on top of them: the voice players, the step guidance's threads and
// the main window's modal boxes. Those parts show the overlays, so the
// overlays cannot call them directly; the program registers them here at
// start-up (before the first lesson), and tests register what they watch.
//
// Until a service is registered its call does nothing: no voice is heard,
// no thread starts, and a modal box answers "cancelled" (2). The one
// exception is the end of the client for a novice lesson, which exits.
#pragma once

#include <windows.h>

#include <functional>

#include "cstring.h"

struct OverlayServices {
    // Speaks a recorded prompt and returns when it has ended (or was cut short).
    std::function<void(const CString& prompt)> playVoicePrompt;
    // The same through the layer-style hints' own player, which sets
    // g_VoiceCutShort when the learner cut the prompt short.
    std::function<void(const CString& prompt)> playVoicePromptCc;
    // Plays a voice file (a full path without ".wav") and returns when it has ended.
    std::function<void(const CString& path)> playVoiceFile;
    // Starts the thread that leads the learner through the editor's History
    // panel back to an earlier step; returns at once.
    std::function<void()> startHistoryRewind;
    // Starts the thread that points the learner at a Layer Style page's label;
    // the argument is "<picture number>,<page name>". Returns at once.
    std::function<void(const CString& pictureAndPage)> startLayerStylePageHint;
    // Starts the thread that frames the "调整图层" or "蒙版" tab of the
    // properties panel and tells the learner to click it. Returns at once.
    std::function<void(const CString& page)> startAdjustTabGuide;
    // Starts the thread that leads the learner from the previous page to the
    // page in the properties panel's own list. Returns at once.
    std::function<void(const CString& previousPage, const CString& page)> startAdjustPageGuide;
    // The product's modal confirmation box: 1 confirmed, 2 cancelled or closed.
    std::function<UINT(HWND parent, const char* title, const char* text)> showRecoveryMessage;
    // The voice-prompt editor for the current step, modal: 1 written, 2 cancelled.
    std::function<UINT(HWND parent, const char* title, const char* text, int showCancel)> showVoicePromptEditor;
    // Ends the client once the novice program has taken over (it restarts
    // the client later); unregistered, the process exits with code 0 once
    // the lessons' threads have ended (EndProcessAfterLessonThreads).
    std::function<void()> endForNoviceLesson;
};

// Replaces the registered services (all of them at once).
void SetOverlayServices(const OverlayServices& services);
// A copy of the registered services.
OverlayServices GetOverlayServices();

// Each calls its service when it is registered. (The voice players keep
// their own names, PlayVoicePrompt and PlayVoicePromptCc: these only forward.)
void PlayOverlayVoicePrompt(const CString& prompt);
void PlayOverlayVoicePromptCc(const CString& prompt);
void PlayOverlayVoiceFile(const CString& path);
void StartHistoryRewind();
void StartLayerStylePageHint(const CString& pictureAndPage);
void StartAdjustTabGuide(const CString& page);
void StartAdjustPageGuide(const CString& previousPage, const CString& page);
UINT ShowRecoveryMessage(HWND parent, const char* title, const char* text);
UINT ShowVoicePromptEditor(HWND parent, const char* title, const char* text, int showCancel);
void EndForNoviceLesson();
