// Errors the plug-in meets: a picture or dictionary file it cannot use, or a
// call that failed inside. Each is written to the debugger output
// (OutputDebugString) and, while the caller's SetShowErrorMsg flag is on, shown
// in a message box.
//
// The plug-in serves lessons that must never stall, so a box never blocks its
// caller: it is shown by a thread of its own, one box at a time (an error met
// while one is open is only written out), and each text at most once in a
// process, since a lesson polls the same search several times a second.
#pragma once

#include <windows.h>

#include <atomic>
#include <string>

class ErrorReporter {
public:
    // A new object shows its errors until SetShowErrorMsg(0).
    void SetShow(bool show) { show_ = show; }
    bool Showing() const { return show_; }
    void Report(const std::wstring& text);

    // The caption of every box.
    static const wchar_t kCaption[];

private:
    std::atomic<bool> show_{true};
};
