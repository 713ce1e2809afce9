// The updater's check and update procedure. The window asks CheckForUpdate
// while it is created and ends at once when nothing is newer; otherwise it
// runs RunUpdate on a worker thread, shows what the procedure tells its view,
// and ends the program once RunUpdate has returned.
//
// Nothing downloaded is unpacked, copied or started before its detached
// signature ("<url>.sig", 64 bytes r||s: ECDSA P-256 over SHA-256) verifies
// against the updater's public key. The running guide client is stopped only
// once the new one is downloaded, verified and unpacked aside, and it is
// replaced only after it has ended; whatever fails, the guide client that was
// stopped is started again. Updating stops at the first package that fails,
// and a package's version is recorded only once it has been applied.
#pragma once

#include "cstring.h"
#include "update_reply.h"

class CHttpClient;

// What the window shows; called on the worker thread, so a window hands the
// calls to its own thread.
class UpdateView {
public:
    virtual ~UpdateView() = default;
    virtual void ShowVersion(const CString& text) = 0;  // "Vesk" + the display version
    virtual void ShowNotes(const NoteLines& lines) = 0;  // the note of the package being applied
    virtual void ShowProgress(int percent) = 0;          // after each package
};

enum class UpdateOutcome {
    kNoInstall,        // no well-formed install location: nothing done
    kNothingNewer,     // the service offers nothing newer: nothing done
    kNotApplied,       // a download, signature or unpacking failed before the guide client was stopped
    kFailedRestarted,  // a step failed after it was stopped: what was applied stays, the client was started again
    kUpdated,          // every package applied and the guide client started
};

// The installed version: [version] version of "<ps>\version.ini", or
// defaultVersion when it is missing or empty.
CString ReadLocalVersion(const CString& psFolder, const char* defaultVersion);

// Asks "/api/soft/get_up" for the version with the given client; reply gets
// the answer, empty when the request failed. Returns 1.
int RequestUpdateInfo(CString version, CString& reply, CHttpClient& client);

// The window's start-up check: true when the service offers a version newer
// than the installed one (local default "1025").
bool CheckForUpdate();

// The update itself (local default "1000"), with the public key of the updater's setting.
UpdateOutcome RunUpdate(UpdateView& view, const CString& publicKey);

// Starts "<ps>\Lumora.exe" with the text of [param] param in "<ps>\param.ini"
// as its parameters and the program folder as its working folder. True when
// it was started.
bool LaunchGuideClient(const CString& psFolder);
