// Method names of "dm.dmsoft" and their dispatch identifiers and argument counts.
#pragma once

#include <windows.h>

struct DmMethod {
    const wchar_t* name;
    LONG dispid;
    UINT argCount;
};

// nullptr when unknown. Names compare without regard to case.
const DmMethod* FindMethodByName(const wchar_t* name);
const DmMethod* FindMethodById(LONG dispid);
const DmMethod* AllMethods(size_t* count);
