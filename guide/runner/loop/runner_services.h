// What the lesson runner asks of the parts of the guide client built on top
// of it: the main bar's modal message and its buttons, the after-class slide
// player, the voice player, and the lesson-state restore after the return
// from a novice lesson. The main bar registers them at its start-up (before
// the first lesson); tests register what they script and watch.
//
// Until a service is registered its call does the least harm: a message goes
// to the main bar through the guide host and counts as closed (2), a voice
// is not played and no slides are shown; the lesson-state restore is the
// guidance's RestoreBeforeState (tests register their own).
#pragma once

#include <windows.h>

#include <functional>

#include "cstring.h"

struct RunnerServices {
    // The main bar's message box with its confirm button ("title#text",
    // message 1149, sent): returns when the learner has closed it, with its
    // result (1 confirmed, 2 closed or "play again"); at once with 0 (not
    // shown, so neither confirmed nor closed) when another such box is open.
    std::function<UINT(const char* title, const char* text)> showTitledMessage;
    // RestoreBeforeState: after a start for the return from a novice lesson,
    // the step to continue after (stored through the argument) and non-zero;
    // 0 for no resume.
    std::function<int(int& step)> restoreBeforeState;
    // Plays a voice file (path without ".wav") and returns when it has ended.
    std::function<void(const CString& path)> playVoiceFile;
    // The lesson has ended: the main bar's records of a running lesson
    // (g_LessonStarted, g_MessageWndClosed) are cleared.
    std::function<void()> markLessonEnded;
    // The lesson's end was confirmed: the main bar back in its idle form
    // (shown normal and activated, pause button hidden, go button enabled).
    std::function<void()> returnMainBarToIdle;
    // Shows the after-class slides ("课后总结") and returns at once.
    std::function<void()> showAfterClassSlides;
    // The main bar's lesson message with two texts (message 1526, sent):
    // returns when the learner has closed it.
    std::function<void(const char* first, const char* second)> showLessonMessage;
    // Starts Explorer with these parameters ("/select,..."), shown maximised.
    std::function<void(const CString& parameters)> openExplorer;
};

// Replaces the registered services (all of them at once).
void SetRunnerServices(const RunnerServices& services);
// A copy of the registered services.
RunnerServices GetRunnerServices();

// Each calls its service when registered, else does the default above.
UINT RunnerShowTitledMessage(const char* title, const char* text);
// A step's titled message: asked as RunnerShowTitledMessage in a guided step
// (the UI thread shows it; the wait is the learner's time); in a
// demonstration, which never waits on a box (and whose pointer's way to its
// button would count as the learner's hand), one log line and the answer 0
// (not confirmed).
UINT RunnerStepNotice(int number, const char* title, const char* text);
int RunnerRestoreBeforeState(int& step);
void RunnerPlayVoiceFile(const CString& path);
void RunnerMarkLessonEnded();
void RunnerReturnMainBarToIdle();
void RunnerShowAfterClassSlides();
// Default: logged, counted as closed at once.
void RunnerShowLessonMessage(const char* first, const char* second);
// Default: "explorer.exe" run with the parameters through the shell, on a
// thread of its own: the call returns at once.
void RunnerOpenExplorer(const CString& parameters);
