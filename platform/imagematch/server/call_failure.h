// A method that fails inside (out of memory, the screen cannot be read)
// fails the call: DISP_E_EXCEPTION with the reason in the exception record,
// and the error reported. Bad input is not a failure: it gets the method's
// "not found" answer.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <functional>
#include <string>

#include "error_report.h"

// Thrown inside a method for a failure it detects itself.
struct CallFailure {
    HRESULT code;
    std::wstring reason;
};

// Runs `call` (a method's body) for the method `name`, turning what it throws
// into a failed call.
HRESULT GuardedCall(const wchar_t* name, EXCEPINFO* info, ErrorReporter& errors,
                    const std::function<HRESULT()>& call);
