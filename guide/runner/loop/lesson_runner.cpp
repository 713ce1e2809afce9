// The runner context and the thread procedure that walks the runner's places.
#include "lesson_runner.h"

#include <stdlib.h>

#include "demo_takeover.h"
#include "globals.h"
#include "guide_stop.h"
#include "ini_fields.h"
#include "log_file.h"
#include "photoshop_process.h"
#include "runner_states.h"
#include "step_clock.h"

// found_x and found_y must hold a valid type before anything reads or clears them: SetLow16 looks
// at vt first, and VariantClear in the destructor would act on whatever bytes an uninitialised
// VARIANT happened to hold.
LessonRunner::LessonRunner()
{
    VariantInit(&found_x);
    VariantInit(&found_y);
}

LessonRunner::~LessonRunner()
{
    VariantClear(&found_y);
    VariantClear(&found_x);
}

namespace {

// Replaces the low 16 bits and keeps the high ones, since readers take the point as a signed
// 16-bit number. With lVal 0x00010005 and value -1 the result is 0x0001FFFF, which reads back as
// -1. A variant of another type, such as the empty one a new runner starts with, first becomes a
// 32-bit zero.
void SetLow16(VARIANT& v, int value)
{
    if (v.vt != VT_I4) {
        VariantClear(&v);
        v.vt = VT_I4;
        v.lVal = 0;
    }
    v.lVal = (LONG)(((unsigned long)v.lVal & 0xFFFF0000UL) | ((unsigned long)value & 0xFFFFUL));
}

}  // namespace

void LessonRunner::SetFoundX(int x) { SetLow16(found_x, x); }
void LessonRunner::SetFoundY(int y) { SetLow16(found_y, y); }

void LessonRunner::FormatStepKey(int number)
{
    ini_key.Format("%s%d", g_CourseIniSection.Get().GetString(), number);
}

int LessonRunner::ReadStepField(CString& out, int field) const
{
    return ReadIniField(g_CourseIniPath.Get(), g_CourseIniSection.Get(), ini_key, out, field);
}

void LessonRunner::ReadNoviceRecord()
{
    novice_key.Format("%s0_0", g_CourseIniSection.Get().GetString());
    ReadIniStarField(g_CourseIniPath.Get(), g_CourseIniSection.Get(), novice_key, novice_record, 0);
    g_NewbieMode = novice_record.IsEmpty() ? 0 : 1;
}

// IsWindow alone is not enough, because Windows can give a closed window's handle to a new one;
// the class name is compared as well. The lookup may give null, which is kept and looked up again
// at the next call.
HWND LessonRunner::EditorWindow()
{
    char name[16] = "";
    const bool kept = photoshop_window && IsWindow(photoshop_window) &&
                      GetClassNameA(photoshop_window, name, sizeof name) && lstrcmpA(name, "Photoshop") == 0;
    if (!kept) photoshop_window = FindWindowA("Photoshop", nullptr);
    return photoshop_window;
}

void TakePhotoshopRect()
{
    HWND photoshop = FindWindowA("Photoshop", nullptr);
    RECT rect;
    if (PhotoshopInterfaceRect(photoshop, rect)) g_PhotoshopRect = CRect(rect);
}

int LessonRunner::HighlightRectField(int n) const
{
    return atoi(SplitField(highlight_rect_text, '|', n));
}

const char* RunnerStateName(RunnerState state)
{
    switch (state) {
    case RunnerState::StepLoopTest: return "StepLoopTest";
    case RunnerState::NextStep: return "NextStep";
    case RunnerState::RedoStep: return "RedoStep";
    case RunnerState::CommonStepTail: return "CommonStepTail";
    case RunnerState::CommonStepTailShort: return "CommonStepTailShort";
    case RunnerState::LessonEnd: return "LessonEnd";
    case RunnerState::Finished: return "Finished";
    case RunnerState::Stopped: return "Stopped";
    }
    return "?";
}

namespace {

RunnerState RunPlace(LessonRunner& runner, RunnerState state)
{
    switch (state) {
    case RunnerState::StepLoopTest: return StepLoopTest(runner);
    case RunnerState::NextStep: return NextStep(runner);
    case RunnerState::RedoStep:
        // Every step's run passes here: a takeover's rerun keeps the step's
        // count of takeovers, any other start begins it anew.
        NoteStepStart(g_CurrentStep);
        return RedoStep(runner);
    case RunnerState::CommonStepTail: return CommonStepTail(runner);
    case RunnerState::CommonStepTailShort: return CommonStepTailShort(runner);
    case RunnerState::LessonEnd: return LessonEnd(runner);
    case RunnerState::Finished:
    case RunnerState::Stopped: break;
    }
    return state;
}

}  // namespace

// Each place returns the next one, so this loop is the only driver. An entry of Finished or
// Stopped is returned without running anything. With throughLessonEnd false the caller gets
// LessonEnd back and the lesson end has not run.
RunnerState RunLesson(LessonRunner& runner, RunnerState entry, bool throughLessonEnd)
{
    RunnerState state = entry;
    StepClock clock;
    while (state != RunnerState::Finished && state != RunnerState::Stopped) {
        // A step's time closes only at the loop head or the lesson end. A handler that returns
        // RedoStep passes neither, so the clock keeps running over the redo and step_dispatched
        // stays set. The flag is handed to the clock before it is reset for the next step.
        if (state == RunnerState::StepLoopTest || state == RunnerState::LessonEnd) {
            clock.Stop(runner.step_dispatched);
            runner.step_dispatched = false;
        }
        // At the loop head step_index may already equal step_count, and then no step follows to be
        // timed. With 5 steps, index 4 starts the clock for step 5 and index 5 starts nothing.
        if (state == RunnerState::StepLoopTest && runner.step_index < runner.step_count)
            clock.Start(runner.step_index + 1);
        if (state == RunnerState::LessonEnd && !throughLessonEnd) return state;
        // A lesson started anew (or the program closing) ends this run
        // between two places; the lesson end itself always runs through.
        if (state != RunnerState::LessonEnd && GuideStopRequested()) {
            clock.Stop(runner.step_dispatched);
            g_LogFile.Log("lesson runner stopped at step %d (%s)", runner.step_index + 1, RunnerStateName(state));
            return RunnerState::Stopped;
        }
        state = RunPlace(runner, state);
    }
    return state;
}

DWORD WINAPI LessonRunnerThread(LPVOID)
{
    GuideStopRequested();  // binds this thread to the current lesson's stop request
    g_LogFile.Log("lesson runner started");
    // Lives on this thread's stack, so each start of a lesson begins with fresh state, and both
    // points are cleared however the run ends.
    LessonRunner runner;
    RunnerState entry = RunStartUp(runner);
    return RunLesson(runner, entry) == RunnerState::Finished ? 1 : 0;
}
