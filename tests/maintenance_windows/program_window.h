// A maintenance program run for real: started in a folder, its windows found
// by class, clicked with the learner's mouse, photographed and waited for.
#pragma once

#include <windows.h>

#include <string>

class ProgramRun {
public:
    // Starts the program with the folder as its working folder.
    ProgramRun(const std::string& program, const std::string& folder);
    ~ProgramRun();  // ends the program when it still runs
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    bool Started() const { return process_ != nullptr; }
    // A visible top-level window of the program with the class; null when
    // none shows within the time.
    HWND WaitForWindow(const char* className, DWORD milliseconds = 60000) const;
    // Whether a visible window of the class is there now.
    HWND FindWindowOf(const char* className) const;
    // Waits for the end; true with its exit code when it ended in time.
    bool WaitForExit(DWORD& exitCode, DWORD milliseconds = 60000) const;

private:
    HANDLE process_ = nullptr;
    DWORD id_ = 0;
};

// One click of the learner's left button at the screen point.
bool ClickAt(POINT at);
// Keys for the learner's keyboard (xdotool arguments, e.g. "key alt+F4").
bool PressKeys(const std::string& xdotoolArguments);

// The window's client size.
SIZE ClientSize(HWND window);
// The colour (0x00RRGGBB) at a point of the window's client area.
DWORD ColourAt(HWND window, POINT clientPoint);

// The blue of the maintenance skins' title bars (0x00RRGGBB): a page or box
// whose title shows it has painted.
const DWORD kTitleBlue = 0x1175F1;

// Waits until the client point shows the colour: the window has painted, so
// its controls have their places (a click that comes before the first paint
// finds none). False when it does not within the time.
bool WaitForPaint(HWND window, POINT probe, DWORD colour, DWORD milliseconds = 20000);

// Saves the window as screenshots\<name>.png once the client point shows the
// colour (the window has painted), or after ten seconds; the file's path.
std::string ShootWindow(HWND window, const std::string& name, POINT probe, DWORD colour);
