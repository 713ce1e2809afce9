// Steps "2S|S" and "2S|S|TS" of type "M": a command two levels down an open
// menu of Photoshop. The previous step has opened the menu (its field 2
// names it); field 2 of this step names the item that opens a submenu (the
// parent) and the item of that submenu to click, "模式|灰度". The positions
// come from the menu list (MenuList.ini), the rectangles from the open menus.
//
// The parent is framed until the learner's pointer rests on it, then the
// item in the submenu until the learner clicks it; the message boxes that
// the command raises are guided after it ("信息": discard the colour
// information; Photoshop's own dialog: OK or do not flatten). In a teacher
// demonstration the step runs the same way (the learner makes the clicks):
// only Photoshop's own dialog is not guided. The waits for the learner's
// pointer, click and answers are the learner's time in the step's clock.
//
// Menus that close send the lesson back: before the parent is selected or
// before the item is clicked, to the previous step (which opens the menu);
// no menu at the start, or a parent the menu list or the menu lacks, to the
// previous step too; no submenu or no such item in it, to this step again.
// A submenu that is not in front yet, or another one that came to the
// front, starts the step over within itself.
#pragma once

#include "loop/runner_states.h"

// The handler of both action keywords.
RunnerState RunTwoLevelMenuStep(LessonRunner& runner);

