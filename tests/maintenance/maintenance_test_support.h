// What the maintenance tests share: scratch folders that go away, a drive
// letter for a scratch folder, shortcut and registry readers, the stand-in
// programs, the local web service's keys, and a recorder of progress reports.
#pragma once

#include <windows.h>

#include <mutex>
#include <string>
#include <vector>

#include "cstring.h"
#include "install_progress.h"
#include "message_pump.h"  // WaitUntil: the programs under test run in processes of their own

// A new empty folder under the temporary folder, removed with all it holds.
class ScratchFolder {
public:
    explicit ScratchFolder(const char* name);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const CString& Path() const { return path_; }
    CString operator/(const char* relative) const { return path_ + "\\" + relative; }

private:
    CString path_;
};

bool IsFolder(const char* path);
bool IsPlainFile(const char* path);
// Write the file, creating the folders on the way.
void WriteText(const char* path, const char* text);
void WriteBytes(const char* path, const std::string& bytes);
CString ReadText(const char* path);

// Target and working folder of a shell link; false when it cannot be read.
bool ReadShortcut(const char* linkPath, CString& target, CString& workingFolder);

// A string value, or "<missing>".
CString RegText(HKEY root, const char* key, const char* name);
bool RegKeyExists(HKEY root, const char* key);

CString ProgramsFolder();
CString DesktopFolder();
CString DocumentsFolder();

// The stand-in program beside the test program (client_standin.exe).
CString StandinProgram();
// Copies the stand-in to path (with extra bytes after it, which it carries
// along and which change its size) and starts it; the process handle, or null.
bool CopyStandin(const char* path, const std::string& extra = std::string());
HANDLE StartProgram(const char* path);
// started.txt beside a stand-in: one line per start.
std::vector<std::string> StandinStarts(const char* folder);

// keys.ini of the local web service: the update key's public half and the
// stand-in editor package's digest.
CString ServicePublicKey();
CString ServiceEditorDigest();

// Records every report a worker sends.
class ProgressRecorder : public InstallProgress {
public:
    void Report(int value) override;
    std::vector<int> Values() const;
    bool Contains(int value) const;

private:
    mutable std::mutex lock_;
    std::vector<int> values_;
};
