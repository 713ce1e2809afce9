// The learner's way into a lesson of Lumora.exe running for real, shared by
// the programs that take a lesson as a learner does (the main job's sample
// lesson, the product's road): the main bar as it must look, the go button,
// the before-class slides paged to their last page, that page's button into
// the lesson and the hand-over question confirmed; and what the screen must
// not show while the lesson's steps run.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

const DWORD kLongMs = 180000;      // generous: a loaded 2-core machine
const DWORD kPageTurnMs = 60000;   // a page turns at once; a loaded machine paints slowly
const DWORD kEditorGrey = 0x282828;  // the stand-in editor's face (its scenario's colour)

// The whole screen saved as screenshots\<name>.png; the file's path.
std::string ShootScreen(const char* name);

// A window of the client has painted over the editor: shown, and no longer
// the editor's grey where it lies.
bool WindowPainted(HWND window);

// What is wrong with the main bar as the learner sees it: "" when it stands
// whole inside the screen, or, unless it must show, when it is off the screen
// altogether (a lesson minimises it, and hides it while the teacher
// demonstrates). A strip of it, or a bar cut by the screen's edge, is wrong.
std::string MainBarProblem(bool mustShow);
// The main bar's title is painted: its blue text in the middle of its lower row.
bool MainBarShowsTitle();

// A shortcut step's own hint has painted its key caps (the program's res
// pictures), as many as the step's shortcut has keys.
bool ShortcutHintPainted(int keys);

// What must not show while a step runs: a strip of the main bar (it is
// minimised during the lesson) or the before-class slides. "" for nothing.
std::string ScreenProblemDuringLesson();

// "stage "<stage>": <what>", the line a failed stage of the start gives.
std::string StageProblem(const char* stage, const std::string& what);

// The learner's start of the lesson, from the course ready on the main bar to
// the hand-over question confirmed: "" then, else the stage that did not
// come. The slides of the served courses are pages of one colour each
// (tests/web/server.py, DEMO_SLIDE_COLOURS). Screenshots of the slides' first
// and last page (<shotPrefix>_slides_first, _slides_last) go to shots.
// slidesSeen: a later lesson in the same client, whose player may open on
// the closing page it was left on.
std::string StartAsLearner(std::vector<std::string>& shots, const char* shotPrefix, bool slidesSeen = false);

// The learner closes the after-class player by its close button (关闭), once
// it shows whole (under Wine without a window manager a just-maximised player
// is laid out for a moment for a size the screen does not show): "" when it
// goes at the first click, else what did not.
std::string CloseAfterClassPlayer(HWND player);

// The lesson's end message taken to the after-class slides: its confirm
// pressed, the player "课后总结" whole on its own cover, then turned to its
// next page, the course's summary of `summaryColour` (RGB). "" then, else
// the stage that did not come. Screenshots of both pages
// (<shotPrefix>_after_class_slides, _after_class_summary) go to shots; the
// player is closed by its close button.
std::string TakeAfterClassSlides(HWND endMessage, DWORD summaryColour, const char* shotPrefix,
                                 std::vector<std::string>& shots);
