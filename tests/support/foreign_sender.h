// Another program sends or posts one of the test's windows a message, with
// numbers that would be pointers in the test's process (tests/foreign_sender):
// the window must take none of them for one. A send waits for the window's
// thread, so the test keeps serving its messages with its own pump until
// Ended().
//
//     ForeignMessage send(false, window, WM_X, 0, 0x41414141);
//     ASSERT_TRUE(PumpUntil([&] { return send.Ended(); }, 60000));
//     EXPECT_TRUE(send.Delivered());
#pragma once

#include <windows.h>

#include <stdio.h>

#include <string>

#include "full_path.h"

class ForeignMessage {
public:
    ForeignMessage(bool post, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        char numbers[160];
        snprintf(numbers, sizeof numbers, " %llx %x %llx %llx", (unsigned long long)(ULONG_PTR)window, message,
                 (unsigned long long)wParam, (unsigned long long)(ULONG_PTR)lParam);
        std::string line = "\"" + FullPath("foreign_sender.exe") + "\" " + (post ? "post" : "send") + numbers;
        STARTUPINFOA startup = {sizeof startup};
        if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process_))
            process_ = {};
    }
    ~ForeignMessage()
    {
        if (!process_.hProcess) return;
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    ForeignMessage(const ForeignMessage&) = delete;
    ForeignMessage& operator=(const ForeignMessage&) = delete;

    // The other program has ended (or never started).
    bool Ended() const { return !process_.hProcess || WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0; }
    // It delivered the message: a post queued, a send answered.
    bool Delivered() const
    {
        DWORD code = 1;
        return process_.hProcess && Ended() && GetExitCodeProcess(process_.hProcess, &code) && code == 0;
    }

private:
    PROCESS_INFORMATION process_ = {};
};
