// The geometry of the periphery actions and the reading of their records.
#include "periphery_actions.h"

#include <math.h>

#include "field_value_check.h"
#include "log_file.h"
#include "step_idioms.h"

WheelPlace ReadWheelPlace(const CString& field)
{
    if (field == "Left") return WheelPlace::Left;
    if (field == "Right") return WheelPlace::Right;
    if (field == "Middle") return WheelPlace::Middle;
    return WheelPlace::Pointer;
}

POINT WheelPoint(WheelPlace place, int screenWidth, POINT icon)
{
    switch (place) {
    case WheelPlace::Left: return POINT{156, 232};
    case WheelPlace::Right: return POINT{screenWidth - 100, 515};
    case WheelPlace::Middle: return POINT{icon.x - 100, 166};
    case WheelPlace::Pointer: break;
    }
    return icon;
}

int ScaledShift(double scalePercent, double factor)
{
    return (int)(floor((scalePercent - 100.0) * factor * 1000.0 + 0.5) / 1000.0);
}

int DialogScaleShift(double scalePercent) { return ScaledShift(scalePercent, 0.4); }

RECT FilterListFrame(const RECT& dialog, int rightToLeft, int listY, int rightToRight, int shift)
{
    const int left = dialog.right - rightToLeft + 2, top = listY + 10 + shift;
    return RECT{left, top, left + rightToLeft - rightToRight + 10, top + 20};
}

POINT PanelDragStart(const RECT& panel, int dx, int dy)
{
    const int y = panel.top + dy;
    return POINT{panel.left + dx, y > panel.bottom ? panel.bottom + 5 : y};
}

CString DocumentNameKey(const CString& documentName)
{
    int end = 0;
    while (end < documentName.GetLength()) {
        const int width = IsDBCSLeadByte((BYTE)documentName[end]) && end + 1 < documentName.GetLength() ? 2 : 1;
        if (end + width > 6) break;
        end += width;
    }
    return documentName.Left(end);
}

bool ReadNumberField(int number, int field, int& value, CString& why)
{
    const CString text = StepField(number, field);
    if (ReadRecordNumber(text, value)) return true;
    why = FormatString("field %d \"%s\" is no number", field, text.Left(20).GetString());
    return false;
}

bool ReadNameField(int number, int field, CString& name, CString& why)
{
    name = StepField(number, field);
    if (name.IsEmpty()) {
        why = FormatString("field %d names nothing", field);
        return false;
    }
    if (name.GetLength() > kMaxNameBytes) {
        why = FormatString("field %d is %d bytes long, more than a name on the screen", field, name.GetLength());
        return false;
    }
    return true;
}

RunnerState RefusePeripheryRecord(int number, const CString& why)
{
    g_LogFile.Log("step %d: record %s: %s; the step ends through the common tail", number,
                  StepRecordKey(number).GetString(), why.GetString());
    return RunnerState::CommonStepTail;
}
