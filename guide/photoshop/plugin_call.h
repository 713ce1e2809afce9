// One dispatch call of the image-matching plug-in, with the arguments written
// in the caller's order. Used by the thin wrappers in plugin_wrappers.cpp.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include "cstring.h"

class PluginCall {
public:
    // name is the method's name, for the log.
    PluginCall(DISPID id, const char* name);
    ~PluginCall();
    PluginCall(const PluginCall&) = delete;
    PluginCall& operator=(const PluginCall&) = delete;

    PluginCall& Int(long value);
    PluginCall& Real(double value);
    // Text in the ANSI code page, passed on as wide text (BSTR).
    PluginCall& Text(const char* ansi);
    // A caller's variant, passed by reference for the plug-in to fill.
    PluginCall& Out(VARIANT* target);

    // Calls the method on g_ImagePlugin. A failed call (no plug-in object, a
    // dispatch error) gives the fallback and is logged once per method.
    long RunLong(long fallback);
    CString RunText();

private:
    bool Run(VARIANT* result);

    enum { kMaxArgs = 12 };
    DISPID id_;
    const char* name_;
    VARIANT args_[kMaxArgs];
    int count_ = 0;
    bool overflow_ = false;
};

// Wide text to the ANSI code page.
CString WideToAnsi(const wchar_t* wide, int length = -1);

// Forgets which methods have already logged a failure (tests).
void ResetPluginFailureLog();
