// The options-bar button click (action "M_TOP"): the learner is to click one
// button of the tool options bar, named by a picture reference of the tool's
// picture folder and a button number, ".\findpic2\<folder>\<n>" (one
// character more than the installed ".\findpic\<folder>\<n>"). The tool is
// selected first when it is not the current one; the button is found,
// framed, named by its label from button_name.ini and clicked or awaited.
//
//   RunOptionBarClick ── record refused: logged, common tail
//        │  the tool selected first (GuideClickElement), unless the commit tick shows
//        │  the button searched (its picture, then its "_0" look)
//        ├─ not found: the learner told (not for the type tool's commit), after tip
//        ├─ click kind other than "LB": after tip
//        ├─ found in the screen's top-left corner: done
//        └─ frame, bubble, voice; demonstration click or the learner's, after tip
//   then, after the type tool's commit button, the new layer it made recorded.
//
// ApplyOptionBarStep plays a recorded options-bar step again for the option
// replay before a step (option_replay.h).
#pragma once

#include "cstring.h"
#include "idioms/option_bar_reference.h"
#include "loop/runner_states.h"


// The handler of "M_TOP".
RunnerState RunOptionBarClick(LessonRunner& runner);

// The options-bar step of record `number` played again: the tool selected,
// the button searched from Photoshop's left edge + 60, framed and named with
// the bubble beside the Photoshop panel in front, clicked in a demonstration
// or awaited. true when the button was clicked (or the learner's click on it
// awaited); false for a record that is no options-bar step, a button not on
// the screen or a redo request during the wait.
bool ApplyOptionBarStep(int number);
