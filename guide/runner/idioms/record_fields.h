// A step record's fields read as what the step needs of them, and the ending
// of a step whose record cannot be followed.
#pragma once

#include "cstring.h"
#include "loop/runner_states.h"

// Field `field` of step record `number` as a whole number (ReadRecordNumber,
// field_value_check.h); false, with why set, when it is none.
bool ReadNumberField(int number, int field, int& value, CString& why);
// Field `field` of step record `number` as a name the step looks for on the
// screen: present and at most kMaxNameBytes; false, with why set, otherwise.
const int kMaxNameBytes = 64;
bool ReadNameField(int number, int field, CString& name, CString& why);
// The ending of a step whose record cannot be followed: logged with the
// record's key and why, then the common tail.
RunnerState RefusePeripheryRecord(int number, const CString& why);
