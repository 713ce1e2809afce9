// A plain window standing in for the main bar: it answers the course
// preparation's messages through HandleCoursePreparationMessage and records
// what the bar was asked to show, in order.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "course_preparation/preparation_messages.h"
#include "message_pump.h"  // PumpFor, PumpUntil: the bar is a window of the test thread

class RecordingBar : public CoursePreparationView {
public:
    RecordingBar();  // a hidden window of the calling thread
    ~RecordingBar() override;
    RecordingBar(const RecordingBar&) = delete;
    RecordingBar& operator=(const RecordingBar&) = delete;

    HWND Handle() const { return window_; }

    // Pumps this thread's messages until the preparation has ended or the
    // time is up; gives the PreparationEnd, or -1 on time-out.
    int PumpUntilEnded(DWORD timeoutMs);

    // "progress <n>", "font-timer on|off", "title", "download-failed",
    // "failed <end>", "ended <end>".
    std::vector<std::string> events;
    std::vector<int> progress;
    int fontTimerTicks = 0;   // timer 260 arrived on the window
    int ended = -1;

    bool Saw(const std::string& event) const;
    size_t Count(const std::string& event) const;

    void SetDownloadProgress(int percent) override;
    void ShowDownloadingTitle() override;
    void ShowDownloadFailed() override;
    void PreparationFailed(PreparationEnd end) override;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    HWND window_ = nullptr;
};
