// The lesson runner as a state machine. Each place of the runner's loop is a
// function that does its work on the runner context and returns the place to
// go to next; RunLesson walks them until the lesson end (or a stop request).
//
//   RunStartUp ──> StepLoopTest ──> RedoStep (preamble) ──> a step handler
//                    ^    │                                    │
//                    │    └──> LessonEnd ──> Finished          v
//                 NextStep <── CommonStepTail(Short) <──── (its ending)
//
// A step handler ends its step in one of the four ways the loop knows:
//   NextStep             the next step (step_index + 1); a handler that
//                        wants step s next leaves s - 1 in step_index;
//   RedoStep             the step g_CurrentStep names, again or another one;
//   CommonStepTail       releases the key caps, then CommonStepTailShort;
//   CommonStepTailShort  the mode pauses and the group skip, then NextStep.
// Every pass's own objects are locals of its handler, so only the context
// lives from one pass to the next.
#pragma once

#include "lesson_runner.h"

enum class RunnerState {
    StepLoopTest,         // bound test, publishes g_CurrentStep, first-pass resume
    NextStep,             // step_index + 1, then StepLoopTest
    RedoStep,             // the per-step preamble; ends in the type dispatch
    CommonStepTail,       // full entry of the common step tail
    CommonStepTailShort,  // short entry of the common step tail
    LessonEnd,            // after the last step: report, end message, slides
    Finished,             // the lesson end has run: the thread returns 1
    Stopped,              // the program asked the runner to stop: the thread returns 0
};

// A step handler (and every place of the loop): works on the context and
// names the place to go to next.
typedef RunnerState (*StepHandler)(LessonRunner& runner);

// The places of the loop.
RunnerState RunStartUp(LessonRunner& runner);      // start_up.cpp; StepLoopTest, Stopped or Finished
RunnerState StepLoopTest(LessonRunner& runner);    // loop_head.cpp
RunnerState NextStep(LessonRunner& runner);        // loop_head.cpp
RunnerState RedoStep(LessonRunner& runner);        // step_preamble.cpp
RunnerState CommonStepTail(LessonRunner& runner);  // step_tail.cpp
RunnerState CommonStepTailShort(LessonRunner& runner);
RunnerState LessonEnd(LessonRunner& runner);       // lesson_end.cpp

// The type dispatch that ends the preamble: step_type (field 0 of the step's
// record, already read) is compared with the known types in their order and
// the first equal one runs its handler. "M" goes on to DispatchAction. A
// type the runner does not know, or one whose handler is not built, is
// logged and ends through CommonStepTailShort.
RunnerState DispatchStepType(LessonRunner& runner);
// The action dispatch of "M" steps: field 1 of the step's record (read here
// into step_field) against the first chain of actions in their order; any
// other goes on to DispatchMoreActions.
RunnerState DispatchAction(LessonRunner& runner);
// The further action tests: step_field (field 1) against the actions after
// the first chain; also where a first-chain action that only prepares its
// step hands it on. An action no handler takes is logged and ends through
// CommonStepTail.
RunnerState DispatchMoreActions(LessonRunner& runner);

// Whether the action dispatch knows the keyword (field 1 of an "M" step),
// and whether its handler is part of this build.
bool ActionKnown(const CString& keyword);
bool ActionHandled(const CString& keyword);

// The option replay's table: an option step ("M_TOP", "RECT_E", "RECT_S",
// "RECT_DIA_PIC") played again by the handler that runs it. false when it
// was not applied, or the action is none of them.
bool ApplyOptionStepAgain(const CString& action, int step);

// One entry of a dispatch table; a null handler is a known name whose
// handler is not part of this build.
struct StepRoute {
    const char* name;
    StepHandler handler;
};
// The handler for name in a table, or null (unknown name or no handler).
StepHandler FindStepRoute(const StepRoute* routes, int count, const CString& name);

// Runs the loop from entry until Finished or Stopped and gives the last.
// Between two places it looks at the program's stop request (GuideStop).
// Without throughLessonEnd it gives LessonEnd instead of running it (tests
// that play a few steps).
RunnerState RunLesson(LessonRunner& runner, RunnerState entry, bool throughLessonEnd = true);

// The name of a place, for the log.
const char* RunnerStateName(RunnerState state);
