// Runs the test program kite_skin_app of this revision and watches what it
// shows: its skinned window or the framework's error box.
#pragma once

#include <windows.h>

#include <string>

class SkinAppRun {
public:
    // folder ends with a backslash; extra is appended to the command line.
    SkinAppRun(const std::string& folder, const std::string& skinFile, const std::string& extra = "");
    ~SkinAppRun();

    bool Started() const { return process_ != nullptr; }
    // A top-level window of the program with that class (and title, when
    // given); NULL when none shows in time or the program ends first.
    HWND WaitForWindow(const char* className, const char* title, DWORD timeoutMs);
    // The program's exit code, or STILL_ACTIVE when it does not end in time.
    DWORD WaitForExit(DWORD timeoutMs);

private:
    HANDLE process_;
    DWORD pid_;
};

// What a skin did to the program: its window opened (and was closed again by
// the test), or the error box came (and was answered), or neither in time.
enum class SkinOutcome { Window, ErrorBox, Nothing };
SkinOutcome RunSkin(const std::string& folder, const std::string& skinFile, DWORD* exitCode,
                    std::string* errorText = nullptr);
