// Actions "RECT_DIA_PIC" and "RECT_S" of type "M": an options-bar button that
// opens a dialog or a picker, and an options-bar drop-down with the choice of
// its item.
//
//   record  M,RECT_S,<item>,<tool>,<left>,<right>,<drop-down's label>
//           M,RECT_DIA_PIC,<tool>,,<left>,<right>,<dialog's name>
//           (left and right: the control's ends as offsets from the left
//           edge of Photoshop's window)
//
// The tool is made current unless the commit tick shows; the control is
// framed below the options bar's marker, the bubble and the prompt name it;
// guided, the learner clicks it, in a demonstration the runner does. For a
// drop-down the item is then found in the list that opened, read back and
// framed, and chosen by the learner or the runner (drop_down_item.cpp). The
// step's after tip (drop_down_after_tip.cpp) ends it. The options bar not on
// the screen: the learner is told and the step runs again, a bounded number
// of times.
#pragma once

#include <windows.h>

#include <functional>

#include "cstring.h"
#include "loop/runner_states.h"

RunnerState RunDropDownStep(LessonRunner& runner);

// Plays drop-down or dialog step `number` ("RECT_S", "RECT_DIA_PIC") again
// for the option replay: the tool, the list opened by the runner's click and
// its item chosen; or the dialog button pressed, its dialog opened for the
// dialog's own steps, which the list replays after it as a range. false when
// it could not be applied (logged why).
bool ApplyDropDownStep(int number);

// The step's fields, checked before anything is shown.
struct DropDownStep {
    bool list = false;  // "RECT_S" (else "RECT_DIA_PIC")
    CString item;       // RECT_S: the list's item (field 2)
    CString tool;       // field 3 (RECT_S) or 2 (RECT_DIA_PIC): the tool whose options bar holds it
    int left = 0;       // field 4
    int right = 0;      // field 5
    CString name;       // field 6: the drop-down's label, the dialog's name
    CString refusal;    // why the record cannot be run; empty when it can
};
// Names longer than this are no item, tool or label of the editor.
const int kMaxDropDownNameBytes = 100;
// fields: the record's fields 1 to 6 (index 0 unused).
DropDownStep ReadDropDownStep(const CString fields[7]);

// Where the step puts things, from Photoshop's left edge and the marker's y.
struct DropDownPlaces {
    RECT frame;         // the control's frame (left, top, right, bottom)
    POINT bubble;       // the during bubble at the control's right end, below the bar
    POINT demoClick;    // the demonstration's press on the control
    POINT afterAnchor;  // the after tip's position 1
};
DropDownPlaces PlaceDropDown(const DropDownStep& step, int photoshopLeft, int markerY);

// Guided, a gradient-editor button ("渐变编辑器") followed by dialog-lead
// steps ("DI_LEAD", "MOVE_DI_LEAD", "S_DI") up to another such button within
// the next 28 records: the record number of that button, where the runner
// goes on; 0 when the chain ends otherwise. action(n) and name(n) read
// fields 1 and 6 of record n; records past lastRecord are not read.
int GradientEditorChainEnd(int number, int lastRecord, const std::function<CString(int)>& action,
                           const std::function<CString(int)>& name);

// ---- The item of the open list ---------------------------------------------

// The text searched for and read back for an item: "101x101平均" reads
// "101101平均" in the list.
CString DropDownSearchText(const CString& item);

// The x ranges of the item's searches and where the first one starts.
struct DropDownItemAreas {
    RECT first;            // the first search
    int rowLeft, rowRight; // the row's reading and the search below a row
};
// demonstrate: the demonstration's column; list: the open list's screen
// rectangle (null: none found, the guided column).
DropDownItemAreas PlaceItemSearches(const DropDownStep& step, bool demonstrate, const RECT* list, int photoshopLeft,
                                    int photoshopTop, int screenHeight, int markerY);

// How the item's stage ended: chosen (or clicked), not on the screen (the
// step goes on all the same), the list closed without it (guided: a click
// elsewhere or on another item), a redo request, the lesson's stop or a
// takeover.
enum class ItemChoice { Chosen, NotFound, ListClosed, Redo };
ItemChoice ChooseDropDownItem(const DropDownStep& step, int number, int markerY, bool demonstrate);

// ---- The after tip -----------------------------------------------------------

// The step's after tip ("_%s%d后"), in every lesson: the free-practice bar
// for "完成1", the bubble at its position (1 at the anchor), the voice;
// guided, the learner's press on the bubble's next-step line is awaited.
// true when a redo or the lesson's stop ended that wait.
bool ShowDropDownAfterStepTip(int number, POINT anchor);
