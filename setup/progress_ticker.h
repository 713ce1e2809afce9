// The progress of long file operations that report nothing themselves: a
// thread measures the folder being filled once a second and reports what the
// size makes as a percentage, until the operation's caller stops it.
#pragma once

#include <windows.h>

#include <functional>

#include "cstring.h"
#include "install_progress.h"

// Percentages from the measured bytes, whole MiB rounded down. Each stays
// below the value that moves the wizard on, however large the folder grows.
int PayloadProgress(unsigned long long bytes);          // 7 + MiB/129 of 68, at most 75
int VoiceProgress(unsigned long long bytes);            // 75 + MiB/129 of 24, at most 98
int PhotoshopUnzipProgress(unsigned long long bytes);   // MiB/419 of 100, at most 99

class FolderSizeTicker {
public:
    using ToValue = std::function<int(unsigned long long)>;

    // Starts measuring folder at once and then every intervalMs.
    FolderSizeTicker(const CString& folder, ToValue toValue, InstallProgress& progress, DWORD intervalMs = 1000);
    // Stops and waits for the thread, so no report follows.
    ~FolderSizeTicker();
    FolderSizeTicker(const FolderSizeTicker&) = delete;
    FolderSizeTicker& operator=(const FolderSizeTicker&) = delete;

private:
    static DWORD WINAPI Run(LPVOID self);

    CString folder_;
    ToValue toValue_;
    InstallProgress& progress_;
    DWORD intervalMs_;
    HANDLE stop_;
    HANDLE thread_;
};
