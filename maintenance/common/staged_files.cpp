#include "staged_files.h"

#include <windows.h>

#include "files/folder_tree.h"
#include "files/whole_file.h"
#include "scoped.h"
#include "text/code_page.h"
#include "tree_removal.h"
#include "url_protocol.h"
#include "version_record.h"
#include "wide_paths.h"

namespace {

// One replace at a time, across processes: the updater's and the guide
// client's start-up repair must not take apart a replace that is running.
const char kReplaceLockName[] = "LumoraStagedReplace";
const DWORD kReplaceLockWaitMs = 30000;  // a repair in another process is short
const DWORD kRepairLockWaitMs = 5000;    // a running replace is left to its owner
const char kJournalHead[] = "lumora staged replace 1";

std::wstring Join(const std::wstring& folder, const std::wstring& relative)
{
    return relative.empty() ? folder : folder + L"\\" + relative;
}

// A name below a folder one level further down.
std::wstring Below(const std::wstring& relative, const wchar_t* name)
{
    return relative.empty() ? std::wstring(name) : relative + L"\\" + name;
}

std::wstring ParentOf(const std::wstring& path)
{
    size_t slash = path.find_last_of(L'\\');
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

std::wstring NameOf(const std::wstring& path)
{
    size_t slash = path.find_last_of(L'\\');
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

bool IsWideFile(const std::wstring& path)
{
    DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool SameText(const std::wstring& a, const std::wstring& b) { return lstrcmpiW(a.c_str(), b.c_str()) == 0; }

// A path below a folder, as a journal may name it: no root, drive, stream or
// step upwards, so a journal can only ever move files within its folders.
bool IsPlainRelative(const std::wstring& relative)
{
    if (relative.empty() || relative.find_first_of(L":/") != std::wstring::npos) return false;
    size_t begin = 0;
    while (true) {
        size_t end = relative.find(L'\\', begin);
        std::wstring part = relative.substr(begin, end == std::wstring::npos ? std::wstring::npos : end - begin);
        if (part.empty() || part == L"." || part == L"..") return false;
        if (end == std::wstring::npos) return true;
        begin = end + 1;
    }
}

bool Move(const std::wstring& from, const std::wstring& to, bool replace)
{
    // Same volume only: a move is a rename, whole or not at all.
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH | (replace ? MOVEFILE_REPLACE_EXISTING : 0)) !=
           0;
}

bool WriteFileWhole(const std::wstring& path, const std::string& bytes)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    bool whole = WriteFile(file, bytes.data(), (DWORD)bytes.size(), &written, nullptr) && written == bytes.size() &&
                 FlushFileBuffers(file);
    CloseHandle(file);
    return whole;
}

// The installed file under a second name in the backup folder: a link to
// the same file, or a whole copy that gets its name only once complete.
bool KeepAside(const std::wstring& installed, const std::wstring& kept)
{
    DeleteFileW(kept.c_str());
    if (!CreateFolderTreeW(ParentOf(kept))) return false;
    if (CreateHardLinkW(kept.c_str(), installed.c_str(), nullptr)) return true;
    const std::wstring part = kept + L".part";
    if (CopyFileW(installed.c_str(), part.c_str(), FALSE) && Move(part, kept, true)) return true;
    DeleteFileW(part.c_str());
    return false;
}

}  // namespace

// What a replace does, on the disk beside its backup folder before the first
// file moves. One line each, UTF-8:
//   lumora staged replace 1
//   state replace            (undo: a failure is putting the old files back;
//                             done: every file is in place)
//   stage Lumora.update      (beside the backup folder)
//   version 1060             (recorded once done; may be empty)
//   protocol 1               (the URL protocol is renewed once done)
//   folder voice\女声        (made below the target, parents first)
//   file 1 Lumora.exe        (in the order moved; 1: it replaces a file)
//   end
struct ReplaceJournal {
    enum class State { kReplace, kUndo, kDone };
    struct File {
        std::wstring relative;
        bool replaces;
    };
    State state = State::kReplace;
    std::wstring stage;
    std::string version;
    bool protocol = false;
    std::vector<std::wstring> folders;
    std::vector<File> files;

    std::string Text() const
    {
        static const char* const kStates[] = {"replace", "undo", "done"};
        std::string text = std::string(kJournalHead) + "\nstate " + kStates[(int)state] + "\nstage " +
                           WideToMultiByte(stage.c_str(), -1, CP_UTF8) + "\nversion " + version + "\nprotocol " +
                           (protocol ? "1" : "0") + "\n";
        for (const auto& folder : folders) text += "folder " + WideToMultiByte(folder.c_str(), -1, CP_UTF8) + "\n";
        for (const auto& file : files)
            text += std::string("file ") + (file.replaces ? "1 " : "0 ") +
                    WideToMultiByte(file.relative.c_str(), -1, CP_UTF8) + "\n";
        return text + "end\n";
    }

