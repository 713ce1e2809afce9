// What a geometry step ("DIALOG_EDIT", "DIALOG_EDIT_2") asks of the pop-up
// or dialog it is about: the template that finds the pop-up, the point whose
// window is the pop-up, the fields that must hold the step's values, the
// bubble text and the spoken instruction. Pure: no screen, no script.
#pragma once

#include <windows.h>

#include <vector>

#include "cstring.h"

// One piece of a spoken instruction: a recorded word, the prompt pause, or a
// value spoken as a number.
struct SpokenPiece {
    enum Kind { Word, Gap, Number } kind = Word;
    CString text;
};

// A field of the pop-up: its point relative to the window's top-left and
// the value it must hold.
struct EditField {
    POINT offset = {0, 0};
    CString value;
};

struct DialogEditPlan {
    int type = 0;          // the leading number of the type code
    bool known = false;    // a type 2 to 6
    bool foreground = false;  // type 3: the window in front, no template
    CString picture;       // the template below findpic ("" for type 3)
    POINT fromPicture = {0, 0};  // the pop-up's point, from the template's top-left
    std::vector<EditField> fields;  // none: the step does not wait
    CString bubble;
    std::vector<SpokenPiece> speech;
};

// "DIALOG_EDIT": the type code ("2|1", "2|2", 3, 4, 5, 6) and values 1 to 3.
DialogEditPlan PlanDialogEdit(const CString& code, const CString& v1, const CString& v2, const CString& v3);

// "DIALOG_EDIT_2": the tool id text (77 rounded rectangle, 79 polygon) and
// values 1 and 2. Its fields lie in the dialog in front; the second only
// when the id is exactly "79" and value 2 is given.
DialogEditPlan PlanDialogEdit2(const CString& toolId, const CString& v1, const CString& v2);

// A field's text against its value: their leading integers ("25%" is 25,
// "12.5" is 12, an empty or non-numeric text 0).
bool FieldHolds(const CString& text, const CString& value);
