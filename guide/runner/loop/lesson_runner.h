// The lesson runner: the worker thread that plays one lesson's steps over the
// editor, and LessonRunner, the state that one run of that thread keeps from
// its start-up to the end of the lesson.
//
// The context belongs to the runner thread alone. Other threads reach the
// runner only through globals (g_CurrentStep, g_PhotoshopReady, the request
// flags); nothing here is shared.
//
// The variables are of four kinds:
//  - loop state: step_index, step_count, start_index, first_pass;
//  - values the start-up fixes for the whole run: ini_section, screenshot_dir,
//    photoshop_window, properties_pictures, layout_list, step_count_buffer;
//  - values a step leaves for later steps: found_x, found_y, lasso_start,
//    highlight_rect_text, novice_record;
//  - scratch strings of the step code, each set within a pass before every
//    read of it, so that no pass reads what an earlier pass left: ini_key,
//    novice_key, step_type, step_field, step_field6, search_pictures,
//    voice_text, teacher_picture, line_tip_text.
//
// How the thread moves between its loop head, its per-step preamble, the
// step handlers, the common step tail and the lesson end: runner_states.h.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <map>

#include "cstring.h"
#include "keyboard_layouts.h"
#include "plugin_wrappers.h"

class LessonRunner {
public:
    // Every string empty, the buffer zeroed, the list empty, the two points
    // empty variants; the start-up gives the first values (RunStartUp).
    LessonRunner();
    ~LessonRunner();
    LessonRunner(const LessonRunner&) = delete;
    LessonRunner& operator=(const LessonRunner&) = delete;

    // ---- Loop state ------------------------------------------------------
    // The 0-based index of the step being worked on. Step i is the lesson
    // script's record "%s%d" with i + 1; its voice-prompt keys and teacher
    // screenshots carry i + 1 too. Code that changes the lesson's course
    // leaves (index of the step to run next) - 1 here and goes to NextStep;
    // code that goes to RedoStep writes the step to run into g_CurrentStep.
    int step_index = 0;
    // The lesson's step count ("%sNUM"), fixed by the start-up; the loop runs
    // while step_index < step_count (signed). g_StepCount holds the same.
    int step_count = 0;
    // Where the loop begins (0, or the step after the labelled one); read by
    // the start-up alone.
    int start_index = 0;
    // 1 until the loop head's first pass has asked RestoreBeforeState.
    int first_pass = 0;
    // The step index that a demonstration left to the learner, guided, after
    // the learner kept taking it over (-1: none); the demonstration goes on
    // from the next step (step_preamble.cpp).
    int handed_to_learner = -1;
    // Set when the current step reached its handler (the step's time is
    // logged only then: a step passed over did not run).
    bool step_dispatched = false;

    // ---- Fixed by the start-up, and the carried values ---------------------
    // The members are declared in the order the start-up creates them, so
    // that they are destroyed in the reverse order at the lesson end.
    CString voice_text;            // scratch: the clip, number or novice voice path about to play
    CString teacher_picture;       // scratch: the teacher screenshot the step looks for
    CString highlight_rect_text;   // carried: "x|y|w|h" of the last highlight; never cleared
    CString ini_section;           // fixed: a copy of g_CourseIniSection
    CString step_type;             // scratch: field 0 of the step's record (the start-up's label search borrows it)
    CString ini_key;               // scratch: the lesson-script key read next ("%sNUM", "%s%d")
    CString search_pictures;       // scratch: the picture list of the next search (or a key code in "K" steps)
    CString step_field6;           // scratch: field 6 of the step's record
    CString step_field;            // scratch: field 1, 2 or 3 of the step's record
    CString properties_pictures;   // fixed: the two Properties-panel button pictures (start-up only)
    CKeyboardLayoutList layout_list;  // fixed: empty after the start-up's layout switch
    CString novice_record;         // carried: field 0 of "%s0_0"; a failed read leaves it
    CString novice_key;            // scratch: "%s0_0"
    CString screenshot_dir;        // fixed: "%s\截图\%s\" of g_DataDir and the section, ending in '\'
    CString line_tip_text;         // scratch: the line tip about to be shown

    // The retreats of steps whose target the runner could not find, by step
    // number (RetreatOrEnd, step_outcomes.h).
    struct StepRetreats {
        int made = 0;
        bool replayedOthers = false;  // the last one went back past the step before
    };
    std::map<int, StepRetreats> retreats;
    // A demonstration's tries at each step's material picture that did not
    // arrive in the editor, by step index (open_material_steps.cpp): the step
    // runs again a few times, then ends.
    std::map<int, int> open_tries;
    // The recorded start of the last magnetic-lasso click a demonstration
    // made (canvas_click_demo.cpp): a step starting there adds no anchor. A
    // press-drag-release demonstration sets it back to (0, 0).
    POINT lasso_start = {0, 0};

    // Photoshop's main window as last found (first by the start-up), or
    // null; steps take it through EditorWindow.
    HWND photoshop_window = nullptr;
    // Photoshop's main window: the one kept while it is still the editor's,
    // else looked up again (the editor was restarted), or null.
    HWND EditorWindow();
    // The start-up's "%sNUM" read (at most 99 characters, default " ").
    char step_count_buffer[1024] = {};

    // The out-arguments of the plug-in's point-returning calls (FindPic,
    // FindStrFast, FindStr, GetCursorPos). Kept from pass to pass: a step
    // that searches nothing itself takes the last point an earlier search
    // left. Read only as signed 16-bit numbers (FoundX/FoundY).
    VARIANT found_x;
    VARIANT found_y;
    int FoundX() const { return PluginCoord(found_x); }
    int FoundY() const { return PluginCoord(found_y); }
    // A step that sets the point itself writes these 16 bits only.
    void SetFoundX(int x);
    void SetFoundY(int y);

    // ---- Helpers over the lesson script -----------------------------------
    // ini_key = "%s%d" of g_CourseIniSection and number (a record number,
    // step index + 1 for the current step).
    void FormatStepKey(int number);
    // ReadIniField on g_CourseIniPath / g_CourseIniSection / ini_key into out.
    int ReadStepField(CString& out, int field) const;
    // novice_key "%s0_0" and novice_record (field 0, '*'-separated) read
    // again; g_NewbieMode 1 when novice_record is not empty. A failed read
    // leaves novice_record as the last read found it.
    void ReadNoviceRecord();
    // Field n of highlight_rect_text split at '|' as a number (0 when absent).
    int HighlightRectField(int n) const;
};

// g_PhotoshopRect from the editor's main window ("Photoshop") as it is now;
// unchanged when there is none.
void TakePhotoshopRect();

// The thread procedure the main bar starts (through StartGuideThreads) each
// time a lesson starts or restarts; the parameter is not read. Runs the
// start-up, the step loop and the lesson end on a context of its own; returns
// 1 after the lesson end, 0 when the program asked it to stop first.
DWORD WINAPI LessonRunnerThread(LPVOID);
