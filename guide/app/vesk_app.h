// CVeskApp: the guide client's application object. Its start-up takes the
// launcher's hand-over, makes sure only one client runs, starts the updater,
// asks the web service whether the learner may play the course and where its
// files lie, loads the skin, and runs the main bar until it closes.
#pragma once

#include <windows.h>

#include "cstring.h"
#include "winapp.h"

// Exit codes of the guide client (a second start ends with 0 too).
enum VeskExitCode {
    kExitNormal = 0,
    kExitEditorClosed = 1,   // the editor was closed during a lesson
    kExitNoCourse = 2,       // the course could not be fetched ("下载失败")
    kExitBadCourse = 3,      // the course package could not be read
    kExitPlayRefused = 4,    // the web service refused the course to this learner
    kExitNoSkin = 5,         // the skin is not installed
};

class CVeskApp : public CWinApp {
public:
    CVeskApp() : CWinApp("Lumora") {}
    ~CVeskApp() override;

    // Runs the whole client; returns FALSE with the exit code set, as the
    // main bar's message loop has already run here.
    BOOL InitInstance() override;

private:
    bool TakeSingleInstance();
    int RunMainBar();

    HANDLE m_hRunFlag = nullptr;  // "MyProjectRunFlag_vesk", held for the process's life
};

// The course's play check and play addresses, with the texts the launcher
// handed over ("type,uid"); sets the download globals. kExitNormal when the
// course may be prepared, else the exit code, after the learner has seen why.
int CheckCourseWithService(const CString& sharedText);

// A second start: the running client's bar is restored and brought forward.
void RestoreRunningMainBar();

// Starts the updater beside the program, hidden and without arguments; it
// asks the web service itself and ends at once when there is nothing newer.
void StartUpdater(const CString& programFolder);

// A novice lesson ("#Noob") hands the learner back to the novice program
// with the course and "#NoobBack" when it ends.
void HandBackNoviceLesson();
