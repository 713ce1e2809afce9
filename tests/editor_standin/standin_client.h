// Driving the stand-in editor from a test: template pictures, the scenario,
// the editor's process and its input log, and learner input from outside.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "full_path.h"  // FullPath
#include "message_pump.h"  // PumpFor, PumpUntil: the tests pump while the editor works

// Writes a 24-bit BMP of w x h with a pattern of its own for each seed (no two
// seeds look alike, and no pattern contains a plain area the size of the
// picture). mask limits the colours (0x3f3f3f: dark ones only). true when written.
bool WriteTemplateBmp(const std::string& path, int w, int h, unsigned seed, unsigned mask = 0xFFFFFF);
// A 24-bit BMP of one colour (0xRRGGBB).
bool WriteSolidBmp(const std::string& path, int w, int h, unsigned rgb);

// Saves the whole screen as a 24-bit BMP (a picture for a person to look at
// after the run). true when written.
bool SaveScreenshot(const std::string& path);

// The folder of the running program (where editor_standin.exe lies too).
std::string ProgramFolder();
// Copies the named files of the program's sub-folder (its shipped pictures,
// "res" or "findpic") into that sub-folder of the current folder, where the
// client looks for them. true when every one was copied.
bool CopyProgramFiles(const std::string& folder, std::initializer_list<const char*> names);

class EditorStandin {
public:
    EditorStandin() = default;
    ~EditorStandin() { Stop(); }
    EditorStandin(const EditorStandin&) = delete;
    EditorStandin& operator=(const EditorStandin&) = delete;

    // Writes the scenario (INI text, GBK) to <name>.ini, starts
    // editor_standin.exe from the current folder with the log <name>.log, and
    // waits until it reports ready and its main window is shown.
    bool Start(const std::string& name, const std::string& scenario, DWORD timeoutMs = 15000);
    // Closes the main window and waits for the process; kills it when it hangs.
    void Stop();
    // From now on Stop ends the process at once. A shown window that closes
    // waits two seconds for a window manager, which the test screens do not
    // have (Wine's X11 driver): some four seconds a stop with a dialog up.
    // Only for tests that do not need the activation to pass on as the
    // editor's windows close (an ended process leaves the foreground empty);
    // false gives those back the closing stop.
    void EndAtStop(bool end = true) { endAtStop_ = end; }

    HWND MainWindow() const { return main_; }
    // Posts a key press to the main window (as a scenario "key" trigger) and
    // waits until the editor has run its reaction and repainted.
    bool Trigger(int vk, DWORD timeoutMs = 5000);
    // The screen rectangle of an item of one of the editor's open pop-up
    // menus, as GetMenuItemRect gives it in the editor (Wine measures no
    // other process's menus); false when the menu has no such item on the
    // screen or the editor does not answer.
    bool MenuItemRect(HMENU menu, int position, RECT& rect) const;
    std::vector<std::string> LogLines() const;
    // The key lines of the log in order, without the window class ("keydown 17").
    std::vector<std::string> KeyEvents() const;
    // Waits until a log line contains the text; pumps this thread's messages meanwhile.
    bool WaitForLog(const std::string& text, DWORD timeoutMs = 5000) const;
    bool LogHas(const std::string& text) const;
    void ClearLog() const;
    const std::string& LogPath() const { return log_; }

private:
    std::string log_;
    HWND main_ = nullptr;
    PROCESS_INFORMATION process_ = {};
    bool endAtStop_ = false;
};

// Learner input from outside the program: runs xdotool under the test's
// DISPLAY, e.g. LearnerInput("mousemove 300 200 click 1"). The X server sees
// real device events, so Windows hooks see them without LLMHF_INJECTED.
// Returns once xdotool has started (after the run before it has ended: one
// run at a time, as one learner has one hand); the events arrive a little later.
bool LearnerInput(const std::string& xdotoolArguments);
// Whether the last LearnerInput's xdotool has exited (its input is with the
// X server): tells an input that never arrived from one still on its way.
bool LastLearnerInputEnded();
// The learner types into a top-level window (xdotool key or type arguments,
// e.g. "key Escape"). On a desktop the window manager gives the keyboard to
// the active window; the test screen has none, and Wine does not always move
// the X focus to a window it activates, so the keys would go to whatever
// window the pointer is over. Here the X focus is moved to the window's X
// window first, in the same xdotool run as the keys. False when the window
// has no X window.
bool LearnerKeysTo(HWND window, const std::string& xdotoolKeys);
// Raises a top-level window above the others on the screen, as a window
// manager does with the window it activates (the test screen has none, and
// Wine does not restack a window another process puts in front). Returns at
// once; false when the window has no X window.
bool RaiseOnScreen(HWND window);
// True when xdotool can be started (the test is skipped otherwise).
bool LearnerInputAvailable();
