// The updater's check and update procedure. The window asks CheckForUpdate
// while it is created and ends at once when nothing is newer; otherwise it
// runs RunUpdate on a worker thread, shows what the procedure tells its view,
// and ends the program once RunUpdate has returned.
//
// Nothing downloaded is unpacked, copied or started before its signature
// verifies against the updater's public key for the role and the version the
// reply gives it (archive_signature.h): the reply itself is not trusted, so
// an archive offered under any other version, or in the other role, is
// refused, and so is a signed version not newer than the installed one. The
// version record is written only with versions that a signature covered.
//
// The running guide client is stopped only once the new one is downloaded,
// verified and unpacked aside, and it is replaced only after it has ended;
// its archive's files then replace the installed ones as one step (all or,
// when one cannot be moved, none), journaled so that a kill at any moment is
// finished or undone by the next start of the updater or the guide client
// (staged_files.h). Each package is applied the same way. The version record
// takes each archive's signed version as soon as its files are in place, the
// client's too, and keeps the highest: an offer is taken only when it is newer
// than every version applied, so a failure after the client was replaced never
// lets an older release in. Updating stops at the first package that fails.
// Whatever way the update ends, the guide client that was stopped is started
// again and the downloaded and staged files are removed.
//
// A stop request (the learner closed the window) is honoured only at the
// safe points between the steps (before the guide client is stopped, before
// each package); a download in progress is broken off; files being replaced
// are always replaced whole first.
#pragma once

#include <atomic>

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
    kCancelled,        // stopped on request at a safe point: what was applied stays, the client runs
    kUpdated,          // every package applied and the guide client started
};

// Asks "/api/soft/get_up" for the version with the given client; reply gets
// the answer, empty when the request failed. Returns 1.
int RequestUpdateInfo(CString version, CString& reply, CHttpClient& client);

// The window's start-up check: an update that was killed part way is first
// finished or undone (and its downloads removed); then true when the service
// offers a version newer than the installed one (local default "1025").
// False, asking nothing, while another updater is replacing files.
bool CheckForUpdate();

// The update itself (local default "1000"), with the updater's public key;
// stop may be set from another thread at any time.
UpdateOutcome RunUpdate(UpdateView& view, const CString& publicKey, const std::atomic<bool>& stop);

// Starts "<ps>\Lumora.exe" with the text of [param] param in "<ps>\param.ini"
// as its parameters and the program folder as its working folder. True when
// it was started.
bool LaunchGuideClient(const CString& psFolder);
