// The shape pop-up's entry named by a record: its number, its class and the
// fixed places of the gradient options. No screen.
#include <stdlib.h>

#include "idioms/record_text.h"
#include "preset_buttons.h"
#include "shape_preset_click.h"

ShapePresetEntry ReadShapePresetEntry(const CString& field2)
{
    ShapePresetEntry e;
    if (field2 == "last") {
        e.last = true;
    } else if (IsDecimalNumber(field2)) {
        e.number = atoi(field2);
    } else {
        e.refusal.Format("the preset \"%s\" is neither a number nor \"last\"", field2.Left(20).GetString());
        return e;
    }
    e.valid = true;
    return e;
}

FixedPresetPlace FixedPresetPlaceIn(int number, int left, int top)
{
    if (number == 0) return {{left + 20, top + 83}, {left + 30, top + 100}};
    return {{left + 52, top + 84}, {left + 70, top + 100}};
}
