/*
 * Moves a staged tree over the target folder file by file, recording each step so that it can be
 * undone. MoveIn walks the stage, PlaceFile sets an older file aside in the backup folder before
 * the new one takes its name, and Restore goes through the records backwards. Constructor and
 * destructor both empty the backup folder, so Restore must run while the object still lives.
 */
#include "staged_files.h"

#include <windows.h>

#include "files/folder_tree.h"
#include "scoped.h"
#include "tree_removal.h"
#include "wide_paths.h"

namespace {

std::wstring Join(const std::wstring& folder, const std::wstring& relative)
{
    return relative.empty() ? folder : folder + L"\\" + relative;
}

std::wstring ParentOf(const std::wstring& path)
{
    size_t slash = path.find_last_of(L'\\');
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

bool IsWideFile(const std::wstring& path)
{
    DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool MoveOver(const std::wstring& from, const std::wstring& to)
{
    // A read-only file of an older version must not stop its replacement.
    SetFileAttributesW(to.c_str(), FILE_ATTRIBUTE_NORMAL);
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED) != 0;
}

}  // namespace

StagedFiles::StagedFiles(const CString& target, const CString& backup)
    : backupFolder_(backup), target_(WideFolderPath(target)), backup_(WideFolderPath(backup))
{
    DeleteTreeWhole(backupFolder_);
}

StagedFiles::~StagedFiles()
{
    // A kept file still in use (a library of this very updater) stays until
    // the next update empties the folder.
    DeleteTreeWhole(backupFolder_);
}

bool StagedFiles::MoveIn(const CString& stage)
{
    std::wstring from = WideFolderPath(stage);
    // The empty relative path starts the walk at the top of the stage; the target itself must
    // already exist, as only folders below it are created.
    return !target_.empty() && !backup_.empty() && IsWideFolder(from) && IsWideFolder(target_) &&
           MoveInFolder(from, std::wstring());
}

bool StagedFiles::MoveInFolder(const std::wstring& stage, const std::wstring& relative)
{
    WIN32_FIND_DATAW entry;
    ScopedFindFile search(FindFirstFileW((Join(stage, relative) + L"\\*").c_str(), &entry));
    if (!search.Valid()) return false;
    do {
        if (wcscmp(entry.cFileName, L".") == 0 || wcscmp(entry.cFileName, L"..") == 0) continue;
        std::wstring name = Join(relative, entry.cFileName);
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) return false;  // unpacking makes none
            std::wstring folder = Join(target_, name);
            if (!IsWideFolder(folder)) {
                if (!CreateDirectoryW(folder.c_str(), nullptr)) return false;
                // Only folders made here are recorded, so Restore leaves alone those that were
                // there before; a parent is recorded ahead of its children.
                createdFolders_.push_back(name);
            }
            if (!MoveInFolder(stage, name)) return false;
        } else if (!PlaceFile(Join(stage, name), name)) {
            return false;
        }
    } while (FindNextFileW(search, &entry));
    return true;
}

bool StagedFiles::PlaceFile(const std::wstring& from, const std::wstring& relative)
{
    std::wstring to = Join(target_, relative);
    bool replaced = IsWideFile(to);
    // IsWideFile is false both for a missing path and for a folder; attributes that can be read
    // tell the two apart.
    if (!replaced && GetFileAttributesW(to.c_str()) != INVALID_FILE_ATTRIBUTES) return false;  // a folder there
    if (replaced) {
        std::wstring kept = Join(backup_, relative);
        if (!CreateFolderTreeW(ParentOf(kept)) || !MoveOver(to, kept)) return false;
    }
    // Recorded before the move: should the move fail, the older file already lies in the backup,
    // and Restore needs this entry to bring it back.
    placed_.push_back({relative, replaced});
    return MoveOver(from, to);
}

void StagedFiles::Restore()
{
    for (auto it = placed_.rbegin(); it != placed_.rend(); ++it) {
        std::wstring to = Join(target_, it->relative);
        DeleteFileW(to.c_str());
        if (it->replaced) MoveOver(Join(backup_, it->relative), to);
    }
    placed_.clear();
    // RemoveDirectoryW takes only empty folders, so this follows the files and runs backwards,
    // children before parents: L"voice\\a" before L"voice".
    for (auto it = createdFolders_.rbegin(); it != createdFolders_.rend(); ++it)
        RemoveDirectoryW(Join(target_, *it).c_str());
    createdFolders_.clear();
}
