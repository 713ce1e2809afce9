// Putting a staged folder tree in place over the program folder as one step:
// every staged file replaces the file of the same name (a new guide client
// brings its own libraries, a package its changed pictures and voices), and
// what it replaced is kept aside until the whole tree is in, so a failure
// part way puts every replaced file back.
//
// A kill at any moment must not leave a torn program folder, so the replace
// keeps a journal beside the folder of kept files ("<backup>.journal"): before
// the first file moves it lists the files and folders the stage brings, and it
// says at the end that the replace completed; only then are the kept files
// dropped. FinishInterruptedReplace, run at the start of the updater and of
// the guide client, takes a journal it finds to its end: back to the old files
// when the replace had not begun, forward to the new ones when it had (the
// stage was whole and verified before the journal was written), back again
// when a failure had begun to undo it.
//
// Each installed file is kept aside as a second name of the same file (a copy
// where the disk has no such links), and the new file is renamed over the
// installed one, so the name always resolves to a whole file, old or new.
// Only a file in use that cannot be renamed over (a library of the running
// updater) is moved aside first; never "Lumora.exe", which the replace moves
// before any other file.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cstring.h"

// Where the updater keeps the files it replaces, in the program folder.
const char kUpdateBackupName[] = "update.backup";

class ReplaceLock;

class StagedFiles {
public:
    // target: the folder the files go to; backup: a folder of its own for the
    // files they replace, whose parent also holds the stages.
    StagedFiles(const CString& target, const CString& backup);
    // A replace neither committed nor restored stays journaled for the repair.
    ~StagedFiles();
    StagedFiles(const StagedFiles&) = delete;
    StagedFiles& operator=(const StagedFiles&) = delete;

    // Journals the replace and moves every file of the stage to its place.
    // version: the signed version the stage brings, recorded by Commit (empty:
    // none); renewsUrlProtocol: the stage brings a login program whose URL
    // protocol a finished replace renews. False when one could not be moved
    // (or a journal of another replace is still unfinished); Restore then
    // undoes what was done.
    bool MoveIn(const CString& stage, const CString& version = CString(), bool renewsUrlProtocol = false);
    // The replace is complete: the journal says so, the version is recorded,
    // and the files kept aside are dropped.
    bool Commit();
    // Takes the moved files out again and puts the replaced ones back.
    void Restore();

private:
    CString backupFolder_;
    std::wstring target_, backup_;
    std::unique_ptr<ReplaceLock> lock_;  // held from the journal's writing to its end
    bool journaled_ = false;  // a journal of this replace is on the disk
};

enum class ReplaceRepair {
    kNone,      // no journal: nothing was interrupted
    kUndone,    // the old files are back
    kFinished,  // the new files are in place and their version recorded
    kBusy,      // a replace is running in another process: left to it
    kFailed,    // a file could not be moved (or the journal is unreadable): left for the next start
};

// Takes an interrupted replace of target with this backup folder to its end,
// and drops a backup folder that no journal needs any more.
ReplaceRepair FinishInterruptedReplace(const CString& target, const CString& backup);
// The same for the updater's replace of the program folder.
ReplaceRepair FinishInterruptedUpdate(const CString& programFolder);
