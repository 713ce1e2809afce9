// The option steps of a lesson: the steps that set an option of a tool, of
// the options bar or of a dialog element, found again when the learner has
// rolled Photoshop back past them and they must be set once more. A step
// number is 1-based (record "<section><n>" of the lesson script; fields
// joined by ',': 0 type, 1 action, 2.. its arguments).
#pragma once

#include "cstring.h"

// The fields of one step record, as an option step reads them.
struct OptionStepRecord {
    CString type, action, field2, field3, field4;
};

// Whether the record sets an option of the element: an options-bar step
// ("M_TOP") whose field 4 is the element, or a value or drop-down step
// ("RECT_E", "RECT_S") whose field 3 is it.
bool IsOptionStepOn(const OptionStepRecord& step, const CString& element);

// 1 when one of the steps first..last (numbers) is an option step on the
// element, else 0.
int FindOptionStepInRange(int first, int last, CString element);
// The same for the steps first down to 1.
int FindOptionStepFrom(int first, CString element);

// ".//SetPropertyList.ini", section "SetList": "NUM" the key of the last entry,
// keys "0".."NUM" the entries, in the order the steps came:
//   "<n>,M_TOP,<field 2>,<element>"          an options-bar step
//   "<n>,<action>,<field 2>,<element>"       RECT_E, RECT_S or RECT_DIA_PIC
//   "<panel>,<first>,<last>,<steps>,<element>"  a run of steps in one of the
//       panels that open from the element's options (画笔预设选取器,
//       渐变拾色器, 渐变编辑器, TEXT_EDIT_PROPER, HUABI_EDIT_PROPER): the
//       steps first..last are run again as a whole
extern const char kSetPropertyListIni[];  // ".//SetPropertyList.ini"

// The panel a step works in, as the list names it; empty for none: the type
// "TEXT_EDIT_PROPER*" or "HUABI_EDIT_PROPER*", or a step whose fields 2 to 4
// name 画笔预设选取器, 渐变拾色器 or 渐变编辑器.
CString OptionPanelOf(const OptionStepRecord& step);

// Writes the list for the element from the steps before the step index
// (0-based: steps 1..stepIndex): each option step on the element (and each
// "RECT_DIA_PIC" step whose field 3 is it), and each
// run of panel steps that follows one. The file is written anew; an element
// no step sets gives "NUM" -1 and no entries. Returns the number of entries.
int RecordPropertySteps(int stepIndex, CString element);
