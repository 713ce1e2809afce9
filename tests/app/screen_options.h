// The screen a lesson run asks for (--screen WxH, --dpi 96|120|144,
// --desktop: Wine's own desktop with its shell and task bar; --caption: the
// editor a normal maximised window with a caption), checked against the
// screen the run got; the editor's client area a captioned run measured; and
// the check that the client's overlays stand whole in the screen's work area.
#pragma once

#include <windows.h>

#include <string>

struct ScreenOptions {
    int width = 0, height = 0;  // 0: whichever the screen is
    int dpi = 0;                // 0: whichever the system's is
    bool desktop = false;
    bool caption = false;  // Wine draws a captioned window at once in its own desktop only
};

// The options from argv[first] on: "" when they all parse, else the fault.
std::string ParseScreenOptions(int argc, char** argv, int first, ScreenOptions& options);

// "" for the default screen (1280x1024 at 96 DPI, no desktop), else the options as
// a part of a file name: "_1920x1080_120dpi_desktop_caption".
std::string ScreenTag(const ScreenOptions& options);

// The screen as the run has it: "screen 1920x1080, 120 DPI, work area
// 0,0 - 1920,1050, Wine desktop with its task bar".
std::string DescribeScreen();

// The editor's client area in screen pixels as a captioned run measured it
// from the stand-in's real window. The sample scene is laid out before the
// program's main runs, so the measuring run hands it to the run of the lesson
// in the environment (LUMORA_EDITOR_CLIENT, "left,top,right,bottom").
// EditorCaptioned: whether it was handed down; MeasuredEditorClientArea: the
// area, else the given one.
bool EditorCaptioned();
RECT MeasuredEditorClientArea(const RECT& otherwise);
void HandDownEditorClientArea(const RECT& client);

// How the screen differs from what the options ask ("" when it does not).
std::string ScreenMismatch(const ScreenOptions& options);

// The first shown top-level window of the process that is not whole inside
// its monitor's work area: its class, title and rect ("" for none). Hidden,
// minimised and parked windows (moved off every screen while unused) are
// skipped.
std::string WindowOutsideWorkArea(DWORD processId);
