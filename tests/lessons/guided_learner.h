// The scripted learner's hand in a guided lesson beyond clicking a frame or
// pressing a shortcut (xdotool input, built here, run by the lesson fuzz),
// and the kinds of step it does not take yet, each with the reason: the
// coverage run lists them, so the gap is plain.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "lesson_generator.h"

// A layer rename: a double click on the framed name (which opens its edit),
// the new name typed and Enter. At a person's pace with a person's pauses
// and Enter held a moment; at once typed and tapped within 200 ms of the
// double click.
std::string RenameInput(int x, int y, const std::string& typed, bool atOnce);

// A right click at (x, y): after a person's short pause at the place, or at
// once.
std::string RightClickInput(int x, int y, bool atOnce);

// A dialog's fields filled and confirmed: each field clicked, emptied and
// its value typed, then the confirming button clicked right after the last
// key (as quick hands do: the step takes values that stay a moment in an
// open dialog). At a person's pace with a person's pauses; at once all of
// it within 200 ms.
// The same without the confirming click: the dialog stays open.
std::string FieldsInput(const std::vector<ScreenPoint>& fields, const std::vector<std::string>& values, bool atOnce);
std::string FillFieldsInput(const std::vector<ScreenPoint>& fields, const std::vector<std::string>& values,
                            ScreenPoint confirm, bool atOnce);
// Value boxes filled: each clicked, emptied and its value typed, Tab after
// each but the last, Enter after it. At a person's pace with a person's
// pauses; at once all of it within 200 ms.
std::string ValueBoxesInput(const std::vector<ScreenPoint>& boxes, const std::vector<std::string>& values, bool atOnce);
// A drag with the left button from `from` to `to`: pressed, moved there in
// steps, let go; at a person's pace with a rest before the press and before
// letting go, at once within 200 ms.
std::string DragInput(ScreenPoint from, ScreenPoint to, bool atOnce);
// The input with the keys (xdotool names, "alt") held through it; the
// input alone when there are none.
std::string Holding(const std::string& keys, const std::string& input);
// The learner's input with keys held, its keys going to the editor in
// front (as a person's go to the active window) whatever window the pointer
// rests on; false when xdotool could not be started.
bool InputToEditor(HWND editor, const std::string& input);
// The wrong value a learner types first: a 0 into the field, left there.
std::string WrongFieldInput(ScreenPoint field);
// A double click at `at`: at a person's pace after a short rest before the
// move (the click right on arrival, as a hand that aimed), or at once.
std::string DoubleClickInput(ScreenPoint at, bool atOnce);

struct UntakenKind {
    const char* kind;  // as GeneratedKinds() names it
    const char* reason;
};
// Every kind of the route tables the learner does not take yet.
const std::vector<UntakenKind>& UntakenKinds();
// The reason `kind` is not taken, or nullptr when it is not listed.
const char* UntakenReason(const std::string& kind);