    // Only a whole journal that names nothing outside its folders is taken.
    bool Parse(const std::string& text)
    {
        std::vector<std::string> lines;
        for (size_t begin = 0; begin < text.size();) {
            size_t end = text.find('\n', begin);
            if (end == std::string::npos) return false;  // no line is cut off
            lines.push_back(text.substr(begin, end - begin));
            begin = end + 1;
        }
        if (lines.size() < 6 || lines.front() != kJournalHead || lines.back() != "end") return false;
        for (size_t i = 1; i + 1 < lines.size(); ++i) {
            const std::string& line = lines[i];
            size_t blank = line.find(' ');
            std::string key = line.substr(0, blank), value = blank == std::string::npos ? "" : line.substr(blank + 1);
            std::wstring wide = Utf8ToWide(value.c_str());
            if (key == "state") {
                if (value == "replace") state = State::kReplace;
                else if (value == "undo") state = State::kUndo;
                else if (value == "done") state = State::kDone;
                else return false;
            } else if (key == "stage") {
                if (!IsPlainRelative(wide) || wide.find(L'\\') != std::wstring::npos) return false;
                stage = wide;
            } else if (key == "version") {
                if (!value.empty() && !IsVersionNumber(value.c_str())) return false;
                version = value;
            } else if (key == "protocol") {
                protocol = value == "1";
            } else if (key == "folder") {
                if (!IsPlainRelative(wide)) return false;
                folders.push_back(wide);
            } else if (key == "file") {
                std::wstring relative = wide.size() > 2 ? wide.substr(2) : std::wstring();
                if (value.size() < 3 || (value[0] != '0' && value[0] != '1') || value[1] != ' ' ||
                    !IsPlainRelative(relative))
                    return false;
                files.push_back({relative, value[0] == '1'});
            } else {
                return false;
            }
        }
        return !stage.empty() && !files.empty();
    }
};

namespace {

std::wstring JournalPath(const std::wstring& backup) { return backup + L".journal"; }

// Written aside and renamed over the journal: a kill leaves the old one or the new one.
bool WriteJournal(const std::wstring& backup, const ReplaceJournal& journal)
{
    const std::wstring path = JournalPath(backup), aside = path + L".new";
    if (WriteFileWhole(aside, journal.Text()) && Move(aside, path, true)) return true;
    DeleteFileW(aside.c_str());
    return false;
}


}  // namespace

class ReplaceLock {
public:
    explicit ReplaceLock(DWORD waitMs) : mutex_(CreateMutexA(nullptr, FALSE, kReplaceLockName))
    {
        // An owner that was killed leaves the lock abandoned: it is ours then.
        DWORD waited = mutex_ ? WaitForSingleObject(mutex_, waitMs) : WAIT_FAILED;
        held_ = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
    }
    ~ReplaceLock() { Release(); }
    ReplaceLock(const ReplaceLock&) = delete;
    ReplaceLock& operator=(const ReplaceLock&) = delete;
    bool Held() const { return held_; }
    void Release()
    {
        if (held_) ReleaseMutex(mutex_);
        held_ = false;
        if (mutex_) CloseHandle(mutex_);
        mutex_ = nullptr;
    }

private:
    HANDLE mutex_;
    bool held_ = false;
};

namespace {

// The folders of a replace: the target, the stage and the backup folder.
struct ReplacePaths {
    std::wstring target, stage, backup;
};

// One staged file over its installed one (or in as a new one).
bool PlaceFile(const ReplacePaths& paths, const std::wstring& relative)
{
    const std::wstring from = Join(paths.stage, relative), to = Join(paths.target, relative),
                       kept = Join(paths.backup, relative);
    DWORD attributes = GetFileAttributesW(to.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return Move(from, to, false);
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return false;
    // A read-only file of an older version must not stop its replacement.
    SetFileAttributesW(to.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!KeepAside(to, kept)) return false;
    if (Move(from, to, true)) return true;
    // A file in use (a library of this very updater) cannot be renamed over,
    // but it can be moved aside. The guide client's program never is: it is
    // not in use once stopped, and its name must always find a whole program.
    if (GetLastError() != ERROR_ACCESS_DENIED || SameText(relative, L"Lumora.exe")) return false;
    DeleteFileW(kept.c_str());
    if (!Move(to, kept, true)) return false;
    if (Move(from, to, false)) return true;
    Move(kept, to, false);
    return false;
}

// One file back as it was, whatever step of its replace was reached; doing
// it again changes nothing.
bool UndoFile(const ReplacePaths& paths, const ReplaceJournal::File& file)
{
    const std::wstring from = Join(paths.stage, file.relative), to = Join(paths.target, file.relative),
                       kept = Join(paths.backup, file.relative);
    if (!file.replaces) {
        // Nothing was there before: the file is the new one (or not there yet).
        SetFileAttributesW(to.c_str(), FILE_ATTRIBUTE_NORMAL);
        return DeleteFileW(to.c_str()) || !Exists(to);
    }
    if (!IsWideFile(kept)) return IsWideFile(to);  // put back already, or never touched
    if (IsWideFile(to)) SetFileAttributesW(to.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (Move(kept, to, true)) return true;
    // Never moved in (a running program cannot be renamed over): the
    // installed file is the old one, its second name is not needed.
    return IsWideFile(from) && IsWideFile(to) && DeleteFileW(kept.c_str());
}

bool UndoAll(const ReplacePaths& paths, const ReplaceJournal& journal)
{
    bool whole = true;
    for (auto it = journal.files.rbegin(); it != journal.files.rend(); ++it) whole = UndoFile(paths, *it) && whole;
    if (!whole) return false;
    for (auto it = journal.folders.rbegin(); it != journal.folders.rend(); ++it)
        RemoveDirectoryW(Join(paths.target, *it).c_str());
    return true;
}

// Every file still in the stage moved to its place; those moved before are in place.
bool PlaceRest(const ReplacePaths& paths, const ReplaceJournal& journal)
{
    for (const auto& folder : journal.folders) {
        const std::wstring made = Join(paths.target, folder);
        if (!IsWideFolder(made) && !CreateDirectoryW(made.c_str(), nullptr)) return false;
    }
    for (const auto& file : journal.files)
        if (IsWideFile(Join(paths.stage, file.relative)) && !PlaceFile(paths, file.relative)) return false;
    return true;
}

// The end of a replace: the journal says done, the version is recorded and
// the protocol renewed, and only then are the kept files dropped.
bool Complete(const ReplacePaths& paths, ReplaceJournal& journal, const CString& programFolder)
{
    if (journal.state != ReplaceJournal::State::kDone) {
        journal.state = ReplaceJournal::State::kDone;
        if (!WriteJournal(paths.backup, journal)) return false;
    }
    if (!journal.version.empty()) RecordAppliedVersion(programFolder, journal.version.c_str());
    if (journal.protocol) RegisterUrlProtocol(programFolder);
    DeleteTreeWhole(CString(WideToMultiByte(paths.backup.c_str()).c_str()));
    DeleteFileW(JournalPath(paths.backup).c_str());
    return true;
}

// The old files back; the backup folder and the journal go once they are.
bool Undo(const ReplacePaths& paths, ReplaceJournal& journal)
{
    if (journal.state != ReplaceJournal::State::kUndo) {
        journal.state = ReplaceJournal::State::kUndo;
        if (!WriteJournal(paths.backup, journal)) return false;
    }
    if (!UndoAll(paths, journal)) return false;
    DeleteTreeWhole(CString(WideToMultiByte(paths.backup.c_str()).c_str()));
    DeleteFileW(JournalPath(paths.backup).c_str());
    return true;
}

// The stage's files and the folders the target lacks, refused (false) when a
// file would fall on a folder or the stage holds a link.
bool ListStage(const ReplacePaths& paths, const std::wstring& relative, ReplaceJournal& journal)
{
    WIN32_FIND_DATAW entry;
    ScopedFindFile search(FindFirstFileW((Join(paths.stage, relative) + L"\\*").c_str(), &entry));
    if (!search.Valid()) return false;
    do {
        if (wcscmp(entry.cFileName, L".") == 0 || wcscmp(entry.cFileName, L"..") == 0) continue;
        std::wstring name = Below(relative, entry.cFileName);
        DWORD installed = GetFileAttributesW(Join(paths.target, name).c_str());
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) return false;  // unpacking makes none
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            if (installed == INVALID_FILE_ATTRIBUTES) journal.folders.push_back(name);
            else if (!(installed & FILE_ATTRIBUTE_DIRECTORY)) return false;
            if (!ListStage(paths, name, journal)) return false;
        } else {
            if (installed != INVALID_FILE_ATTRIBUTES && (installed & FILE_ATTRIBUTE_DIRECTORY)) return false;
            ReplaceJournal::File file{name, installed != INVALID_FILE_ATTRIBUTES};
            // The program goes first: a replace that moved it is finished, never undone.
            if (SameText(name, L"Lumora.exe")) journal.files.insert(journal.files.begin(), file);
            else journal.files.push_back(file);
        }
    } while (FindNextFileW(search, &entry));
    return true;
}

CString Narrow(const std::wstring& path) { return CString(WideToMultiByte(path.c_str()).c_str()); }

}  // namespace

StagedFiles::StagedFiles(const CString& target, const CString& backup)
    : backupFolder_(backup), target_(WideFolderPath(target)), backup_(WideFolderPath(backup))
{
}

StagedFiles::~StagedFiles() = default;

bool StagedFiles::MoveIn(const CString& stage, const CString& version, bool renewsUrlProtocol)
{
    const std::wstring from = WideFolderPath(stage);
    if (target_.empty() || backup_.empty() || !IsWideFolder(from) || !IsWideFolder(target_)) return false;
    if (!SameText(ParentOf(from), ParentOf(backup_))) return false;  // the journal names the stage beside it
    lock_.reset(new ReplaceLock(kReplaceLockWaitMs));
    if (!lock_->Held()) return false;
    // An earlier replace is taken to its end first; one that cannot be is not overlaid.
    ReplaceRepair earlier = FinishInterruptedReplace(Narrow(target_), backupFolder_);
    if (earlier == ReplaceRepair::kFailed || earlier == ReplaceRepair::kBusy) return false;

    ReplaceJournal journal;
    journal.stage = NameOf(from);
    journal.version = IsVersionNumber(version) ? version.str() : std::string();
    journal.protocol = renewsUrlProtocol;
    ReplacePaths paths{target_, from, backup_};
    if (!ListStage(paths, std::wstring(), journal) || journal.files.empty()) return false;
    DeleteTreeWhole(backupFolder_);
    if (!CreateFolderTreeW(backup_) || !WriteJournal(backup_, journal)) return false;
    journaled_ = true;
    return PlaceRest(paths, journal);
}

bool StagedFiles::Commit()
{
    std::string text;
    ReplaceJournal journal;
    if (!journaled_) return false;
    if (ReadWholeFile(JournalPath(backup_).c_str(), text) != WholeFile::Read || !journal.Parse(text)) return false;
    if (!Complete(ReplacePaths{target_, Join(ParentOf(backup_), journal.stage), backup_}, journal, Narrow(target_)))
        return false;
    journaled_ = false;
    lock_.reset();
    return true;
}

void StagedFiles::Restore()
{
    std::string text;
    ReplaceJournal journal;
    if (journaled_ && ReadWholeFile(JournalPath(backup_).c_str(), text) == WholeFile::Read && journal.Parse(text) &&
        Undo(ReplacePaths{target_, Join(ParentOf(backup_), journal.stage), backup_}, journal))
        journaled_ = false;
    // Not undone whole: the journal stays for the repair at the next start.
    lock_.reset();
}

ReplaceRepair FinishInterruptedReplace(const CString& target, const CString& backup)
{
    const std::wstring targetPath = WideFolderPath(target), backupPath = WideFolderPath(backup);
    if (targetPath.empty() || backupPath.empty()) return ReplaceRepair::kNone;
    const std::wstring journalPath = JournalPath(backupPath);
    ReplaceLock lock(kRepairLockWaitMs);
    if (!lock.Held()) return Exists(journalPath) ? ReplaceRepair::kBusy : ReplaceRepair::kNone;
    DeleteFileW((journalPath + L".new").c_str());  // a journal never finished is no journal
    if (!Exists(journalPath)) {
        // Kept files without a journal: their replace completed.
        DeleteTreeWhole(backup);
        return ReplaceRepair::kNone;
    }
    std::string text;
    ReplaceJournal journal;
    if (ReadWholeFile(journalPath.c_str(), text) != WholeFile::Read || !journal.Parse(text))
        return ReplaceRepair::kFailed;
    ReplacePaths paths{targetPath, Join(ParentOf(backupPath), journal.stage), backupPath};
    const bool begun = IsWideFolder(paths.stage) && !IsWideFile(Join(paths.stage, journal.files.front().relative));
    ReplaceRepair result;
    if (journal.state == ReplaceJournal::State::kDone ||
        (journal.state == ReplaceJournal::State::kReplace && begun && PlaceRest(paths, journal)))
        result = Complete(paths, journal, target) ? ReplaceRepair::kFinished : ReplaceRepair::kFailed;
    else
        result = Undo(paths, journal) ? ReplaceRepair::kUndone : ReplaceRepair::kFailed;
    if (result != ReplaceRepair::kFailed) DeleteTreeWhole(Narrow(paths.stage));
    return result;
}

ReplaceRepair FinishInterruptedUpdate(const CString& programFolder)
{
    if (programFolder.IsEmpty()) return ReplaceRepair::kNone;
    return FinishInterruptedReplace(programFolder, programFolder + "\\" + kUpdateBackupName);
}
