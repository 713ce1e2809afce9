// Method names of "Lumora.ImageMatch" and their dispatch identifiers and argument counts.
#pragma once

#include <windows.h>

struct ImageMatchMethod {
    const wchar_t* name;
    LONG dispid;
    UINT argCount;
};

// nullptr when unknown. Names compare without regard to case.
const ImageMatchMethod* FindMethodByName(const wchar_t* name);
const ImageMatchMethod* FindMethodById(LONG dispid);
const ImageMatchMethod* AllMethods(size_t* count);
