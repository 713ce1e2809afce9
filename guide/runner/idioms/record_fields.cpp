#include "record_fields.h"

#include "field_value_check.h"
#include "log_file.h"
#include "step_idioms.h"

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
