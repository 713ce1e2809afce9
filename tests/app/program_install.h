// Lumora.exe as the launcher starts it, for the programs that run it for
// real (the program test and the main job's lesson run): an install folder
// laid out as the installer would, the launcher's shared memory, the
// program's process, and the client's log.
#pragma once

#include <windows.h>

#include <string>

#include "message_pump.h"  // WaitUntil: the client runs in a process of its own

// The guide client's log.
extern const char kLumoraLog[];
// The recognition dictionaries the client loads from its program folder.
extern const char* const kRecognitionDictionaries[3];

// An install folder under the current (bin) folder.
class InstallFolder {
public:
    explicit InstallFolder(const char* name) : name_(name) {}
    // The folder's absolute path, or a path inside it.
    std::string Path(const char* relative = "") const;
    // The program, every library, the recognition dictionaries, the skin, the
    // res pictures and the slide player's own pages (findpic) from the bin
    // folder, and the stand-in that plays the updater and the novice program
    // (it writes its command line to noob_launch.txt). false when a part is
    // missing.
    bool LayOut() const;
    // web_service.ini pointing at the local web service (with an optional
    // "/fault/<mode>" in front of every path).
    bool WriteServiceSettings(const char* fault, int timeoutSeconds) const;
    // The URL protocol the installer registers names the install folder.
    bool RegisterProtocol() const;

private:
    std::string name_;
};

// The launcher's hand-over: "type,uid" in the 100-byte block, for as long as
// the object lives.
class LauncherSharedMemory {
public:
    explicit LauncherSharedMemory(const char* text);
    ~LauncherSharedMemory();
    LauncherSharedMemory(const LauncherSharedMemory&) = delete;
    LauncherSharedMemory& operator=(const LauncherSharedMemory&) = delete;

private:
    HANDLE mapping_;
};

// Lumora.exe started from the install folder with the course after the
// quoted program, unquoted, as the launcher passes it. Ended by force when
// it still runs at destruction.
class LumoraProcess {
public:
    LumoraProcess(const InstallFolder& install, const std::string& course);
    ~LumoraProcess();
    LumoraProcess(const LumoraProcess&) = delete;
    LumoraProcess& operator=(const LumoraProcess&) = delete;
    bool Started() const { return started_; }
    bool Running() const;
    DWORD Id() const { return info_.dwProcessId; }
    HANDLE Handle() const { return info_.hProcess; }
    // The exit code, or -1 when it has not ended in time.
    int WaitExit(DWORD ms);

private:
    bool started_ = false;
    PROCESS_INFORMATION info_ = {};
    HANDLE job_ = nullptr;  // kills the client when the last handle goes
};

// Copies a folder with everything in it (the folders made as needed).
void CopyFolderTree(const std::string& from, const std::string& to);

// The number of running processes with the executable's base name.
int RunningCount(const char* baseName);
// The number of threads of a process (0 when it has ended).
int ThreadCount(DWORD processId);

// The client's log from a byte offset on, and whether it shows a text there.
size_t LumoraLogSize();
std::string LumoraLogSince(size_t offset);
bool LumoraLogShows(size_t offset, const std::string& text);

// The main bar ("MainWnd" / "Lumora"), or null.
HWND LumoraMainBar();
