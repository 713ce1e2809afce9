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

// Whether the uninstall entry names the install location this uninstaller
// (ownProgramPath) lies in: the install-folder rule (install_location.h) and
// "<location>\PS\UnInstall\<program>". location receives the value read
// (normalised when it is the uninstaller's own).
enum class LocationCheck {
    kOwn,
    kNoLocation,  // no uninstall entry, or no install location in it
    kRefused,     // the recorded location is not this uninstaller's own
};
LocationCheck CheckOwnInstallLocation(const CString& ownProgramPath, CString& location);

// Why the uninstaller removes nothing, for its message box.
CString UninstallRefusalText(LocationCheck check, const CString& location);

enum class FinishResult {
    kRemoved,      // the install location, then the uninstall entry, are gone
    kInUse,        // something in the location could not be deleted: it stays with the
                   // uninstaller's own folder and the entry, so the uninstall can run again
    kNoLocation,   // see LocationCheck: nothing removed
    kRefused,      // see LocationCheck: nothing removed
    kHandedOver,   // the removal helper runs and waits for this program to end
    kHelperFailed, // the removal helper could not be started: nothing removed
};

// Removes the install location with everything in it once it passes
// CheckOwnInstallLocation again: first all but the uninstaller's folder
// PS\UnInstall, then the rest; the uninstall entry goes only once the whole
// location is gone.
FinishResult RemoveInstallLocation(const CString& ownProgramPath);

// RemoveInstallLocation, tried again for a while (about ten seconds) while
// something still holds a file: a program just ended, the shell reading an
// icon or a virus scanner lets go of files a moment later.
FinishResult RemoveInstallLocationAsFilesAreLetGo(const CString& ownProgramPath);

// The Finish button's work. The running uninstaller and its libraries cannot
// delete themselves: after the checks this program and the libraries beside
// it are copied into a new temporary folder and the copy is started as the
// removal helper, which waits for this process to end and then runs
// RemoveInstallLocation. The caller ends the program.
FinishResult FinishUninstall(const CString& ownProgramPath);

// The helper's command line: the switch, then this process's handle as the
// helper inherits it, then the uninstaller's own path in quotes.
extern const char kRemovalHelperSwitch[];  // "/remove"
bool IsRemovalHelperCommand(const char* commandLine);

// The helper's run: waits (bounded) for the uninstaller to end, then
// RemoveInstallLocation, retried for a while as files are let go; its own
// temporary copy goes when Windows next starts. Returns the result; a
// command line that is not the helper's gives kNoLocation and removes nothing.
FinishResult RunRemovalHelper(const char* commandLine);
