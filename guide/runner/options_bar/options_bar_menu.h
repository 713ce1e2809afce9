// Action "RECT_MENU" of type "M": a button of Photoshop's tool options bar
// that opens a menu (the shape and path tools' "路径操作", "路径对齐方式",
// "路径排列方式"), then the entry of that menu which the next step names.
// The step takes the next step with it: when it ends, that step counts as
// run.
//
//   record  M,RECT_MENU,,,<left>,<right>,<button name>   (offsets from the
//           left edge of Photoshop's window; the name is also the menu's
//           section in MenuList.ini)
//   next    M,S,<entry>
//
// The button is framed below the options bar's marker; guided, the learner
// clicks it, the entry is framed in the menu that opened (by its position
// in the menu list for the path menus, else by its text) and the learner
// chooses it; in a demonstration the runner clicks both. A novice lesson's
// after tip follows. The options bar not on the screen: the learner is told
// and the step runs again, a bounded number of times.
#pragma once

#include <windows.h>

#include "cstring.h"
#include "loop/runner_states.h"

RunnerState RunOptionsBarMenu(LessonRunner& runner);

// The step's own fields and the entry the next record names, checked before
// anything is shown.
struct OptionsBarMenuStep {
    int left = 0;       // field 4: the button's left edge, from Photoshop's left
    int right = 0;      // field 5: its right edge
    CString button;     // field 6: its name and its menu's name
    CString entry;      // field 2 of the next record
    CString refusal;    // why the records cannot be run; empty when they can
};
// Names longer than this are no button or menu entry of the editor.
const int kMaxMenuNameBytes = 100;
// hasNext: the lesson has a record after this one.
OptionsBarMenuStep ReadOptionsBarMenuStep(const CString& field4, const CString& field5, const CString& field6,
                                          bool hasNext, const CString& nextField2);

// The menus whose entries are framed from the menu's own item rectangles
// (their position in MenuList.ini) rather than found by their text.
bool IsPathMenu(const CString& button);

// Where the step puts things, from Photoshop's left edge and the marker's y.
struct OptionsBarMenuPlaces {
    RECT frame;        // the button's frame (left, top, right, bottom)
    POINT bubble;      // the bubble without a during tip: at the button's right end
    POINT demoClick;   // the demonstration's press on the button
};
OptionsBarMenuPlaces PlaceOptionsBarMenu(const OptionsBarMenuStep& step, int photoshopLeft, int markerY);

// Guided: waits for the learner's choice on the framed entry of an open menu
// or list (menuWindow; null: the frame alone). The menu closing without it
// (a click elsewhere or on another entry, Esc) leaves the frame up: the step
// goes back to its button. Redo: a redo request or the lesson's stop.
enum class EntryChoice { Chosen, MenuClosed, Redo };
EntryChoice WaitEntryChosen(HWND menuWindow);
