// Putting a staged folder tree in place over the program folder as one step:
// every staged file replaces the file of the same name (a new guide client
// brings its own libraries, a package its changed pictures and voices), and
// what it replaced is kept aside until the whole tree is in, so a failure
// part way puts every replaced file back.
#pragma once

#include <string>
#include <vector>

#include "cstring.h"

class StagedFiles {
public:
    // target: the folder the files go to; backup: a folder of its own (emptied
    // first) for the files they replace.
    StagedFiles(const CString& target, const CString& backup);
    ~StagedFiles();  // drops what was kept aside
    StagedFiles(const StagedFiles&) = delete;
    StagedFiles& operator=(const StagedFiles&) = delete;

    // Moves every file of the stage to its place. False when one could not be
    // moved; Restore then undoes what was done.
    bool MoveIn(const CString& stage);
    // Takes the moved files out again and puts the replaced ones back.
    void Restore();

private:
    struct Placed {
        std::wstring relative;  // below the target, e.g. L"voice\\1.wav"
        bool replaced;          // an older file was kept aside
    };
    bool MoveInFolder(const std::wstring& stage, const std::wstring& relative);
    bool PlaceFile(const std::wstring& from, const std::wstring& relative);

    CString backupFolder_;
    std::wstring target_, backup_;
    std::vector<Placed> placed_;
    std::vector<std::wstring> createdFolders_;  // below the target, in the order made
};
