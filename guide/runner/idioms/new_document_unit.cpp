#include "new_document_unit.h"

#include "simulated_input.h"
#include "step_idioms.h"

std::atomic<int> g_NewDocUnitChosen(0);

namespace {

struct UnitItem {
    const char* unit;
    int y;
};
const UnitItem kUnitItems[] = {{"像素", 159}, {"厘米", 190}, {"英寸", 175}};

}  // namespace

CString DialogSetValue(const CString& field2)
{
    const int bar = field2.Find('|');
    return bar < 0 ? CString() : field2.Mid(bar + 1);
}

bool NewDialogValueRow(int y) { return (y > 124 && y < 147) || (y > 154 && y < 178); }

int NewDialogUnitItemY(const CString& unit)
{
    for (const UnitItem& item : kUnitItems)
        if (unit == item.unit) return item.y;
    return 0;
}

CString WantedNewDialogUnit(int number)
{
    const CString ending = "新建";
    for (int n = number - 1; n <= number + 28; ++n) {
        if (n < 1) continue;
        const CString label = StepField(n, 7);
        if (StepField(n, 1) == "S_DI" && label.GetLength() >= ending.GetLength() &&
            label.Right(ending.GetLength()) == ending)
            return StepField(n, 6);
    }
    return StepField(number + 28, 6);
}

bool DemoPickNewDialogUnit(const RECT& r, int itemY)
{
    if (!DemoMoveTo(r.left + 340, r.top + 139, 500)) return false;
    if (SimulateLeftClick() == 2) return false;  // the unit list opens
    StepPause(1000);
    if (!DemoMoveTo(r.left + 340, r.top + itemY, 500)) return false;
    return SimulateLeftClick() != 2;
}
