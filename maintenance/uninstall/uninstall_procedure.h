// The uninstaller's removal of the product. The window starts the worker when
// the user confirms, sends the report once the worker has finished, and runs
// FinishUninstall from its Finish button; it then ends the program.
#pragma once

#include <windows.h>

#include "cstring.h"

// The worker's steps, in order, each whatever the ones before did: stop the
// launcher and the guide client (waiting for them), remove the Start-menu
// group, the shortcuts, the URL protocol and the folder "vesk" under the
// user's Documents folder ("C:\Program Files (x86)\vesk" when there is none,
// where the guide client keeps its data then).
void RunUninstallSteps();

// The thread procedure: RunUninstallSteps. Returns 1.
DWORD WINAPI UninstallThread(LPVOID window);

// Runs UninstallThread and lets the window wait for it before it shows the
// finish page, so nothing is cut off by the end of the program.
class UninstallWorker {
public:
    UninstallWorker() = default;
    ~UninstallWorker();  // waits for a running worker
    UninstallWorker(const UninstallWorker&) = delete;
    UninstallWorker& operator=(const UninstallWorker&) = delete;

    bool Start(LPVOID window = nullptr);  // false when it cannot start (or runs already)
    bool IsDone() const;                  // true once started and finished
    bool Wait(DWORD milliseconds) const;  // true when finished within the time

private:
    HANDLE thread_ = nullptr;
};

enum class FinishResult {
    kRemoved,         // the uninstall entry and the install location are gone
    kRemovedAtRestart,// the entry is gone; what is still in use goes when Windows next starts
    kNoLocation,      // no uninstall entry or no install location in it: nothing removed
    kRefused,         // the recorded location is not this uninstaller's own: nothing removed
};

// Reads the install location from the uninstall entry and removes it only when
// it passes the form checks (absolute, not a drive root, last folder "vesk",
// no command characters) and is where this uninstaller (ownProgramPath) lies,
// "<location>\PS\UnInstall\<program>". Then the entry is deleted and the folder
// removed directly, whole; what this program still holds (its own file) is
// marked for deletion when Windows next starts. The window passes its own
// path (ModuleFileName() of files/module_folder.h).
FinishResult FinishUninstall(const CString& ownProgramPath);
