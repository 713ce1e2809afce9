/*
 * Creates a window that is never shown, hands its messages to HandleCoursePreparationMessage with
 * itself as the target, and logs the resulting calls in order as short strings in events. A test
 * reads that log after PumpUntilEnded, which has to run on the thread that created the window,
 * since posted messages and timers are delivered there.
 */
#include "recording_bar.h"

#include <algorithm>

namespace {
const char* const kClassName = "LumoraRecordingBar";
}

RecordingBar::RecordingBar() {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kClassName;
    RegisterClassA(&windowClass);  // fails harmlessly when already registered
    window_ = CreateWindowExA(0, kClassName, "Lumora", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
    // Messages sent during creation arrive before this pointer is set, so WindowProc leaves them
    // to the default procedure.
    SetWindowLongPtrA(window_, GWLP_USERDATA, (LONG_PTR)this);
}

RecordingBar::~RecordingBar() {
    // Cleared first so that the messages DestroyWindow sends no longer reach the object.
    SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
}

LRESULT CALLBACK RecordingBar::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    RecordingBar* bar = (RecordingBar*)GetWindowLongPtrA(window, GWLP_USERDATA);
    if (bar) {
        if (message == WM_TIMER && wParam == IDT_FONT_TITLE) ++bar->fontTimerTicks;
        if (message == WM_PREPARATION_FONT_TIMER) bar->events.push_back(wParam ? "font-timer on" : "font-timer off");
        if (message == WM_PREPARATION_ENDED) {
            bar->ended = (int)wParam;
            bar->events.push_back("ended " + std::to_string((int)wParam));
        }
        LRESULT result = 0;
        if (HandleCoursePreparationMessage(window, message, wParam, lParam, *bar, &result)) return result;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// Returns at once if ended is already 0 or more; after a timeout it returns the negative value
// still held.
int RecordingBar::PumpUntilEnded(DWORD timeoutMs) {
    PumpUntil([this]() { return ended >= 0; }, timeoutMs);
    return ended;
}

bool RecordingBar::Saw(const std::string& event) const { return Count(event) > 0; }
size_t RecordingBar::Count(const std::string& event) const { return std::count(events.begin(), events.end(), event); }

void RecordingBar::SetDownloadProgress(int percent) {
    progress.push_back(percent);
    events.push_back("progress " + std::to_string(percent));
}
void RecordingBar::ShowDownloadingTitle() { events.push_back("title"); }
void RecordingBar::ShowDownloadFailed() { events.push_back("download-failed"); }
void RecordingBar::PreparationFailed(PreparationEnd end) { events.push_back("failed " + std::to_string((int)end)); }
